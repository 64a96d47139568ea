/*
 * Answers Qt's requests for an accessible interface with one of two adapters, a checkable menu
 * item or the drawing area, and reports mark changes. Qt calls makeInterface with an object, and
 * the adapter it returns reads the action or widget afresh on each query, keeping no copy of its
 * state. menuOf links an action to the widget showing it, on which an item's parent, visibility
 * and screen position depend. The events sent on a toggle carry no new value, so a listener learns
 * it by asking the item's state().
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "PictureBox.h"

namespace zentrel {

namespace {

// The menu or menu bar that shows the item. Each of the program's items is in
// exactly one of them.
QWidget* menuOf(const QAction& action) {
    // An action may be associated with other objects too, so the list is searched for a menu or
    // menu bar. The result is null while the action is in neither, and callers check for that.
    for (QObject* shownBy : action.associatedObjects()) {
        if (qobject_cast<QMenu*>(shownBy) || qobject_cast<QMenuBar*>(shownBy)) {
            return static_cast<QWidget*>(shownBy);
        }
    }
    return nullptr;
}

}  // namespace

QString withoutAccessMark(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // Stepping past the '&' makes the character after it plain text, even if that is
            // another '&': "A&&B" gives "A&B" and "&Open" gives "Open". A lone '&' at the end is
            // dropped, and the check keeps the index inside the caption.
            ++i;
            if (i == caption.size()) {
                break;
            }
        }
        text += caption[i];
    }
    return text;
}

namespace {

// A checkable menu item as Qt's own menu item would show it, but saying that
// it is checkable, so that a screen reader reads it as a toggle.
class CheckableMenuItem : public QAccessibleObject, public QAccessibleActionInterface {
  public:
    explicit CheckableMenuItem(QAction* action) : QAccessibleObject(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) {
            // The cast must come before the conversion to void*: with two base classes, the action
            // part lies at another address than the object itself.
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return QAccessibleObject::interface_cast(type);
    }

    QWindow* window() const override {
        const QWidget* menu = menuOf(action());
        // windowHandle() is null until the menu's top-level widget has a native window.
        return menu ? menu->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menuOf(action()));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }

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
        const QWidget* menu = menuOf(item);
        QAccessible::State s;
        s.invisible = !menu || !menu->isVisible() || !item.isVisible();
        s.disabled = !item.isEnabled();
        // activeItemOf(nullptr) gives null, which never equals the item, so an item without a menu
        // is not focused.
        s.focused = activeItemOf(menu) == &item;
        s.hotTracked = menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.checkable = true;
        s.checked = item.isChecked();
        return s;
    }

    QRect rect() const override {
        const QAction& item = action();
        QRect box;
        QWidget* shownBy = menuOf(item);
        if (const QMenu* menu = qobject_cast<const QMenu*>(shownBy)) {
            // The geometry is relative to the menu or bar, so its corner is mapped to the screen
            // below. actionGeometry takes a non-const pointer, hence the cast.
            box = menu->actionGeometry(const_cast<QAction*>(&item));
        } else if (const QMenuBar* bar = qobject_cast<const QMenuBar*>(shownBy)) {
            box = bar->actionGeometry(const_cast<QAction*>(&item));
        }
        return shownBy ? QRect(shownBy->mapToGlobal(box.topLeft()), box.size()) : QRect();
    }

    // The same actions as a check box: pressing or toggling flips the mark and
    // runs the item, as choosing it does.
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& name) override {
        if (action().isEnabled() && (name == pressAction() || name == toggleAction())) {
            // trigger() flips the mark and then emits triggered, so handlers run as for a mouse
            // click. Setting the mark directly would skip them.
            action().trigger();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The cast holds because the constructor accepts only a QAction.
    QAction& action() const { return *static_cast<QAction*>(object()); }

    static const QAction* activeItemOf(const QWidget* shownBy) {
        if (const QMenu* menu = qobject_cast<const QMenu*>(shownBy)) {
            return menu->activeAction();
        }
        if (const QMenuBar* bar = qobject_cast<const QMenuBar*>(shownBy)) {
            return bar->activeAction();
        }
        return nullptr;
    }
};

// The drawing area: a canvas with its name and description (set on the
// widget), whose children are its own child widgets and, while one is open,
// the context menu that belongs to it.
class DrawingArea : public QAccessibleWidget {
  public:
    explicit DrawingArea(QWidget* area) : QAccessibleWidget(area, QAccessible::Canvas) {}

    int childCount() const override {
        // Own child widgets come first, then open menus; child() and indexOfChild() must keep this
        // order. With two own children and one open menu the count is 3 and the menu has index 2.
        return QAccessibleWidget::childCount() + static_cast<int>(openMenus().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) {
            return QAccessibleWidget::child(index);
        }
        const QList<QMenu*> menus = openMenus();
        return index - own < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - own])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child) {
            return own;
        }
        // An object that is not a menu casts to null, which is not in the list, so the answer is
        // -1.
        const qsizetype menu = openMenus().indexOf(qobject_cast<QMenu*>(child->object()));
        return menu < 0 ? -1 : QAccessibleWidget::childCount() + static_cast<int>(menu);
    }

  private:
    QList<QMenu*> openMenus() const {
        QList<QMenu*> open;
        // Only direct children count, so a submenu is not also listed here beside the menu that
        // holds it.
        for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible()) {
                open.append(menu);
            }
        }
        return open;
    }
};

// Null leaves the object to Qt's other factories and its built-in interfaces, as for plain items.
// The class name is ignored because the casts identify the object. Qt takes ownership of the
// interface returned.
QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        return action->isCheckable() && menuOf(*action) ? new CheckableMenuItem(action) : nullptr;
    }
    if (auto* area = qobject_cast<PictureBox*>(object)) {
        return new DrawingArea(area);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(makeInterface);
}

// Only actions that exist at the time of the call are connected, so the menus must be built first.
// A second call would connect them again and double the events.
void announceMarkChanges(QWidget& window) {
    for (QAction* item : window.findChildren<QAction*>()) {
        if (!item->isCheckable()) {
            continue;
        }
        QObject::connect(item, &QAction::toggled, item, [item] {
            QAccessible::State changed;
            // In this event a set flag means that the property changed, not that it is now on, so
            // it is true for clearing a mark as well.
            changed.checked = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }
}

}  // namespace zentrel
