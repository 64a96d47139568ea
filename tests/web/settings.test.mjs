// The page's settings in the browser's local storage: kept across a reload
// under the desktop's keys, a damaged value, and storage that cannot be used.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { catalogue, launch, openPage } from './browser.mjs';

let session;
before(async () => {
    session = await launch();
});
after(async () => {
    await session?.close();
});

const marked = (page, item) => page.$eval(`#${item}`, (e) => e.getAttribute('aria-checked'));

async function choose(page, title, item) {
    await page.click(`#${title}`);
    await page.click(`#${item}`);
}

// Local storage as the page's first script finds it.
function withStorage(entries) {
    return (page) =>
        page.evaluateOnNewDocument((stored) => {
            if (sessionStorage.getItem('zentrel-test-seeded') === null) {
                localStorage.clear();
                for (const [key, text] of Object.entries(stored)) {
                    localStorage.setItem(key, text);
                }
                sessionStorage.setItem('zentrel-test-seeded', 'yes');
            }
        }, entries);
}

const stored = (page) =>
    page.evaluate(() => Object.fromEntries(Object.keys(localStorage).sort().map((k) => [k, localStorage.getItem(k)])));

async function messageShown(page) {
    const shown = await page.waitForSelector('#msgBox[open]', { timeout: 500 }).catch(() => null);
    if (!shown) {
        return null;
    }
    const text = await page.$eval('#msgBoxText', (p) => p.textContent);
    await page.click('#msgBoxOk');
    return text;
}

test('marks are kept across a reload under the desktop keys; the stored place is kept as read', async () => {
    const page = await openPage(session, { before: withStorage({ 'Zentrel/Settings/MainLeft': '777' }) });
    await choose(page, 'mnuOptions', 'mnuRotateY');
    await choose(page, 'mnuRendering', 'mnuShade');
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await marked(page, 'mnuRotateY'), 'false');
    assert.equal(await marked(page, 'mnuShade'), 'true');
    assert.equal(await marked(page, 'mnuRotateX'), 'true');
    // Every stored mark as it started but the two flipped.
    const marks = catalogue.options.filter((o) => o.storedKey).map((o) => [
        `Zentrel/Settings/${o.storedKey}`,
        o.defaultOn !== ['mnuRotateY', 'mnuShade'].includes(o.itemName) ? 'True' : 'False',
    ]);
    assert.deepEqual(await stored(page), Object.fromEntries([
        ['Zentrel/Settings/DeltaTheta', '0.02'],
        ['Zentrel/Settings/Interval', '25'],
        ['Zentrel/Settings/MainHeight', '9000'],
        ['Zentrel/Settings/MainLeft', '777'],
        ['Zentrel/Settings/MainWidth', '12000'],
        ['Zentrel/Settings/POV', '15900'],
        ...marks,
    ]));
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('a damaged stored value gives that key its default', async () => {
    const page = await openPage(session, {
        before: withStorage({ 'Zentrel/Settings/RotateY': 'banana', 'Zentrel/Settings/Shade': 'True' }),
    });
    assert.equal(await marked(page, 'mnuRotateY'), 'true');
    assert.equal(await marked(page, 'mnuShade'), 'true');
    await page.close();
});

test('blocked storage is told once and the page runs on the defaults', async () => {
    const page = await openPage(session, {
        before: (p) =>
            p.evaluateOnNewDocument(() => {
                Object.defineProperty(window, 'localStorage', {
                    get() {
                        throw new DOMException('The storage is blocked.', 'SecurityError');
                    },
                });
            }),
    });
    assert.equal(
        await messageShown(page),
        "The settings could not be read: the browser's local storage is blocked. What could not be read starts from the defaults.",
    );
    assert.equal(await marked(page, 'mnuRotateX'), 'true');
    assert.equal(await marked(page, 'mnuShade'), 'false');
    await choose(page, 'mnuFile', 'mnuExit');
    assert.equal(await messageShown(page), null);
    await page.close().catch(() => {});
});

// A page whose local storage is empty and refuses every write, as a full one does.
const fullStoragePage = () =>
    openPage(session, {
        before: (p) =>
            p.evaluateOnNewDocument(() => {
                localStorage.clear();
                Storage.prototype.setItem = () => {
                    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
                };
            }),
    });

test('full storage is told when the settings cannot be saved', async () => {
    const page = await fullStoragePage();
    await choose(page, 'mnuFile', 'mnuExit');
    assert.equal(await messageShown(page), "The settings could not be saved: the browser's local storage is full.");
    await page.close().catch(() => {});
});

describe('several tabs and a tab put away', () => {
    test('each tab keeps its own changes, whichever tab closes last', async () => {
        const first = await openPage(session, { before: withStorage({}) });
        const second = await openPage(session);
        // Each tab is brought to the front before a person uses it.
        const use = async (page, title, item) => {
            await page.bringToFront();
            await choose(page, title, item);
        };
        await use(first, 'mnuRendering', 'mnuShade');
        await use(second, 'mnuOptions', 'mnuRotateY');
        await use(first, 'mnuFile', 'mnuExit');
        await first.close().catch(() => {});
        await use(second, 'mnuFile', 'mnuExit');
        const keys = ['Zentrel/Settings/RotateY', 'Zentrel/Settings/Shade'];
        const next = await openPage(session);
        assert.deepEqual(await next.evaluate((k) => k.map((key) => localStorage.getItem(key)), keys), ['False', 'True']);
        assert.equal(await marked(next, 'mnuShade'), 'true');
        assert.equal(await marked(next, 'mnuRotateY'), 'false');
        await second.close().catch(() => {});
        await next.close();
    });

    test('a tab that hides keeps its settings, its size included', async () => {
        const page = await openPage(session, { before: withStorage({}) });
        await page.setViewport({ width: 700, height: 500 });
        await page.waitForFunction(() => document.getElementById('PictureBox1').style.height === '430px');
        const other = await session.browser.newPage();
        await other.bringToFront();
        const kept = await page.evaluate(() => ['MainWidth', 'MainHeight'].map((k) => localStorage.getItem(`Zentrel/Settings/${k}`)));
        assert.deepEqual(kept, ['10500', '7500']);
        await other.close();
        await page.close();
    });

    test('full storage is told at the change it could not keep', async () => {
        const page = await fullStoragePage();
        await choose(page, 'mnuRendering', 'mnuShade');
        assert.equal(await messageShown(page), "The settings could not be saved: the browser's local storage is full.");
        await choose(page, 'mnuRendering', 'mnuShade');
        assert.equal(await messageShown(page), null);  // told once
        await page.close();
    });
});
