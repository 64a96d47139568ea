// The page as the window: wires the browser (menus, canvas, mouse, keyboard,
// dialogs, timer, local storage) to the window model compiled from C++. Every
// rule (what a command does, what a dialog says, the menus themselves, when
// the timer ticks) is the model's; this file only shows and forwards.

const core = await globalThis.ZentrelCore();
const win = new core.WebWindow();
const reply = (json) => JSON.parse(json);

// ---- Language: one for the page, chosen from the browser's languages as the
// desktop chooses from the desktop's, and that language's catalogue (the build
// makes it from the desktop's) handed to the model before anything is shown.
// Without it (no language of the page asked, or the file not to be had) the
// page stays in English.

async function loadLanguage() {
    const asked = navigator.languages?.length ? navigator.languages : [navigator.language ?? ''];
    const language = win.chooseLanguage(asked.join(':'));
    if (language === '') {
        return;
    }
    try {
        const response = await fetch(`zentrel_${language}.json`);
        const entries = response.ok ? await response.json() : [];
        for (const [context, source, translation] of entries) {
            win.addTranslation(context, source, translation);
        }
        if (entries.length > 0) {
            document.documentElement.lang = language.replace('_', '-');
        }
    } catch {
        // English, then
    }
}
await loadLanguage();

// The page's own texts, marked as the C++ code marks its texts (and collected
// with them for the catalogues), shown with shownText in the page's language.
const ZENTREL_TEXT = (text) => ({ context: 'zentrel::Menu', text });
const ZENTREL_PROMPT = (text) => ({ context: 'zentrel::Dialog', text });
const ZENTREL_MESSAGE = (text) => ({ context: 'zentrel::Message', text });
const shownText = (marked, value = '') => win.translate(marked.context, marked.text, value);

// ---- Units: the model counts twips, 15 to a CSS pixel (1440 to the inch).
const twipsPerCss = 15;
const cssOf = (twips) => twips / twipsPerCss;

// ---- Menus -------------------------------------------------------------

const bar = document.getElementById('menubar');
const popUp = document.getElementById('mnuPopUp');
const items = new Map();  // item name -> element
let openMenu = null;      // the open menu element (a bar menu or the context menu)
let openTitle = null;     // its title in the bar, if any
let returnFocus = null;   // where the focus goes when the menus close

// The press that opened a menu, while it is held: as on the desktop, its
// release on an item chooses the item (press, drag, release), unless it is
// released where it was pressed.
let heldPress = null;
const pressHeld = (e) => {
    heldPress = { x: e.clientX, y: e.clientY };
};
const releasedAway = (e) => heldPress && Math.hypot(e.clientX - heldPress.x, e.clientY - heldPress.y) > 4;
addEventListener('pointerup', () => { heldPress = null; });

// "E&xit" -> E<u>x</u>it, and the access letter "x" (none without "&").
function captionNodes(caption) {
    const at = caption.search(/&[^&]/);
    const plain = (text) => document.createTextNode(text.replaceAll('&&', '&'));
    if (at < 0) {
        return { nodes: [plain(caption)], key: null };
    }
    const u = document.createElement('u');
    u.textContent = caption[at + 1];
    return {
        nodes: [plain(caption.slice(0, at)), u, plain(caption.slice(at + 2))],
        key: caption[at + 1].toLowerCase(),
    };
}

function setCaption(element, caption) {
    const { nodes, key } = captionNodes(caption);
    element.replaceChildren(...nodes);
    element.dataset.key = key ?? '';
    element.dataset.caption = caption;
}

function buildItem(menu, item) {
    const element = document.createElement('div');
    if (item.kind === 'separator') {
        element.setAttribute('role', 'separator');
    } else {
        element.setAttribute('role', item.kind === 'check' ? 'menuitemcheckbox' : 'menuitem');
        element.tabIndex = -1;
        element.addEventListener('click', () => activate(element));
        element.addEventListener('pointerup', (e) => releasedAway(e) && activate(element));
        element.addEventListener('mousemove', () => element.focus());
        setCaption(element, item.caption);
    }
    element.id = item.name;
    items.set(item.name, element);
    menu.append(element);
}

