// The guide page's figures, in headless chromium against the build's page
// (build-web/page, or the folder given):
//   node bench/web/guide_figures.mjs [FOLDER]
// - load: from the start of the navigation to the first paint after the first
//   live figure is drawn, median of several loads from the local server;
// - transfer: what the page loads as it opens, each file gzipped, and what
//   reading it to the end adds (the diagrams, drawn as they come near);
// - all figures: from the start of the navigation until every live figure has
//   been drawn, scrolled through one after another.
// Run by hand, never by CTest: these are figures, not tests.
import zlib from 'node:zlib';

import { launch } from '../../tests/web/browser.mjs';

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

async function open(session, files) {
    const page = await session.browser.newPage();
    if (files) {
        page.on('response', async (response) => {
            const body = await response.buffer().catch(() => null);
            if (body) {
                files.set(new URL(response.url()).pathname, zlib.gzipSync(body, { level: 9 }).length);
            }
        });
    }
    await page.goto(`${session.address}guide.html`);
    await page.waitForSelector('html[data-ready="true"]');
    return page;
}

async function loadFigure(session) {
    const times = [];
    for (let i = 0; i < 11; ++i) {
        const page = await open(session);
        times.push(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())))));
        await page.close();
    }
    return median(times.slice(1));  // the first load fills the browser's caches
}

function total(files) {
    return [...files.values()].reduce((sum, bytes) => sum + bytes, 0);
}

async function transferAndAll(session) {
    const files = new Map();
    const page = await open(session, files);
    await new Promise((resolve) => setTimeout(resolve, 200));
    const first = new Map(files);
    for (const element of await page.$$('.live')) {
        await element.evaluate((e) => e.scrollIntoView({ block: 'center' }));
        await page.waitForFunction((e) => e.dataset.frame !== undefined, {}, element);
    }
    await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    await new Promise((resolve) => setTimeout(resolve, 200));
    const allDrawn = await page.evaluate(() => performance.now());
    await page.close();
    return { first, files, allDrawn };
}

const session = await launch({ folder: process.argv[2], width: 1200, height: 900 });
try {
    console.log(`guide page load to first frame: median ${(await loadFigure(session)).toFixed(1)} ms of 10 loads`);
    const { first, files, allDrawn } = await transferAndAll(session);
    for (const [file, bytes] of first) {
        console.log(`  ${file}: ${bytes} bytes gzipped`);
    }
    console.log(`transfer as it opens, gzipped: ${total(first)} bytes (${(total(first) / 1024).toFixed(1)} KiB)`);
    console.log(`read to the end, gzipped: ${total(files)} bytes (${(total(files) / 1024).toFixed(1)} KiB)`);
    console.log(`every live figure drawn, scrolled through: ${allDrawn.toFixed(0)} ms after the navigation`);
} finally {
    await session.close();
}
