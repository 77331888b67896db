// The browser player's figures in the system's headless Chromium, beside the
// desktop player's for the same files: opening pages of 10 and 100 MB (the
// worker's read and index), playing at 4× and exporting a page of 1,000
// frames as GIF and WebM at 640 pixels.
//
//   node bench/web/web-player-bench.mjs QUILLREEL-PLAYER.HTML QUILLREEL_PAGE_FIGURES
//
// QUILLREEL_PAGE_FIGURES is the desktop's bench/PageFigures.cpp, built in
// Release. Every figure is the best of three runs but the playback's.

import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { openInChromium } from "../../tests/browser/chromium.mjs";
import { typedPage } from "../../tests/browser/pages.mjs";
import { openInPlayer } from "../../tests/browser/web-player.mjs";

const [webPlayer, pageFigures] = process.argv.slice(2);
if (!webPlayer || !pageFigures) {
  console.error("usage: node web-player-bench.mjs QUILLREEL-PLAYER.HTML QUILLREEL_PAGE_FIGURES");
  process.exit(2);
}
const kRuns = 3;
const kPlaySeconds = 5;
const folder = mkdtempSync(path.join(tmpdir(), "quillreel-web-bench-"));
const { context, page } = await openInChromium(path.join(folder, "profile"), webPlayer);
await page.setViewportSize({ width: 1280, height: 720 });

function desktop(file, only) {
  const figures = {};
  const output = execFileSync(pageFigures, [file, only], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  for (const line of output.trim().split("\n")) {
    const [name, seconds] = line.split(" ");
    figures[name] = Number(seconds);
  }
  return figures;
}

const best = (values) => Math.min(...values);
const seconds = (milliseconds) => (milliseconds / 1000).toFixed(3);

try {
  console.log("Quillreel Player in the browser (headless Chromium) beside the desktop player\n");
  console.log("| page | frames | browser read | browser index | browser open | desktop open+index | desktop index |");
  console.log("|---|---|---|---|---|---|---|");
  for (const megabytes of [10, 100]) {
    const generated = typedPage(megabytes << 20);
    const file = path.join(folder, `${megabytes}.html`);
    writeFileSync(file, generated.bytes);
    const reads = [];
    const indexes = [];
    for (let run = 0; run < kRuns; ++run) {
      const { summary } = await openInPlayer(page, file);
      reads.push(summary.readMilliseconds);
      indexes.push(summary.indexMilliseconds);
    }
    const opens = reads.map((read, i) => read + indexes[i]);
    const figures = desktop(file, "open");
    console.log(
      `| ${megabytes} MB | ${generated.frames} | ${seconds(best(reads))} s | ${seconds(best(indexes))} s | ` +
        `${seconds(best(opens))} s | ${figures["open+index"].toFixed(3)} s | ${figures.index.toFixed(3)} s |`,
    );
    if (megabytes === 10) {
      await page.selectOption("#speed", "4");
      const played = await page.evaluate(async (playSeconds) => {
        const player = window.quillreelPlayer;
        const before = player.drawn().length;
        const start = performance.now();
        player.actions.togglePlaying();
        await new Promise((resolve) => setTimeout(resolve, playSeconds * 1000));
        const elapsed = performance.now() - start;
        const { frame } = player.state();
        player.actions.togglePlaying();
        const due = player.frameAtTick((elapsed / 1000) * 30 * 4);
        return { drawn: player.drawn().length - before, frame, due };
      }, kPlaySeconds);
      console.log(
        `\nplaying the 10 MB page at 4× for ${kPlaySeconds} s: ${played.drawn} frames drawn, ` +
          `on frame ${played.frame} where frame ${played.due} was due (${played.due - played.frame} behind)\n`,
      );
      await page.selectOption("#speed", "1");
    }
  }

  const exportPage = typedPage(Infinity, 1000);
  const exportFile = path.join(folder, "export.html");
  writeFileSync(exportFile, exportPage.bytes);
  await openInPlayer(page, exportFile);
  const figures = desktop(exportFile, "export");
  console.log(`\n| export of ${exportPage.frames} frames at 640 pixels | browser | desktop | browser file |`);
  console.log("|---|---|---|---|");
  for (const format of ["gif", "webm"]) {
    const times = [];
    let size = 0;
    for (let run = 0; run < kRuns; ++run) {
      const result = await page.evaluate(async (format) => {
        const dialog = window.quillreelPlayer.exportDialog;
        dialog.set({ format, width: 640, fontPixels: 0, holdSeconds: 2.5, postsPerSecond: 30, theme: "light" });
        const start = performance.now();
        const exported = await dialog.run();
        return { milliseconds: performance.now() - start, bytes: exported?.blob.size ?? 0 };
      }, format);
      times.push(result.milliseconds);
      size = result.bytes;
    }
    console.log(
      `| ${format} | ${seconds(best(times))} s | ${figures[`export.${format}`].toFixed(3)} s | ${Math.round(size / 1024)} KiB |`,
    );
  }
} finally {
  await context.close();
  rmSync(folder, { recursive: true, force: true });
}
