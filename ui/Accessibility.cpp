#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "PacedTelling.h"
#include "PictureBox.h"
#include "Text.h"

namespace zentrel {

namespace {

// A listener hears a sentence out before the next: changes are told no more
// often than this.
constexpr std::int64_t kTellingGapMs = 2000;

PacedTelling* tellingOf(const QWidget* widget) {
    return widget->findChild<PacedTelling*>(QString(), Qt::FindDirectChildrenOnly);
}

// The menu that shows the item, if a menu (not the bar) does. Each of the
// program's items is in exactly one place.
QMenu* menuOf(const QAction& action) {
    for (QObject* shownBy : action.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(shownBy)) {
            return menu;
        }
    }
    return nullptr;
}

}  // namespace

QString withoutAccessMark(const QString& caption) {
    return QString::fromStdString(withoutAccessMark(caption.toStdString()));
}

TextSpan textSpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    offset = std::clamp(offset, 0, length);
    if (boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary) {
        return {0, length};
    }
    if (offset == length && (boundary == QAccessible::CharBoundary || length == 0)) {
        return {length, length};
    }
    QTextBoundaryFinder finder(boundary == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                                                                     : QTextBoundaryFinder::Word,
                               text);
    // At the end, a word is the last one before it.
    finder.setPosition(offset == length ? offset - 1 : offset);
    const int start = finder.isAtBoundary() ? static_cast<int>(finder.position())
                                            : static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(start);
    const qsizetype next = finder.toNextBoundary();
    return {std::max(start, 0), next < 0 ? length : static_cast<int>(next)};
}

TextSpan textSpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const TextSpan at = textSpanAt(text, offset, boundary);
    return at.start > 0 ? textSpanAt(text, at.start - 1, boundary) : TextSpan{0, 0};
}

TextSpan textSpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    const TextSpan at = textSpanAt(text, offset, boundary);
    return at.end < length ? textSpanAt(text, at.end, boundary) : TextSpan{length, length};
}

namespace {

// An item of a menu (never of the bar): a command, a toggle or a separator.
// A toggle reads as a check box, so that a screen reader says its mark, on or
// off; Qt's own items say only a mark that is on.
class MenuItem : public QAccessibleObject, public QAccessibleActionInterface {
  public:
    explicit MenuItem(QAction* action) : QAccessibleObject(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && !action().isSeparator()) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return QAccessibleObject::interface_cast(type);
    }

