#include "frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDirIterator>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "Accessibility.h"
#include "Conversions.h"
#include "PngIcon.h"
#include "QtSettingsStore.h"
#include "Twips.h"
#include "WebAddress.h"

namespace zentrel {

namespace {

// Where the drawing area and the face list sit, in twips.
constexpr float kPictureLeft = 120;
constexpr float kPictureTop = 120;
constexpr float kPictureWidth = 4000;
constexpr float kPictureHeight = 4365;
constexpr float kFacesWidth = 1575;
constexpr float kFacesHeight = 285;
// The window's margins around the drawing area, in twips of outer size.
constexpr double kWidthMargin = 325;
constexpr double kHeightMargin = 1050;
// The designed client area, used until Load places the window.
constexpr float kClientWidth = 4245;
constexpr float kClientHeight = 4560;
// Half edge of the cube built at load, before the first resize fits it.
constexpr float kLoadHalfEdge = 1000;

enum class Check { None, Clear, Marked };

QMenu* addTitle(QMenuBar& bar, const char* name, const char* caption) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromUtf8(name));
    return menu;
}

QAction* addItem(QMenu& menu, const char* name, const char* caption, Check check = Check::None) {
    QAction* item = menu.addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    if (check != Check::None) {
        item->setCheckable(true);
        item->setChecked(check == Check::Marked);
    }
    return item;
}

void addSeparator(QMenu& menu, const char* name) {
    menu.addSeparator()->setObjectName(QString::fromUtf8(name));
}

// Every size of the program's icon compiled into the resources.
QIcon programIcon() {
    QStringList pictures;
    for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files); it.hasNext();) {
        pictures.append(it.next());
    }
    return pngIcon(pictures);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

frmMain::frmMain(std::unique_ptr<FormServices> forms, std::unique_ptr<SettingsStore> store)
    : forms_(forms ? std::move(forms) : std::make_unique<QtFormServices>(this)),
      store_(store ? std::move(store) : std::make_unique<QtSettingsStore>()),
      clientArea_(new QWidget(this)),
      PictureBox1(new PictureBox(clientArea_)),
      txtFaces(new QLineEdit(PictureBox1)),
      Timer1(new AnimationTimer(this)),
      frame_(scene_, *this, PictureBox1->surface()),
      bounds_(*this, menuBar()) {
    setWindowTitle(QStringLiteral("3D Cube Rotation"));
    setWindowIcon(programIcon());
    setCentralWidget(clientArea_);

    PictureBox1->setObjectName(QStringLiteral("PictureBox1"));
    PictureBox1->Move(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);

    const TwipsScale inPicture = PictureBox1->scale();
    txtFaces->setObjectName(QStringLiteral("txtFaces"));
    txtFaces->setReadOnly(true);
    txtFaces->setText(QStringLiteral("0"));
    txtFaces->setGeometry(0, 0, inPicture.toPixelsX(kFacesWidth).value_or(0),
                          inPicture.toPixelsY(kFacesHeight).value_or(0));
    txtFaces->setVisible(false);
    txtFaces->setAccessibleName(tr("Visible faces"));
    PictureBox1->setAccessibleName(tr("Cube drawing"));

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kInitialInterval);
    Timer1->setEnabled(true);

    buildMenus();
    connectCommands();

    const TwipsScale s = TwipsScale::of(*this);
    resize(s.toPixelsX(kClientWidth).value_or(1),
           s.toPixelsY(kClientHeight).value_or(1) + menuBar()->sizeHint().height());
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::buildMenus() {
    QMenuBar& bar = *menuBar();

    mnuFile = addTitle(bar, "mnuFile", "&File");
    mnuExit = addItem(*mnuFile, "mnuExit", "E&xit");

    mnuActions = addTitle(bar, "mnuActions", "&Actions");
    mnuStart = addItem(*mnuActions, "mnuStart", "Start");
    mnuStop = addItem(*mnuActions, "mnuStop", "Stop");
    mnuStep = addItem(*mnuActions, "mnuStep", "Step");
    mnuReverse = addItem(*mnuActions, "mnuReverse", "Reverse");
    mnuReset = addItem(*mnuActions, "mnuReset", "Reset");

    mnuOptions = addTitle(bar, "mnuOptions", "&Options");
    addOptionItems(*mnuOptions, OptionMenu::Options);
    mnuAngle = addItem(*mnuOptions, "mnuAngle", "Angle of Rotation (.05)");
    mnuPoint = addItem(*mnuOptions, "mnuPoint", "Point of View (5000)");
    mnuSpeed = addItem(*mnuOptions, "mnuSpeed", "Rotation Interval (50)");
    addSeparator(*mnuOptions, "mnuSep02");
    mnuSlower = addItem(*mnuOptions, "mnuSlower", "Slower");
    mnuFaster = addItem(*mnuOptions, "mnuFaster", "Faster");

    mnuRendering = addTitle(bar, "mnuRendering", "&Rendering");
    addOptionItems(*mnuRendering, OptionMenu::Rendering);
    addSeparator(*mnuRendering, "mnuSep01");
    mnuAll = addItem(*mnuRendering, "mnuAll", "All");
    mnuNone = addItem(*mnuRendering, "mnuNone", "None");

    mnuHelp = addTitle(bar, "mnuHelp", "&Help");
    mnuWebSite = addItem(*mnuHelp, "mnuWebSite", "Web Site");

    // The context menu: a menu of the window that never shows in the bar.
    // It belongs to the drawing area, whose accessible children it joins while open.
    mnuPopUp = new QMenu(QStringLiteral("PopUp"), PictureBox1);
    mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    mnuPopUp->menuAction()->setVisible(false);
    mnuPopUpStart = addItem(*mnuPopUp, "mnuPopUpStart", "Start");
    mnuPopUpStop = addItem(*mnuPopUp, "mnuPopUpStop", "Stop");
    mnuPopUpAll = addItem(*mnuPopUp, "mnuPopUpAll", "All Rendering");
    mnuPopUpNone = addItem(*mnuPopUp, "mnuPopUpNone", "No Rendering");
    mnuPopUpFaster = addItem(*mnuPopUp, "mnuPopUpFaster", "Faster");
    mnuPopUpSlower = addItem(*mnuPopUp, "mnuPopUpSlower", "Slower");
    addOptionItems(*mnuPopUp, OptionMenu::PopUp);
}

