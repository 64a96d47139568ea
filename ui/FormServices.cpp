#include "FormServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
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

// A prompt or a message may quote what a person typed, or name a folder of
// theirs: markup in it is text. Qt's labels guess the format by default and
// would take "<b>5</b>" for a bold 5, and a screen reader would be told the
// same.
void showsPlainText(QWidget& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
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
    showsPlainText(*dialog);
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
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtFormServices::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace zentrel
