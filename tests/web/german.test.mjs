// The page with German asked first by the browser, as a German reader opens
// it: everything in German from the same catalogue as the desktop's (the
// menus with their access keys, the title, the accessible names, the dialogs
// and their buttons, the messages), and numbers read as German writes them.
// With English asked first, the page stays English. Expected values are
// literals.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openPage } from './browser.mjs';

let session;
before(async () => {
    session = await launch();
});
after(async () => {
    await session?.close();
});

// The browser's languages, in the person's order, and local storage as given.
const asking = (languages, storage = 'empty') => (page) =>
    page.evaluateOnNewDocument((asked, how) => {
        Object.defineProperty(navigator, 'languages', { get: () => asked });
        Object.defineProperty(navigator, 'language', { get: () => asked[0] });
        if (how === 'blocked') {
            Object.defineProperty(window, 'localStorage', {
                get() {
                    throw new DOMException('The storage is blocked.', 'SecurityError');
                },
            });
        } else {
            localStorage.clear();
        }
    }, languages, storage);

// Each menu's title and items as shown, the access key marked with '&'.
const shownMenus = (page) =>
    page.evaluate(() => {
        const caption = (e) =>
            [...e.childNodes].map((n) => (n.nodeName === 'U' ? `&${n.textContent}` : n.textContent)).join('');
        const itemsOf = (menu) =>
            [...menu.children].map((e) => (e.getAttribute('role') === 'separator' ? '-' : caption(e)));
        return {
            bar: [...document.querySelector('[role=menubar]').children].map((t) => [
                caption(t),
                itemsOf(document.getElementById(t.getAttribute('aria-controls'))),
            ]),
            popup: itemsOf(document.getElementById('mnuPopUp')),
        };
    });

async function ask(page, title, item) {
    await page.click(`#${title}`);
    await page.click(`#${item}`);
    await page.waitForSelector('#inputBox[open]');
    return page.evaluate(() => ({
        title: document.getElementById('inputBoxTitle').textContent,
        prompt: document.getElementById('inputBoxPrompt').textContent,
        proposed: document.getElementById('inputBoxAnswer').value,
        buttons: [...document.querySelectorAll('#inputBox button')].map((b) => b.textContent),
    }));
}

async function answer(page, typed) {
    await page.$eval('#inputBoxAnswer', (a, text) => { a.value = text; }, typed);
    await page.click('#inputBoxOk');
    await page.waitForSelector('#inputBox:not([open])');
}

// The message box's text and button, closed with it; null when none shows.
async function messageShown(page) {
    const shown = await page.waitForSelector('#msgBox[open]', { timeout: 1000 }).catch(() => null);
    if (!shown) {
        return null;
    }
    const seen = await page.evaluate(() => [
        document.getElementById('msgBoxText').textContent,
        document.getElementById('msgBoxOk').textContent,
    ]);
    await page.click('#msgBoxOk');
    await page.waitForSelector('#msgBox:not([open])');
    return seen;
}

const caption = (page, item) => page.$eval(`#${item}`, (e) => e.textContent);

