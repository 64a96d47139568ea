// The page in a real browser, as a person uses it: every menu command by mouse
// and by keyboard, the context menu, the drag, the face list, a resize and the
// web page command. Expected values are literals; the options and the menus are
// the catalogue's.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { catalogue, freshPage as freshPageOf, launch, openPage, pictureNow } from './browser.mjs';

let session;
before(async () => {
    session = await launch();
});
after(async () => {
    await session?.close();
});

// ---- What a person sees -------------------------------------------------

// The menu bar and the context menu as roles, names and states.
function menuTree(page) {
    return page.evaluate(() => {
        const itemsOf = (menu) =>
            [...menu.children].map((e) => {
                const role = e.getAttribute('role');
                if (role === 'separator') {
                    return [e.id, 'separator'];
                }
                const key = e.querySelector('u')?.textContent;
                const caption = key ? e.textContent.replace(key, `&${key}`) : e.textContent;
                const state = role === 'menuitemcheckbox' ? e.getAttribute('aria-checked') : 'plain';
                return [e.id, caption, state === 'true' ? 'marked' : state === 'false' ? 'clear' : 'plain'];
            });
        const bar = document.querySelector('[role=menubar]');
        return {
            bar: [...bar.children].map((t) => {
                const key = t.querySelector('u').textContent;
                return [t.id, t.textContent.replace(key, `&${key}`), itemsOf(document.getElementById(t.getAttribute('aria-controls')))];
            }),
            popup: itemsOf(document.getElementById('mnuPopUp')),
        };
    });
}

// The menu bar and the context menu as the catalogue has them, in the form menuTree reads.
const entriesOf = (title) => title.entries.map((e) =>
    e.kind === 'separator' ? [e.itemName, 'separator']
        : [e.itemName, e.caption, e.kind === 'option' ? (e.defaultOn ? 'marked' : 'clear') : 'plain']);
const kMenuBar = catalogue.menuBar.map((t) => [t.name, t.caption, entriesOf(t)]);
const kPopUp = entriesOf(catalogue.popUp);
const barOptions = catalogue.options.filter((o) => kMenuBar.some(([name]) => name === o.menu));
const renderingOptions = catalogue.options.filter((o) => o.rendering);

const titleOf = (item) => kMenuBar.find(([, , items]) => items.some(([name]) => name === item));
const marked = (page, item) => page.$eval(`#${item}`, (e) => e.getAttribute('aria-checked'));
const caption = (page, item) => page.$eval(`#${item}`, (e) => e.textContent);


const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Whether the picture moves on its own within a while.
async function ticking(page) {
    const first = await pictureNow(page);
    for (let i = 0; i < 10; ++i) {
        await pause(60);
        if ((await pictureNow(page)) !== first) {
            return true;
        }
    }
    return false;
}

// ---- Choosing an item, as a person does --------------------------------

const byMouse = {
    name: 'mouse',
    async choose(page, item) {
        const [title] = titleOf(item);
        await page.click(`#${title}`);
        await page.click(`#${item}`);
    },
};

// Alt and the title's access key, the arrows down to the item, Enter.
const byKeyboard = {
    name: 'keyboard',
    async choose(page, item) {
        const [title, titleCaption, items] = titleOf(item);
        const key = titleCaption[titleCaption.indexOf('&') + 1].toLowerCase();
        await page.keyboard.down('Alt');
        await page.keyboard.press(key);
        await page.keyboard.up('Alt');
        assert.equal(await page.$eval(`#${title}`, (t) => t.getAttribute('aria-expanded')), 'true');
        const steps = items.filter(([, c]) => c !== 'separator').findIndex(([name]) => name === item);
        for (let i = 0; i < steps; ++i) {
            await page.keyboard.press('ArrowDown');
        }
        assert.equal(await page.evaluate(() => document.activeElement.id), item);
        await page.keyboard.press('Enter');
    },
};

const freshPage = () => freshPageOf(session);

async function stopped(how) {
    const page = await freshPage();
    await how.choose(page, 'mnuStop');
    return page;
}

