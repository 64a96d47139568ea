// The guide's page (guide.html, made from docs/guide.md): every picture of the
// guide's list is a canvas drawn by the WebAssembly build of the picture
// maker's code, and at rest each shows the committed PNG pixel for pixel; its
// Step, Back and switches draw what the committed pictures of the same frame
// with those options show.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from 'node:test';

import { launch } from './browser.mjs';

const picturesDir = new URL('../../docs/guide/', import.meta.url);
const listed = fs.readFileSync(new URL('pictures.txt', picturesDir), 'utf8')
    .split('\n')
    .filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => line.split(/\s+/)[0]);
const pngData = (name) => `data:image/png;base64,${fs.readFileSync(new URL(name, picturesDir)).toString('base64')}`;

let session;
let page;
const requests = [];
const problems = [];
before(async () => {
    session = await launch({ width: 1200, height: 900 });
    page = await session.browser.newPage();
    page.on('request', (r) => requests.push(r.url()));
    page.on('pageerror', (e) => problems.push(String(e)));
    page.on('console', (m) => m.type() === 'error' && problems.push(m.text()));
    await page.goto(`${session.address}guide.html`, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 });
});
after(async () => {
    await session?.close();
});

const figure = (name) => `.live[data-picture="${name}"]`;

// Scrolls the figure into view and waits until it has drawn its picture.
async function shown(name) {
    await page.$eval(figure(name), (e) => e.scrollIntoView({ block: 'center' }));
    await page.waitForSelector(`${figure(name)}[data-frame]`, { timeout: 60000 });
}

// How the figure's canvas differs from a committed PNG: the sizes, the
// number of pixels that differ and the first of them.
function compare(name, png) {
    return page.evaluate(async (selector, src) => {
        const canvas = document.querySelector(`${selector} canvas`);
        const image = new Image();
        image.src = src;
        await image.decode();
        const scratch = document.createElement('canvas');
        scratch.width = image.width;
        scratch.height = image.height;
        const context = scratch.getContext('2d');
        context.drawImage(image, 0, 0);
        const sizes = `${canvas.width}x${canvas.height} against ${image.width}x${image.height}`;
        if (canvas.width !== image.width || canvas.height !== image.height) {
            return { sizes, differing: -1 };
        }
        const a = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const b = context.getImageData(0, 0, image.width, image.height).data;
        let differing = 0;
        let first = null;
        for (let i = 0; i < a.length; i += 4) {
            if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2] || a[i + 3] !== b[i + 3]) {
                first ??= [(i / 4) % canvas.width, Math.floor(i / 4 / canvas.width)];
                ++differing;
            }
        }
        return { sizes, differing, first };
    }, figure(name), pngData(png));
}

async function assertShows(name, png) {
    const result = await compare(name, png);
    assert.equal(result.differing, 0, `${name} should show ${png}: ${JSON.stringify(result)}`);
}

test('every picture of the list is a live figure, and at rest shows its committed PNG pixel for pixel', async () => {
    const live = await page.$$eval('.live', (list) => list.map((e) => e.dataset.picture));
    assert.deepEqual([...new Set(live)].sort(), [...listed].sort());
    for (const name of new Set(live)) {
        await shown(name);
        assert.equal(await page.$eval(figure(name), (e) => e.dataset.atRest), 'true', name);
        await assertShows(name, name);
    }
    assert.deepEqual(problems, []);
});

test('the page loads only its own files, and no picture of the list as an image', async () => {
    // The test's own committed pictures come in as data: addresses.
    const loaded = requests.filter((url) => !url.startsWith('data:'));
    assert.deepEqual(loaded.filter((url) => !url.startsWith(session.address)), []);
    assert.deepEqual(loaded.filter((url) => url.endsWith('.png')), []);
    // The diagrams stay images.
    const images = await page.$$eval('main img', (list) => list.map((e) => e.getAttribute('src')).sort());
    assert.deepEqual(images, ['guide/culling-geometry.svg', 'guide/perspective.svg']);
});

// Two committed pictures that differ only in what a control changes: the
// figure, what is done to it, and the picture it then shows.
const kControls = [
    // Frame 5 and frame 40 of every stage: Step runs the frames between.
    { picture: 'flood-escape.png', steps: 35, shows: 'flood.png' },
    // The section's stage switched off.
    { picture: 'turns-perspective.png', check: 'Projection', shows: 'turns-flat.png' },
    { picture: 'culling.png', check: 'Backface Culling', shows: 'turns-perspective.png' },
    { picture: 'sort-on.png', check: "Painter's Algorithm", shows: 'sort-off.png' },
    // The correct stages switched on, and off.
    { picture: 'culling-fault.png', check: 'Correct stages', shows: 'culling-fault-correct.png' },
    { picture: 'eye-near-wire.png', check: 'Correct stages', shows: 'eye-near-wire-correct.png' },
    { picture: 'eye-inside-wire.png', check: 'Correct stages', shows: 'eye-inside-wire-correct.png' },
    { picture: 'flood-escape.png', check: 'Correct stages', shows: 'flood-escape-correct.png' },
    { picture: 'fan-square-corner-correct.png', check: 'Correct stages', shows: 'fan-square-corner.png' },
    { picture: 'sort-depth-buffer.png', check: 'Correct stages, depth buffer', shows: 'sort-on.png' },
];

async function clickControl(name, label) {
    const controls = await page.$$(`${figure(name)} .controls button, ${figure(name)} .controls label`);
    for (const control of controls) {
        if ((await control.evaluate((e) => e.textContent.trim())) === label) {
            await control.click();
            return;
        }
    }
    assert.fail(`${name} has no control "${label}"`);
}

test('Step, the stage switch and the correct stages draw what the committed pictures show, and Back returns', async () => {
    for (const { picture, steps = 0, check, shows } of kControls) {
        await shown(picture);
        for (let i = 0; i < steps; ++i) {
            await clickControl(picture, 'Step');
        }
        if (check) {
            await clickControl(picture, check);
        }
        await assertShows(picture, shows);
        await clickControl(picture, 'Back');
        assert.equal(await page.$eval(figure(picture), (e) => e.dataset.atRest), 'true', picture);
        await assertShows(picture, picture);
    }
});

test('Play steps on until stopped', async () => {
    const name = 'turns-flat.png';
    await shown(name);
    await clickControl(name, 'Play');
    await page.waitForFunction((s) => Number(document.querySelector(s).dataset.frame) >= 43, {}, figure(name));
    await clickControl(name, 'Stop');
    const stopped = await page.$eval(figure(name), (e) => e.dataset.frame);
    const later = await page.evaluate(
        (s) => new Promise((resolve) => setTimeout(() => resolve(document.querySelector(s).dataset.frame), 100)),
        figure(name),
    );
    assert.equal(later, stopped);
    assert.equal(await page.$eval(figure(name), (e) => e.dataset.atRest), 'false');
});
