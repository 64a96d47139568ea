// The page's life in the browser: hidden and shown again, put away in the
// browser's history and brought back. Expected values are literals.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { freshPage as freshPageOf, launch, pictureNow } from './browser.mjs';

let session;
before(async () => {
    session = await launch();
});
after(async () => {
    await session?.close();
});

const freshPage = () => freshPageOf(session);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));


// Whether the picture moves on its own within a while. A hidden page's
// clock is slowed to about once a second by the browser, so it is watched
// for longer than that.
async function ticking(page, { within = 600 } = {}) {
    const first = await pictureNow(page);
    for (let waited = 0; waited < within; waited += 60) {
        await pause(60);
        if ((await pictureNow(page)) !== first) {
            return true;
        }
    }
    return false;
}

async function choose(page, title, item) {
    await page.click(`#${title}`);
    await page.click(`#${item}`);
}

describe('the ticks follow the page', () => {
    test('they stop while the page is hidden and start again when it shows', async () => {
        const page = await freshPage();
        assert.equal(await ticking(page), true);
        const other = await session.browser.newPage();
        await other.bringToFront();
        assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
        assert.equal(await ticking(page, { within: 2500 }), false);
        await page.bringToFront();
        assert.equal(await ticking(page), true);
        await other.close();
        await page.close();
    });

    test('a page brought back from the history goes on as it was left', async () => {
        for (const running of [true, false]) {
            const page = await freshPage();
            if (!running) {
                await choose(page, 'mnuActions', 'mnuStop');
            }
            await page.evaluate(() =>
                addEventListener('pageshow', (e) => sessionStorage.setItem('zentrel-test-restored', String(e.persisted))));
            await page.goto('about:blank');
            await page.goBack();
            assert.equal(await page.evaluate(() => sessionStorage.getItem('zentrel-test-restored')), 'true');
            assert.equal(await ticking(page), running, `running: ${running}`);
            // and it still starts and stops when asked
            await choose(page, 'mnuActions', running ? 'mnuStop' : 'mnuStart');
            assert.equal(await ticking(page), !running, `running: ${running}, then asked otherwise`);
            await page.close();
        }
    });
});

describe('File > Exit in a tab that stays', () => {
    test('the page says the run has ended, opens no menu, and a reload starts it again', async () => {
        // A tab with a page before it in its history: the browser refuses to close it.
        const page = await session.browser.newPage();
        await page.evaluateOnNewDocument(() => localStorage.clear());
        await page.goto(`${session.address}page.css`);
        await page.goto(session.address);
        await page.waitForSelector('html[data-ready="true"]');
        await choose(page, 'mnuFile', 'mnuExit');
        await page.waitForSelector('#ended:not([hidden])', { timeout: 3000 }).catch(() => {});
        const seen = await page.evaluate(() => ({
            title: document.title,
            notice: document.getElementById('ended').innerText.replace(/\s+/g, ' ').trim(),
            window: document.getElementById('window').checkVisibility(),
            focused: document.activeElement.id,
        }));
        assert.deepEqual(seen, {
            title: '3D Cube Rotation (ended)',
            notice: 'Zentrel has ended. Reload',
            window: false,
            focused: 'endedReload',
        });
        await page.keyboard.down('Alt');
        await page.keyboard.press('f');
        await page.keyboard.up('Alt');
        assert.equal(await page.$eval('#mnuFileMenu', (m) => m.hidden), true);
        await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
        await page.waitForSelector('html[data-ready="true"]');
        assert.equal(await page.$eval('#ended', (e) => e.hidden), true);
        assert.equal(await ticking(page), true);
        await page.close();
    });
});