void frmMain::addOptionItems(QMenu& menu, OptionMenu which) {
    for (const Option& o : kOptions) {
        if (o.menu == which) {
            optionItems_[indexOf(o.mark)] =
                addItem(menu, o.itemName, o.caption, o.defaultOn ? Check::Marked : Check::Clear);
        }
    }
}

// The items that flip their own mark need no handler: Qt flips a checkable
// action's mark before it reports the click, and the options are read from
// the marks when a stage needs them. Only the face list shows its flip at once.
void frmMain::connectCommands() {
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuStart, &QAction::triggered, this, &frmMain::mnuStart_Click);
    connect(mnuStop, &QAction::triggered, this, &frmMain::mnuStop_Click);
    connect(mnuStep, &QAction::triggered, this, &frmMain::mnuStep_Click);
    connect(mnuReverse, &QAction::triggered, this, &frmMain::mnuReverse_Click);
    connect(mnuReset, &QAction::triggered, this, &frmMain::mnuReset_Click);
    connect(optionItem(Mark::Faces), &QAction::triggered, this, &frmMain::mnuFaces_Click);
    connect(mnuAngle, &QAction::triggered, this, &frmMain::mnuAngle_Click);
    connect(mnuPoint, &QAction::triggered, this, &frmMain::mnuPoint_Click);
    connect(mnuSpeed, &QAction::triggered, this, &frmMain::mnuSpeed_Click);
    connect(mnuSlower, &QAction::triggered, this, &frmMain::mnuSlower_Click);
    connect(mnuFaster, &QAction::triggered, this, &frmMain::mnuFaster_Click);
    connect(mnuAll, &QAction::triggered, this, &frmMain::mnuAll_Click);
    connect(mnuNone, &QAction::triggered, this, &frmMain::mnuNone_Click);
    connect(mnuWebSite, &QAction::triggered, this, &frmMain::mnuWebSite_Click);

    connect(mnuPopUpStart, &QAction::triggered, this, &frmMain::mnuStart_Click);
    connect(mnuPopUpStop, &QAction::triggered, this, &frmMain::mnuStop_Click);
    connect(mnuPopUpAll, &QAction::triggered, this, &frmMain::mnuAll_Click);
    connect(mnuPopUpNone, &QAction::triggered, this, &frmMain::mnuNone_Click);
    connect(mnuPopUpFaster, &QAction::triggered, this, &frmMain::mnuFaster_Click);
    connect(mnuPopUpSlower, &QAction::triggered, this, &frmMain::mnuSlower_Click);

    connect(Timer1, &AnimationTimer::Timer, this, &frmMain::Timer1_Timer);

    connect(PictureBox1, &PictureBox::MouseDown, this, &frmMain::PictureBox1_MouseDown);
    connect(PictureBox1, &PictureBox::MouseMove, this, &frmMain::PictureBox1_MouseMove);
    connect(PictureBox1, &PictureBox::MouseUp, this, &frmMain::PictureBox1_MouseUp);
    connect(PictureBox1, &PictureBox::ContextMenuKey, this, &frmMain::PictureBox1_ContextMenuKey);

    announceMarkChanges(*this);
}

