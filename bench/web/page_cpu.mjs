// The page against a plain Canvas 2D page of the same cube (bench/web/plain),
// in the same headless chromium (--disable-gpu), taking turns:
//   node bench/web/page_cpu.mjs [FOLDER] [SECONDS, default 10] [ROUNDS, default 3]
// For each window size (1942 x 1150 and 3862 x 2230 CSS pixels at ratio 1,
// in which the page's drawing area is as large as it chooses; the plain
// page's canvas is given the same size) and each drawing (wire: the page's first state and one stroked
// path of every triangle's edges; filled: every stage on, and the faces that
// face the eye filled far to near), both pages tick every 25 ms while the
// processor time of all of chromium's processes is read from /proc, over
// SECONDS; the main thread's time per tick is the browser's own count of its
// tasks' time over the ticks in that time. FOLDER is the page as built
// (default build-web/page). Run by hand, never by CTest.
import fs from 'node:fs';
import { fileURLToPath } from 'node:url';

import { launch } from '../../tests/web/browser.mjs';
import { serveFolder } from '../../tools/web/serve.mjs';

const [folder, secondsArg = '10', roundsArg = '3'] = process.argv.slice(2);
const seconds = Number(secondsArg);
const rounds = Number(roundsArg);
const kTicksPerSecond = 100;  // /proc's clock ticks (USER_HZ)

// User and system time of a process and each of its descendants, in seconds,
// by process.
function treeSeconds(root) {
    const parent = new Map();
    const used = new Map();
    for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            parent.set(Number(pid), Number(fields[1]));
            used.set(Number(pid), (Number(fields[11]) + Number(fields[12])) / kTicksPerSecond);
        } catch {
            // ended meanwhile
        }
    }
    const tree = new Map();
    for (const [pid, time] of used) {
        for (let p = pid; p > 1; p = parent.get(p) ?? 0) {
            if (p === root) {
                tree.set(pid, time);
                break;
            }
        }
    }
    return tree;
}

// The time the processes used between two readings: a process that ended in
// between (the last page's) counts for nothing, one that started for all.
function secondsBetween(before, after) {
    let total = 0;
    for (const [pid, time] of after) {
        total += time - (before.get(pid) ?? 0);
    }
    return total;
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Counts the calls of every interval's callback: the pages' ticks.
function countTheTicks() {
    const realSetInterval = window.setInterval;
    window.benchTicks = 0;
    window.setInterval = (callback, ms, ...rest) => realSetInterval(() => {
        ++window.benchTicks;
        callback();
    }, ms, ...rest);
}

async function choose(page, title, item) {
    await page.click(`#${title}`);
    await page.click(`#${item}`);
}

async function openZentrel(page, address, filled) {
    await page.evaluateOnNewDocument(() => localStorage.clear());
    await page.goto(address);
    await page.waitForSelector('html[data-ready="true"]');
    if (filled) {
        await choose(page, 'mnuRendering', 'mnuAll');
    }
    return page.$eval('#PictureBox1', (c) => `${c.width} x ${c.height}`);
}

async function openPlain(page, address, canvas, filled) {
    const [w, h] = canvas.split(' x ');
    await page.goto(`${address}index.html?width=${w}&height=${h}${filled ? '&fill' : ''}`);
    return page.$eval('#cube', (c) => `${c.width} x ${c.height}`);
}

// `size` is the window's; the plain page's canvas is given the size the
// page's drawing area had in it.
async function measure(session, kind, size, filled, canvasSize) {
    const page = await session.browser.newPage();
    await page.setViewport({ width: size.w, height: size.h, deviceScaleFactor: 1 });
    await page.evaluateOnNewDocument(countTheTicks);
    const canvas = kind === 'zentrel'
        ? await openZentrel(page, session.address, filled)
        : await openPlain(page, session.plainAddress, canvasSize, filled);
    await pause(1500);
    const ticks = () => page.evaluate(() => window.benchTicks);
    const mainThread = async () => (await page.metrics()).TaskDuration;
    const [t0, m0, c0, w0] = [await ticks(), await mainThread(), treeSeconds(session.pid), Date.now()];
    await pause(seconds * 1000);
    const [t1, m1, c1, w1] = [await ticks(), await mainThread(), treeSeconds(session.pid), Date.now()];
    await page.close();
    return {
        canvas,
        cpu: (1000 * secondsBetween(c0, c1)) / ((w1 - w0) / 1000),
        perTick: (1000 * (m1 - m0)) / (t1 - t0),
        ticks: t1 - t0,
    };
}

const session = await launch({ folder });
const plain = await serveFolder(fileURLToPath(new URL('./plain', import.meta.url)), 0);
session.plainAddress = plain.address;
session.pid = session.browser.process().pid;
try {
    // Windows in which the page's drawing area was 1920 x 1080 and 3840 x 2160
    // CSS pixels when it was always the window less its margins.
    const sizes = [{ w: 1942, h: 1150 }, { w: 3862, h: 2230 }];
    for (let round = 1; round <= rounds; ++round) {
        for (const size of sizes) {
            for (const filled of [false, true]) {
                const mine = await measure(session, 'zentrel', size, filled);
                const theirs = await measure(session, 'plain', size, filled, mine.canvas);
                const what = `${size.w}x${size.h} ${filled ? 'filled' : 'wire'}`;
                console.log(`round ${round} ${what}: page ${mine.cpu.toFixed(0)} ms/s (${mine.perTick.toFixed(2)} ms main thread a tick, canvas ${mine.canvas}), `
                    + `plain ${theirs.cpu.toFixed(0)} ms/s (${theirs.perTick.toFixed(2)} ms, canvas ${theirs.canvas}), ratio ${(mine.cpu / theirs.cpu).toFixed(2)}`);
            }
        }
    }
} finally {
    plain.server.close();
    await session.close();
}
