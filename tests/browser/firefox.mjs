// Debian's Firefox ESR for the browser tests, driven over WebDriver BiDi by
// puppeteer-core, never a browser that a package downloads.

import { accessSync, constants } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

export function firefoxOnPath() {
  for (const folder of (process.env.PATH ?? "").split(path.delimiter)) {
    if (!folder) continue;
    const candidate = path.join(folder, "firefox-esr");
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error("no firefox-esr on PATH (Debian package firefox-esr)");
}

// A headless Firefox showing the file at filePath; the browser, to close, and
// its page. Its own updates and remote services stay off.
export async function openInFirefox(filePath) {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: firefoxOnPath(),
    headless: true,
    extraPrefsFirefox: {
      "app.update.enabled": false,
      "browser.safebrowsing.malware.enabled": false,
      "browser.safebrowsing.phishing.enabled": false,
      "network.captive-portal-service.enabled": false,
      "network.connectivity-service.enabled": false,
    },
  });
  const page = await browser.newPage();
  await page.goto(pathToFileURL(filePath).href);
  return { browser, page };
}
