// The page where it cannot start, served as careless or careful servers
// serve it, opened as a file, in a sandboxed frame, without JavaScript: each
// time the page says why, in words on the page. Expected texts are literals.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { serveFolder, strictHeaders } from '../../tools/web/serve.mjs';
import { launch } from './browser.mjs';

const folder = process.env.ZENTREL_WEB_DIR ?? fileURLToPath(new URL('../../build-web/page', import.meta.url));

let session;
before(async () => {
    session = await launch();
});
after(async () => {
    await session?.close();
});

// The page's words on start-up, as shown: the visible ones only.
const shownWords = (frame) =>
    frame.evaluate(() =>
        [...document.querySelectorAll('.startup')].filter((e) => e.checkVisibility()).map((e) => e.innerText.trim()));

// The page from a server of its own, made worse as the case says.
async function served(answers, open) {
    const { server, address } = await serveFolder(folder, 0, answers);
    try {
        const page = await session.browser.newPage();
        page.problems = [];
        page.on('pageerror', (e) => page.problems.push(String(e)));
        page.on('console', (m) => m.type() === 'error' && page.problems.push(m.text()));
        await open(page, address);
        await page.waitForFunction(
            () => document.documentElement.dataset.ready === 'true' ||
                [...document.querySelectorAll('.startup')].some((e) => e.checkVisibility() && e.innerText.trim() !== ''),
            { timeout: 5000 },
        ).catch(() => {});
        return page;
    } finally {
        server.close();
    }
}
const goTo = (page, address) => page.goto(address, { waitUntil: 'load' });

const kServe =
    'Zentrel could not start: the page\'s scripts did not run. Serve this folder with a web server that gives .js files the type text/javascript (./dev web does) and open its address.';

for (const [name, answers, words] of [
    ['a missing WebAssembly file', { refused: { 'zentrel_core.wasm': 404 } },
        'Zentrel could not start: zentrel_core.wasm could not be loaded (the server answered 404).'],
    ['a refused WebAssembly file', { refused: { 'zentrel_core.wasm': 403 } },
        'Zentrel could not start: zentrel_core.wasm could not be loaded (the server answered 403).'],
    ['a missing loader', { refused: { 'zentrel_core.js': 404 } },
        'Zentrel could not start: zentrel_core.js could not be loaded (the server answered 404).'],
    ['a refused page script', { refused: { 'page.js': 403 } },
        'Zentrel could not start: page.js could not be loaded (the server answered 403).'],
    ['scripts served as text/plain', { headers: {}, typeFor: { '.js': 'text/plain' } },
        'Zentrel could not start: zentrel_core.js is served as text/plain, not as JavaScript: the server must give .js files the type text/javascript.'],
    ['scripts served as text/plain, and taken as typed', { typeFor: { '.js': 'text/plain' } }, kServe],
    ['a policy without WebAssembly', { headers: { 'Content-Security-Policy': "script-src 'self'" } },
        "Zentrel could not start: the server's content security policy refuses what the program needs (script-src); it needs script-src 'self' 'wasm-unsafe-eval'."],
]) {
    test(`${name} is told on the page`, async () => {
        const page = await served(answers, goTo);
        assert.deepEqual(await shownWords(page), [words]);
        await page.close();
    });
}

test('under a strict policy, with every file typed as it is, the page starts and says nothing', async () => {
    const page = await served({ headers: strictHeaders }, goTo);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), 'true');
    assert.deepEqual(await shownWords(page), []);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('opened as a file, the page says how to serve it', async () => {
    const page = await session.browser.newPage();
    await page.goto(`file://${path.resolve(folder)}/index.html`, { waitUntil: 'load' });
    await page.waitForSelector('#startupFailure:not([hidden])', { timeout: 5000 }).catch(() => {});
    assert.deepEqual(await shownWords(page), [
        'Zentrel could not start: a page opened as a file may not load its program. Serve this folder with a web server and open its address: ./dev web serves it on http://127.0.0.1:8080/, and any web server will do.',
    ]);
    await page.close();
});

test('in a sandboxed frame the page says to open it in a tab; a frame without scripts says they are needed', async () => {
    const page = await session.browser.newPage();
    for (const [sandbox, words] of [
        ['allow-scripts', 'Zentrel could not start: the page is in a frame that keeps it from its own files (a sandboxed frame). Open it in a tab of its own.'],
        ['', 'Zentrel runs in the browser as a program: it needs JavaScript, which is off for this page.'],
    ]) {
        await page.setContent(`<iframe sandbox="${sandbox}" src="${session.address}" width="600" height="400"></iframe>`,
            { waitUntil: 'load' });
        const frame = page.frames().find((f) => f !== page.mainFrame());
        await frame.waitForFunction(
            () => [...document.querySelectorAll('.startup')].some((e) => e.checkVisibility() && e.innerText.trim() !== ''),
            { timeout: 5000 },
        ).catch(() => {});
        assert.deepEqual(await shownWords(frame), [words], `sandbox="${sandbox}"`);
    }
    await page.close();
});

test('with JavaScript off the page says it needs it', async () => {
    const page = await session.browser.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(session.address, { waitUntil: 'load' });
    assert.deepEqual(await shownWords(page), ['Zentrel runs in the browser as a program: it needs JavaScript, which is off for this page.']);
    await page.close();
});
