// The page's keyboard and pointer as a person meets them: the menus' keys, the
// desktop's menu gestures, the answer field's Enter, the context menu's speed
// items, and touch on the drawing area. Expected values are literals.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { catalogue, freshPage as freshPageOf, launch, pictureNow } from './browser.mjs';

let session;
before(async () => {
    session = await launch();
});
after(async () => {
    await session?.close();
});

const freshPage = () => freshPageOf(session);
const focused = (page) => page.evaluate(() => document.activeElement.id);
const caption = (page, item) => page.$eval(`#${item}`, (e) => e.textContent);
const menuShown = (page, menu) => page.$eval(`#${menu}`, (m) => !m.hidden);

async function altKey(page, key) {
    await page.keyboard.down('Alt');
    await page.keyboard.press(key);
    await page.keyboard.up('Alt');
}

describe('the menus by keyboard', () => {
    test('ArrowUp on a menu\'s first item goes to its last, ArrowDown on the last to the first', async () => {
        const page = await freshPage();
        const options = catalogue.menuBar.find((t) => t.name === 'mnuOptions');
        const items = options.entries.filter((e) => e.kind !== 'separator').map((e) => e.itemName);
        await altKey(page, options.accessKey);
        assert.equal(await focused(page), items[0]);
        await page.keyboard.press('ArrowUp');
        assert.equal(await focused(page), items[items.length - 1]);
        await page.keyboard.press('ArrowDown');
        assert.equal(await focused(page), items[0]);
        await page.close();
    });

    test('Escape closes the menu and puts the focus back on its title', async () => {
        const page = await freshPage();
        for (const [key, title, menu] of [['f', 'mnuFile', 'mnuFileMenu'], ['r', 'mnuRendering', 'mnuRenderingMenu']]) {
            await altKey(page, key);
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('Escape');
            assert.equal(await menuShown(page, menu), false, title);
            assert.equal(await focused(page), title);
            await page.keyboard.press('Escape');  // off the bar again
        }
        await page.close();
    });
});

describe('the answer field', () => {
    test('Enter takes the answer, as OK does', async () => {
        const page = await freshPage();
        await page.click('#mnuOptions');
        await page.click('#mnuAngle');
        await page.waitForSelector('#inputBox[open]');
        await page.keyboard.type('0.5');  // over the selected proposal
        await page.keyboard.press('Enter');
        await page.waitForSelector('#inputBox:not([open])');
        await page.waitForFunction(() => document.getElementById('mnuAngle').textContent !== 'Angle of Rotation (.05)',
            { timeout: 2000 }).catch(() => {});
        assert.equal(await caption(page, 'mnuAngle'), 'Angle of rotation (0.5)');
        await page.close();
    });
});

describe('the context menu', () => {
    test('its Faster halves the interval and its Slower doubles it', async () => {
        const page = await freshPage();
        const box = await (await page.$('#PictureBox1')).boundingBox();
        const choose = async (item) => {
            await page.mouse.click(box.x + 40, box.y + 40, { button: 'right' });
            await page.click(`#${item}`);
        };
        // The interval starts at 25 ms.
        await choose('mnuPopUpFaster');
        assert.equal(await caption(page, 'mnuSpeed'), 'Rotation Interval (12)');
        await choose('mnuPopUpSlower');
        await choose('mnuPopUpSlower');
        assert.equal(await caption(page, 'mnuSpeed'), 'Rotation Interval (48)');
        await page.close();
    });
});

describe('access keys by their place on the keyboard', () => {
    // Option (Alt) with a letter on a Mac types another character; the key's
    // place still names the letter.
    async function optionKey(page, key, code) {
        const cdp = await page.createCDPSession();
        const alt = { key: 'Alt', code: 'AltLeft', windowsVirtualKeyCode: 18, modifiers: 1 };
        const letter = { key, code, text: key, windowsVirtualKeyCode: code.charCodeAt(3), modifiers: 1 };
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...alt });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...letter });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...letter });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...alt, modifiers: 0 });
        await cdp.detach();
    }

    const openTitle = (page) =>
        page.evaluate(() => document.querySelector('[role=menubar] [aria-expanded=true]')?.id ?? null);

    test('Option and a letter open its menu, from the drawing area and from an open menu', async () => {
        const page = await freshPage();
        for (const [key, code, title] of [
            ['ø', 'KeyO', 'mnuOptions'],
            ['˙', 'KeyH', 'mnuHelp'],
            ['ƒ', 'KeyF', 'mnuFile'],
            ['®', 'KeyR', 'mnuRendering'],
            ['å', 'KeyA', 'mnuActions'],
        ]) {
            await optionKey(page, key, code);
            assert.equal(await openTitle(page), title, `${key} on ${code}`);
        }
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
        assert.equal(await openTitle(page), null);
        await page.close();
    });
});

