// What the window needs of the desktop beyond its own widgets: the modal
// input dialog, the message box and handing a web address to the desktop.
// The window is given one of these, so tests can answer for the person.
#pragma once

#include <QUrl>
#include <string>

class QWidget;

namespace zentrel {

class FormServices {
  public:
    virtual ~FormServices() = default;

    // Modal. The typed text, or the empty text when the dialog was cancelled.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& proposed) = 0;
    // Modal, with an OK button only and the application's name as its title.
    virtual void msgBox(const std::string& text) = 0;
    // Hands the address to the desktop's opener; false when none could be started.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The real services: QInputDialog, QMessageBox and QDesktopServices.
class QtFormServices : public FormServices {
  public:
    // Dialogs are centred on, and modal to, dialogParent (may be null).
    explicit QtFormServices(QWidget* dialogParent) : dialogParent_(dialogParent) {}

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& proposed) override;
    void msgBox(const std::string& text) override;
    bool openUrl(const QUrl& url) override;

  private:
    QWidget* dialogParent_;
};

}  // namespace zentrel
