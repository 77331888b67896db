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
