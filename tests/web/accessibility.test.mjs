// The page for a person who does not see it: axe-core's checks in every state
// (at rest, each menu open, the context menu, each dialog, a message), the
// accessibility tree's names and states, the polite live region after each
// kind of change, the menu keys of the menu pattern, the focus mark under
// forced colours, the arrow keys' turn and a start under reduced motion.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { catalogue, launch, openPage } from './browser.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let session;
before(async () => {
    session = await launch();
});
after(async () => {
    await session?.close();
});

// A page of its own, its media features (forced colours, reduced motion) as given.
async function freshPage({ media = [] } = {}) {
    return openPage(session, {
        before: async (p) => {
            await p.setBypassCSP(true);  // axe-core and the checks below run as scripts of the page
            const cdp = await p.createCDPSession();
            await cdp.send('Emulation.setEmulatedMedia', { features: media });
            await p.evaluateOnNewDocument(() => localStorage.clear());
        },
    });
}

// axe-core's findings on the page as it is now: "rule: targets" for each.
async function violations(page) {
    if (!(await page.evaluate(() => 'axe' in window))) {
        await page.addScriptTag({ path: axePath });
    }
    const found = await page.evaluate(async () => (await window.axe.run(document)).violations);
    return found.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const accessKey = (caption) => caption[caption.indexOf('&') + 1].toLowerCase();

async function alt(page, key) {
    await page.keyboard.down('Alt');
    await page.keyboard.press(key);
    await page.keyboard.up('Alt');
}

const focused = (page) => page.evaluate(() => document.activeElement.id);
const status = (page) => page.$eval('#status', (e) => e.textContent);
const waitStatus = (page, test, what) =>
    page.waitForFunction(
        (source) => new Function('text', `return ${source}`)(document.getElementById('status').textContent),
        { timeout: 10000 },
        test,
    ).catch(async () => assert.fail(`the live region never said ${what}; it says ${JSON.stringify(await status(page))}`));

// The tree as a screen reader gets it.
async function axNode(page, role, name) {
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const found = [];
    const walk = (n) => {
        if (n.role === role && (name === undefined || n.name === name)) found.push(n);
        (n.children ?? []).forEach(walk);
    };
    walk(tree);
    return found;
}

describe('axe-core finds nothing', () => {
    test('at rest, in each menu, in the context menu, each dialog and a message', async () => {
        const page = await freshPage();
        const seen = {};
        seen['at rest'] = await violations(page);
        for (const title of catalogue.menuBar) {
            await alt(page, accessKey(title.caption));
            await page.waitForSelector(`#${title.name}[aria-expanded="true"]`);
            seen[`the ${title.name} menu`] = await violations(page);
            await page.keyboard.press('Escape');
            await page.keyboard.press('Escape');
        }
        await page.focus('#PictureBox1');
        await page.keyboard.press('ContextMenu');
        await page.waitForSelector('#mnuPopUp:not([hidden])');
        seen['the context menu'] = await violations(page);
        await page.keyboard.press('Escape');
        for (const item of ['mnuAngle', 'mnuPoint', 'mnuSpeed']) {
            await page.$eval(`#${item}`, (e) => e.click());
            await page.waitForSelector('#inputBox[open]');
            seen[`the dialog of ${item}`] = await violations(page);
            await page.keyboard.press('Escape');
            await page.waitForSelector('#inputBox:not([open])');
        }
        await page.$eval('#mnuAngle', (e) => e.click());
        await page.waitForSelector('#inputBox[open]');
        await page.keyboard.type('abc');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#msgBox[open]');
        seen['a message'] = await violations(page);
        for (const [state, found] of Object.entries(seen)) {
            assert.deepEqual(found, [], state);
        }
    });
});

describe('names and states', () => {
    test('a marked item is named by its caption alone, its mark in its state', async () => {
        const page = await freshPage();
        const rotateX = catalogue.options.find((o) => o.itemName === 'mnuRotateX');
        assert.equal(rotateX.defaultOn, true);
        await alt(page, 'o');
        const [item] = await axNode(page, 'menuitemcheckbox', 'Rotate about X Axis');
        assert.ok(item, 'no check item named "Rotate about X Axis"');
        assert.equal(item.checked, true);
        const [clear] = await axNode(page, 'menuitemcheckbox', 'Allow Rotation by Mouse');
        assert.equal(clear.checked, false);
    });

    test('the context menu, the drawing and the landmarks are named', async () => {
        const page = await freshPage();
        await page.focus('#PictureBox1');
        await page.keyboard.press('ContextMenu');
        await page.waitForSelector('#mnuPopUp:not([hidden])');
        assert.equal((await axNode(page, 'menu', 'Context menu')).length, 1);
        await page.keyboard.press('Escape');
        const drawing = await page.$eval('#PictureBox1', (c) => [c.getAttribute('aria-label'),
            document.getElementById(c.getAttribute('aria-describedby')).textContent]);
        assert.deepEqual(drawing, ['The turning cube', 'No stage on: a wire frame. Turning.']);
        assert.equal((await axNode(page, 'navigation', 'Menus')).length, 1);
        assert.equal((await axNode(page, 'main')).length, 1);
    });
});

describe('the menu keys', () => {
    test('Home, End and Up on the bar; Space toggles a check item and keeps the menu open', async () => {
        const page = await freshPage();
        await page.keyboard.press('Alt');
        assert.equal(await focused(page), 'mnuFile');
        await page.keyboard.press('End');
        assert.equal(await focused(page), 'mnuHelp');
        await page.keyboard.press('Home');
        assert.equal(await focused(page), 'mnuFile');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowUp');  // the Options menu on its last item
        assert.equal(await focused(page), 'mnuFaster');
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');

        await alt(page, 'r');
        assert.equal(await focused(page), 'mnuShade');
        await page.keyboard.press(' ');
        await page.waitForSelector('#mnuShade[aria-checked="true"]');
        assert.equal(await page.$eval('#mnuRenderingMenu', (m) => m.hidden), false);
        assert.equal(await focused(page), 'mnuShade');
        await page.keyboard.press(' ');
        await page.waitForSelector('#mnuShade[aria-checked="false"]');
    });
});

describe('the live region', () => {
    test('tells a toggled item, turning stopped and started, and the faces seen as they change', async () => {
        const page = await freshPage();
        assert.equal(await page.$eval('#status', (e) => e.getAttribute('aria-live')), 'polite');
        await alt(page, 'r');
        await page.keyboard.press(' ');
        await waitStatus(page, 'text.includes("Shade checked.")', '"Shade checked."');
        await waitStatus(page, 'text.includes("Stages on: Shade. Faces filled by a flood fill. Turning.")',
            'the stage on');
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
        await page.$eval('#mnuBackFace', (e) => e.click());  // culled, the faces seen change as it turns
        await page.$eval('#mnuStop', (e) => e.click());
        await waitStatus(page, 'text.includes(" Stopped. Faces seen: ")', 'the cube stopped and its faces');
        const stoppedSaid = await status(page);
        // Turned by the arrow keys, with turning by hand allowed: the faces seen change.
        await page.$eval('#mnuAllowMouse', (e) => e.click());
        await waitStatus(page, 'text.includes("Allow Rotation by Mouse checked.")', 'the item allowed');
        await page.focus('#PictureBox1');
        for (let i = 0; i < 15; ++i) {  // past a quarter turn: other sides face the eye
            await page.keyboard.press('ArrowUp');
        }
        await waitStatus(page, `text.includes("Faces seen: ") && text !== ${JSON.stringify(stoppedSaid)}`,
            'other faces seen after the turn');
        await page.$eval('#mnuStart', (e) => e.click());
        await waitStatus(page, 'text.endsWith("Turning.")', 'the cube turning again');
    });

    test('changes faster than a listener follows are told with the last state', async () => {
        const page = await freshPage();
        await alt(page, 'r');
        for (let i = 0; i < 3; ++i) {
            await page.keyboard.press(' ');  // on, off, on
        }
        await waitStatus(page, 'text.startsWith("Shade checked.")', 'the last mark of Shade');
        await page.keyboard.press(' ');  // and off again, soon after the telling
        await waitStatus(page, 'text.startsWith("Shade not checked.")', 'Shade cleared last');
    });
});

describe('the keyboard turn', () => {
    test('the arrow keys turn the stopped cube when turning by hand is allowed, and only then', async () => {
        const page = await freshPage();
        const digest = () => page.$eval('#PictureBox1', (c) => c.toDataURL());
        await page.$eval('#mnuStop', (e) => e.click());
        await page.focus('#PictureBox1');
        const still = await digest();
        await page.keyboard.press('ArrowLeft');
        assert.equal(await digest(), still, 'turned although turning by hand is not allowed');
        await page.$eval('#mnuAllowMouse', (e) => e.click());
        await page.focus('#PictureBox1');
        await page.keyboard.press('ArrowLeft');
        await page.waitForFunction((before) => document.getElementById('PictureBox1').toDataURL() !== before, {}, still);
    });
});

describe('the focus mark', () => {
    for (const forced of ['none', 'active']) {
        test(`a ring of at least 2 px and 3:1 against its ground, forced colours ${forced}`, async () => {
            const page = await freshPage({ media: [{ name: 'forced-colors', value: forced }] });
            await alt(page, 'o');
            const ring = await page.$eval('#mnuAllowMouse', (e) => {
                const style = getComputedStyle(e);
                return [style.outlineStyle, parseFloat(style.outlineWidth), style.outlineColor, style.backgroundColor];
            });
            const [outlineStyle, width, colour, ground] = ring;
            assert.notEqual(outlineStyle, 'none');
            assert.ok(width >= 2, `outline ${width} px`);
            const luminance = (rgb) => {
                const [r, g, b] = rgb.match(/\d+(\.\d+)?/g).slice(0, 3).map((v) => {
                    const c = Number(v) / 255;
                    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
                });
                return 0.2126 * r + 0.7152 * g + 0.0722 * b;
            };
            const [lighter, darker] = [luminance(colour), luminance(ground)].sort((a, b) => b - a);
            assert.ok((lighter + 0.05) / (darker + 0.05) >= 3, `${colour} on ${ground}`);
        });
    }
});

describe('reduced motion', () => {
    test('the page starts stopped, says so once, and Start still starts it', async () => {
        const page = await freshPage({ media: [{ name: 'prefers-reduced-motion', value: 'reduce' }] });
        await waitStatus(page, 'text.includes("reduced motion")', 'why the cube stands still');
        assert.match(await page.$eval('#PictureDescription', (e) => e.textContent), / Stopped\./);
        await page.$eval('#mnuStart', (e) => e.click());
        await waitStatus(page, 'text.endsWith("Turning.")', 'the cube turning after Start');
    });
});
