/*
 * Keeps the state behind the cube's window (scene, option marks, tick interval and flags) and
 * turns clicks, typed answers, arrow keys and drags into changes to it. Timer changes and new
 * frames pass through followTimer and showFrame, which count the event and tell the front at once;
 * since() compares the counts with an earlier reading to report what a command did. Loading reads
 * the settings and builds a first cube, a resize fits it to the drawing area, and activation draws
 * it and lets the ticks begin.
 */
#include "WindowModel.h"

#include <cmath>
#include <limits>

#include "Conversions.h"
#include "Translatable.h"
#include "WebAddress.h"

namespace zentrel {

namespace {

// Half edge of the cube built at load, before the first resize fits it.
constexpr float kLoadHalfEdge = 1000;
// The window's margins around the drawing area, in twips of outer size.
constexpr double kWidthMargin = 325;
constexpr double kHeightMargin = 1050;

struct DialogTexts {
    const char* prompt;
    const char* title;
    // The menu item's caption once a value is taken, '&' before its access key.
    const char* caption;
};

// By Dialog.
constexpr DialogTexts kDialogs[] = {
    {ZENTREL_PROMPT("Enter angle of rotation (radians):",
                    "The angle the cube turns by at each tick. Where the decimal mark is the "
                    "comma, name the form (0,05)"),
     ZENTREL_PROMPT("Angle of Rotation", "the title of the dialog that asks for the angle"),
     ZENTREL_TEXT("A&ngle of rotation (%1)", "%1: the angle in radians")},
    {ZENTREL_PROMPT("Enter distance to Point of View:",
                    "The eye's distance from the cube's centre, in the drawing's own units, "
                    "the ones the cube's size is measured in"),
     ZENTREL_PROMPT("Point of View", "the title of the dialog that asks for the distance"),
     ZENTREL_TEXT("&Point of View (%1)", "%1: the eye's distance, in the cube's units")},
    {ZENTREL_PROMPT("Enter rotation interval (ms):",
                    "The time between two ticks of the turn; ms: milliseconds"),
     ZENTREL_PROMPT("Rotation Interval", "the title of the dialog that asks for the interval"),
     ZENTREL_TEXT("Rotation &Interval (%1)", "%1: the time between two ticks, in milliseconds")},
};

// The enumerator is the index, with no range check, so a new Dialog needs its row in kDialogs at
// the same position.
const DialogTexts& textsOf(Dialog d) {
    return kDialogs[static_cast<int>(d)];
}

std::array<bool, kMarkCount> defaultMarks() {
    std::array<bool, kMarkCount> marks{};
    for (const Option& o : kOptions) {
        marks[indexOf(o.mark)] = o.defaultOn;
    }
    return marks;
}

}  // namespace

WindowModel::WindowModel(DrawingSurface& surface, WindowFront& front)
    : front_(front), marks_(defaultMarks()), frame_(scene_, *this, surface) {}

// The early return means the front hears of real changes alone, and a front that sets the same
// mark again from followMark does not loop. The mark is stored first, so the front reads the new
// value when it is told.
void WindowModel::setMark(Mark m, bool on) {
    if (marks_[indexOf(m)] == on) {
        return;
    }
    marks_[indexOf(m)] = on;
    front_.followMark(m);
}

// Tells the front even when ms equals the old interval, so a reset or a resize counts as a timer
// change although the interval was 25 already.
void WindowModel::setInterval(std::int32_t ms) {
    interval_ = ms;
    followTimer();
}

void WindowModel::setEnabled(bool on) {
    enabled_ = on;
    followTimer();
}

void WindowModel::followTimer() {
    ++timerTold_;
    front_.followTimer();
}

void WindowModel::showFrame() {
    ++framesTold_;
    front_.showFrame();
}

// Overwrites the two flags in e and leaves its other fields as they came, so a caption, message or
// question set earlier survives.
Effects WindowModel::since(const Told& before, Effects e) const {
    e.followTimer = timerTold_ != before.timer;
    e.redraw = framesTold_ != before.frames;
    return e;
}

// ---- Life cycle and set-up --------------------------------------------------

void WindowModel::initializeScene(float L) {
    // Initialize works on the scene alone, so the interval has to be put back here. A step, eye
    // distance or interval chosen by the user is lost; Center and the mouse state stay.
    Initialize(scene_, L);
    setInterval(kInitialInterval);
}

void WindowModel::buildCube() {
    initializeScene(kLoadHalfEdge);
}

// The cube is built after the settings are read, so the step, eye distance and interval after
// loading are the initial ones. Center is not set until fitToDrawingArea runs.
void WindowModel::Form_Load(SettingsStore& store) {
    Settings("get", *this, store);
    buildCube();
}

// An outer size of 4325 by 5415 twips gives 4000 by 4365, the drawing area's first size. Nothing
// is clamped: a window smaller than the margins gives a negative size.
AreaSize WindowModel::drawingAreaFor(float outerWidth, float outerHeight) {
    return {single(double{outerWidth} - kWidthMargin), single(double{outerHeight} - kHeightMargin)};
}

// For a width of 4000 the half edge becomes 800, Center 2000 and POV 8000. The cube loses its
// turn, and step and interval return to their initial values. No frame is drawn here, so the
// caller has to ask for one.
Effects WindowModel::fitToDrawingArea(float areaWidth) {
    const Told before = told();
    FitToDrawingArea(scene_, areaWidth);
    setInterval(kInitialInterval);
    return since(before, {});
}

// The same cube as Form_Load builds, but without a store; the fit then replaces its size and eye
// distance and supplies Center.
void WindowModel::setUp(float areaWidth) {
    buildCube();
    fitToDrawingArea(areaWidth);
}

// The first frame is drawn before ticks are allowed, so the picture stands before the timer can
// advance it.
void WindowModel::Form_Activate() {
    DrawCube();
    ticksAllowed_ = true;
    followTimer();
}

// enabled_ is left alone, so stopping the ticks here does not lose whether the user last chose
// Start or Stop.
void WindowModel::Form_Unload(SettingsStore& store) {
    saveSettings(store);
    ticksAllowed_ = false;
    followTimer();
}

void WindowModel::saveSettings(SettingsStore& store) {
    Settings("save", *this, store);
}

// ---- The frame --------------------------------------------------------------

void WindowModel::PipeLine() {
    frame_.PipeLine();
    showFrame();
}

void WindowModel::DrawCube() {
    frame_.DrawCube();
    showFrame();
}

// ---- Commands ---------------------------------------------------------------

void WindowModel::Timer1_Timer() {
    PipeLine();
}

void WindowModel::mnuStart_Click() {
    setEnabled(true);
}

void WindowModel::mnuStop_Click() {
    setEnabled(false);
}

void WindowModel::mnuStep_Click() {
    PipeLine();
}

// The size of the step is kept. Drags and arrow keys read the same step, so their direction
// reverses too.
void WindowModel::mnuReverse_Click() {
    scene_.DeltaTheta = -scene_.DeltaTheta;
}

// Unlike a resize, this leaves Center alone and the eye at Initialize's 5000: for a width of 4000
// the half edge is 800 in both cases, but a resize would put POV at 8000. enabled_ is untouched,
// so a turning cube goes on turning.
void WindowModel::mnuReset_Click(float areaWidth) {
    initializeScene(HalfEdgeFor(areaWidth));
    PipeLine();
}

// Options not flagged as rendering keep their marks. No frame is drawn here; the new marks show
// when the next one is.
void WindowModel::setRendering(bool on) {
    for (const Option& o : kOptions) {
        if (o.rendering) {
            setMark(o.mark, on);
        }
    }
}

void WindowModel::mnuAll_Click() {
    setRendering(true);
}

void WindowModel::mnuNone_Click() {
    setRendering(false);
}

Text WindowModel::speedCaption() const {
    return Text{textsOf(Dialog::Speed).caption, {formatInt32(interval_)}};
}

// 25 becomes 12 (from 12.5) and 15 becomes 8 (from 7.5). 1 becomes 0, and from there neither
// Faster nor Slower moves it; a reset or the Speed dialog can.
std::optional<Text> WindowModel::mnuFaster_Click() {
    // Half of any 32-bit value fits; nearbyint rounds a half to the even side.
    setInterval(static_cast<std::int32_t>(std::nearbyint(interval_ / 2.0)));
    return speedCaption();
}

std::optional<Text> WindowModel::mnuSlower_Click() {
    // Doubled in 64 bits, because signed overflow in 32 bits is undefined. 1073741823 still
    // doubles, to 2147483646; 1073741824 is refused, and then the timer is not told either.
    const std::int64_t doubled = std::int64_t{interval_} * 2;
    if (doubled > std::numeric_limits<std::int32_t>::max() ||
        doubled < std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;  // the interval would not fit: it stays as it is
    }
    setInterval(static_cast<std::int32_t>(doubled));
    return speedCaption();
}

// ---- The dialogs ------------------------------------------------------------

std::string WindowModel::valueText(Dialog d) const {
    // Both reals are written with the decimal mark that take() parses with, so a value offered in
    // a dialog can be sent back unchanged.
    switch (d) {
        case Dialog::Angle:
            return formatSingle(scene_.DeltaTheta, decimalMark_);
        case Dialog::Point:
            return formatSingle(scene_.POV, decimalMark_);
        case Dialog::Speed:
            return formatInt32(interval_);
    }
    return {};
}

// Returns the reason for a refusal, so no value means the input was taken. State changes only
// after a successful parse. A new interval reaches the timer at once; a new angle or distance
// waits for the next frame.
std::optional<Text> WindowModel::take(Dialog d, std::string_view typed) {
    switch (d) {
        case Dialog::Angle:
        case Dialog::Point: {
            const ParseResult<float> r = parseSingle(typed, decimalMark_);
            if (r.value) {
                (d == Dialog::Angle ? scene_.DeltaTheta : scene_.POV) = *r.value;
                return std::nullopt;
            }
            return r.error;
        }
        case Dialog::Speed: {
            const ParseResult<std::int32_t> r = parseInterval(typed, decimalMark_);
            if (r.value) {
                setInterval(*r.value);
                return std::nullopt;
            }
            return r.error;
        }
    }
    return std::nullopt;
}

Question WindowModel::question(Dialog d) const {
    return {Text{textsOf(d).prompt, {}}, Text{textsOf(d).title, {}}, valueText(d)};
}

// The answer as typed: only a blank one (a cancelled dialog included) is
// passed over in silence; anything else converts or is refused with the
// conversion's reason.
Answer WindowModel::answer(Dialog d, std::string_view typed) {
    // Trimming serves this test alone; take() gets the text as typed.
    if (trimWhiteSpace(typed).empty()) {
        return {};
    }
    if (std::optional<Text> reason = take(d, typed)) {
        return {std::move(reason), std::nullopt};
    }
    // Formatted from the stored value, not from the typed text, so the menu shows what the model
    // really uses after rounding.
    return {std::nullopt, Text{textsOf(d).caption, {valueText(d)}}};
}

// ---- The web page -----------------------------------------------------------

WebSiteStep WindowModel::mnuWebSite_Click(const SettingsStore& store) {
    return webSiteFor(webHost(store));
}

WebSiteStep WindowModel::webSiteFor(std::string_view storedHost) {
    std::optional<std::string> address = webSiteAddress(storedHost);
    // Exactly one of address and message is set, so the caller either opens a page or shows an
    // error.
    if (!address) {
        return {std::nullopt, webSiteFailed(kWebErrorBadHost)};
    }
    return {std::move(address), std::nullopt};
}

Text WindowModel::webSiteFailed(int number) {
    return Text{ZENTREL_MESSAGE("Could not locate web site!  Error %1",
                                "%1: the error's number, 1 (the stored host is not a host "
                                "name) or 2 (no program could be started to open the page)"),
                {std::to_string(number)}};
}

// ---- The mouse --------------------------------------------------------------

void WindowModel::PictureBox1_MouseDown(int, float, float) {
    scene_.MouseIsDown = true;
}

void WindowModel::PictureBox1_MouseMove(int, float X, float Y) {
    if (!scene_.MouseIsDown || !turnsByHand()) {
        return;
    }
    const float dx = single(double{scene_.LastMouse.x} - double{X});
    const float dy = single(double{scene_.LastMouse.y} - double{Y});
    // Moved on before the turn, so the next movement is measured from this point. Movements
    // ignored above leave it where it was.
    scene_.LastMouse = MousePosition{X, Y};
    turnAsDragged(dx, dy);
}

// dx and dy: how far the pointer went left and up.
void WindowModel::turnAsDragged(float dx, float dy) {
    // Every accepted movement turns by the same step, whatever its length;
    // a tie (no movement at all included) turns about X.
    const float step = scene_.DeltaTheta;
    // With a step of 0.02, a pointer going 50 left and 20 down has dx 50 and dy -20, so the cube
    // turns about Y by +0.1. With a positive step the near side follows the pointer; with a
    // negative one it goes the other way. When both are 0 the turn is about X by plus five steps.
    if (std::fabs(dy) >= std::fabs(dx)) {
        const float angle = single((dy > 0 ? -double{step} : double{step}) * 5.0);
        RotateCoordinatesX(scene_, angle);
    } else {
        const float angle = single((dx > 0 ? double{step} : -double{step}) * 5.0);
        RotateCoordinatesY(scene_, angle);
    }
    frame_.PipeLineWithoutTurning();
    showFrame();
}

void WindowModel::PictureBox1_ArrowKey(Arrow key) {
    if (!turnsByHand()) {
        return;
    }
    // The 1 and -1 give just the axis and the direction, since turnAsDragged ignores the length:
    // one key press turns as far as one mouse movement. Neither a held button nor LastMouse plays
    // a part.
    switch (key) {
        case Arrow::Left:
            turnAsDragged(1, 0);
            break;
        case Arrow::Right:
            turnAsDragged(-1, 0);
            break;
        case Arrow::Up:
            turnAsDragged(0, 1);
            break;
        case Arrow::Down:
            turnAsDragged(0, -1);
            break;
    }
}

void WindowModel::PictureBox1_MouseUp(int, float, float) {
    scene_.MouseIsDown = false;
}

std::string WindowModel::pictureDescription(const Translate& translate) const {
    // Each fixed phrase goes through this with the message context; option captions are translated
    // with the text context instead, and lose their access mark because they are read as prose.
    const auto said = [&translate](const char* english) {
        return translate(kMessageContext, english);
    };
    std::string stages;
    for (const Option& o : kOptions) {
        if (o.rendering && checked(o.mark)) {
            if (!stages.empty()) {
                stages += said(ZENTREL_MESSAGE(", ", "between two names or numbers of a list"));
            }
            stages += withoutAccessMark(translate(kTextContext, o.caption));
        }
    }
    std::string text = stages.empty() ? said(ZENTREL_MESSAGE("No stage on: a wire frame."))
                                      : fill(said(ZENTREL_MESSAGE("Stages on: %1.")), {stages});
    if (checked(Mark::Shade)) {
        text += ' ';
        text += checked(Mark::API) ? said(ZENTREL_MESSAGE("Faces filled by a fan of lines."))
                                   : said(ZENTREL_MESSAGE("Faces filled by a flood fill."));
    }
    text += ' ';
    if (enabled_) {
        text += said(ZENTREL_MESSAGE("Turning."));
    } else {
        std::string faces;
        // A number is taken when a space follows it, so "1 4 7 " becomes "1, 4, 7", while a last
        // number without a trailing space would be left out.
        for (std::size_t at = 0, end; (end = faceList().find(' ', at)) != std::string::npos;
             at = end + 1) {
            faces += (faces.empty()
                          ? ""
                          : said(ZENTREL_MESSAGE(", ", "between two names or numbers of a list"))) +
                     faceList().substr(at, end - at);
        }
        text += said(ZENTREL_MESSAGE("Stopped."));
        // With no face listed the sentence is dropped, so the description ends at "Stopped."
        if (!faces.empty()) {
            text += ' ';
            text += fill(said(ZENTREL_MESSAGE("Faces seen: %1.", "the numbers of the faces drawn")),
                         {faces});
        }
    }
    return text;
}

}  // namespace zentrel