function buildMenuBar(titles) {
    for (const t of titles) {
        const title = document.createElement('div');
        title.className = 'menu-title';
        title.id = t.name;
        title.setAttribute('role', 'menuitem');
        title.setAttribute('aria-haspopup', 'menu');
        title.setAttribute('aria-expanded', 'false');
        title.tabIndex = -1;
        setCaption(title, t.caption);
        const menu = document.createElement('div');
        menu.className = 'menu';
        menu.id = t.name + 'Menu';
        menu.setAttribute('role', 'menu');
        menu.setAttribute('aria-labelledby', t.name);
        menu.hidden = true;
        t.items.forEach((item) => buildItem(menu, item));
        title.setAttribute('aria-controls', menu.id);
        title.menu = menu;
        // The left button only: a right press on a title opens nothing, as on the desktop.
        title.addEventListener('mousedown', (e) => {
            e.preventDefault();
            if (e.button !== 0) {
                return;
            }
            if (openTitle === title) {
                closeMenus();
            } else {
                openBarMenu(title, false);
                pressHeld(e);
            }
        });
        title.addEventListener('mouseenter', () => {
            if (openTitle && openTitle !== title) {
                openBarMenu(title, false);
            }
        });
        bar.append(title);
        bar.parentElement.append(menu);  // within the bar's landmark
    }
    bar.firstElementChild.tabIndex = 0;
}

const titles = () => [...bar.children];
const entries = (menu) =>
    [...menu.children].filter((e) => e.getAttribute('role') !== 'separator' && !e.hidden);

// Shows each item's caption, mark and enabled state as the model has them.
function showItemStates() {
    for (const [name, [caption, checked, enabled]] of Object.entries(reply(win.itemStates()))) {
        const element = items.get(name);
        if (element.dataset.caption !== caption) {
            setCaption(element, caption);
        }
        if (element.getAttribute('role') === 'menuitemcheckbox') {
            const before = element.getAttribute('aria-checked');
            element.setAttribute('aria-checked', String(checked));
            if (before !== null && before !== String(checked) && !element.hidden) {
                markChanged(element.textContent, checked);
            }
        }
        element.setAttribute('aria-disabled', String(!enabled));
    }
}

// Within the page: a bar's menu hangs below its title and never covers the
// bar; what does not fit below scrolls in the menu.
function placeMenu(menu, x, y) {
    menu.hidden = false;
    menu.style.maxHeight = '';
    const box = menu.getBoundingClientRect();
    const top = Math.max(menu === popUp ? 0 : y, Math.min(y, innerHeight - box.height));
    menu.style.left = `${Math.max(0, Math.min(x, innerWidth - box.width))}px`;
    menu.style.top = `${top}px`;
    menu.style.maxHeight = `${Math.max(0, innerHeight - top)}px`;
}

function showMenu(menu, x, y, focusFirst) {
    if (openMenu !== menu) {
        returnFocus ??= document.activeElement;
    }
    hideOpenMenu();
    showItemStates();
    placeMenu(menu, x, y);
    openMenu = menu;
    if (focusFirst) {
        entries(menu)[0]?.focus();
    } else {
        menu.tabIndex = -1;
        menu.focus();
    }
}

function openBarMenu(title, focusFirst) {
    const box = title.getBoundingClientRect();
    showMenu(title.menu, box.left, box.bottom, focusFirst);
    openTitle = title;
    title.setAttribute('aria-expanded', 'true');
}

function hideOpenMenu() {
    if (openMenu) {
        openMenu.hidden = true;
    }
    if (openTitle) {
        openTitle.setAttribute('aria-expanded', 'false');
    }
    openMenu = null;
    openTitle = null;
}

