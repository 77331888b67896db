// The browser that the browser tests open: Debian's own, never one that a
// package downloads, started so that it reaches for no network.

import { accessSync, constants } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

function chromiumOnPath() {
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

const chromiumArguments = [
  "--headless",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// A headless browser with its profile in userDataDir, showing the file at
// filePath or the page at an http: address; the browser's context, to close,
// and its page. options go to the browser's context (its locale, say).
export async function openInChromium(userDataDir, filePath, options = {}) {
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumOnPath(),
    headless: true,
    args: chromiumArguments,
    ...options,
  });
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(filePath.startsWith("http:") ? filePath : pathToFileURL(filePath).href);
  return { context, page };
}