describe('the page is the window', () => {
    test('its title, menu bar and context menu, with roles and states', async () => {
        const page = await freshPage();
        assert.equal(await page.title(), '3D Cube Rotation');
        assert.deepEqual(await menuTree(page), { bar: kMenuBar, popup: kPopUp });
        const roles = await page.evaluate(() => ({
            bar: document.getElementById('menubar').getAttribute('role'),
            menus: [...document.querySelectorAll('.menu')].map((m) => m.getAttribute('role')),
            haspopup: [...document.querySelectorAll('[role=menubar] > *')].map((t) => t.getAttribute('aria-haspopup')),
        }));
        const titles = kMenuBar.length;
        assert.deepEqual(roles, { bar: 'menubar', menus: Array(titles + 1).fill('menu'), haspopup: Array(titles).fill('menu') });
        assert.deepEqual(page.problems, []);
        // Everything came from the page's own server.
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(session.address)), []);
        await page.close();
    });

    test('the picture turns on the timer from the start', async () => {
        const page = await freshPage();
        assert.equal(await ticking(page), true);
        await page.close();
    });
});

for (const how of [byMouse, byKeyboard]) {
    describe(`every command by ${how.name}`, () => {
        test('Stop, Start, Step', async () => {
            const page = await freshPage();
            await how.choose(page, 'mnuStop');
            assert.equal(await ticking(page), false);
            const still = await pictureNow(page);
            await how.choose(page, 'mnuStep');
            const stepped = await pictureNow(page);
            assert.notEqual(stepped, still);
            assert.equal(await ticking(page), false);
            await how.choose(page, 'mnuStart');
            assert.equal(await ticking(page), true);
            await page.close();
        });

        test('Reset draws the rebuilt cube one step on; Reverse turns the other way until a Reset', async () => {
            const page = await stopped(how);
            await how.choose(page, 'mnuReset');
            const reset = await pictureNow(page);
            await how.choose(page, 'mnuStep');
            const stepped = await pictureNow(page);
            await how.choose(page, 'mnuReset');
            assert.equal(await pictureNow(page), reset);
            await how.choose(page, 'mnuReverse');
            await how.choose(page, 'mnuStep');
            const back = await pictureNow(page);
            assert.notEqual(back, stepped);
            assert.notEqual(back, reset);
            await how.choose(page, 'mnuReset');  // the step is the first one again
            await how.choose(page, 'mnuReset');
            assert.equal(await pictureNow(page), reset);
            await how.choose(page, 'mnuStep');
            assert.equal(await pictureNow(page), stepped);
            await page.close();
        });

        test('each option item flips its mark, and the frame follows it', async () => {
            const page = await stopped(how);
            for (const { itemName: item } of barOptions) {
                const before = await marked(page, item);
                await how.choose(page, item);
                assert.equal(await marked(page, item), before === 'true' ? 'false' : 'true', item);
            }
            // The rendering stages are all on now: a step shows a filled cube.
            await how.choose(page, 'mnuStep');
            const shaded = await page.evaluate(() => {
                const c = document.getElementById('PictureBox1');
                const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
                let red = 0;
                for (let i = 0; i < d.length; i += 4) red += d[i] === 255 && d[i + 1] === 0 && d[i + 2] === 0;
                return red;
            });
            assert.ok(shaded > 1000, `${shaded} red pixels`);
            await page.close();
        });

        test('All and None switch the rendering marks together', async () => {
            const page = await stopped(how);
            const rendering = renderingOptions.map((o) => o.itemName);
            await how.choose(page, 'mnuAll');
            for (const item of rendering) assert.equal(await marked(page, item), 'true', item);
            assert.equal(await marked(page, 'mnuRotateX'), 'true');
            await how.choose(page, 'mnuNone');
            for (const item of rendering) assert.equal(await marked(page, item), 'false', item);
            assert.equal(await marked(page, 'mnuRotateX'), 'true');
            await page.close();
        });

        test('Faster and Slower halve and double the interval in its caption', async () => {
            const page = await stopped(how);
            await how.choose(page, 'mnuFaster');
            assert.equal(await caption(page, 'mnuSpeed'), 'Rotation Interval (12)');
            await how.choose(page, 'mnuFaster');
            assert.equal(await caption(page, 'mnuSpeed'), 'Rotation Interval (6)');
            await how.choose(page, 'mnuSlower');
            assert.equal(await caption(page, 'mnuSpeed'), 'Rotation Interval (12)');
            await page.close();
        });

        test('the three dialogs ask with their titles, prompts and the values in use', async () => {
            const page = await stopped(how);
            const asked = [];
            for (const item of ['mnuAngle', 'mnuPoint', 'mnuSpeed']) {
                await how.choose(page, item);
                await page.waitForSelector('#inputBox[open]');
                asked.push(await page.evaluate(() => [
                    document.getElementById('inputBoxTitle').textContent,
                    document.getElementById('inputBoxPrompt').textContent,
                    document.getElementById('inputBoxAnswer').value,
                    document.activeElement.id,
                ]));
                await page.keyboard.press('Escape');
                await page.waitForSelector('#inputBox:not([open])');
            }
            // At 800 x 600 the drawing area is 530 CSS pixels wide, as high as it is: POV = 4 x 3975.
            assert.deepEqual(asked, [
                ['Angle of Rotation', 'Enter angle of rotation (radians):', '0.02', 'inputBoxAnswer'],
                ['Point of View', 'Enter distance to Point of View:', '15900', 'inputBoxAnswer'],
                ['Rotation Interval', 'Enter rotation interval (ms):', '25', 'inputBoxAnswer'],
            ]);
            await page.close();
        });

        test('Web Site opens the address in a new tab, with no opener', async () => {
            const page = await freshPage();
            const opened = new Promise((resolve) => session.browser.once('targetcreated', resolve));
            await how.choose(page, 'mnuWebSite');
            const target = await opened;
            assert.equal(target.url(), 'http://www.zentrel.example/3d/');
            // The animation goes on, as seen once the page is in front again.
            await page.bringToFront();
            assert.equal(await ticking(page), true);
            await (await target.page()).close();
            // A stored host of this machine's server, to look into the new tab.
            const host = new URL(session.address).host;
            await page.evaluate((h) => localStorage.setItem('Zentrel/Settings/WebHost', h), host);
            const again = new Promise((resolve) => session.browser.once('targetcreated', resolve));
            await how.choose(page, 'mnuWebSite');
            const tab = await (await again).page();
            await tab.waitForFunction(() => document.readyState === 'complete');
            assert.deepEqual(await tab.evaluate(() => [location.href, window.opener, document.referrer]),
                [`http://${host}/3d/`, null, '']);
            await tab.close();
            await page.close();
        });

        test('Exit ends the run and saves the settings', async () => {
            const page = await freshPage();
            await how.choose(page, 'mnuRotateY');
            // A tab with nothing before it in its history closes; another stays, ended.
            const closed = new Promise((resolve) => page.once('close', resolve));
            await how.choose(page, 'mnuExit');
            await Promise.race([closed, page.waitForFunction(() => document.title.endsWith('(ended)'))]);
            const next = await openPage(session);
            assert.equal(await next.evaluate(() => localStorage.getItem('Zentrel/Settings/RotateY')), 'False');
            assert.equal(await marked(next, 'mnuRotateY'), 'false');
            await next.close();
            if (!page.isClosed()) {
                assert.equal(await ticking(page), false);
                await page.close();
            }
        });
    });
}

