#include "FormServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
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

// A label lays a paragraph out in the direction of its first letter, and a
// message may begin with a quoted answer in Hebrew: the sentence starts with
// the mark of the program's own direction (left-to-right or right-to-left,
// as its language has it), so that the answer neither turns the sentence
// round nor takes its words into its own run.
QString inTheProgramsDirection(const QString& text) {
    const QChar mark = QGuiApplication::layoutDirection() == Qt::RightToLeft
                           ? QChar(0x200F)   // RIGHT-TO-LEFT MARK
                           : QChar(0x200E);  // LEFT-TO-RIGHT MARK
    return mark + text;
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
                    inTheProgramsDirection(QString::fromStdString(text)), QMessageBox::Ok,
                    dialogParent_);
    box.setTextFormat(Qt::PlainText);
    // The mark is for the layout alone: a screen reader is given the words.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(QString::fromStdString(text));
    }
    box.exec();
}

bool QtFormServices::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace zentrel
