// frmMain: the one window. It owns the scene, the menus whose check marks are
// the options, the drawing area, the face list and the animation timer, and
// it handles every command, the mouse drag and its own life cycle.
//
// Handlers carry the name of their control and event (mnuStart_Click,
// Timer1_Timer, PictureBox1_MouseDown); Qt's event overrides only forward to
// them.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "AnimationTimer.h"
#include "FormServices.h"
#include "Frame.h"
#include "Marks.h"
#include "OuterBounds.h"
#include "PictureBox.h"
#include "Scene.h"
#include "Settings.h"
#include "SettingsStore.h"

class QAction;
class QLineEdit;
class QMenu;

namespace zentrel {

// Failures of the web page command, as its message box numbers them.
inline constexpr int kWebErrorBadHost = 1;   // the stored host is not a host name
inline constexpr int kWebErrorNoOpener = 2;  // the desktop could not start an opener

class frmMain : public QMainWindow, public Marks, public SettingsTarget {
    Q_OBJECT

  public:
    // Without services the window uses the real dialogs and the real per-user
    // store. The window reads the store (Load) before it returns.
    explicit frmMain(std::unique_ptr<FormServices> forms = nullptr,
                     std::unique_ptr<SettingsStore> store = nullptr);
    ~frmMain() override;

    const Scene& scene() const { return scene_; }

    // The desktop, not the person, ends the run or asks for its data. Nobody
    // may be there to answer a message box, so a failed save is told on
    // standard error only. endForTheDesktop closes the window as File > Exit
    // does; saveSettings writes the settings as Unload does and leaves the
    // window open, for a session manager that saves before the session ends.
    void endForTheDesktop();
    void saveSettings();

    // Marks: the options are the check marks, read at the moment of asking.
    bool checked(Mark m) const override;

    // SettingsTarget: the window's outer bounds (frame, title bar and menu bar
    // included) in twips.
    float Left() const override;
    float Top() const override;
    float Width() const override;
    float Height() const override;
    bool setLeft(float twips) override;
    bool setTop(float twips) override;
    bool setWidth(float twips) override;
    bool setHeight(float twips) override;
    int WindowState() const override;
    bool HasPosition() const override { return OuterBounds::platformPlacesWindows(); }
    float POV() const override { return scene_.POV; }
    float DeltaTheta() const override { return scene_.DeltaTheta; }
    std::int32_t Interval() const override { return Timer1->Interval(); }
    bool Checked(Mark m) const override;
    void setChecked(Mark m, bool on) override;
    // In a message box; a failure met while reading at Load is told once the
    // window is up.
    void settingsFailed(const std::string& message) override;

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Life cycle.
    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void Form_Unload();
    void activateIfNeverActivated();
    void tellLoadFailure();

    // The frame.
    void initializeScene(float L);
    void PipeLine();
    void DrawCube();
    void showFrame();
    void describePicture();

    // Commands.
    void mnuExit_Click();
    void mnuStart_Click();
    void mnuStop_Click();
    void mnuStep_Click();
    void mnuReverse_Click();
    void mnuReset_Click();
    void mnuFaces_Click();
    void mnuAngle_Click();
    void mnuPoint_Click();
    void mnuSpeed_Click();
    void mnuSlower_Click();
    void mnuFaster_Click();
    void mnuAll_Click();
    void mnuNone_Click();
    void mnuWebSite_Click();
    void Timer1_Timer();
    void setRendering(bool on);
    void refreshSpeedCaption();
    template <typename T, typename Parse>
    std::optional<T> askFor(const char* prompt, const char* title, const std::string& proposed,
                            Parse parse);
    void webSiteFailed(int number);

    // The mouse.
    void PictureBox1_MouseDown(int Button, float X, float Y);
    void PictureBox1_MouseMove(int Button, float X, float Y);
    void PictureBox1_MouseUp(int Button, float X, float Y);
    void PictureBox1_ContextMenuKey();
    void PopupMenu(QMenu& menu);
    void PopupMenu(QMenu& menu, const QPoint& at);

    // Construction.
    void buildMenus();
    void connectCommands();
    void addOptionItems(QMenu& menu, OptionMenu which);
    QAction* optionItem(Mark m) const;

    std::unique_ptr<FormServices> forms_;
    std::unique_ptr<SettingsStore> store_;
    std::string loadFailure_;  // told once the window is up
    bool unattended_ = false;  // nobody may answer a message box (see endForTheDesktop)
    Scene scene_;
    QWidget* clientArea_;
    PictureBox* PictureBox1;
    QLineEdit* txtFaces;
    AnimationTimer* Timer1;
    Frame frame_;
    OuterBounds bounds_;

    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuActions = nullptr;
    QAction* mnuStart = nullptr;
    QAction* mnuStop = nullptr;
    QAction* mnuStep = nullptr;
    QAction* mnuReverse = nullptr;
    QAction* mnuReset = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuAngle = nullptr;
    QAction* mnuPoint = nullptr;
    QAction* mnuSpeed = nullptr;
    QAction* mnuSlower = nullptr;
    QAction* mnuFaster = nullptr;
    QMenu* mnuRendering = nullptr;
    QAction* mnuAll = nullptr;
    QAction* mnuNone = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuWebSite = nullptr;
    QMenu* mnuPopUp = nullptr;
    QAction* mnuPopUpStart = nullptr;
    QAction* mnuPopUpStop = nullptr;
    QAction* mnuPopUpAll = nullptr;
    QAction* mnuPopUpNone = nullptr;
    QAction* mnuPopUpFaster = nullptr;
    QAction* mnuPopUpSlower = nullptr;
    // The option marks' items, by mark; each sits in the menu its row names.
    std::array<QAction*, kMarkCount> optionItems_{};
};

}  // namespace zentrel
