// What the page's tests and figures share: Debian's chromium, headless, with a
// fresh profile of its own, driven by the pinned puppeteer-core, and the build's
// web folder served on 127.0.0.1.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { serveFolder } from '../../tools/web/serve.mjs';

export const chromium = process.env.ZENTREL_CHROMIUM ?? '/usr/bin/chromium';

// The page as built: the folder given, ZENTREL_WEB_DIR (set by CTest), or build-web/page.
const webFolder = (folder) =>
    folder ?? process.env.ZENTREL_WEB_DIR ?? fileURLToPath(new URL('../../build-web/page', import.meta.url));

// The option catalogue and the menus as the build writes them (tools/catalogue):
// where ZENTREL_CATALOGUE says (set by CTest), or in build-web.
export const catalogue = JSON.parse(fs.readFileSync(
    process.env.ZENTREL_CATALOGUE ??
        fileURLToPath(new URL('../../build-web/tools/catalogue/catalogue.json', import.meta.url)),
    'utf8'));

export async function launch({ width = 800, height = 600, scale = 1, folder } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zentrel-chromium-'));
    const args = [
        '--headless',
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        `--user-data-dir=${profile}`,
        `--window-size=${width},${height}`,
        // No name is looked up: the web page command's new tab must not reach
        // out; the page itself is served from an address.
        '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    ];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');  // chromium's sandbox refuses to run as root
    }
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args,
        defaultViewport: { width, height, deviceScaleFactor: scale },
        userDataDir: profile,
    });
    const { server, address } = await serveFolder(webFolder(folder), 0);
    return {
        browser,
        address,
        async close() {
            await browser.close();
            server.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// Opens the page and waits until its first frame is up.
export async function openPage(session, { before } = {}) {
    const page = await session.browser.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(String(e)));
    page.on('console', (m) => m.type() === 'error' && problems.push(m.text()));
    const requests = [];
    page.on('request', (r) => requests.push(r.url()));
    page.requests = requests;
    if (before) {
        await before(page);
    }
    await page.goto(session.address, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 });
    page.problems = problems;
    return page;
}

// The page as a first run meets it: nothing in its local storage.
export function freshPage(session, { before } = {}) {
    return openPage(session, {
        before: async (p) => {
            await p.evaluateOnNewDocument(() => localStorage.clear());
            await before?.(p);
        },
    });
}

// A digest of the canvas as shown, with its size.
export function pictureNow(page) {
    return page.evaluate(() => {
        const c = document.getElementById('PictureBox1');
        const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let h = 2166136261;
        for (let i = 0; i < data.length; ++i) {
            h = Math.imul(h ^ data[i], 16777619);
        }
        return `${c.width}x${c.height}:${(h >>> 0).toString(16)}`;
    });
}
