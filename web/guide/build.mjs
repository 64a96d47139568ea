// Makes the guide's page from docs/guide.md at build time: the guide's own
// text as HTML, every picture its list makes as a live figure that the page
// draws with the picture maker's code, and the rest (the diagrams) as images
// copied beside it.
//   node web/guide/build.mjs GUIDE.md PICTURES_DIR OUT_DIR
// writes OUT_DIR/guide.html and OUT_DIR/guide/ (the diagrams and the two
// text files the guide links to). Only the Markdown the guide writes is read:
// headings, paragraphs, fenced code, tables, lists, images, links, code spans,
// bold and italics.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// ---- The picture list: file name, then the picture maker's options ('' is an empty word).

export function readPictureList(text) {
    const pictures = new Map();
    for (const line of text.split('\n')) {
        const words = line.trim().split(/\s+/).filter((w) => w !== '');
        if (words.length === 0 || words[0].startsWith('#')) {
            continue;
        }
        pictures.set(words[0], words.slice(1).map((w) => (w === "''" ? '' : w)));
    }
    return pictures;
}

// A PNG file's size, from its header chunk.
function pngSize(file) {
    const bytes = fs.readFileSync(file);
    return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// ---- Inline text ----------------------------------------------------------

const escapeHtml = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
const escapeAttribute = (text) => escapeHtml(text).replaceAll('"', '&quot;');

// A heading's anchor as the guide's links write it: lower case, punctuation
// left out, spaces as hyphens.
export function anchorOf(heading) {
    return heading
        .toLowerCase()
        .replace(/[^\p{L}\p{N} _-]/gu, '')
        .replaceAll(' ', '-');
}

function inline(text, figure) {
    const held = [];
    const hold = (html) => `\u0000${held.push(html) - 1}\u0000`;
    let out = text.replace(/\\([\\`*_{}[\]()#+\-.!|])/g, (_, c) => hold(escapeHtml(c)));
    out = out.replace(/`([^`]+)`/g, (_, code) => hold(`<code>${escapeHtml(code)}</code>`));
    out = out.replace(/!\[([^\]]*)\]\(([^)\s]+)\)/g, (_, alt, src) => hold(figure(alt, src)));
    out = escapeHtml(out);
    out = out.replace(/\[([^\]]+)\]\(([^)\s]+)\)/g, (_, label, href) => `<a href="${escapeAttribute(href)}">${label}</a>`);
    out = out.replace(/\*\*([^*]+)\*\*/g, '<strong>$1</strong>');
    out = out.replace(/\*([^*\s][^*]*)\*/g, '<em>$1</em>');
    return out.replace(/\u0000(\d+)\u0000/g, (_, i) => held[Number(i)]);
}

// ---- Blocks -----------------------------------------------------------------

const isTableRow = (line) => /^\s*\|.*\|\s*$/.test(line);
const isTableRule = (line) => /^\s*\|(\s*:?-+:?\s*\|)+\s*$/.test(line);
const listItem = (line) => /^(\s*)([-*]|\d+\.)\s+(.*)$/.exec(line);

function cellsOf(row) {
    return row.trim().replace(/^\|/, '').replace(/\|$/, '').split('|').map((c) => c.trim());
}

export function markdownToHtml(markdown, figure) {
    const lines = markdown.replace(/\r\n/g, '\n').split('\n');
    const html = [];
    let section = 0;
    const text = (t) => inline(t, (alt, src) => figure(alt, src, section));
    let paragraph = [];
    const endParagraph = () => {
        if (paragraph.length) {
            html.push(`<p>${text(paragraph.join('\n'))}</p>`);
            paragraph = [];
        }
    };
    for (let i = 0; i < lines.length; ++i) {
        const line = lines[i];
        const fence = /^```(\w*)\s*$/.exec(line);
        const heading = /^(#{1,6})\s+(.*?)\s*#*\s*$/.exec(line);
        if (fence) {
            endParagraph();
            const code = [];
            for (++i; i < lines.length && !/^```\s*$/.test(lines[i]); ++i) {
                code.push(lines[i]);
            }
            html.push(`<pre><code>${escapeHtml(code.join('\n'))}</code></pre>`);
        } else if (heading) {
            endParagraph();
            const level = heading[1].length;
            const number = /^(\d+)\./.exec(heading[2]);
            if (level === 2) {
                section = number ? Number(number[1]) : 0;
            }
            html.push(`<h${level} id="${anchorOf(heading[2])}">${text(heading[2])}</h${level}>`);
        } else if (isTableRow(line) && i + 1 < lines.length && isTableRule(lines[i + 1])) {
            endParagraph();
            const head = cellsOf(line).map((c) => `<th>${text(c)}</th>`).join('');
            const rows = [];
            for (i += 2; i < lines.length && isTableRow(lines[i]); ++i) {
                rows.push(`<tr>${cellsOf(lines[i]).map((c) => `<td>${text(c)}</td>`).join('')}</tr>`);
            }
            --i;
            html.push(`<table><thead><tr>${head}</tr></thead><tbody>${rows.join('')}</tbody></table>`);
        } else if (listItem(line) && paragraph.length === 0) {
            const ordered = /\d/.test(listItem(line)[2]);
            const items = [];
            for (; i < lines.length; ++i) {
                const item = listItem(lines[i]);
                if (item) {
                    items.push([item[3]]);
                } else if (/^\s+\S/.test(lines[i]) && items.length) {
                    items.at(-1).push(lines[i].trim());  // the item goes on
                } else {
                    break;
                }
            }
            --i;
            const tag = ordered ? 'ol' : 'ul';
            html.push(`<${tag}>${items.map((it) => `<li>${text(it.join('\n'))}</li>`).join('')}</${tag}>`);
        } else if (/^>\s?/.test(line)) {
            endParagraph();
            const quoted = [];
            for (; i < lines.length && /^>\s?/.test(lines[i]); ++i) {
                quoted.push(lines[i].replace(/^>\s?/, ''));
            }
            --i;
            html.push(`<blockquote><p>${text(quoted.join('\n'))}</p></blockquote>`);
        } else if (line.trim() === '') {
            endParagraph();
        } else {
            paragraph.push(line);
        }
    }
    endParagraph();
    return html.join('\n');
}

