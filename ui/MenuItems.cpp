/*
 * Creates menu parts and names them for lookup; the bar or menu passed in owns what is created, so
 * callers must not delete the returned pointers.
 */
#include "MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zentrel {

QMenu* addTitle(QMenuBar& bar, const char* name, const QString& caption) {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(QString::fromUtf8(name));
    return menu;
}

QAction* addItem(QMenu& menu, const char* name, const QString& caption, Check check) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromUtf8(name));
    // Clear also makes the item checkable, just with its mark off.
    if (check != Check::None) {
        item->setCheckable(true);
        item->setChecked(check == Check::Marked);
    }
    return item;
}

void addSeparator(QMenu& menu, const char* name) {
    menu.addSeparator()->setObjectName(QString::fromUtf8(name));
}

}  // namespace zentrel