test('German asked: the menus, the title and the accessible names are German', async () => {
    const page = await openPage(session, { before: asking(['de-DE', 'de', 'en-US']) });
    assert.deepEqual(await shownMenus(page), {
        bar: [
            ['&Datei', ['&Beenden']],
            ['&Aktionen', ['&Starten', 'An&halten', '&Einzelschritt', 'Richtung &umkehren', '&Zurücksetzen']],
            ['&Optionen', [
                'Drehen mit der &Maus erlauben', 'Um die &X-Achse drehen', 'Um die &Y-Achse drehen',
                'Um die &Z-Achse drehen', '&Sichtbare Flächen auflisten', '&Drehwinkel (0,05)',
                '&Augpunkt (5000)', 'Zeit&intervall (50)', '-', '&Langsamer', 'Schn&eller',
            ]],
            ['&Zeichnen', [
                '&Füllen', '&Maleralgorithmus', '&Rückseitenentfernung', '&Perspektivische Projektion', '-',
                '&Alle Stufen', '&Keine Stufe',
            ]],
            ['&Hilfe', ['&Webseite']],
        ],
        popup: ['&Starten', 'An&halten', '&Alle Stufen', '&Keine Stufe', 'Schn&eller', '&Langsamer', '&Fächer statt Flutfüllung'],
    });
    assert.deepEqual(
        await page.evaluate(() => [
            document.documentElement.lang,
            document.title,
            document.getElementById('menubar').getAttribute('aria-label'),
            document.getElementById('PictureBox1').getAttribute('aria-label'),
            document.getElementById('txtFaces').getAttribute('aria-label'),
            document.getElementById('mnuPopUp').getAttribute('aria-label'),
        ]),
        ['de', '3D-Würfeldrehung', 'Menüleiste', 'Der sich drehende Würfel', 'Sichtbare Flächen', 'Kontextmenü'],
    );
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('German asked: the dialogs read the decimal comma and refuse "5.000" with both readings', async () => {
    const page = await openPage(session, { before: asking(['de']) });
    await page.click('#mnuActions');
    await page.click('#mnuStop');
    assert.deepEqual(await ask(page, 'mnuOptions', 'mnuAngle'), {
        title: 'Drehwinkel',
        prompt: 'Drehwinkel im Bogenmaß eingeben (eine Zahl wie 0,05):',
        proposed: '0,02',  // the angle in use, as the window's first resize leaves it
        buttons: ['OK', 'Abbrechen'],
    });
    await answer(page, '0,1');
    assert.equal(await messageShown(page), null);
    assert.equal(await caption(page, 'mnuAngle'), 'Drehwinkel (0,1)');
    assert.equal((await ask(page, 'mnuOptions', 'mnuAngle')).proposed, '0,1');
    await answer(page, '0,05');
    assert.equal(await messageShown(page), null);
    assert.equal(await caption(page, 'mnuAngle'), 'Drehwinkel (0,05)');

    assert.equal((await ask(page, 'mnuOptions', 'mnuPoint')).title, 'Augpunkt');
    await answer(page, '5.000');
    assert.deepEqual(await messageShown(page), ['„5.000“ kann 5,000 oder 5000 bedeuten; bitte ohne Punkt schreiben.', 'OK']);
    assert.equal(await caption(page, 'mnuPoint'), 'Augpunkt (5000)');
    await ask(page, 'mnuOptions', 'mnuPoint');
    await answer(page, '0,05x');
    assert.deepEqual(await messageShown(page), ['„0,05x“ ist keine Zahl. Eine Zahl wird mit Dezimalkomma geschrieben, etwa 0,05.', 'OK']);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('German asked: a settings message is German, its reason too', async () => {
    const page = await openPage(session, { before: asking(['de-AT', 'en'], 'blocked') });
    assert.deepEqual(await messageShown(page), [
        'Die Einstellungen konnten nicht gelesen werden: der lokale Speicher des Browsers ist gesperrt. ' +
            'Für alles, was nicht gelesen werden konnte, gelten die Standardwerte.',
        'OK',
    ]);
    await page.close();
});

test('German asked: the page that has ended says so in German', async () => {
    // A tab with a page before it in its history: the browser refuses to close it.
    const page = await session.browser.newPage();
    await asking(['de'])(page);
    await page.goto(`${session.address}page.css`);
    await page.goto(session.address);
    await page.waitForSelector('html[data-ready="true"]');
    await page.click('#mnuFile');
    await page.click('#mnuExit');
    await page.waitForSelector('#ended:not([hidden])', { timeout: 3000 });
    assert.deepEqual(
        await page.evaluate(() => [document.title, document.getElementById('ended').innerText.replace(/\s+/g, ' ').trim()]),
        ['3D-Würfeldrehung (beendet)', 'Zentrel ist beendet. Neu laden'],
    );
    await page.close();
});

test('English asked before German: the page stays English, as the desktop does', async () => {
    const page = await openPage(session, { before: asking(['en-GB', 'de']) });
    assert.deepEqual(
        await page.evaluate(() => [document.documentElement.lang, document.title]),
        ['en', '3D Cube Rotation'],
    );
    assert.equal(await caption(page, 'mnuAngle'), 'Angle of Rotation (.05)');
    assert.equal((await ask(page, 'mnuOptions', 'mnuAngle')).buttons.join(' '), 'OK Cancel');
    await answer(page, '0,05');
    assert.deepEqual(await messageShown(page), ['"0,05" is not a number.', 'OK']);
    await page.close();
});
