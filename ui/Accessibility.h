// What a screen reader needs beyond Qt's own accessibility of widgets.
//
// Qt's menu items say a mark only while it is on, and nothing tells a screen
// reader when a mark changes. The menus and their items get accessible
// interfaces of their own here (through a factory that Qt asks before
// building its own): a toggle reads as a check box, on or off, in its place
// among its menu's items, and a mark that changes sends a state-changed event.
//
// Qt's one-line text fields do not answer every offset a screen reader asks
// for; every QLineEdit gets a text interface of its own that does.
//
// The drawing area reads as an animation, and a context menu belonging to it is
// its child while it is open: a menu that pops up on its own is otherwise
// nowhere in the accessible tree. What the picture shows is in its name, so
// that a change is spoken; the face list is in the tree only while it shows.
// Both tell their changes at a pace a listener can follow (PacedTelling.h).
#pragma once

#include <QAccessible>

class QLineEdit;
class QString;
class QWidget;

namespace zentrel {

// Installs the factory; once, before any window is shown.
void installAccessibleInterfaces();

// A caption as a person reads it: the access key's '&' gone, "&&" a plain '&'.
QString withoutAccessMark(const QString& caption);

// Every checkable item among the window's menus (the context menu included)
// sends a state-changed event whenever its mark changes, by whatever route.
void announceMarkChanges(QWidget& window);

// The drawing area's description is now this; told at the pace.
void tellDescription(QWidget& area, const QString& description);
// The face list's text, or its showing, has changed; told at the pace, and
// only when the set of faces is another.
void tellFaces(QLineEdit& list);
// Two face lists name the same faces, in whatever order.
bool sameFaces(const QString& a, const QString& b);

// The piece of a text that holds the offset, by boundary: a character, a
// word (or the gap between two), or for the larger boundaries of a one-line
// text the whole text; the piece before it and the one after it. An offset at
// the end holds no character but the last word. Offsets are clamped to the text.
struct TextSpan {
    int start;
    int end;
    bool operator==(const TextSpan&) const = default;
};
TextSpan textSpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan textSpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan textSpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

}  // namespace zentrel
