// The page at the sizes people's screens give it: the menus within small
// pages, the cube whole on common laptop pages, and the device pixel ratio
// followed whenever it changes. Expected values are literals.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { freshPage as freshPageOf, launch } from './browser.mjs';

let session;
before(async () => {
    session = await launch();
});
after(async () => {
    await session?.close();
});

const freshPage = () => freshPageOf(session);
const rectOf = (page, selector) =>
    page.$eval(selector, (e) => {
        const r = e.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    });

describe('menus in small pages', () => {
    test('at 320 x 200 a menu hangs below its title, ends at the page\'s edge and scrolls to its last item', async () => {
        const page = await freshPage();
        await page.setViewport({ width: 320, height: 200 });
        await page.click('#mnuOptions');
        const title = await rectOf(page, '#mnuOptions');
        const menu = await rectOf(page, '#mnuOptionsMenu');
        assert.ok(menu.top >= title.bottom - 1, `menu top ${menu.top}, title bottom ${title.bottom}`);
        assert.ok(menu.bottom <= 200, `menu bottom ${menu.bottom}`);
        await page.keyboard.press('ArrowDown');  // the first item
        await page.keyboard.press('ArrowUp');  // round to the last
        assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuFaster');
        const last = await rectOf(page, '#mnuFaster');
        assert.ok(last.top >= menu.top && last.bottom <= menu.bottom, `last item ${last.top}..${last.bottom}`);
        await page.close();
    });

    test('at 320 x 200 the context menu stays within the page', async () => {
        const page = await freshPage();
        await page.setViewport({ width: 320, height: 200 });
        await page.waitForFunction(() => document.getElementById('PictureBox1').style.height === '130px');
        const area = await rectOf(page, '#PictureBox1');
        await page.mouse.click(area.right - 5, area.bottom - 5, { button: 'right' });  // near the page's corner
        await page.waitForSelector('#mnuPopUp:not([hidden])');
        const menu = await rectOf(page, '#mnuPopUp');
        assert.ok(menu.top >= 0 && menu.bottom <= 200 && menu.left >= 0 && menu.right <= 320, JSON.stringify(menu));
        await page.close();
    });

    test('at 240 pixels wide every title and its menu are within the page', async () => {
        const page = await freshPage();
        await page.setViewport({ width: 240, height: 320 });
        for (const title of ['mnuFile', 'mnuActions', 'mnuOptions', 'mnuRendering', 'mnuHelp']) {
            const r = await rectOf(page, `#${title}`);
            assert.ok(r.left >= 0 && r.right <= 240 && r.bottom <= 320, `${title} ${JSON.stringify(r)}`);
            await page.click(`#${title}`);
            const m = await rectOf(page, `#${title}Menu`);
            assert.ok(m.left >= 0 && m.right <= 240 && m.top >= r.bottom - 1, `${title}Menu ${JSON.stringify(m)}`);
            await page.keyboard.press('Escape');
        }
        await page.close();
    });
});

describe('the cube at first sight', () => {
    // The picture's outermost rows and columns, as the canvas shows them:
    // how many of their pixels are not the background.
    const edgePixels = (page) =>
        page.evaluate(() => {
            const c = document.getElementById('PictureBox1');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            const drawn = (x, y) => {
                const i = 4 * (y * c.width + x);
                return (d[i] << 16 | d[i + 1] << 8 | d[i + 2]) !== 0xf0f0f0;
            };
            let count = 0;
            for (let x = 0; x < c.width; ++x) count += drawn(x, 0) + drawn(x, c.height - 1);
            for (let y = 0; y < c.height; ++y) count += drawn(0, y) + drawn(c.width - 1, y);
            return count;
        });

    async function choose(page, title, item) {
        await page.click(`#${title}`);
        await page.click(`#${item}`);
    }

    // Common laptop pages (the browser's inner size), and 200 % zoom, which
    // halves the page in CSS pixels and doubles the ratio.
    for (const [width, height, scale, area] of [
        [800, 600, 1, 530],
        [1280, 720, 1, 650],
        [1366, 657, 1, 587],
        [1920, 969, 1, 899],
        [683, 328, 2, 258],
    ]) {
        test(`at ${width} x ${height} (ratio ${scale}) the turning cube stays within a ${area} x ${area} area`, async () => {
            const page = await freshPageOf(session, {
                before: (p) => p.setViewport({ width, height, deviceScaleFactor: scale }),
            });
            assert.deepEqual(await page.$eval('#PictureBox1', (c) => [c.width, c.style.width, c.style.height]),
                [area * scale, `${area}px`, `${area}px`]);
            await choose(page, 'mnuActions', 'mnuStop');
            assert.equal(await edgePixels(page), 0, 'the first frame');
            await choose(page, 'mnuRendering', 'mnuProjection');  // nearer corners drawn larger
            await choose(page, 'mnuOptions', 'mnuAngle');
            await page.$eval('#inputBoxAnswer', (a) => { a.value = '0.37'; });
            await page.click('#inputBoxOk');
            for (let frame = 1; frame <= 12; ++frame) {
                await choose(page, 'mnuActions', 'mnuStep');
                assert.equal(await edgePixels(page), 0, `frame ${frame}`);
            }
            await page.close();
        });
    }
});

describe('the device pixel ratio', () => {
    // The browser tells a change of the ratio to the media queries on it. An
    // emulated ratio, as here, changes the ratio but tells no query, so the
    // test tells the page's queries what the browser would: those that no
    // longer match have changed.
    function watchQueries(page) {
        return page.evaluateOnNewDocument(() => {
            const real = window.matchMedia.bind(window);
            window.zentrelQueries = [];
            window.matchMedia = (query) => {
                const list = real(query);
                window.zentrelQueries.push(list);
                return list;
            };
        });
    }
    const tellChanges = (page) =>
        page.evaluate(() => {
            for (const list of window.zentrelQueries.filter((l) => !l.matches && !l.told)) {
                list.told = true;
                list.dispatchEvent(new MediaQueryListEvent('change', { media: list.media, matches: false }));
            }
        });

    test('every later change of the ratio alone is followed', async () => {
        const page = await freshPageOf(session, { before: watchQueries });
        // 400 x 600 CSS pixels: a drawing area of 378 x 530.
        await page.setViewport({ width: 400, height: 600, deviceScaleFactor: 1 });
        await page.waitForFunction(() => document.getElementById('PictureBox1').width === 378);
        const picture = () => page.$eval('#PictureBox1', (c) => [c.width, c.height, c.style.width]);
        for (const [scale, expected] of [[1, [378, 530]], [2, [756, 1060]], [3, [1134, 1590]], [1.5, [567, 795]], [1, [378, 530]]]) {
            await page.setViewport({ width: 400, height: 600, deviceScaleFactor: scale });
            await tellChanges(page);
            assert.deepEqual(await picture(), [...expected, '378px'], `ratio ${scale}`);
        }
        await page.close();
    });
});
