// The window's logic, without a toolkit: the scene, the option marks, the
// animation timer's state, every command's effect, the dialogs' step from an
// answer to what is shown, the mouse drag, the set-up a resize runs and the
// face list. A front end (the Qt window, the browser page) owns one, hands it
// its picture's surface, forwards its events to it and shows what it asks.
//
// Time comes in as ticks (Timer1_Timer) and nothing here blocks: the front
// end's own timer follows timerEnabled(), interval() and ticksAllowed(), and
// its own dialogs ask the questions that question() describes.
//
// Every text for a person is a Text: the English pattern and its values, so
// that the front end can translate the pattern before filling it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Conversions.h"
#include "DrawingSurface.h"
#include "Frame.h"
#include "Marks.h"
#include "Menus.h"
#include "MouseButtons.h"
#include "Scene.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "Text.h"

namespace zentrel {

// What the model asks of the front end that shows it. The first calls say
// that something the front end mirrors has changed; the rest are its window,
// as the settings carry it from one run to the next. A front end that shows
// nothing (a tool, a benchmark) keeps the defaults, which do nothing and have
// no window: no place is read, and none is written but sizes of 0.
class WindowFront {
  public:
    virtual ~WindowFront() = default;
    // A frame has been drawn: the picture and the face list are to be shown.
    virtual void showFrame() {}
    // timerEnabled(), interval() or ticksAllowed() has changed.
    virtual void followTimer() {}
    // The mark has changed; its menu item is to show it.
    virtual void followMark(Mark) {}

    // The window's outer bounds in twips; each set returns false when the
    // window cannot take the value.
    virtual float Left() const { return 0; }
    virtual float Top() const { return 0; }
    virtual float Width() const { return 0; }
    virtual float Height() const { return 0; }
    virtual bool setLeft(float) { return false; }
    virtual bool setTop(float) { return false; }
    virtual bool setWidth(float) { return false; }
    virtual bool setHeight(float) { return false; }
    // 0 normal, 1 minimized, 2 maximized.
    virtual int WindowState() const { return 0; }
    // False where the platform neither reports nor applies a window's place.
    virtual bool HasPosition() const { return false; }
    // The store could not be read or written; the message names the place
    // and the reason, as a pattern the front end may translate.
    virtual void settingsFailed(const Text&) {}
};

// The three values asked for with an input dialog.
enum class Dialog { Angle, Point, Speed };

struct Question {
    Text prompt;
    Text title;
    std::string proposed;  // the value in use, as the answer field starts
};

// What an answer comes to: the message to show, if any, and the dialog's
// menu item's new caption when the value was taken.
struct Answer {
    std::optional<Text> message;
    std::optional<Text> caption;
};

// The web page command's first step: the address to hand to the desktop, or
// the message that says why there is none.
struct WebSiteStep {
    std::optional<std::string> address;
    std::optional<Text> message;
};

// A caption a command rewrites: the item, by object name, and its new text.
struct CaptionChange {
    const char* item;
    Text caption;
};

// What a front end is to do once a command, a dialog's answer or a resize
// has run. The timer and the picture are also told as they change
// (WindowFront); a front end that mirrors them there needs neither flag.
struct Effects {
    std::optional<Question> ask;           // an input dialog; its answer goes to answerAsked
    std::optional<Text> message;           // a message box
    std::optional<std::string> open;       // an address to hand to the desktop
    bool close = false;                    // the window closes (Unload follows)
    std::optional<CaptionChange> caption;  // an item's new caption
    bool followTimer = false;              // timerEnabled(), interval() or ticksAllowed() changed
    bool redraw = false;                   // a frame was drawn: the picture and face list changed
};

// Failures of the web page command, as its message box numbers them.
inline constexpr int kWebErrorBadHost = 1;   // the stored host is not a host name
inline constexpr int kWebErrorNoOpener = 2;  // the desktop could not start an opener

// The drawing area's size that a window's outer size asks for, in twips.
struct AreaSize {
    float width;
    float height;
};

class WindowModel : public Marks, private SettingsTarget {
  public:
    WindowModel(DrawingSurface& surface, WindowFront& front);
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    const Scene& scene() const { return scene_; }
    // The slots drawn by the last frame, each followed by one space.
    const std::string& faceList() const { return frame_.faceList(); }
    bool faceListShown() const { return checked(Mark::Faces); }

    // What the picture shows, for a screen reader: the stages on, the fill,
    // turning or stopped and, stopped, the faces seen. Each English text
    // goes through `translate` with its translation context first (the
    // stages' captions kTextContext's, the sentences kMessageContext's), so
    // the description is in the person's language.
    using Translate = std::function<std::string(const char* context, const char* english)>;
    std::string pictureDescription(const Translate& translate) const;

    // The marks: read by the frame at the moment a stage asks. A front end
    // sets one when a person flips its item; every change is followed.
    bool checked(Mark m) const override { return marks_[indexOf(m)]; }
    void setMark(Mark m, bool on);

    // The animation timer: ticks are due while it is enabled, allowed and its
    // interval is above 0 ms.
    bool timerEnabled() const { return enabled_; }
    std::int32_t interval() const { return interval_; }
    bool ticksAllowed() const { return ticksAllowed_; }
    bool ticksDue() const { return enabled_ && ticksAllowed_ && interval_ > 0; }
    // Any 32-bit interval; at 0 ms or below no ticks are due.
    void setInterval(std::int32_t ms);