describe('the context menu', () => {
    for (const [name, open] of [
        ['by the right button', async (page) => {
            const box = await (await page.$('#PictureBox1')).boundingBox();
            await page.mouse.click(box.x + 50, box.y + 60, { button: 'right' });
            return [box.x + 50, box.y + 60];
        }],
        ['by the context-menu key', async (page) => {
            await page.focus('#PictureBox1');
            await page.keyboard.press('ContextMenu');
            const box = await (await page.$('#PictureBox1')).boundingBox();
            return [box.x, box.y];
        }],
    ]) {
        test(`opens ${name} and runs the chosen item`, async () => {
            const page = await freshPage();
            const [x, y] = await open(page);
            const shown = await page.$eval('#mnuPopUp', (m) => {
                const b = m.getBoundingClientRect();
                return { hidden: m.hidden, x: Math.round(b.left), y: Math.round(b.top) };
            });
            assert.deepEqual(shown, { hidden: false, x: Math.round(x), y: Math.round(y) });
            await page.click('#mnuPopUpStop');
            assert.equal(await page.$eval('#mnuPopUp', (m) => m.hidden), true);
            assert.equal(await ticking(page), false);
            // Its option item is a mark like the bar's.
            await open(page);
            await page.click('#mnuAPI');
            await open(page);
            assert.equal(await marked(page, 'mnuAPI'), 'true');
            await page.keyboard.press('Escape');
            assert.equal(await page.$eval('#mnuPopUp', (m) => m.hidden), true);
            await page.close();
        });
    }
});