function closeMenus() {
    hideOpenMenu();
    const target = returnFocus;
    returnFocus = null;
    (target && target !== document.body ? target : picture).focus();
}

function activate(element) {
    if (element.getAttribute('aria-disabled') === 'true') {
        return;
    }
    closeMenus();
    run(() => win.choose(element.id));
    run(keepSettings);
}

function toggleInPlace(element) {
    if (element.getAttribute('aria-disabled') === 'true') {
        return;
    }
    run(() => win.choose(element.id));
    run(keepSettings);
}

function moveFocus(list, step) {
    const at = list.indexOf(document.activeElement);
    const next = at < 0 ? (step > 0 ? 0 : list.length - 1) : (at + step + list.length) % list.length;
    list[next]?.focus();
}

function titleAfter(step) {
    const all = titles();
    const at = all.indexOf(openTitle ?? document.activeElement);
    return all[(at + step + all.length) % all.length];
}

// What a key press may mean as an access key: the character it typed, then
// the letter or digit at its place on the keyboard, so that Option+O on a
// Mac, which types "ø", still means O.
function accessKeysOf(e) {
    const place = /^(?:Key|Digit)(.)$/.exec(e.code)?.[1];
    return [e.key.toLowerCase(), place?.toLowerCase()].filter(Boolean);
}

function accessIn(elements, e) {
    for (const key of accessKeysOf(e)) {
        const hit = elements.find((element) => element.dataset.key && element.dataset.key === key);
        if (hit) return hit;
    }
    return undefined;
}

const accessTitle = (e) => accessIn(titles(), e);

// Keys inside an open menu.
function menuKey(e) {
    const list = entries(openMenu);
    switch (e.key) {
        case 'ArrowDown': moveFocus(list, 1); break;
        case 'ArrowUp': moveFocus(list, -1); break;
        case 'Home': list[0]?.focus(); break;
        case 'End': list.at(-1)?.focus(); break;
        case 'ArrowRight': if (openTitle) openBarMenu(titleAfter(1), true); break;
        case 'ArrowLeft': if (openTitle) openBarMenu(titleAfter(-1), true); break;
        case 'Escape': {
            const title = openTitle;
            hideOpenMenu();
            if (title) {
                title.focus();  // back to the bar, as a desktop menu does
            } else {
                closeMenus();
            }
            break;
        }
        case 'Enter':
            if (list.includes(document.activeElement)) activate(document.activeElement);
            break;
        case ' ': {
            // A check item toggles and the menu stays open, as the menu pattern has it.
            const item = document.activeElement;
            if (!list.includes(item)) break;
            if (item.getAttribute('role') === 'menuitemcheckbox') {
                toggleInPlace(item);
            } else {
                activate(item);
            }
            break;
        }
        case 'Tab': closeMenus(); break;
        default: {
            const hit = accessIn(list, e);
            if (hit && !e.altKey) {
                activate(hit);
                break;
            }
            if (e.altKey && accessTitle(e)) {
                openBarMenu(accessTitle(e), true);
                break;
            }
            return;
        }
    }
    e.preventDefault();
}

// Keys while a title of the bar has the focus and no menu is open.
function barKey(e) {
    switch (e.key) {
        case 'ArrowRight': titleAfter(1).focus(); break;
        case 'ArrowLeft': titleAfter(-1).focus(); break;
        case 'Home': titles()[0].focus(); break;
        case 'End': titles().at(-1).focus(); break;
        case 'ArrowDown':
        case 'Enter':
        case ' ':
            openBarMenu(document.activeElement, true);
            break;
        case 'ArrowUp':  // the menu, on its last item
            openBarMenu(document.activeElement, true);
            entries(openMenu).at(-1)?.focus();
            break;
        case 'Escape': closeMenus(); break;
        default: {
            const title = accessTitle(e);
            if (!title) return;
            openBarMenu(title, true);
        }
    }
    e.preventDefault();
}

