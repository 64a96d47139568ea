// Serves the web edition's build folder on 127.0.0.1, for a person (./dev web)
// and for the page's tests and figures, which import serveFolder.
//   node tools/web/serve.mjs FOLDER [PORT]     (port 0: any free port)
// Only the folder's own files are served, with the types a browser needs to
// run them; nothing is listed, nothing is written.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.txt': 'text/plain; charset=utf-8',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
};

function fileFor(root, url) {
    const { pathname } = new URL(url, 'http://127.0.0.1');
    const wanted = decodeURIComponent(pathname).replace(/\/$/, '/index.html');
    const file = path.resolve(root, '.' + wanted);
    return file.startsWith(root + path.sep) ? file : null;
}

// As strict as a careful server is: no script but the page's own files and
// their WebAssembly, and every file taken as the type it is served as.
export const strictHeaders = {
    'Content-Security-Policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; img-src 'self' data:; object-src 'none'; base-uri 'none'",
    'X-Content-Type-Options': 'nosniff',
};

// Resolves to the server and its address once it listens. The page's tests
// may make it a worse server: other headers, other types for some
// extensions (".js": "text/plain"), some files refused ({"page.js": 403}).
export function serveFolder(folder, port = 0, { headers = strictHeaders, typeFor = {}, refused = {} } = {}) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(root, request.url) : null;
        const refusal = file && refused[path.basename(file)];
        fs.readFile(refusal ? '' : file ?? '', (error, body) => {
            if (error) {
                response.writeHead(refusal ?? 404, { 'Content-Type': 'text/plain' }).end('not served\n');
                return;
            }
            const extension = path.extname(file);
            response.writeHead(200, {
                ...headers,
                'Content-Type': typeFor[extension] ?? types[extension] ?? 'application/octet-stream',
                'Cache-Control': 'no-cache',
            });
            response.end(request.method === 'HEAD' ? undefined : body);
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            resolve({ server, address: `http://127.0.0.1:${server.address().port}/` });
        });
    });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [folder, port = '8080'] = process.argv.slice(2);
    if (!folder || !fs.existsSync(path.join(folder, 'index.html')) || !/^\d{1,5}$/.test(port) || Number(port) > 65535) {
        console.error('usage: node tools/web/serve.mjs FOLDER [PORT]   (FOLDER holds index.html; PORT 0 to 65535)');
        process.exit(2);
    }
    try {
        const { address } = await serveFolder(folder, Number(port));
        console.log(`The web edition is at ${address}  (Ctrl+C stops it)`);
        if (fs.existsSync(path.join(folder, 'guide.html'))) {
            console.log(`The guide, with live figures, is at ${address}guide.html`);
        }
    } catch (error) {
        // One line a person can act on, not a trace of the server's insides.
        const why = {
            EADDRINUSE: 'another program is using that port; give another, as in ./dev web 8081',
            EACCES: 'this user may not use that port; give one above 1023, as in ./dev web 8081',
        }[error.code] ?? error.message;
        console.error(`The web edition cannot be served on 127.0.0.1:${port}: ${why}`);
        process.exit(1);
    }
}
