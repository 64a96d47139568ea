// Menu titles, items and separators, each with the object name the window's
// design gives it.
#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QString;

namespace zentrel {

enum class Check { None, Clear, Marked };

QMenu* addTitle(QMenuBar& bar, const char* name, const QString& caption);
// A plain item, or with Clear or Marked a checkable one with that mark.
QAction* addItem(QMenu& menu, const char* name, const QString& caption, Check check = Check::None);
void addSeparator(QMenu& menu, const char* name);

}  // namespace zentrel
