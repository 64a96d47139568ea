#include "frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <string_view>
#include <utility>

#include "Accessibility.h"
#include "MenuItems.h"
#include "Menus.h"
#include "PngIcon.h"
#include "QtSettingsStore.h"
#include "Translatable.h"
#include "Twips.h"
#include "WindowEdges.h"
#include "WindowLayout.h"

namespace zentrel {

namespace {

// Where the drawing area and the face list sit: WindowLayout.h, which the web
// page reads too. The designed client area, used until Load places the window.
constexpr float kClientWidth = 4245;
constexpr float kClientHeight = 4560;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A text of the model, or of the code without Qt, as the window shows it: its
// pattern in the person's language, filled with its values. The context says
// what kind of text it is (options/Translatable.h).
std::string shown(const Text& text, const char* context) {
    return filledIn(text, [context](const std::string& pattern) {
        return QCoreApplication::translate(context, pattern.c_str()).toStdString();
    });
}

// An English text of the model, of the given kind, in the person's language.
std::string translated(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

// A menu's caption in the person's language.
QString shownCaption(const char* english) {
    return QCoreApplication::translate(kTextContext, english);
}

}  // namespace

frmMain::frmMain(std::unique_ptr<FormServices> forms, std::unique_ptr<SettingsStore> store)
    : forms_(forms ? std::move(forms) : std::make_unique<QtFormServices>(this)),
      store_(store ? std::move(store) : std::make_unique<QtSettingsStore>()),
      clientArea_(new QWidget(this)),
      PictureBox1(new PictureBox(clientArea_)),
      txtFaces(new QLineEdit(PictureBox1)),
      Timer1(new AnimationTimer(this)),
      bounds_(*this, menuBar()),
      model_(PictureBox1->surface(), *this) {
    model_.setDecimalMark(decimalMarkOf(
        QCoreApplication::translate(kMessageContext, kDecimalMarkText).toStdString()));
    setWindowTitle(QCoreApplication::translate(kTextContext, kWindowTitle));
    setWindowIcon(programIcon());
    setCentralWidget(clientArea_);
    new WindowEdges(this);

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
    tellFaces(*txtFaces);  // from now on its changes are told at a pace
    PictureBox1->setAccessibleName(tr("Cube drawing"));

    Timer1->setObjectName(QStringLiteral("Timer1"));
    followTimer();

    buildMenus();
    connectCommands();

    const TwipsScale s = TwipsScale::of(*this);
    resize(s.toPixelsX(kClientWidth).value_or(1),
           s.toPixelsY(kClientHeight).value_or(1) + menuBar()->sizeHint().height());
    Form_Load();
}

frmMain::~frmMain() = default;

// The handler of each command; the context menu's items share the bar's.
frmMain::Click frmMain::clickOf(Command c) {
    switch (c) {
        case Command::Exit:
            return &frmMain::mnuExit_Click;
        case Command::Start:
            return &frmMain::mnuStart_Click;
        case Command::Stop:
            return &frmMain::mnuStop_Click;
        case Command::Step:
            return &frmMain::mnuStep_Click;
        case Command::Reverse:
            return &frmMain::mnuReverse_Click;
        case Command::Reset:
            return &frmMain::mnuReset_Click;
        case Command::Angle:
            return &frmMain::mnuAngle_Click;
        case Command::Point:
            return &frmMain::mnuPoint_Click;
        case Command::Speed:
            return &frmMain::mnuSpeed_Click;
        case Command::Slower:
            return &frmMain::mnuSlower_Click;
        case Command::Faster:
            return &frmMain::mnuFaster_Click;
        case Command::All:
            return &frmMain::mnuAll_Click;
        case Command::None:
            return &frmMain::mnuNone_Click;
        case Command::WebSite:
            return &frmMain::mnuWebSite_Click;
    }
    return &frmMain::mnuExit_Click;
}

void frmMain::buildMenus() {
    // The table's menuBar(), not the window's, which this one hides.
    for (const MenuTitle& t : zentrel::menuBar()) {
        addEntries(*addTitle(*menuBar(), t.name, shownCaption(t.caption)), t);
    }
    // The context menu belongs to the drawing area, whose accessible children
    // it joins while open.
    const MenuTitle popUp = popUpMenu();
    mnuPopUp = new QMenu(QString::fromUtf8(popUp.caption), PictureBox1);
    mnuPopUp->setObjectName(QString::fromUtf8(popUp.name));
    mnuPopUp->menuAction()->setVisible(false);
    mnuPopUp->setAccessibleName(shownCaption(kContextMenuName));
    addEntries(*mnuPopUp, popUp);
}

void frmMain::addEntries(QMenu& menu, const MenuTitle& title) {
    for (const MenuEntry& e : title.entries) {
        switch (e.kind) {
            case MenuEntry::Kind::Command:
                addCommand(menu, e);
                break;
            case MenuEntry::Kind::Option:
                addOptionItem(menu, e);
                break;
            case MenuEntry::Kind::Separator:
                addSeparator(menu, e.itemName);
                break;
        }
    }
}

void frmMain::addOptionItem(QMenu& menu, const MenuEntry& e) {
    QAction* item = addItem(menu, e.itemName, shownCaption(e.caption),
                            model_.checked(e.mark) ? Check::Marked : Check::Clear);
    // The model holds the mark: a flip of the item, by a person or by
    // setChecked, is the model's, and the item then follows it.
    connect(item, &QAction::toggled, this, [this, m = e.mark](bool on) { model_.setMark(m, on); });
    optionItems_[indexOf(e.mark)] = item;
}

void frmMain::addCommand(QMenu& menu, const MenuEntry& e) {
    QAction* item = addItem(menu, e.itemName, shownCaption(e.caption));
    connect(item, &QAction::triggered, this, clickOf(e.command));
    // Only the item whose caption its command rewrites is looked up again.
    const char* rewritten = captionItemOf(e.command);
    if (rewritten && std::string_view(rewritten) == e.itemName) {
        captionItems_.emplace(e.itemName, item);
    }
}

// The option items need no handler of their own: the model's mark follows
// the item's (see addOptionItems), and the options are read from the marks
// when a stage needs them. Only the face list shows its flip at once.
void frmMain::connectCommands() {
    connect(optionItem(Mark::Faces), &QAction::triggered, this, &frmMain::mnuFaces_Click);
    connect(Timer1, &AnimationTimer::Timer, this, &frmMain::Timer1_Timer);

    connect(PictureBox1, &PictureBox::MouseDown, this, &frmMain::PictureBox1_MouseDown);
    connect(PictureBox1, &PictureBox::MouseMove, this, &frmMain::PictureBox1_MouseMove);
    connect(PictureBox1, &PictureBox::MouseUp, this, &frmMain::PictureBox1_MouseUp);
    connect(PictureBox1, &PictureBox::ContextMenuKey, this, &frmMain::PictureBox1_ContextMenuKey);
    connect(PictureBox1, &PictureBox::ArrowKey, this, &frmMain::PictureBox1_ArrowKey);
    // The desktop's way to the menu bar from the keyboard: its first menu opens.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });

    announceMarkChanges(*this);
}

// ---- Life cycle ----------------------------------------------------------

bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // A window manager that keeps the client area where it was put and
        // builds its frame round it moves nothing Qt reports: by the first
        // activation the frame is there all the same.
        bounds_.followFrame();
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
    model_.Form_Load(*store_);
    bounds_.bringWithinReach();
}

void frmMain::Form_Resize() {
    const AreaSize area = WindowModel::drawingAreaFor(Width(), Height());
    PictureBox1->Move(PictureBox1->Left(), PictureBox1->Top(), area.width, area.height);
    // The area keeps whole pixels: the cube follows the width it really got.
    model_.fitToDrawingArea(PictureBox1->Width());
}

void frmMain::activateIfNeverActivated() {
    if (isVisible() && !model_.ticksAllowed()) {
        Form_Activate();
    }
}

void frmMain::settingsFailed(const Text& message) {
    if (unattended_) {
        return;  // nobody may be there to answer: standard error has it
    }
    if (isVisible()) {
        forms_->msgBox(shown(message, kMessageContext));
    } else {
        loadFailure_ = shown(message, kMessageContext);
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
    model_.Form_Unload(*store_);
}

void frmMain::endForTheDesktop() {
    unattended_ = true;
    close();
}

void frmMain::saveSettings() {
    const bool wasUnattended = std::exchange(unattended_, true);
    model_.saveSettings(*store_);
    unattended_ = wasUnattended;
}

// ---- What the model shows ------------------------------------------------

// The list's text is set only when it changes: every setting is an event for a
// screen reader, and most frames draw the same faces as the one before.
void frmMain::showFrame() {
    const QString faces = qs(model_.faceList());
    if (txtFaces->text() != faces) {
        txtFaces->setText(faces);
        txtFaces->setCursorPosition(0);  // shows the list from its first slot, not its end
        tellFaces(*txtFaces);
    }
    describePicture();
    PictureBox1->showChanges();
}

void frmMain::followTimer() {
    Timer1->setEnabled(model_.timerEnabled());
    Timer1->setInterval(model_.interval());
    Timer1->allowTicks(model_.ticksAllowed());
    describePicture();
}

void frmMain::describePicture() {
    tellDescription(*PictureBox1, qs(model_.pictureDescription(translated)));
}

void frmMain::tell(const Text& message) {
    forms_->msgBox(shown(message, kMessageContext));
}

// ---- Commands ------------------------------------------------------------

void frmMain::mnuFaces_Click() {
    txtFaces->setVisible(model_.faceListShown());
    tellFaces(*txtFaces);
}

void frmMain::run(Command c) {
    carryOut(model_.run(c, PictureBox1->Width(), *store_));
}

// The timer and the picture have been followed as they changed
// (followTimer, showFrame). The address is handed to the desktop as a URL,
// never as a command line; the animation goes on whatever happens.
void frmMain::carryOut(const Effects& e) {
    if (e.ask) {
        carryOut(model_.answerAsked(forms_->inputBox(shown(e.ask->prompt, kPromptContext),
                                                     shown(e.ask->title, kPromptContext),
                                                     e.ask->proposed)));
        return;
    }
    if (e.message) {
        tell(*e.message);
    }
    if (e.open && !forms_->openUrl(QUrl(qs(*e.open)))) {
        tell(WindowModel::webSiteFailed(kWebErrorNoOpener));
    }
    if (e.caption) {
        captionItems_.at(e.caption->item)->setText(qs(shown(e.caption->caption, kTextContext)));
    }
    if (e.close) {
        close();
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
// Its first item is chosen once it shows, as the bar's menus open from the
// keyboard, so that a screen reader has an item to read at once.
void frmMain::PictureBox1_ContextMenuKey() {
    QTimer::singleShot(0, mnuPopUp,
                       [menu = mnuPopUp] { menu->setActiveAction(menu->actions().value(0)); });
    PopupMenu(*mnuPopUp, PictureBox1->mapToGlobal(QPoint(0, 0)));
}

void frmMain::PictureBox1_ArrowKey(int key) {
    model_.PictureBox1_ArrowKey(static_cast<WindowModel::Arrow>(key));
}

void frmMain::PictureBox1_MouseDown(int Button, float X, float Y) {
    if (WindowModel::opensContextMenu(Button)) {
        PopupMenu(*mnuPopUp);
    }
    model_.PictureBox1_MouseDown(Button, X, Y);
}

}  // namespace zentrel
