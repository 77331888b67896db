// The player's exports of a saved page, opened in the system's headless
// Chromium: a browser must take each of them for an animation that loops for
// ever, of pictures of one size that it can all decode, the same in both.
//
// QUILLREEL_PLAYER names the player to export with; the page is the golden
// worked example's expected page.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { openInChromium } from "./chromium.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const pagePath = path.resolve(here, "../golden/worked-example.expected.html");
const player = process.env.QUILLREEL_PLAYER;

let folder;
let context;
let page;

before(async () => {
  assert.ok(player, "QUILLREEL_PLAYER names no player");
  folder = mkdtempSync(path.join(tmpdir(), "quillreel-exports-"));
  // A file: page is a secure context, where ImageDecoder is offered.
  ({ context, page } = await openInChromium(path.join(folder, "profile"), pagePath));
});

after(async () => {
  await context?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

function exported(name) {
  const file = path.join(folder, name);
  execFileSync(player, ["--export", file, pagePath], { stdio: ["ignore", "ignore", "inherit"] });
  return [...readFileSync(file)];
}

// What the browser makes of an image: animated or not, how many pictures,
// whether it repeats for ever, and the size of every picture once decoded.
function decodedInBrowser(bytes, type) {
  return page.evaluate(
    async ({ bytes, type }) => {
      const decoder = new ImageDecoder({ data: new Uint8Array(bytes), type });
      await decoder.tracks.ready;
      const track = decoder.tracks.selectedTrack;
      const sizes = [];
      for (let i = 0; i < track.frameCount; ++i) {
        const { image } = await decoder.decode({ frameIndex: i });
        sizes.push(`${image.displayWidth}x${image.displayHeight}`);
        image.close();
      }
      return {
        animated: track.animated,
        pictures: track.frameCount,
        forever: track.repetitionCount === Infinity,
        sizes,
      };
    },
    { bytes, type },
  );
}

test("the GIF and the WebP export play in the browser as the same animation", async () => {
  const gif = await decodedInBrowser(exported("page.gif"), "image/gif");
  const webp = await decodedInBrowser(exported("page.webp"), "image/webp");
  for (const image of [gif, webp]) {
    assert.equal(image.animated, true);
    assert.equal(image.forever, true);
    assert.ok(image.pictures > 2, `only ${image.pictures} pictures`);
    assert.equal(new Set(image.sizes).size, 1, `pictures of sizes ${[...new Set(image.sizes)]}`);
  }
  assert.equal(webp.pictures, gif.pictures);
  assert.equal(webp.sizes[0], gif.sizes[0]);
});

// How long the browser shows an animated image: the sum of its pictures'
// durations, in seconds.
function animationSeconds(bytes, type) {
  return page.evaluate(
    async ({ bytes, type }) => {
      const decoder = new ImageDecoder({ data: new Uint8Array(bytes), type });
      await decoder.tracks.ready;
      let microseconds = 0;
      for (let i = 0; i < decoder.tracks.selectedTrack.frameCount; ++i) {
        const { image } = await decoder.decode({ frameIndex: i });
        microseconds += image.duration;
        image.close();
      }
      return microseconds / 1e6;
    },
    { bytes, type },
  );
}

// A video as a <video> element loads it: its first picture decoded
// (loadeddata), its duration and size; or the error the element met.
function videoInBrowser(bytes, type) {
  return page.evaluate(
    ({ bytes, type }) =>
      new Promise((resolve) => {
        const video = document.createElement("video");
        video.muted = true;
        video.preload = "auto";
        video.addEventListener("loadeddata", () =>
          resolve({
            loaded: true,
            duration: video.duration,
            size: `${video.videoWidth}x${video.videoHeight}`,
          }),
        );
        video.addEventListener("error", () =>
          resolve({ loaded: false, error: video.error?.message ?? `code ${video.error?.code}` }),
        );
        video.src = URL.createObjectURL(new Blob([new Uint8Array(bytes)], { type }));
        document.body.append(video);
      }),
    { bytes, type },
  );
}

test("the MP4 and the WebM export play in a <video> for as long as the GIF", async () => {
  const gifSeconds = await animationSeconds(exported("video.gif"), "image/gif");
  assert.ok(gifSeconds > 0.1, `a GIF of ${gifSeconds} s`);
  for (const [name, type] of [
    ["video.mp4", 'video/mp4; codecs="avc1.64001f"'],
    ["video.webm", 'video/webm; codecs="vp9"'],
  ]) {
    const video = await videoInBrowser(exported(name), type);
    assert.equal(video.loaded, true, `${name}: ${video.error}`);
    assert.ok(Math.abs(video.duration - gifSeconds) <= 0.011, `${name} lasts ${video.duration} s`);
    const [width, height] = video.size.split("x").map(Number);
    assert.equal(width % 2 + height % 2, 0, `${name} of ${video.size}`);
  }
});
