// ./dev web as a person meets it: what it says for a port it cannot use or a
// word that is not a port, and what it builds before it serves the page.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url)).replace(/\/$/, '');
const pageFolder = process.env.ZENTREL_WEB_DIR ?? path.join(root, 'build-web/page');
const kUsage =
    'usage: ./dev run | ./dev test | ./dev web [port] | ./dev fuzz [seconds] | ./dev soak [frames] | ./dev docs | ./dev tr | ./dev linguist language\n';

// Stand-ins for the tools ./dev web calls, each writing its arguments to a
// log: dpkg-query finds every package installed, the others do nothing.
function standIns() {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zentrel-dev-'));
    const log = path.join(folder, 'calls.log');
    const script = (name, body) => fs.writeFileSync(path.join(folder, name), `#!/bin/sh\n${body}\n`, { mode: 0o755 });
    script('dpkg-query', 'echo "install ok installed"');
    for (const tool of ['apt-get', 'sudo', 'cmake', 'emcmake', 'node']) {
        script(tool, `echo "${tool} $*" >> "${log}"`);
    }
    return { folder, log };
}

function runDev(args, tools) {
    return spawnSync('bash', [path.join(root, 'dev'), ...args], {
        encoding: 'utf8',
        env: { ...process.env, PATH: `${tools.folder}:${process.env.PATH}` },
    });
}

describe('./dev web', () => {
    test('a word that is not a port gets ./dev\'s usage, before anything is installed or built', () => {
        const tools = standIns();
        for (const port of ['abc', '70000', '-1', '80a', '8080 ']) {
            const run = runDev(['web', port], tools);
            assert.deepEqual([run.status, run.stdout, run.stderr], [2, '', kUsage], `port "${port}"`);
        }
        assert.equal(fs.existsSync(tools.log), false);
        fs.rmSync(tools.folder, { recursive: true });
    });

    test('it builds the two pages alone, then serves them on the port given', () => {
        const tools = standIns();
        const run = runDev(['web', '8123'], tools);
        assert.equal(run.status, 0, run.stderr);
        const calls = fs.readFileSync(tools.log, 'utf8').split('\n').filter((line) => !line.startsWith('emcmake'));
        assert.deepEqual(calls.filter((line) => line.startsWith('cmake --build') || line.startsWith('node')), [
            `cmake --build ${root}/build-web --target zentrel_core guide_page`,
            `node ${root}/tools/web/serve.mjs ${root}/build-web/page 8123`,
        ]);
        fs.rmSync(tools.folder, { recursive: true });
    });

    test('a port in use is said in one line, without a trace', async () => {
        const busy = net.createServer();
        await new Promise((resolve) => busy.listen(0, '127.0.0.1', resolve));
        const { port } = busy.address();
        const run = spawnSync(process.execPath, [path.join(root, 'tools/web/serve.mjs'), pageFolder, String(port)], {
            encoding: 'utf8',
        });
        busy.close();
        assert.deepEqual([run.status, run.stdout, run.stderr], [1, '',
            `The web edition cannot be served on 127.0.0.1:${port}: another program is using that port; give another, as in ./dev web 8081\n`]);
    });
});