// ---- Options -------------------------------------------------------------

QAction* frmMain::optionItem(Mark m) const {
    return optionItems_[indexOf(m)];
}

bool frmMain::checked(Mark m) const {
    return optionItem(m)->isChecked();
}

bool frmMain::Checked(Mark m) const {
    return optionItem(m)->isChecked();
}

void frmMain::setChecked(Mark m, bool on) {
    optionItem(m)->setChecked(on);
}

// ---- Outer bounds --------------------------------------------------------

float frmMain::Left() const {
    return bounds_.left();
}
float frmMain::Top() const {
    return bounds_.top();
}
float frmMain::Width() const {
    return bounds_.width();
}
float frmMain::Height() const {
    return bounds_.height();
}

bool frmMain::setLeft(float twips) {
    return bounds_.setLeft(twips);
}
bool frmMain::setTop(float twips) {
    return bounds_.setTop(twips);
}
bool frmMain::setWidth(float twips) {
    return bounds_.setWidth(twips);
}
bool frmMain::setHeight(float twips) {
    return bounds_.setHeight(twips);
}

int frmMain::WindowState() const {
    if (isMinimized()) {
        return 1;
    }
    if (isMaximized() || isFullScreen()) {
        return 2;
    }
    return 0;
}

// ---- Life cycle ----------------------------------------------------------

bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QMainWindow::event(event);
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    bounds_.followFrame();
    // Some window managers never activate a new window; the first frame must
    // still be drawn, and the ticks must still start after it.
    QTimer::singleShot(0, this, &frmMain::activateIfNeverActivated);
    if (!loadFailure_.empty()) {
        QTimer::singleShot(0, this, &frmMain::tellLoadFailure);
    }
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    bounds_.followFrame();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmMain::Form_Load() {
    Settings("get", *this, *store_);
    bounds_.bringWithinReach();
    initializeScene(kLoadHalfEdge);
}

void frmMain::Form_Resize() {
    const float left = PictureBox1->Left();
    const float top = PictureBox1->Top();
    const float width = Width();
    const float height = Height();
    PictureBox1->Move(left, top, single(width - kWidthMargin), single(height - kHeightMargin));
    // The area keeps whole pixels: the cube follows the width it really got.
    FitToDrawingArea(scene_, PictureBox1->Width());
    Timer1->setInterval(kInitialInterval);
}

void frmMain::Form_Activate() {
    DrawCube();
    Timer1->allowTicks(true);
}

void frmMain::activateIfNeverActivated() {
    if (isVisible() && !Timer1->ticksAllowed()) {
        Form_Activate();
    }
}

void frmMain::settingsFailed(const std::string& message) {
    if (unattended_) {
        return;  // nobody may be there to answer: standard error has it
    }
    if (isVisible()) {
        forms_->msgBox(message);
    } else {
        loadFailure_ = message;
    }
}

void frmMain::tellLoadFailure() {
    // Taken first: the message box's own event loop may show the window again.
    const std::string message = std::exchange(loadFailure_, {});
    if (!message.empty()) {
        forms_->msgBox(message);
    }
}