    QWindow* window() const override {
        const QMenu* menu = menuOf(action());
        return menu ? menu->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menuOf(action()));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override {
        if (action().isSeparator()) {
            return QAccessible::Separator;
        }
        return action().isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return withoutAccessMark(action().text());
            case QAccessible::Accelerator:
                return QKeySequence::mnemonic(action().text()).toString(QKeySequence::NativeText);
            default:
                return QString();
        }
    }

    QAccessible::State state() const override {
        const QAction& item = action();
        const QMenu* menu = menuOf(item);
        QAccessible::State s;
        s.invisible = !menu || !menu->isVisible() || !item.isVisible();
        s.disabled = !item.isEnabled();
        s.focusable = !item.isSeparator();
        s.focused = menu && menu->activeAction() == &item;
        s.hotTracked = menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.checkable = item.isCheckable();
        s.checked = item.isChecked();
        return s;
    }

    QRect rect() const override {
        QMenu* menu = menuOf(action());
        if (!menu) {
            return QRect();
        }
        const QRect box = menu->actionGeometry(&action());
        return QRect(menu->mapToGlobal(box.topLeft()), box.size());
    }

    // Pressing runs the item, as choosing it does; a toggle's mark flips with
    // it, so toggling is the same. It runs once the request is answered: an
    // item may open a modal dialog, whose own loop would hold the answer.
    QStringList actionNames() const override {
        return action().isCheckable() ? QStringList{pressAction(), toggleAction()}
                                      : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        if (action().isEnabled() && actionNames().contains(name)) {
            QMetaObject::invokeMethod(&action(), &QAction::trigger, Qt::QueuedConnection);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The cast holds because the constructor accepts only a QAction.
    QAction& action() const { return *static_cast<QAction*>(object()); }
};

// A menu (the bar's and the context menu): its children are its items in
// order, separators included, each answering its own place among them.
class Menu : public QAccessibleWidget {
  public:
    explicit Menu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return static_cast<int>(menu().actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> items = menu().actions();
        return index >= 0 && index < items.size()
                   ? QAccessible::queryAccessibleInterface(items[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(
                           menu().actions().indexOf(qobject_cast<QAction*>(child->object())))
                     : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* item = menu().actionAt(menu().mapFromGlobal(QPoint(x, y)));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        QAction* active = menu().activeAction();
        return active ? QAccessible::queryAccessibleInterface(active) : nullptr;
    }

    // A menu of the bar is the child of its title there; any other menu is
    // its parent widget's.
    QAccessibleInterface* parent() const override {
        QAction* title = menu().menuAction();
        for (QObject* shownBy : title->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(shownBy)) {
                QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
                const qsizetype at = bar->actions().indexOf(title);
                return barInterface && at >= 0 ? barInterface->child(static_cast<int>(at))
                                               : nullptr;
            }
        }
        return QAccessibleWidget::parent();
    }

  private:
    QMenu& menu() const { return *static_cast<QMenu*>(widget()); }
};

// A one-line text field, read by offsets: every query answered from the text
// as it is, at any offset and boundary, so that reading by character, word or
// line, or all of it, always ends. The face list reads what was last told of
// it instead of what it shows this frame.
class LineField : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LineField(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? content() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = field().isReadOnly();
        s.editable = !field().isReadOnly();
        s.selectableText = true;
        return s;
    }

    QString text(int startOffset, int endOffset) const override {
        const QString all = content();
        const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        const int end = endOffset < 0 ? static_cast<int>(all.size())
                                      : std::clamp(endOffset, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(content().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return piece(textSpanAt(content(), offset, boundary), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return piece(textSpanBefore(content(), offset, boundary), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return piece(textSpanAfter(content(), offset, boundary), startOffset, endOffset);
    }

    int cursorPosition() const override {
        return told() ? 0 : std::min(field().cursorPosition(), characterCount());
    }
    void setCursorPosition(int position) override {
        if (!told()) {
            field().setCursorPosition(position);
        }
    }
    int selectionCount() const override { return !told() && field().hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && selectionCount() == 1) {
            *startOffset = static_cast<int>(field().selectionStart());
            *endOffset = static_cast<int>(field().selectionEnd());
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0 && !told()) {
            field().deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0 && !told()) {
            const int start = std::clamp(startOffset, 0, characterCount());
            field().setSelection(start, std::clamp(endOffset, start, characterCount()) - start);
        }
    }

    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

  private:
    QLineEdit& field() const { return *static_cast<QLineEdit*>(widget()); }
    const PacedTelling* told() const { return tellingOf(widget()); }
    QString content() const { return told() ? told()->told() : field().text(); }

    QString piece(TextSpan span, int* startOffset, int* endOffset) const {
        *startOffset = span.start;
        *endOffset = span.end;
        return text(span.start, span.end);
    }
};

// The drawing area: an animation (what is drawn moves), named by its
// accessible name and what it shows, as last told. Its children are its
// child widgets that show and, while one is open, the context menu that
// belongs to it.
class DrawingArea : public QAccessibleWidget {
  public:
    explicit DrawingArea(QWidget* area) : QAccessibleWidget(area, QAccessible::Animation) {}

    QString text(QAccessible::Text t) const override {
        const PacedTelling* told = tellingOf(widget());
        if (t == QAccessible::Description) {
            return QString();  // said in the name
        }
        if (t != QAccessible::Name || !told || told->told().isEmpty()) {
            return QAccessibleWidget::text(t);
        }
        return QAccessibleWidget::text(t) + QStringLiteral(". ") + told->told();
    }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QObjectList shown = children();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(children().indexOf(child->object())) : -1;
    }

  private:
    QObjectList children() const {
        QObjectList shown;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isVisible() && (!w->isWindow() || qobject_cast<QMenu*>(w))) {
                shown.append(w);
            }
        }
        return shown;
    }
};

// Objects whose text changes only their own telling announces: what the
// widget does to its text every frame is kept from the screen reader.
QList<const QObject*> heldBack;
bool releasing = false;

bool isTextChange(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::ValueChanged:
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
            return true;
        default:
            return false;
    }
}

