// A folder served on a free port of this machine by Python's own HTTP
// server, for the browser tests and the web figures alike.

import { spawn } from 'node:child_process';
import net from 'node:net';

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Serves `dir` and resolves once index.html is served, within `limitMs`;
// gives the server's origin and its process, for the caller to kill.
export async function serveFolder(dir, limitMs = 30000) {
  const port = await freePort();
  const origin = `http://127.0.0.1:${port}`;
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', dir,
    String(port)], { stdio: 'ignore' });
  const end = Date.now() + limitMs;
  for (;;) {
    try {
      if ((await fetch(origin + '/index.html')).ok) return { origin, server };
    } catch {
      // Not listening yet.
    }
    if (Date.now() > end) {
      server.kill();
      throw new Error(`the server of ${dir} did not answer within ${limitMs} ms`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
