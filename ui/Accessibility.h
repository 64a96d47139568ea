// What a screen reader needs beyond Qt's own accessibility of widgets.
//
// Qt's menu items do not say that they are checkable, and nothing tells a
// screen reader when a mark changes, so a toggle reads as a plain command.
// Checkable items get an accessible interface of their own here (through a
// factory that Qt asks before building its own), and a mark that changes
// sends a state-changed event.
//
// The drawing area reads as a canvas, and a context menu belonging to it is
// its child while it is open: a menu that pops up on its own is otherwise
// nowhere in the accessible tree.
#pragma once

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

}  // namespace zentrel
