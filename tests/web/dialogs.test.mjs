// The three dialogs of the page answered with the window's table of answers
// (tests/support/dialog_answers.txt, which the window model's dialog tests
// read too): what the person sees after each, in the caption, in the next
// proposal and in the message box.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from 'node:test';

import { launch, openPage } from './browser.mjs';

// The table as dialog_answers.txt writes it.
const unescaped = (field) =>
    field.replace(/\\(u[0-9A-Fa-f]{4}|.)/g, (_, e) =>
        e[0] === 'u' ? String.fromCharCode(parseInt(e.slice(1), 16)) : ({ t: '\t', n: '\n', r: '\r' })[e] ?? e);

function outcomeOf(field) {
    if (field === 'ignored') {
        return {};
    }
    if (field.startsWith('refused ')) {
        return { refused: unescaped(field.slice(8)) };
    }
    const [, , shown] = field.split(' ');
    return { taken: true, shown };
}

const answers = fs.readFileSync(new URL('../support/dialog_answers.txt', import.meta.url), 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => {
        const [typed, times, angle, point, interval] = line.split('\t');
        return {
            typed: unescaped(typed),
            repeat: Number(times),
            angle: outcomeOf(angle),
            point: outcomeOf(point),
            interval: outcomeOf(interval),
        };
    });

const dialogs = [
    { key: 'angle', item: 'mnuAngle', prefix: 'Angle of rotation (' },
    { key: 'point', item: 'mnuPoint', prefix: 'Point of View (' },
    { key: 'interval', item: 'mnuSpeed', prefix: 'Rotation Interval (' },
];

let session;
let page;
before(async () => {
    session = await launch();
    page = await openPage(session, { before: (p) => p.evaluateOnNewDocument(() => localStorage.clear()) });
    await page.click('#mnuActions');
    await page.click('#mnuStop');
});
after(async () => {
    await session?.close();
});

async function ask(item) {
    await page.click('#mnuOptions');
    await page.click(`#${item}`);
    await page.waitForSelector('#inputBox[open]');
    return page.$eval('#inputBoxAnswer', (a) => a.value);
}

// Pastes the whole answer into the field, as a person's paste puts it there, and presses OK.
async function answer(typed) {
    await page.$eval('#inputBoxAnswer', (a, text) => { a.value = text; }, typed);
    await page.click('#inputBoxOk');
    await page.waitForSelector('#inputBox:not([open])');
}

async function cancel() {
    await page.click('#inputBoxCancel');
    await page.waitForSelector('#inputBox:not([open])');
}

// The message box's title and text, closed with OK; null when none shows.
async function messageShown() {
    const shown = await page.waitForSelector('#msgBox[open]', { timeout: 300 }).catch(() => null);
    if (!shown) {
        return null;
    }
    const seen = await page.evaluate(() => [
        document.getElementById('msgBoxTitle').textContent,
        document.getElementById('msgBoxText').textContent,
    ]);
    await page.click('#msgBoxOk');
    await page.waitForSelector('#msgBox:not([open])');
    return seen;
}

const described = (typed, repeat) => `${JSON.stringify(typed.slice(0, 12))}${repeat > 1 ? ` x ${repeat}` : ''}`;

for (const { key, item, prefix } of dialogs) {
    test(`the ${key} dialog, answered with every row of the table`, async () => {
        assert.equal(answers.length, 23);
        for (const row of answers) {
            const typed = row.typed.repeat(row.repeat);
            const expected = row[key];
            const what = `${item} answered ${described(row.typed, row.repeat)}`;
            const captionBefore = await page.$eval(`#${item}`, (e) => e.textContent);
            const proposedBefore = await ask(item);
            await answer(typed);
            const message = await messageShown();
            const captionAfter = await page.$eval(`#${item}`, (e) => e.textContent);
            const proposedAfter = await ask(item);
            await cancel();
            if (expected.refused !== undefined) {
                assert.deepEqual(message, ['Zentrel', expected.refused], what);
            } else {
                assert.equal(message, null, what);
            }
            if (expected.taken !== undefined) {
                assert.equal(captionAfter, `${prefix}${expected.shown})`, what);
                assert.equal(proposedAfter, expected.shown, what);
            } else {
                assert.equal(captionAfter, captionBefore, what);
                assert.equal(proposedAfter, proposedBefore, what);
            }
        }
        assert.deepEqual(page.problems, []);
    });
}
