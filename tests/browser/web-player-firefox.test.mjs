// quillreel-player.html opened from the disk in Debian's headless Firefox
// ESR: the frames of the golden pages as the desktop core lays them out, its
// GIF, WebM and MP4 exports decoded again in the page, where Firefox has the
// codec, and a bad file's message.
//
// QUILLREEL_WEB_PLAYER names the page, QUILLREEL_LAYOUT the desktop core's
// layout of a page as JSON.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { openInFirefox } from "./firefox.mjs";
import { goldenFolder, workedExample } from "./pages.mjs";

const webPlayer = process.env.QUILLREEL_WEB_PLAYER;
const layoutTool = process.env.QUILLREEL_LAYOUT;

let folder;
let browser;
let page;

before(async () => {
  assert.ok(webPlayer, "QUILLREEL_WEB_PLAYER names no page");
  folder = mkdtempSync(path.join(tmpdir(), "quillreel-firefox-"));
  ({ browser, page } = await openInFirefox(webPlayer));
});

after(async () => {
  await browser?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

async function openInPlayer(filePath) {
  const before = await page.evaluate(() => window.quillreelPlayer.opensEnded());
  const input = await page.$("#file");
  await input.uploadFile(filePath);
  await page.waitForFunction((before) => window.quillreelPlayer.opensEnded() > before, { timeout: 60_000 }, before);
  return page.evaluate(() => ({
    frames: window.quillreelPlayer.state()?.summary.frames,
    message: window.quillreelPlayer.message(),
  }));
}

for (const name of ["worked-example.expected.html", "two-previews.expected.html", "character-mapping.expected.html"]) {
  test(`${name}: every frame as the desktop core lays it out`, async () => {
    const pagePath = path.join(goldenFolder, name);
    const desktop = JSON.parse(execFileSync(layoutTool, [pagePath], { encoding: "utf8" }));
    const opened = await openInPlayer(pagePath);
    assert.equal(opened.frames, desktop.frames.length);
    const layouts = await page.evaluate(async (frames) => {
      const out = [];
      for (let i = 0; i < frames; ++i) out.push(await window.quillreelPlayer.frame(i));
      return out;
    }, opened.frames);
    layouts.forEach((layout, i) => assert.deepEqual(layout, desktop.frames[i].layout, `frame ${i}`));
  });
}

// Exports the worked example and decodes the file again in the page: a GIF's
// pictures and its looping, a video's size and length; undefined where the
// export failed, with the dialog's message.
function exportAndDecode(format) {
  return page.evaluate(async (format) => {
    const dialog = window.quillreelPlayer.exportDialog;
    dialog.set({ format, width: 480, fontPixels: 0, canvasWidth: 0, canvasHeight: 0, holdSeconds: 1, postsPerSecond: 30, theme: "light" });
    const result = await dialog.run();
    const message = document.getElementById("export-message").textContent;
    if (!result) return { message };
    if (format === "gif") {
      const decoder = new ImageDecoder({ data: await result.blob.arrayBuffer(), type: "image/gif" });
      await decoder.tracks.ready;
      const track = decoder.tracks.selectedTrack;
      return { message, pictures: track.frameCount, forever: track.repetitionCount === Infinity };
    }
    const video = document.createElement("video");
    video.muted = true;
    video.src = URL.createObjectURL(result.blob);
    await new Promise((resolve, reject) => {
      video.onloadeddata = resolve;
      video.onerror = () => reject(new Error(`the video does not load: ${video.error?.message}`));
    });
    return { message, width: video.videoWidth, seconds: video.duration };
  }, format);
}

test("the exports decode again in Firefox, or it says which codec it lacks", async () => {
  await openInPlayer(workedExample);
  const lastStart = await page.evaluate(() => {
    const { summary } = window.quillreelPlayer.state();
    return summary.tickStarts[summary.frames - 1];
  });
  const gif = await exportAndDecode("gif");
  assert.equal(gif.forever, true, gif.message);
  assert.equal(gif.pictures, 7);
  for (const [format, codec] of [["webm", "vp09.00.10.08"], ["mp4", "avc1.42001f"]]) {
    const encodes = await page.evaluate(
      async (codec) => typeof VideoEncoder !== "undefined" && (await VideoEncoder.isConfigSupported({ codec, width: 640, height: 480 })).supported,
      codec,
    );
    const video = await exportAndDecode(format);
    if (!encodes) {
      assert.match(video.message, /This browser cannot write/);
      continue;
    }
    assert.equal(video.width, 480, video.message);
    // The last frame, of fewer posts than a second's, held for a second.
    assert.ok(Math.abs(video.seconds - (lastStart / 30 + 1)) < 0.05, `${format}: ${video.seconds} s`);
  }
});

test("an empty file gives the desktop player's message", async () => {
  const empty = path.join(folder, "empty.html");
  writeFileSync(empty, "");
  const opened = await openInPlayer(empty);
  assert.equal(opened.frames, undefined);
  assert.equal(opened.message, "“empty.html” is empty: there is nothing to play.");
});
