// The page's first script, before the program's: when the program cannot
// start, the page says why instead of staying blank. It runs as a plain
// script, so that it runs where a module or the WebAssembly cannot (a page
// opened from a file, a frame without an origin, a server that gives the
// program's files as the wrong type or not at all).
'use strict';

document.documentElement.dataset.scripts = 'on';  // the page's own word when even this script did not run stays hidden

(() => {
    const files = ['zentrel_core.js', 'page.js', 'zentrel_core.wasm'];
    let refusedByPolicy = null;
    let told = false;

    addEventListener('securitypolicyviolation', (e) => {
        refusedByPolicy ??= e;
    });

    // What the server gives for each of the program's files: the first that
    // is missing, refused or of the wrong type.
    async function fileFault() {
        for (const file of files) {
            const answer = await fetch(file, { method: 'HEAD', cache: 'no-store' }).catch(() => null);
            if (!answer) {
                return `${file} could not be loaded`;
            }
            if (!answer.ok) {
                return `${file} could not be loaded (the server answered ${answer.status})`;
            }
            const type = (answer.headers.get('Content-Type') ?? '').split(';')[0].trim();
            if (file.endsWith('.js') && !/^(text|application)\/javascript$/.test(type)) {
                return `${file} is served as ${type || 'a file of no type'}, not as JavaScript: the server must give .js files the type text/javascript`;
            }
        }
        return null;
    }

    async function reasonFor(fault) {
        if (location.protocol === 'file:') {
            return 'a page opened as a file may not load its program. Serve this folder with a web server and open its address: ./dev web serves it on http://127.0.0.1:8080/, and any web server will do';
        }
        if (self.origin === 'null') {
            return 'the page is in a frame that keeps it from its own files (a sandboxed frame). Open it in a tab of its own';
        }
        if (refusedByPolicy) {
            return `the server's content security policy refuses what the program needs (${refusedByPolicy.effectiveDirective}); it needs script-src 'self' 'wasm-unsafe-eval'`;
        }
        return (await fileFault()) ?? String(fault?.message ?? fault ?? 'it stopped before its first picture');
    }

    async function tell(fault) {
        if (told || document.documentElement.dataset.ready === 'true') {
            return;
        }
        told = true;
        const reason = await reasonFor(fault);
        const notice = document.getElementById('startupFailure');
        notice.querySelector('p').textContent = `Zentrel could not start: ${reason}.`;
        notice.hidden = false;
    }

    // A script of the page that did not load, or the program's failure as it starts.
    addEventListener('error', (e) => tell(e.error ?? (e.target !== window ? `${e.target.src} could not be loaded` : e.message)), true);
    addEventListener('unhandledrejection', (e) => tell(e.reason));
})();