void frmMain::Form_Unload() {
    Settings("save", *this, *store_);
    Timer1->allowTicks(false);
}

void frmMain::endForTheDesktop() {
    unattended_ = true;
    close();
}

void frmMain::saveSettings() {
    const bool wasUnattended = std::exchange(unattended_, true);
    Settings("save", *this, *store_);
    unattended_ = wasUnattended;
}

// ---- The frame -----------------------------------------------------------

void frmMain::initializeScene(float L) {
    Initialize(scene_, L);
    Timer1->setInterval(kInitialInterval);
}

void frmMain::PipeLine() {
    frame_.PipeLine();
    showFrame();
}

void frmMain::DrawCube() {
    frame_.DrawCube();
    showFrame();
}

// The list's text is set only when it changes: every setting is an event for a
// screen reader, and most frames draw the same faces as the one before.
void frmMain::showFrame() {
    const QString faces = qs(frame_.faceList());
    if (txtFaces->text() != faces) {
        txtFaces->setText(faces);
        txtFaces->setCursorPosition(0);  // shows the list from its first slot, not its end
    }
    describePicture();
    PictureBox1->showChanges();
}

// What the drawing shows, for a screen reader: the stages on, the fill and
// whether the cube turns. Set only when it changes, as the face list is.
void frmMain::describePicture() {
    QStringList on;
    for (const Option& o : kOptions) {
        if (o.rendering && checked(o.mark)) {
            on.append(qs(o.caption));
        }
    }
    QStringList sentences;
    sentences.append(on.isEmpty() ? tr("No stage on: a wire frame.")
                                  : tr("Stages on: %1.").arg(on.join(tr(", "))));
    if (checked(Mark::Shade)) {
        sentences.append(checked(Mark::API) ? tr("Faces filled by a fan of lines.")
                                            : tr("Faces filled by a flood fill."));
    }
    sentences.append(Timer1->Enabled() ? tr("Turning.") : tr("Stopped."));
    const QString description = sentences.join(u' ');
    if (PictureBox1->accessibleDescription() != description) {
        PictureBox1->setAccessibleDescription(description);
    }
}

// ---- Commands ------------------------------------------------------------

void frmMain::mnuExit_Click() {
    close();
}

void frmMain::mnuStart_Click() {
    Timer1->setEnabled(true);
    describePicture();
}

void frmMain::mnuStop_Click() {
    Timer1->setEnabled(false);
    describePicture();
}

void frmMain::mnuStep_Click() {
    PipeLine();
}

void frmMain::mnuReverse_Click() {
    scene_.DeltaTheta = -scene_.DeltaTheta;
}

void frmMain::mnuReset_Click() {
    initializeScene(HalfEdgeFor(PictureBox1->Width()));
    PipeLine();
}

void frmMain::mnuFaces_Click() {
    txtFaces->setVisible(checked(Mark::Faces));
}

void frmMain::setRendering(bool on) {
    for (const Option& o : kOptions) {
        if (o.rendering) {
            setChecked(o.mark, on);
        }
    }
}

void frmMain::mnuAll_Click() {
    setRendering(true);
}

void frmMain::mnuNone_Click() {
    setRendering(false);
}

void frmMain::Timer1_Timer() {
    PipeLine();
}

void frmMain::refreshSpeedCaption() {
    mnuSpeed->setText(qs("Rotation Interval (" + formatInt32(Timer1->Interval()) + ")"));
}

void frmMain::mnuFaster_Click() {
    const std::int32_t n = Timer1->Interval();
    // Half of any 32-bit value fits; nearbyint rounds a half to the even side.
    Timer1->setInterval(static_cast<std::int32_t>(std::nearbyint(n / 2.0)));
    refreshSpeedCaption();
}

void frmMain::mnuSlower_Click() {
    const std::int64_t doubled = std::int64_t{Timer1->Interval()} * 2;
    if (doubled > std::numeric_limits<std::int32_t>::max() ||
        doubled < std::numeric_limits<std::int32_t>::min()) {
        return;  // the interval would not fit: it stays as it is
    }
    Timer1->setInterval(static_cast<std::int32_t>(doubled));
    refreshSpeedCaption();
}