void passOn(QAccessibleEvent* event) {
    if (!releasing && isTextChange(event->type()) && heldBack.contains(event->object())) {
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

void release(QAccessibleEvent& event) {
    releasing = true;
    QAccessible::updateAccessibility(&event);
    releasing = false;
}

// What a telling says, as a notification that shows for a moment: a screen
// reader speaks a notification as it shows, whatever has the focus. (It
// speaks no change of name or description that Qt sends, and a change of
// text only when a key of the person's caused it.)
class Announcement : public QAccessibleObject {
  public:
    explicit Announcement(PacedTelling* telling) : QAccessibleObject(telling) {}

    QWindow* window() const override { return owner().window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&owner());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? telling().told() : QString();
    }
    QAccessible::State state() const override { return QAccessible::State(); }
    QRect rect() const override { return QRect(owner().mapToGlobal(QPoint(0, 0)), owner().size()); }

  private:
    PacedTelling& telling() const { return *static_cast<PacedTelling*>(object()); }
    QWidget& owner() const { return *static_cast<QWidget*>(telling().parent()); }
};

void announce(PacedTelling& telling) {
    QAccessibleEvent shown(&telling, QAccessible::ObjectShow);
    release(shown);
}

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        return menuOf(*action) && !action->menu() ? new MenuItem(action) : nullptr;
    }
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return new Menu(menu);
    }
    if (auto* field = qobject_cast<QLineEdit*>(object)) {
        return new LineField(field);
    }
    if (auto* area = qobject_cast<PictureBox*>(object)) {
        return new DrawingArea(area);
    }
    if (auto* telling = qobject_cast<PacedTelling*>(object)) {
        return new Announcement(telling);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(makeInterface);
    QAccessible::installUpdateHandler(passOn);
}

void announceMarkChanges(QWidget& window) {
    for (QAction* item : window.findChildren<QAction*>()) {
        if (!item->isCheckable()) {
            continue;
        }
        QObject::connect(item, &QAction::toggled, item, [item] {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(item);
            if (!read) {
                return;
            }
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(read, changed);
            QAccessible::updateAccessibility(&event);
        });
    }
}

void tellDescription(QWidget& area, const QString& description) {
    PacedTelling* telling = tellingOf(&area);
    if (!telling) {
        telling = new PacedTelling(&area, kTellingGapMs, [&area](const QString&, const QString&) {
            if (area.hasFocus()) {
                announce(*tellingOf(&area));
            }
        });
    }
    telling->follow(description);
}

void tellFaces(QLineEdit& list) {
    PacedTelling* telling = tellingOf(&list);
    if (!telling) {
        heldBack.append(&list);
        QObject::connect(&list, &QObject::destroyed, [&list] { heldBack.removeAll(&list); });
        telling = new PacedTelling(
            &list, kTellingGapMs,
            // Told only to a reader whose focus is on the list: a change of the
            // text of a child of the object in focus would move the reader's
            // point of regard onto it, and its focus would then go unspoken.
            [&list](const QString& before, const QString& now) {
                if (list.hasFocus()) {
                    QAccessibleTextUpdateEvent event(&list, 0, before, now);
                    release(event);
                    announce(*tellingOf(&list));
                }
            },
            [](const QString& a, const QString& b) { return sameFaces(a, b); });
    }
    telling->follow(list.isVisible() ? list.text() : QString());
}

bool sameFaces(const QString& a, const QString& b) {
    QStringList first = a.split(u' ', Qt::SkipEmptyParts);
    QStringList second = b.split(u' ', Qt::SkipEmptyParts);
    first.sort();
    second.sort();
    return first == second;
}

}  // namespace zentrel
