// A static server for the browser build on 127.0.0.1 and a free port, for the browser test.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".css": "text/css", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".txt": "text/plain; charset=utf-8", ".png": "image/png", ".json": "application/json",
  ".webmanifest": "application/manifest+json",
};

// Serves the files of each folder in `roots` (the first that has a name wins); resolves to
// {url, close()} once listening.
export function serve(roots) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://localhost").pathname).replace(/^\/+/, "") || "index.html";
    for (const root of roots) {
      const file = path.resolve(root, name);
      if (!file.startsWith(path.resolve(root) + path.sep)) break;  // no way out of the folder
      if (fs.existsSync(file) && fs.statSync(file).isFile()) {
        res.writeHead(200, {"Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
                            "Cache-Control": "no-store"});
        fs.createReadStream(file).pipe(res);
        return;
      }
    }
    res.writeHead(404, {"Content-Type": "text/plain"});
    res.end("not found");
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const {port} = server.address();
      resolve({url: `http://127.0.0.1:${port}/`, close: () => new Promise((r) => { server.close(r); server.closeAllConnections(); })});
    });
  });
}
