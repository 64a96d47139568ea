// The recorded frame digests (tests/render/frame_pictures.txt) in the page:
// the picture cases of the default window's size, set up through the page's
// own menus and dialogs, stepped frame by frame, and the canvas as shown
// digested as the recording was. Only the changed boxes ever reach the
// canvas, so this also holds the page's puts to the whole picture.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from 'node:test';

import { launch, openPage } from './browser.mjs';

const recorded = new Map(
    fs.readFileSync(new URL('../render/frame_pictures.txt', import.meta.url), 'utf8')
        .split('\n')
        .filter((line) => line && !line.startsWith('#'))
        .map((line) => {
            const [name, frame] = line.split(' ');
            return [`${name} ${frame}`, line];
        }),
);

// A 355 x 470 page gives a drawing area of 333 x 400 CSS pixels, at 15 twips each.
const kPage = { width: 355, height: 470, deviceScaleFactor: 1 };
const kFrames = [1, 2, 9, 30];

let session;
before(async () => {
    session = await launch(kPage);
});
after(async () => {
    await session?.close();
});

async function choose(page, title, item) {
    await page.click(`#${title}`);
    await page.click(`#${item}`);
}

// The canvas as the recording digests a picture: FNV-1a over blue, green, red
// of each pixel, row by row, and the pixels of edge blue, fill red and background.
function canvasDigest(page) {
    return page.evaluate(() => {
        const c = document.getElementById('PictureBox1');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const mask = (1n << 64n) - 1n;
        let hash = 14695981039346656037n;
        let blue = 0;
        let red = 0;
        let background = 0;
        for (let i = 0; i < d.length; i += 4) {
            for (const byte of [d[i + 2], d[i + 1], d[i]]) {
                hash = ((hash ^ BigInt(byte)) * 1099511628211n) & mask;
            }
            const rgb = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
            blue += rgb === 0x0000ff;
            red += rgb === 0xff0000;
            background += rgb === 0xf0f0f0;
        }
        return `${hash.toString(16).padStart(16, '0')} ${blue} ${red} ${background}`;
    });
}

async function setMark(page, title, item, on) {
    const now = await page.$eval(`#${item}`, (e) => e.getAttribute('aria-checked') === 'true');
    if (now !== on) {
        await choose(page, title, item);
    }
}

async function useFan(page) {
    const box = await (await page.$('#PictureBox1')).boundingBox();
    await page.mouse.click(box.x + 5, box.y + 5, { button: 'right' });
    await page.click('#mnuAPI');
}

for (const fill of ['wire', 'flood', 'fan']) {
    test(`the ${fill} frames of the window's picture cases, on the canvas`, async () => {
        for (const projection of ['projected', 'flat']) {
            for (const culling of ['culled', 'all-faces']) {
                const name = `${fill}/333x400@15/${projection}/${culling}/window`;
                const page = await openPage(session, {
                    before: (p) => p.evaluateOnNewDocument(() => localStorage.clear()),
                });
                await choose(page, 'mnuActions', 'mnuStop');
                await setMark(page, 'mnuRendering', 'mnuPainter', true);
                await setMark(page, 'mnuRendering', 'mnuProjection', projection === 'projected');
                await setMark(page, 'mnuRendering', 'mnuBackFace', culling === 'culled');
                await setMark(page, 'mnuRendering', 'mnuShade', fill !== 'wire');
                if (fill === 'fan') {
                    await useFan(page);
                }
                // A resize rebuilds the cube unrotated for the area, as the cases place it.
                const areaWidth = (w) => page.waitForFunction((px) => document.getElementById('PictureBox1').width === px, {}, w);
                await page.setViewport({ ...kPage, width: kPage.width + 40 });
                await areaWidth(373);
                await page.setViewport(kPage);
                await areaWidth(333);
                await choose(page, 'mnuOptions', 'mnuAngle');
                await page.$eval('#inputBoxAnswer', (a) => { a.value = '0.0731'; });
                await page.click('#inputBoxOk');
                let drawn = 0;
                for (const frame of kFrames) {
                    while (drawn < frame) {
                        await choose(page, 'mnuActions', 'mnuStep');
                        ++drawn;
                    }
                    const key = `${name} ${frame}`;
                    assert.equal(`${key} ${await canvasDigest(page)}`, recorded.get(key));
                }
                assert.deepEqual(page.problems, []);
                await page.close();
            }
        }
    });
}

// Every put's source is the model's own picture (an ImageData over its
// pixels): kept here, so that the canvas can be held to it.
function keepThePicture() {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
        window.zentrelPicture = image;
        return put.call(this, image, ...rest);
    };
}

// How many of the canvas's pixels differ from the model's picture.
function pixelsOffThePicture(page) {
    return page.evaluate(() => {
        const c = document.getElementById('PictureBox1');
        const image = window.zentrelPicture;
        if (image.width !== c.width || image.height !== c.height) {
            return `a ${image.width} x ${image.height} picture on a ${c.width} x ${c.height} canvas`;
        }
        const shown = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let wrong = 0;
        for (let i = 0; i < shown.length; i += 4) {
            wrong += shown[i] !== image.data[i] || shown[i + 1] !== image.data[i + 1]
                || shown[i + 2] !== image.data[i + 2] || shown[i + 3] !== image.data[i + 3];
        }
        return wrong;
    });
}

// Only the changed boxes reach the canvas, tick after tick: after frames of
// every kind, a larger and a smaller page and a change of stages, the canvas
// still shows exactly the model's picture, at whole and fractional ratios.
for (const deviceScaleFactor of [1, 1.5]) {
    test(`the canvas is the model's picture after ticks and resizes at ratio ${deviceScaleFactor}`, async () => {
        const page = await openPage(session, {
            before: async (p) => {
                await p.evaluateOnNewDocument(() => localStorage.clear());
                await p.evaluateOnNewDocument(keepThePicture);
            },
        });
        const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
        const check = async (what) => {
            await choose(page, 'mnuActions', 'mnuStop');
            assert.equal(await pixelsOffThePicture(page), 0, what);
            await choose(page, 'mnuActions', 'mnuStart');
        };
        await page.setViewport({ width: 600, height: 500, deviceScaleFactor });
        await choose(page, 'mnuRendering', 'mnuAll');
        for (let i = 0; i < 5; ++i) {
            await choose(page, 'mnuOptions', 'mnuFaster');  // 25 ms down to 1 ms
        }
        await pause(300);
        await check('every stage, flood fill');
        await page.setViewport({ width: 760, height: 640, deviceScaleFactor });
        await pause(300);
        await check('a larger page');
        await page.setViewport({ width: 430, height: 470, deviceScaleFactor });
        await pause(300);
        await check('a smaller page');
        await useFan(page);
        await pause(300);
        await check('the fan');
        await choose(page, 'mnuRendering', 'mnuShade');
        await pause(300);
        await check('wire frames');
        assert.deepEqual(page.problems, []);
        await page.close();
    });
}
