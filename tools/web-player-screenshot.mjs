// Writes docs/web-player.png: quillreel-player.html in headless Chromium,
// opened from the disk, on a frame of the worked example that shows the
// reading being typed.
//
//   node tools/web-player-screenshot.mjs QUILLREEL-PLAYER.HTML [OUT.png]

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { openInChromium } from "../tests/browser/chromium.mjs";
import { workedExample } from "../tests/browser/pages.mjs";
import { openInPlayer } from "../tests/browser/web-player.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const [player, out = path.join(here, "../docs/web-player.png")] = process.argv.slice(2);
if (!player) {
  console.error("usage: node tools/web-player-screenshot.mjs QUILLREEL-PLAYER.HTML [OUT.png]");
  process.exit(2);
}
const profile = mkdtempSync(path.join(tmpdir(), "quillreel-web-screenshot-"));
const { context, page } = await openInChromium(profile, player);
try {
  await page.setViewportSize({ width: 800, height: 450 });
  await openInPlayer(page, workedExample);
  // かん, the reading of 漢 as it is typed.
  await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => window.quillreelPlayer.drawn().includes(1));
  await page.screenshot({ path: out });
  console.log(`wrote ${out}`);
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