// Shows the dialog and converts the answer as typed. No value when the answer
// is blank (a cancelled dialog included), or when it does not convert, in
// which case the person is told why.
template <typename T, typename Parse>
std::optional<T> frmMain::askFor(const char* prompt, const char* title, const std::string& proposed,
                                 Parse parse) {
    const std::string answer = forms_->inputBox(prompt, title, proposed);
    if (trimWhiteSpace(answer).empty()) {
        return std::nullopt;
    }
    ParseResult<T> result = parse(answer);
    if (!result.value) {
        forms_->msgBox(result.error);
    }
    return result.value;
}

void frmMain::mnuSpeed_Click() {
    const std::optional<std::int32_t> ms =
        askFor<std::int32_t>("Enter rotation interval (ms):", "Rotation Interval",
                             formatInt32(Timer1->Interval()), parseInterval);
    if (!ms) {
        return;
    }
    Timer1->setInterval(*ms);
    refreshSpeedCaption();
}

void frmMain::mnuAngle_Click() {
    const std::optional<float> angle =
        askFor<float>("Enter angle of rotation (radians):", "Angle of Rotation",
                      formatSingle(scene_.DeltaTheta), parseSingle);
    if (!angle) {
        return;
    }
    scene_.DeltaTheta = *angle;
    mnuAngle->setText(qs("Angle of rotation (" + formatSingle(scene_.DeltaTheta) + ")"));
}

void frmMain::mnuPoint_Click() {
    const std::optional<float> pov = askFor<float>(
        "Enter distance to Point of View:", "Point of View", formatSingle(scene_.POV), parseSingle);
    if (!pov) {
        return;
    }
    scene_.POV = *pov;
    mnuPoint->setText(qs("Point of View (" + formatSingle(scene_.POV) + ")"));
}

void frmMain::webSiteFailed(int number) {
    forms_->msgBox("Could not locate web site!  Error " + std::to_string(number));
}

// The address is put together from its parts and handed to the desktop as a
// URL, never as a command line. The animation goes on whatever happens.
void frmMain::mnuWebSite_Click() {
    const std::optional<QUrl> url = webSiteAddress(webHost(*store_));
    if (!url) {
        webSiteFailed(kWebErrorBadHost);
        return;
    }
    if (!forms_->openUrl(*url)) {
        webSiteFailed(kWebErrorNoOpener);
    }
}

// ---- The mouse -----------------------------------------------------------

void frmMain::PopupMenu(QMenu& menu) {
    PopupMenu(menu, QCursor::pos());
}

void frmMain::PopupMenu(QMenu& menu, const QPoint& at) {
    // exec() returns once the menu has closed; a chosen item's handler has
    // run by then.
    menu.exec(at);
}

// From the keyboard the menu opens at the drawing area's corner, since the
// pointer may be anywhere; no button is down.
void frmMain::PictureBox1_ContextMenuKey() {
    PopupMenu(*mnuPopUp, PictureBox1->mapToGlobal(QPoint(0, 0)));
}

void frmMain::PictureBox1_MouseDown(int Button, float, float) {
    if (Button == kRightButton) {
        PopupMenu(*mnuPopUp);
    }
    scene_.MouseIsDown = true;
}

void frmMain::PictureBox1_MouseMove(int, float X, float Y) {
    if (!scene_.MouseIsDown || Timer1->Enabled() || !checked(Mark::AllowMouse)) {
        return;
    }
    const float dx = single(double{scene_.LastMouse.x} - X);
    const float dy = single(double{scene_.LastMouse.y} - Y);
    // Every accepted movement turns by the same step, whatever its length;
    // a tie (no movement at all included) turns about X.
    const float step = scene_.DeltaTheta;
    if (std::fabs(dy) >= std::fabs(dx)) {
        const float angle = single((dy > 0 ? -double{step} : double{step}) * 5.0f);
        RotateCoordinatesX(scene_, angle);
    } else {
        const float angle = single((dx > 0 ? double{step} : -double{step}) * 5.0f);
        RotateCoordinatesY(scene_, angle);
    }
    scene_.LastMouse = MousePosition{X, Y};
    frame_.PipeLineWithoutTurning();
    showFrame();
}

void frmMain::PictureBox1_MouseUp(int, float, float) {
    scene_.MouseIsDown = false;
}

}  // namespace zentrel
