// Opens a page in quillreel-player.html, both from the disk, in the system's
// headless Chromium, and says how many frames the player found in it; fails
// with the player's message where it finds none.
//
//   node play-page.mjs QUILLREEL-PLAYER.HTML PAGE.HTML

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { openInChromium } from "./chromium.mjs";
import { openInPlayer } from "./web-player.mjs";

const [playerPath, pagePath] = process.argv.slice(2);
if (!playerPath || !pagePath) {
  console.error("usage: node play-page.mjs QUILLREEL-PLAYER.HTML PAGE.HTML");
  process.exit(2);
}
const profile = mkdtempSync(path.join(tmpdir(), "quillreel-play-page-"));
const { context, page } = await openInChromium(profile, playerPath);
try {
  const opened = await openInPlayer(page, pagePath);
  if (!opened.summary) {
    console.error(`play-page: ${path.basename(pagePath)}: ${opened.message}`);
    process.exitCode = 1;
  } else {
    console.log(`play-page: ${path.basename(pagePath)} plays ${opened.summary.frames} frames`);
  }
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
