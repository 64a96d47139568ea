// Turns a translation catalogue (translations/zentrel_<language>.ts) into what
// the page loads: a JSON list of [context, source, translation], the texts
// the desktop's compiled catalogue holds, so that the page shows the very
// translations the window does. As the catalogue's compiler does, a text with
// a translation is taken whether or not it is marked finished, and one left
// over from older code (vanished, obsolete) is not.
//   node tools/web/catalogue.mjs CATALOGUE.ts OUTPUT.json
import fs from 'node:fs';

const entities = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };
const text = (xml) =>
    xml.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
        if (name.startsWith('#x')) {
            return String.fromCodePoint(parseInt(name.slice(2), 16));
        }
        if (name.startsWith('#')) {
            return String.fromCodePoint(parseInt(name.slice(1), 10));
        }
        return entities[name] ?? whole;
    });

export function catalogueEntries(ts) {
    const entries = [];
    for (const [, body] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const context = text(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
        for (const [, message] of body.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = message.match(/<source>([\s\S]*?)<\/source>/);
            const translation = message.match(/<translation([^>]*)>([\s\S]*?)<\/translation>/);
            if (!source || !translation || /type="(vanished|obsolete)"/.test(translation[1])) {
                continue;
            }
            const translated = text(translation[2]);
            if (translated !== '') {
                entries.push([context, text(source[1]), translated]);
            }
        }
    }
    return entries;
}

const [input, output] = process.argv.slice(2);
if (input && output) {
    fs.writeFileSync(output, JSON.stringify(catalogueEntries(fs.readFileSync(input, 'utf8'))) + '\n');
}