let altAlone = false;
document.addEventListener('keydown', (e) => {
    altAlone = e.key === 'Alt';
    if (dialogOpen() || ended) {
        return;
    }
    if (openMenu) {
        menuKey(e);
    } else if (bar.contains(document.activeElement)) {
        barKey(e);
    } else if (e.altKey && !e.ctrlKey && accessTitle(e)) {
        returnFocus = document.activeElement;
        openBarMenu(accessTitle(e), true);
        e.preventDefault();
    }
});
// Alt pressed and released alone puts the focus on the bar's first title.
document.addEventListener('keyup', (e) => {
    if (e.key === 'Alt' && altAlone && !openMenu && !dialogOpen() && !ended) {
        if (bar.contains(document.activeElement)) {
            closeMenus();
        } else {
            returnFocus = document.activeElement;
            bar.firstElementChild.focus();
        }
        e.preventDefault();
    }
    altAlone = false;
});
// Caught on the way down, before the drawing area sees the press that may
// open the context menu anew.
document.addEventListener('pointerdown', (e) => {
    if (openMenu && !openMenu.contains(e.target) && !bar.contains(e.target)) {
        closeMenus();
    }
}, true);

// ---- Dialogs -----------------------------------------------------------

const inputBox = document.getElementById('inputBox');
const msgBox = document.getElementById('msgBox');
const dialogOpen = () => inputBox.open || msgBox.open;

// Enter in the answer is OK, as in a one-line field.
document.getElementById('inputBoxAnswer').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
        e.preventDefault();
        inputBox.close('ok');
    }
});

function whenClosed(dialog) {
    return new Promise((resolve) => dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true }));
}

async function askFor({ title, prompt, proposed }) {
    document.getElementById('inputBoxTitle').textContent = title;
    document.getElementById('inputBoxPrompt').textContent = prompt;
    const answer = document.getElementById('inputBoxAnswer');
    answer.value = proposed;
    inputBox.returnValue = 'cancel';
    inputBox.showModal();
    answer.select();
    const how = await whenClosed(inputBox);
    return how === 'ok' ? answer.value : '';  // a cancelled dialog answers the empty text
}

async function tell(text) {
    document.getElementById('msgBoxTitle').textContent = win.appName();
    document.getElementById('msgBoxText').textContent = text;
    msgBox.showModal();
    document.getElementById('msgBoxOk').focus();
    await whenClosed(msgBox);
}

// ---- What the model asks of the page after a command ------------------

let ended = false;

async function carryOut(answer) {
    if (answer.popup) {
        showMenu(popUp, lastPointer.x, lastPointer.y, lastPointer.byKey);
    }
    if (answer.ask) {
        const text = await askFor(answer.ask);
        await carryOut(reply(win.answer(text)));
    }
    if (answer.open) {
        window.open(answer.open, '_blank', 'noopener,noreferrer');
    }
    if (answer.message) {
        await tell(answer.message);
    }
    if (answer.close) {
        await end();
    }
    showState();  // the picture, the face list, the items and the clock, as the model has them
}

// One model call and what follows from it, one at a time as on the desktop.
let queue = Promise.resolve();
function run(call) {
    queue = queue.then(() => (ended ? undefined : carryOut(reply(call())))).catch(reportFault);
    return queue;
}

// What a command changed is stored at once, so that a tab closed later keeps
// it, and full storage is told while the person is still there to read it.
function keepSettings() {
    win.save();
    const [message] = reply(win.takeMessages());
    return JSON.stringify(message === undefined ? {} : { message });
}

function reportFault(error) {
    console.error(error);
}

// ---- The drawing area --------------------------------------------------

const picture = document.getElementById('PictureBox1');
const context = picture.getContext('2d');
const faces = document.getElementById('txtFaces');
let image = null;  // an ImageData over the model's pixels

