#include "FormServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace zentrel {

std::string QtFormServices::inputBox(const std::string& prompt, const std::string& title,
                                     const std::string& proposed) {
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent_, QString::fromStdString(title),
                                               QString::fromStdString(prompt), QLineEdit::Normal,
                                               QString::fromStdString(proposed), &ok);
    return ok ? text.toStdString() : std::string();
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