// ---- The page -----------------------------------------------------------------

function page(title, body) {
    return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<link rel="stylesheet" href="guide/guide.css">
<link rel="icon" href="data:,">
<script src="guide/zentrel_guide.js"></script>
<script type="module" src="guide/guide.js"></script>
</head>
<body>
<main>
${body}
</main>
</body>
</html>
`;
}

// What the page says of itself, under the guide's title.
const kNote = `<p class="note">The pictures of the program on this page are drawn as you read, by
the code that made them. Under each one, Step draws the next frame, Play runs the frames until
Stop, the boxes switch the stage its section is about and the correct stages, and Back returns to
the picture as the guide shows it. The program itself runs on <a href="index.html">the web
edition's page</a>.</p>`;

function build(guideFile, picturesDir, outDir) {
    const markdown = fs.readFileSync(guideFile, 'utf8');
    const pictures = readPictureList(fs.readFileSync(path.join(picturesDir, 'pictures.txt'), 'utf8'));
    const copied = new Set(['pictures.txt', 'figures.txt']);
    const figure = (alt, src, section) => {
        const name = src.replace(/^guide\//, '');
        const options = pictures.get(name);
        if (src.startsWith('guide/') && options) {
            const { width, height } = pngSize(path.join(picturesDir, name));
            return (
                `<span class="live" data-picture="${escapeAttribute(name)}" data-section="${section}"` +
                ` data-options="${escapeAttribute(JSON.stringify(options))}">` +
                `<canvas width="${width}" height="${height}" role="img" aria-label="${escapeAttribute(alt)}"></canvas></span>`
            );
        }
        if (src.startsWith('guide/')) {
            copied.add(name);
        }
        return `<img src="${escapeAttribute(src)}" alt="${escapeAttribute(alt)}" loading="lazy">`;
    };
    const body = markdownToHtml(markdown, figure).replace('</h1>', `</h1>\n${kNote}`);
    const title = /^#\s+(.*)$/m.exec(markdown)?.[1] ?? 'Guide';
    fs.mkdirSync(path.join(outDir, 'guide'), { recursive: true });
    fs.writeFileSync(path.join(outDir, 'guide.html'), page(title, body));
    for (const name of copied) {
        fs.copyFileSync(path.join(picturesDir, name), path.join(outDir, 'guide', name));
    }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [guideFile, picturesDir, outDir] = process.argv.slice(2);
    if (!outDir) {
        console.error('usage: node web/guide/build.mjs GUIDE.md PICTURES_DIR OUT_DIR');
        process.exit(2);
    }
    build(guideFile, picturesDir, outDir);
}