describe('the mouse drag', () => {
    async function drag(page, moves) {
        const box = await (await page.$('#PictureBox1')).boundingBox();
        await page.mouse.move(box.x + 200, box.y + 200);
        await page.mouse.down();
        const pictures = [];
        for (const [dx, dy] of moves) {
            await page.mouse.move(box.x + 200 + dx, box.y + 200 + dy);
            pictures.push(await pictureNow(page));
        }
        await page.mouse.up();
        return pictures;
    }

    test('turns the cube at every movement while stopped and allowed', async () => {
        const page = await stopped(byMouse);
        const still = await pictureNow(page);
        assert.deepEqual(new Set(await drag(page, [[10, 0], [20, 0]])), new Set([still]));
        await byMouse.choose(page, 'mnuAllowMouse');
        const turned = await drag(page, [[10, 0], [20, 0], [20, 10]]);
        assert.equal(new Set([still, ...turned]).size, 4);
        await page.close();
    });

    test('does nothing while the animation runs', async () => {
        const page = await freshPage();
        await byMouse.choose(page, 'mnuAllowMouse');
        await byMouse.choose(page, 'mnuStop');
        const [first] = await drag(page, [[0, 10]]);
        await byMouse.choose(page, 'mnuReset');
        const reset = await pictureNow(page);
        await byMouse.choose(page, 'mnuStart');
        await byMouse.choose(page, 'mnuStop');
        assert.notEqual(first, reset);
        await page.close();
    });
});

describe('the face list', () => {
    test('shows the faces of each frame while its item is marked', async () => {
        const page = await stopped(byMouse);
        assert.equal(await page.$eval('#txtFaces', (f) => f.hidden), true);
        await byMouse.choose(page, 'mnuFaces');
        const shown = await page.$eval('#txtFaces', (f) => ({ hidden: f.hidden, value: f.value }));
        assert.equal(shown.hidden, false);
        // All twelve slots without culling, each followed by one space.
        assert.equal(shown.value, '1 2 3 4 5 6 7 8 9 10 11 12 ');
        await byMouse.choose(page, 'mnuBackFace');
        await byMouse.choose(page, 'mnuStep');
        const culled = await page.$eval('#txtFaces', (f) => f.value);
        assert.match(culled, /^(\d+ )+$/);
        assert.ok(culled.split(' ').length - 1 < 12, culled);
        await byMouse.choose(page, 'mnuFaces');
        assert.equal(await page.$eval('#txtFaces', (f) => f.hidden), true);
        await page.close();
    });
});

describe('a resize of the page', () => {
    test('fits the drawing area to the page at the device pixel ratio', async () => {
        const page = await freshPage();
        const size = () => page.$eval('#PictureBox1', (c) => [c.width, c.height, c.style.width, c.style.height]);
        // 800 x 600 CSS pixels: 12000 - 325 twips wide, 9000 - 1050 high, and no wider than high.
        assert.deepEqual(await size(), [530, 530, '530px', '530px']);
        await page.setViewport({ width: 500, height: 400, deviceScaleFactor: 2 });
        await page.waitForFunction(() => document.getElementById('PictureBox1').width === 660);
        assert.deepEqual(await size(), [660, 660, '330px', '330px']);
        // The cube was fitted anew: the viewing distance is four times half the width.
        await byMouse.choose(page, 'mnuStop');
        await byMouse.choose(page, 'mnuPoint');
        assert.equal(await page.$eval('#inputBoxAnswer', (i) => i.value), '9900');
        await page.close();
    });

    test('sets the interval back to 25 ms, and the clock follows it at once', async () => {
        const page = await freshPage();
        // An interval of a thousand seconds: the picture stands still.
        await byMouse.choose(page, 'mnuSpeed');
        await page.waitForSelector('#inputBox[open]');
        await page.$eval('#inputBoxAnswer', (i) => { i.value = '1000000'; });
        await page.keyboard.press('Enter');
        await page.waitForSelector('#inputBox:not([open])');
        assert.equal(await ticking(page), false);
        await page.setViewport({ width: 700, height: 500 });
        await page.waitForFunction(() => document.getElementById('PictureBox1').width === 430);  // 678 x 430, no wider than high
        assert.equal(await ticking(page), true);
        await byMouse.choose(page, 'mnuStop');
        await byMouse.choose(page, 'mnuSpeed');
        assert.equal(await page.$eval('#inputBoxAnswer', (i) => i.value), '25');
        await page.close();
    });
});