function place(element, [left, top, width, height]) {
    element.style.left = `${cssOf(left)}px`;
    element.style.top = `${cssOf(top)}px`;
    element.style.width = `${Math.max(0, cssOf(width))}px`;
    element.style.height = `${Math.max(0, cssOf(height))}px`;
}

// The page's size is the window's: the model fits the drawing area and the
// cube to it, as a resize of the window does, at the device pixel ratio.
let pageSize = '';
function followPageSize() {
    const size = `${innerWidth} ${innerHeight} ${devicePixelRatio}`;
    if (size === pageSize) {
        return;  // the observer's first report, or a change that left the size alone
    }
    pageSize = size;
    const effects = reply(win.resize(innerWidth * twipsPerCss, innerHeight * twipsPerCss, devicePixelRatio));
    place(picture, reply(win.area()));
    place(faces, reply(win.facesBox()));
    picture.width = win.pictureWidth();
    picture.height = win.pictureHeight();
    image = null;
    showPicture();
    if (effects.timer) {
        followTimer();  // the resize set the interval anew
    }
}

// The ratio changes as the window moves to another screen or the page is
// zoomed, and each new ratio is watched for its own change.
function followPixelRatio() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
        followPageSize();
        followPixelRatio();
    }, { once: true });
}

function pixelsNow() {
    const length = win.pictureWidth() * win.pictureHeight() * 4;
    const address = win.pixels();
    if (!image || image.data.buffer !== core.HEAPU8.buffer || image.data.byteOffset !== address) {
        image = length > 0
            ? new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, address, length), win.pictureWidth())
            : null;
    }
    return image;
}

// Only the boxes that changed since the last showing reach the canvas.
function showPicture() {
    const boxes = reply(win.takeChanged());
    const pixels = pixelsNow();
    for (const [x, y, w, h] of pixels ? boxes : []) {
        context.putImageData(pixels, 0, 0, x, y, w, h);
    }
}

function showFaces() {
    faces.hidden = !win.facesShown();
    const text = win.faces();
    if (faces.value !== text) {
        faces.value = text;
        faces.scrollLeft = 0;  // from the first slot, as the window shows it
    }
}

function showState() {
    if (ended) {
        return;
    }
    showPicture();
    showFaces();
    showItemStates();
    followTimer();
    describePicture();
}

// ---- What a screen reader is told ---------------------------------------

// The drawing's description is the model's; it and the changes of the
// items' marks are told in a polite live region, no more often than every
// 2 s (a listener hears a sentence out), the last state winning.
const status = document.getElementById('status');
const description = document.getElementById('PictureDescription');
const tellingGap = 2000;
let toldAt = -Infinity;
let telling = null;
let toldText = '';
const pendingMarks = new Map();  // item caption -> checked, changed since the last telling

function describePicture() {
    const text = win.description();
    if (description.textContent !== text) {
        description.textContent = text;
    }
    paceTelling();
}

function markChanged(caption, checked) {
    pendingMarks.set(caption, checked);
    paceTelling();
}

function paceTelling() {
    if (telling !== null) {
        return;  // the waiting telling says the state it finds
    }
    const wait = toldAt + tellingGap - performance.now();
    if (wait > 0) {
        telling = setTimeout(tellNow, wait);
    } else {
        tellNow();
    }
}

function tellNow() {
    telling = null;
    const marks = [...pendingMarks].map(([caption, checked]) => shownText(checked
        ? ZENTREL_MESSAGE("%1 checked.", "the web page tells a screen reader that an item's mark is on")
        : ZENTREL_MESSAGE("%1 not checked.", "the web page tells a screen reader that an item's mark is off"), caption));
    pendingMarks.clear();
    const picture = description.textContent === toldText ? [] : [description.textContent];
    if (marks.length === 0 && picture.length === 0) {
        return;
    }
    toldText = description.textContent;
    status.textContent = [...marks, ...picture].join(' ');
    toldAt = performance.now();
}

// ---- The timer ---------------------------------------------------------

let clock = null;
let clockEvery = 0;

