// The guide page's converter (web/guide/build.mjs), under node alone: the
// Markdown the guide writes becomes the HTML it means, and every link of the
// guide to one of its own headings finds that heading on the page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { anchorOf, markdownToHtml, readPictureList } from '../../web/guide/build.mjs';

const asImage = (alt, src) => `<img src="${src}" alt="${alt}">`;

test('headings get the anchors the guide links to', () => {
    const cases = [
        ['1. The model in twips', '1-the-model-in-twips'],
        ['4. The normal and the back-face value', '4-the-normal-and-the-back-face-value'],
        ['How the pictures and numbers are made', 'how-the-pictures-and-numbers-are-made'],
        ["5. The sort's order: (A − E) · n", '5-the-sorts-order-a--e--n'],
    ];
    for (const [heading, anchor] of cases) {
        assert.equal(anchorOf(heading), anchor, heading);
    }
});

test('each kind of block and span the guide writes', () => {
    const cases = [
        ['## 2. Three turns', '<h2 id="2-three-turns">2. Three turns</h2>'],
        ['one\nparagraph\n\nanother', '<p>one\nparagraph</p>\n<p>another</p>'],
        ['```\nx < y && *z*\n```', '<pre><code>x &lt; y &amp;&amp; *z*</code></pre>'],
        ['**What it computes.** *twips*, `a*b` and *Actions > Step*',
            '<p><strong>What it computes.</strong> <em>twips</em>, <code>a*b</code> and <em>Actions &gt; Step</em></p>'],
        ['see [1](#1-the-model) and [the list](guide/pictures.txt)',
            '<p>see <a href="#1-the-model">1</a> and <a href="guide/pictures.txt">the list</a></p>'],
        ['| a | b |\n|---|---|\n| ![A](guide/a.png) | 2 |',
            '<table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td><img src="guide/a.png" alt="A"></td><td>2</td></tr></tbody></table>'],
        ['![A picture](guide/p.png)', '<p><img src="guide/p.png" alt="A picture"></p>'],
        ['- one\n  goes on\n- two', '<ul><li>one\ngoes on</li><li>two</li></ul>'],
        ['1. first\n2. second', '<ol><li>first</li><li>second</li></ol>'],
        ['n_z and 3 \\* 4', '<p>n_z and 3 * 4</p>'],
    ];
    for (const [markdown, html] of cases) {
        assert.equal(markdownToHtml(markdown, asImage), html, markdown);
    }
});

test('a figure is told the section it stands in', () => {
    const sections = [];
    markdownToHtml('![a](guide/a.png)\n\n## 4. Culling\n\n![b](guide/b.png)\n\n## How\n\n![c](guide/c.png)',
        (alt, src, section) => sections.push([src, section]) && '');
    assert.deepEqual(sections, [['guide/a.png', 0], ['guide/b.png', 4], ['guide/c.png', 0]]);
});

test('the picture list gives each file its options, an empty word for two quotes', () => {
    const list = readPictureList('# a comment\n\nmodel-flat.png  --frames 1 --marks \'\'\nwide.png --area 600x250\n');
    assert.deepEqual([...list], [
        ['model-flat.png', ['--frames', '1', '--marks', '']],
        ['wide.png', ['--area', '600x250']],
    ]);
});

test("every link of the guide to one of its headings finds it", () => {
    const guide = fs.readFileSync(new URL('../../docs/guide.md', import.meta.url), 'utf8');
    const html = markdownToHtml(guide, asImage);
    const ids = new Set([...html.matchAll(/ id="([^"]+)"/g)].map((m) => m[1]));
    const links = [...html.matchAll(/ href="#([^"]+)"/g)].map((m) => m[1]);
    assert.ok(links.length > 0);
    assert.deepEqual(links.filter((link) => !ids.has(link)), []);
});
