#include "FormServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>

namespace zentrel {

namespace {

// Window managers shorten a title that does not fit their title bar. Room for
// the title in the default font, in bold as title bars often draw it, and for
// the icon and the buttons beside it, each about a line high with gaps.
int titleBarRoom(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

}  // namespace

std::string QtFormServices::inputBox(const std::string& prompt, const std::string& title,
                                     const std::string& proposed) {
    // On the heap and watched, as QInputDialog::getText does: a parent deleted
    // while the dialog is open deletes the dialog too.
    const QPointer<QInputDialog> dialog = new QInputDialog(dialogParent_);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(QString::fromStdString(title));
    dialog->setLabelText(QString::fromStdString(prompt));
    dialog->setTextValue(QString::fromStdString(proposed));
    const QSize natural = dialog->sizeHint();
    dialog->resize(std::max(natural.width(), titleBarRoom(dialog->windowTitle())),
                   natural.height());
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (!dialog) {
        return std::string();
    }
    const std::string text = ok ? dialog->textValue().toStdString() : std::string();
    delete dialog;
    return text;
}

void QtFormServices::msgBox(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok, dialogParent_);
    box.exec();
}

bool QtFormServices::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace zentrel