// A hidden page draws nothing anyone sees: its clock waits until it shows.
function followTimer() {
    const every = ended || document.hidden ? 0 : win.tickDelay();  // 0: no ticks are due
    if (every === clockEvery) {
        return;
    }
    clearInterval(clock);
    clock = every > 0 ? setInterval(tick, every) : null;
    clockEvery = every;
}

function tick() {
    win.tick();
    showPicture();
    showFaces();
    describePicture();
}

// ---- The mouse ---------------------------------------------------------

const lastPointer = { x: 0, y: 0, byKey: false };
const buttonOf = (e) => [1, 4, 2][e.button] ?? 0;  // left, middle, right as the model counts them
const heldButtons = (e) => (e.buttons & 1 ? 1 : 0) | (e.buttons & 2 ? 2 : 0) | (e.buttons & 4 ? 4 : 0);

function twipsAt(e) {
    const box = picture.getBoundingClientRect();
    return [(e.clientX - box.left) * twipsPerCss, (e.clientY - box.top) * twipsPerCss];
}

// While a button is held the area keeps the pointer, as a desktop window
// does: movements and the release outside it are its own. Not for the right
// button: the context menu takes that press, and its release is the menu's.
picture.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    picture.focus();
    Object.assign(lastPointer, { x: e.clientX, y: e.clientY, byKey: false });
    if (e.button !== 2) {
        picture.setPointerCapture(e.pointerId);
    } else {
        pressHeld(e);  // the context menu opens at it
    }
    run(() => win.mouseDown(buttonOf(e), ...twipsAt(e)));
});
picture.addEventListener('pointermove', (e) => {
    if (e.buttons !== 0 && !openMenu) {
        run(() => win.mouseMove(heldButtons(e), ...twipsAt(e)));
    }
});
picture.addEventListener('pointerup', (e) => run(() => win.mouseUp(buttonOf(e), ...twipsAt(e))));
// A finger drags as the left button does (the page, not the browser, takes
// the gesture: see page.css). Held still a while, it is the right button's
// press instead, which opens the context menu where the finger is.
const longPressMs = 500;
const longPressSlop = 10;  // CSS pixels a held finger may wander
let longPress = null;

function cancelLongPress() {
    clearTimeout(longPress?.timer);
    longPress = null;
}

picture.addEventListener('pointerdown', (e) => {
    cancelLongPress();
    if (e.pointerType !== 'touch' || !e.isPrimary) {
        return;
    }
    const at = { x: e.clientX, y: e.clientY, twips: twipsAt(e) };
    longPress = {
        ...at,
        timer: setTimeout(() => {
            longPress = null;
            Object.assign(lastPointer, { x: at.x, y: at.y, byKey: false });
            run(() => win.mouseUp(buttonOf({ button: 0 }), ...at.twips));
            run(() => win.mouseDown(buttonOf({ button: 2 }), ...at.twips));
        }, longPressMs),
    };
});
picture.addEventListener('pointermove', (e) => {
    if (longPress && Math.hypot(e.clientX - longPress.x, e.clientY - longPress.y) > longPressSlop) {
        cancelLongPress();
    }
});
picture.addEventListener('pointerup', cancelLongPress);
picture.addEventListener('pointercancel', cancelLongPress);

// The browser's own context menu never shows over the drawing area or the
// program's menus; the right press opens the program's (above), and the
// keyboard's context-menu key or Shift+F10 opens it at the area's top-left.
for (const element of [picture, popUp, bar]) {
    element.addEventListener('contextmenu', (e) => e.preventDefault());
}
const arrows = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];  // as the model counts them
picture.addEventListener('keydown', (e) => {
    const arrow = arrows.indexOf(e.key);
    if (arrow >= 0 && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
        e.preventDefault();
        run(() => win.arrowKey(arrow));  // the model turns the cube, where it may
        return;
    }
    if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
        e.preventDefault();
        const box = picture.getBoundingClientRect();
        Object.assign(lastPointer, { x: box.left, y: box.top, byKey: true });
        run(() => win.contextMenuKey());
    }
});

