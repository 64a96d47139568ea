// frmMain: the one window. It owns the window model, which holds the scene,
// the option marks, the timer's state and every command's effect, and it owns
// what is Qt's: the menus that show the marks, the drawing area, the face
// list, the real timer, the dialogs, the message boxes and the real store.
//
// Handlers carry the name of their control and event (mnuStart_Click,
// Timer1_Timer, PictureBox1_MouseDown) and forward to the model; Qt's event
// overrides only forward to them.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "AnimationTimer.h"
#include "FormServices.h"
#include "Marks.h"
#include "Menus.h"
#include "OuterBounds.h"
#include "PictureBox.h"
#include "Scene.h"
#include "SettingsStore.h"
#include "WindowModel.h"

class QAction;
class QLineEdit;
class QMenu;

namespace zentrel {

class frmMain : public QMainWindow, private WindowFront {
    Q_OBJECT

  public:
    // Without services the window uses the real dialogs and the real per-user
    // store. The window reads the store (Load) before it returns.
    explicit frmMain(std::unique_ptr<FormServices> forms = nullptr,
                     std::unique_ptr<SettingsStore> store = nullptr);
    ~frmMain() override;

    const WindowModel& model() const { return model_; }
    const Scene& scene() const { return model_.scene(); }

    // The desktop, not the person, ends the run or asks for its data. Nobody
    // may be there to answer a message box, so a failed save is told on
    // standard error only. endForTheDesktop closes the window as File > Exit
    // does; saveSettings writes the settings as Unload does and leaves the
    // window open, for a session manager that saves before the session ends.
    void endForTheDesktop();
    void saveSettings();

    // The window's outer bounds (frame, title bar and menu bar included) in
    // twips, as the model's settings read and write them.
    float Left() const override { return bounds_.left(); }
    float Top() const override { return bounds_.top(); }
    float Width() const override { return bounds_.width(); }
    float Height() const override { return bounds_.height(); }
    bool setLeft(float twips) override { return bounds_.setLeft(twips); }
    bool setTop(float twips) override { return bounds_.setTop(twips); }
    bool setWidth(float twips) override { return bounds_.setWidth(twips); }
    bool setHeight(float twips) override { return bounds_.setHeight(twips); }
    // 0 normal, 1 minimized, 2 maximized (or full screen).
    int WindowState() const override {
        return isMinimized() ? 1 : (isMaximized() || isFullScreen()) ? 2 : 0;
    }
    bool HasPosition() const override { return OuterBounds::platformPlacesWindows(); }

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // WindowFront: what the model asks the window to show.
    // In a message box; a failure met while reading at Load is told once the
    // window is up.
    void settingsFailed(const Text& message) override;
    void showFrame() override;
    void followTimer() override;
    void followMark(Mark m) override {
        optionItem(m)->setChecked(model_.checked(m));
        describePicture();
    }
    void describePicture();

    // Life cycle.
    void Form_Load();
    void Form_Resize();
    void Form_Activate() { model_.Form_Activate(); }
    void Form_Unload();
    void activateIfNeverActivated();
    void tellLoadFailure();

    // Commands: each handler runs its command on the model and does what
    // comes back.
    void mnuExit_Click() { run(Command::Exit); }
    void mnuStart_Click() { run(Command::Start); }
    void mnuStop_Click() { run(Command::Stop); }
    void mnuStep_Click() { run(Command::Step); }
    void mnuReverse_Click() { run(Command::Reverse); }
    void mnuReset_Click() { run(Command::Reset); }
    void mnuFaces_Click();
    void mnuAngle_Click() { run(Command::Angle); }
    void mnuPoint_Click() { run(Command::Point); }
    void mnuSpeed_Click() { run(Command::Speed); }
    void mnuSlower_Click() { run(Command::Slower); }
    void mnuFaster_Click() { run(Command::Faster); }
    void mnuAll_Click() { run(Command::All); }
    void mnuNone_Click() { run(Command::None); }
    void mnuWebSite_Click() { run(Command::WebSite); }
    void Timer1_Timer() { model_.Timer1_Timer(); }
    void PipeLine() { model_.PipeLine(); }
    void run(Command c);
    void carryOut(const Effects& e);
    void tell(const Text& message);

    // The mouse.
    void PictureBox1_MouseDown(int Button, float X, float Y);
    void PictureBox1_MouseMove(int Button, float X, float Y) {
        model_.PictureBox1_MouseMove(Button, X, Y);
    }
    void PictureBox1_MouseUp(int Button, float X, float Y) {
        model_.PictureBox1_MouseUp(Button, X, Y);
    }
    void PictureBox1_ContextMenuKey();
    void PictureBox1_ArrowKey(int key);
    void PopupMenu(QMenu& menu);
    void PopupMenu(QMenu& menu, const QPoint& at);

    // Construction.
    using Click = void (frmMain::*)();
    static Click clickOf(Command c);
    void buildMenus();
    void addEntries(QMenu& menu, const MenuTitle& title);
    void addOptionItem(QMenu& menu, const MenuEntry& e);
    void addCommand(QMenu& menu, const MenuEntry& e);
    void connectCommands();
    QAction* optionItem(Mark m) const { return optionItems_[indexOf(m)]; }

    std::unique_ptr<FormServices> forms_;
    std::unique_ptr<SettingsStore> store_;
    std::string loadFailure_;  // told once the window is up
    bool unattended_ = false;  // nobody may answer a message box (see endForTheDesktop)
    QWidget* clientArea_;
    PictureBox* PictureBox1;
    QLineEdit* txtFaces;
    AnimationTimer* Timer1;
    OuterBounds bounds_;
    WindowModel model_;

    QMenu* mnuPopUp = nullptr;
    // The items whose captions a command rewrites, by object name.
    std::map<std::string, QAction*, std::less<>> captionItems_;
    // The option marks' items, by mark; each sits in the menu its row names
    // and shows the model's mark.
    std::array<QAction*, kMarkCount> optionItems_{};
};

}  // namespace zentrel