describe('the desktop\'s menu gestures', () => {
    const centre = async (page, selector) => {
        const box = await (await page.$(selector)).boundingBox();
        return [box.x + box.width / 2, box.y + box.height / 2];
    };

    test('a press on a title, dragged to an item and released there, chooses the item', async () => {
        const page = await freshPage();
        await page.mouse.move(...await centre(page, '#mnuOptions'));
        await page.mouse.down();
        await page.mouse.move(...await centre(page, '#mnuFaster'), { steps: 5 });
        await page.mouse.up();
        await page.waitForFunction(() => document.getElementById('mnuOptionsMenu').hidden, { timeout: 2000 }).catch(() => {});
        assert.equal(await menuShown(page, 'mnuOptionsMenu'), false);
        assert.equal(await caption(page, 'mnuSpeed'), 'Rotation Interval (12)');
        await page.close();
    });

    test('the right button pressed over the drawing, dragged to an item and released, chooses it; released in place, it chooses nothing', async () => {
        const page = await freshPage();
        const box = await (await page.$('#PictureBox1')).boundingBox();
        const at = [box.x + 60, box.y + 60];
        await page.mouse.move(...at);
        await page.mouse.down({ button: 'right' });
        await page.waitForSelector('#mnuPopUp:not([hidden])');
        await page.mouse.move(...await centre(page, '#mnuPopUpFaster'), { steps: 5 });
        await page.mouse.up({ button: 'right' });
        await page.waitForSelector('#mnuPopUp[hidden]', { timeout: 2000 }).catch(() => {});
        assert.equal(await caption(page, 'mnuSpeed'), 'Rotation Interval (12)');
        await page.mouse.click(...at, { button: 'right' });
        await page.waitForSelector('#mnuPopUp:not([hidden])');
        assert.equal(await menuShown(page, 'mnuPopUp'), true);
        assert.equal(await caption(page, 'mnuSpeed'), 'Rotation Interval (12)');
        await page.close();
    });

    test('a right click on a title opens no menu', async () => {
        const page = await freshPage();
        for (const title of ['mnuFile', 'mnuOptions', 'mnuHelp']) {
            await page.click(`#${title}`, { button: 'right' });
            assert.equal(await menuShown(page, `${title}Menu`), false, title);
        }
        await page.close();
    });
});

describe('touch on the drawing area', () => {
    const touchPage = () =>
        freshPageOf(session, {
            before: (p) => p.setViewport({ width: 400, height: 700, hasTouch: true, isMobile: true }),
        });
    async function tapItem(page, item) {
        const box = await (await page.$(`#${item}`)).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    }

    test('a finger dragged over the stopped cube turns it at every movement', async () => {
        const page = await touchPage();
        await page.click('#mnuActions');
        await tapItem(page, 'mnuStop');
        await page.click('#mnuOptions');
        await tapItem(page, 'mnuAllowMouse');
        const box = await (await page.$('#PictureBox1')).boundingBox();
        const [x, y] = [box.x + 150, box.y + 150];
        const seen = [await pictureNow(page)];
        await page.touchscreen.touchStart(x, y);
        for (const [dx, dy] of [[20, 0], [40, 0], [40, 20], [40, 40]]) {
            await page.touchscreen.touchMove(x + dx, y + dy);
            // A finger's movement reaches the page after the browser has
            // taken it: the picture is awaited, a while at most.
            for (let tries = 0; tries < 20 && (await pictureNow(page)) === seen.at(-1); ++tries) {
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            seen.push(await pictureNow(page));
        }
        await page.touchscreen.touchEnd();
        assert.equal(new Set(seen).size, 5);
        await page.close();
    });

    test('a long press opens the context menu where the finger is; its release chooses nothing', async () => {
        const page = await touchPage();
        const box = await (await page.$('#PictureBox1')).boundingBox();
        const [x, y] = [box.x + 80, box.y + 90];
        await page.touchscreen.touchStart(x, y);
        await page.waitForSelector('#mnuPopUp:not([hidden])', { timeout: 3000 }).catch(() => {});
        await page.touchscreen.touchEnd();
        const shown = await page.$eval('#mnuPopUp', (m) => {
            const b = m.getBoundingClientRect();
            return [m.hidden, Math.round(b.left), Math.round(b.top)];
        });
        assert.deepEqual(shown, [false, Math.round(x), Math.round(y)]);
        await tapItem(page, 'mnuAPI');
        assert.equal(await menuShown(page, 'mnuPopUp'), false);
        assert.equal(await page.$eval('#mnuAPI', (e) => e.getAttribute('aria-checked')), 'true');
        await page.close();
    });
});