    // ---- Life cycle and set-up
    // Load: the stored window and marks, then the cube before the window
    // knows its size.
    void Form_Load(SettingsStore& store);
    // The drawing area a window of this outer size asks for.
    static AreaSize drawingAreaFor(float outerWidth, float outerHeight);
    // Resize: the cube rebuilt for the area's width as it really is; the
    // interval starts again, which the front end's timer is to follow.
    Effects fitToDrawingArea(float areaWidth);
    // What the window does before its first frame, for an area of this width:
    // Load's cube, then the first showing's resize. Tools and benchmarks
    // start here.
    void setUp(float areaWidth);
    // Activate: the first picture, then ticks may come.
    void Form_Activate();
    // Unload: the window and marks stored, and no more ticks.
    void Form_Unload(SettingsStore& store);
    // What Unload stores, while the window goes on.
    void saveSettings(SettingsStore& store);

    // ---- The frame: the pipeline's stages under their marks, or only the
    // drawing; each frame is shown.
    void PipeLine();
    void DrawCube();

    // ---- Commands
    // Every menu command runs here: the front end passes the drawing area's
    // width (for Reset) and the store (for the web page's host), and does
    // what comes back. A command that asks (the three dialogs) waits for
    // answerAsked, with the typed text (the empty text for Cancel); an answer
    // that nothing asked for does nothing.
    Effects run(Command c, float areaWidth, const SettingsStore& store);
    Effects answerAsked(std::string_view typed);

    // The commands one by one, as run calls them.
    void Timer1_Timer();
    void mnuStart_Click();
    void mnuStop_Click();
    void mnuStep_Click();
    void mnuReverse_Click();
    void mnuReset_Click(float areaWidth);
    void mnuAll_Click();
    void mnuNone_Click();
    // The interval's new caption; nothing when the interval could not change.
    std::optional<Text> mnuFaster_Click();
    std::optional<Text> mnuSlower_Click();

    // The dialogs: what to ask, then what the answer (the empty text for
    // Cancel) comes to. A blank answer changes nothing and says nothing.
    // Numbers are read and shown with the decimal mark of the person's
    // language, which the front end sets (the point until it does).
    void setDecimalMark(DecimalMark mark) { decimalMark_ = mark; }
    Question question(Dialog d) const;
    Answer answer(Dialog d, std::string_view typed);

    // The web page: the address for the host stored now, or error 1's message.
    static WebSiteStep mnuWebSite_Click(const SettingsStore& store);
    static WebSiteStep webSiteFor(std::string_view storedHost);
    static Text webSiteFailed(int number);

    // ---- The mouse, positions in twips over the drawing area
    static bool opensContextMenu(int Button) { return Button == kRightButton; }
    void PictureBox1_MouseDown(int Button, float X, float Y);
    void PictureBox1_MouseMove(int Button, float X, float Y);
    void PictureBox1_MouseUp(int Button, float X, float Y);
    // The arrow keys on the drawing area: the turn a drag of one step that
    // way gives, under the drag's own conditions.
    enum class Arrow { Left, Right, Up, Down };
    void PictureBox1_ArrowKey(Arrow key);

  private:
    // SettingsTarget: the front end's window and the model's own values.
    float Left() const override { return front_.Left(); }
    float Top() const override { return front_.Top(); }
    float Width() const override { return front_.Width(); }
    float Height() const override { return front_.Height(); }
    bool setLeft(float twips) override { return front_.setLeft(twips); }
    bool setTop(float twips) override { return front_.setTop(twips); }
    bool setWidth(float twips) override { return front_.setWidth(twips); }
    bool setHeight(float twips) override { return front_.setHeight(twips); }
    int WindowState() const override { return front_.WindowState(); }
    bool HasPosition() const override { return front_.HasPosition(); }
    float POV() const override { return scene_.POV; }
    float DeltaTheta() const override { return scene_.DeltaTheta; }
    std::int32_t Interval() const override { return interval_; }
    bool Checked(Mark m) const override { return checked(m); }
    void setChecked(Mark m, bool on) override { setMark(m, on); }
    void settingsFailed(const Text& message) override { front_.settingsFailed(message); }

    // What the front end has been told so far, to say what a step changed.
    struct Told {
        std::uint64_t timer;
        std::uint64_t frames;
    };
    Told told() const { return {timerTold_, framesTold_}; }
    Effects since(const Told& before, Effects e) const;
    Effects carryOut(Command c, float areaWidth, const SettingsStore& store);
    void followTimer();
    void showFrame();

    bool turnsByHand() const { return !enabled_ && checked(Mark::AllowMouse); }
    void turnAsDragged(float dx, float dy);
    void buildCube();
    void initializeScene(float L);
    void setEnabled(bool on);
    void setRendering(bool on);
    Text speedCaption() const;
    std::string valueText(Dialog d) const;
    // Takes the typed value; the reason when it does not convert.
    std::optional<Text> take(Dialog d, std::string_view typed);

    WindowFront& front_;
    Scene scene_;
    std::array<bool, kMarkCount> marks_;
    bool enabled_ = true;
    std::int32_t interval_ = kInitialInterval;
    bool ticksAllowed_ = false;
    std::optional<Command> asking_;  // the command whose dialog awaits its answer
    std::uint64_t timerTold_ = 0;
    std::uint64_t framesTold_ = 0;
    DecimalMark decimalMark_ = DecimalMark::Point;
    Frame frame_;
};

}  // namespace zentrel
