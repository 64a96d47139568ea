// The web edition's figures, in headless chromium against the build's page
// (build-web/page, or the folder given):
//   node bench/web/web_figures.mjs [FOLDER]
// - tick: the median time of one timer tick (the model's frame and the put of
//   the changed box on the canvas) at a 1920 x 1920 canvas (the page's area
//   is never wider than high; its cube is the one a 1920-wide area has, the
//   desktop's at 1920 x 1080), every stage on, flood fill, from the page's own
//   clock at 1 ms;
// - load: from the start of the navigation to the first frame on the canvas,
//   median of several loads from the local server;
// - transfer: what the page loads (HTML, JS, wasm, CSS), each file gzipped.
// Run by hand, never by CTest: these are figures, not tests.
import zlib from 'node:zlib';

import { launch } from '../../tests/web/browser.mjs';


const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

async function choose(page, title, item) {
    await page.click(`#${title}`);
    await page.click(`#${item}`);
}

// The page's clock, timed around each call it makes: what one tick costs.
function timeTheTicks() {
    const realSetInterval = window.setInterval;
    window.zentrelTicks = [];
    window.setInterval = (callback, ms, ...rest) =>
        realSetInterval(() => {
            const start = performance.now();
            callback();
            window.zentrelTicks.push(performance.now() - start);
        }, ms, ...rest);
}

async function tickFigure(session) {
    // A 1942 x 1990 page gives a drawing area of 1920 x 1920 CSS pixels.
    const page = await session.browser.newPage();
    await page.setViewport({ width: 1942, height: 1990, deviceScaleFactor: 1 });
    await page.evaluateOnNewDocument(() => localStorage.clear());
    await page.evaluateOnNewDocument(timeTheTicks);
    await page.goto(session.address);
    await page.waitForSelector('html[data-ready="true"]');
    const size = await page.$eval('#PictureBox1', (c) => `${c.width} x ${c.height}`);
    await choose(page, 'mnuRendering', 'mnuAll');
    for (let i = 0; i < 5; ++i) {
        await choose(page, 'mnuOptions', 'mnuFaster');  // 25 ms down to 1 ms
    }
    await page.evaluate(() => { window.zentrelTicks = []; });
    await page.waitForFunction(() => window.zentrelTicks.length >= 1000, { timeout: 120000 });
    const ticks = await page.evaluate(() => window.zentrelTicks.slice(100));
    await page.close();
    return { size, ticks: ticks.length, median: median(ticks) };
}

async function loadFigure(session) {
    const times = [];
    for (let i = 0; i < 11; ++i) {
        const page = await session.browser.newPage();
        await page.evaluateOnNewDocument(() => localStorage.clear());
        await page.goto(session.address);
        await page.waitForSelector('html[data-ready="true"]');
        // The first frame is drawn when the page is ready; it is on the screen at the next paint.
        times.push(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())))));
        await page.close();
    }
    return median(times.slice(1));  // the first load fills the browser's caches
}

async function transferFigure(session) {
    const page = await session.browser.newPage();
    const files = new Map();
    page.on('response', async (response) => {
        const body = await response.buffer().catch(() => null);
        if (body) {
            files.set(new URL(response.url()).pathname, zlib.gzipSync(body, { level: 9 }).length);
        }
    });
    await page.goto(session.address);
    await page.waitForSelector('html[data-ready="true"]');
    await new Promise((resolve) => setTimeout(resolve, 200));
    await page.close();
    return files;
}

const session = await launch({ folder: process.argv[2] });
try {
    const tick = await tickFigure(session);
    console.log(`tick at ${tick.size}, every stage, flood fill: median ${tick.median.toFixed(3)} ms of ${tick.ticks} ticks`);
    console.log(`page load to first frame: median ${(await loadFigure(session)).toFixed(1)} ms of 10 loads`);
    const files = await transferFigure(session);
    let total = 0;
    for (const [file, bytes] of files) {
        console.log(`  ${file}: ${bytes} bytes gzipped`);
        total += bytes;
    }
    console.log(`transfer, gzipped: ${total} bytes (${(total / 1024).toFixed(1)} KiB)`);
} finally {
    await session.close();
}