// ---- Life cycle ----------------------------------------------------------

function tellStoreMessages() {
    for (const message of reply(win.takeMessages())) {
        run(() => JSON.stringify({ message }));
    }
}

async function end() {
    win.unload();
    ended = true;
    followTimer();
    for (const message of reply(win.takeMessages())) {
        await tell(message);  // a save that failed
    }
    window.close();  // a tab the person opened stays: it shows that the run is over
    document.title = shownText(
        ZENTREL_MESSAGE("%1 (ended)", "the web page's title once the program has ended; %1: the title"),
        win.title());
    bar.querySelectorAll('[role=menuitem]').forEach((t) => t.setAttribute('aria-disabled', 'true'));
    showEnded();
}

// The window is gone: no frozen picture, no menus that do nothing, but a
// page that says the run is over and starts it again on request.
function showEnded() {
    hideOpenMenu();
    document.getElementById('window').hidden = true;
    const notice = document.getElementById('ended');
    notice.hidden = false;
    const again = document.getElementById('endedReload');
    again.addEventListener('click', () => location.reload(), { once: true });
    again.focus();
}

// A page put away may come back from the browser's history as it was left,
// so leaving it saves the settings and the run goes on if it returns.
addEventListener('pagehide', () => {
    if (!ended) {
        win.save();
    }
});
// A hidden tab may be closed without a word (a phone's browser does), so the
// settings are kept as it hides; what that save had to tell waits until it shows.
document.addEventListener('visibilitychange', () => {
    followTimer();
    if (ended) {
        return;
    }
    if (document.hidden) {
        win.save();
    } else {
        tellStoreMessages();
    }
});

document.title = win.title();
bar.setAttribute('aria-label', shownText(ZENTREL_TEXT("Menu bar", "the web page's menu bar, as a screen reader names it")));
picture.setAttribute('aria-label', shownText(ZENTREL_TEXT("The turning cube", "the web page's drawing, as a screen reader names it")));
faces.setAttribute('aria-label', shownText(ZENTREL_TEXT("Visible faces", "the web page's list of the faces drawn, as a screen reader names it")));
for (const id of ['inputBoxOk', 'msgBoxOk']) {
    document.getElementById(id).textContent = shownText(ZENTREL_PROMPT("OK", "a button of the web page's dialogs"));
}
document.getElementById('inputBoxCancel').textContent =
    shownText(ZENTREL_PROMPT("Cancel", "a button of the web page's input dialog"));
document.querySelector('#ended p').textContent =
    shownText(ZENTREL_MESSAGE("Zentrel has ended.", "the web page once File > Exit has ended the run"));
document.getElementById('endedReload').textContent =
    shownText(ZENTREL_PROMPT("Reload", "the button that starts the web page's run again after it ended"));
const menus = reply(win.menus());
buildMenuBar(menus.bar);
popUp.setAttribute('aria-label', menus.popupName);
menus.popup.items.forEach((item) => buildItem(popUp, item));
new ResizeObserver(followPageSize).observe(document.documentElement);
followPixelRatio();
followPageSize();
win.activate();  // the first frame, then the ticks
// A person who asks for less motion gets the cube standing still, and is
// told so once; Start still starts it.
if (matchMedia('(prefers-reduced-motion: reduce)').matches) {
    run(() => win.choose('mnuStop')).then(() => {
        clearTimeout(telling);
        telling = null;
        toldText = description.textContent;  // the message says it
        status.textContent = shownText(ZENTREL_MESSAGE("The animation is stopped, as reduced motion is asked for. Start starts it.",
            "the web page's first words to a screen reader when the system asks for less motion"));
        toldAt = performance.now();
    });
}
showState();
picture.focus();
tellStoreMessages();
document.documentElement.dataset.ready = 'true';
