// The browser that the browser tests open: Debian's own, never one that a
// package downloads, started so that it reaches for no network.

import { accessSync, constants } from "node:fs";
import path from "node:path";

export function chromiumOnPath() {
  for (const folder of (process.env.PATH ?? "").split(path.delimiter)) {
    if (!folder) continue;
    const candidate = path.join(folder, "chromium");
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error("no chromium on PATH (Debian package chromium)");
}

export const chromiumArguments = [
  "--headless",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
