// Opens a saved thread page in the system's headless Chromium and reads it as
// a user would: the characters it decodes, the text each post shows, and where
// TAB takes the focus.
//
// The page is the golden worked example's expected page, which is by
// construction the bytes Save writes for that scenario.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { openInChromium } from "./chromium.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const pagePath = path.resolve(here, "../golden/worked-example.expected.html");

const header = (n) => `${n} : 名無しさん 03/02/11 04:24 ID:???`;
const indent = "\u3000\u3000\u3000";
const lines = 3;

// The preview lines of each frame of the worked example, one post a frame
// (Loop 1). The LF byte that begins the second line is white space to HTML:
// a blank before て or 手, nothing where the line ends at it.
const framesOfWorkedExample = [
  ["か"],
  ["かん"],
  ["漢"],
  ["漢"],
  ["漢", ""],
  ["漢", " て"],
  ["漢", " 手"],
  ["漢", " 手"],
  ["漢", ""],
];

let context;
let page;
let userDataDir;

before(async () => {
  userDataDir = mkdtempSync(path.join(tmpdir(), "quillreel-chromium-"));
  ({ context, page } = await openInChromium(userDataDir, pagePath));
});

after(async () => {
  await context?.close();
  if (userDataDir) rmSync(userDataDir, { recursive: true, force: true });
});

test("the page without a character-set declaration is read as Shift_JIS", async () => {
  assert.equal(await page.evaluate(() => document.characterSet), "Shift_JIS");
  assert.equal(await page.locator("a").first().textContent(), "名無しさん");
});

test("every post shows its header, the frame's lines and the spacers", async () => {
  // Every line of a post, spacers included, ends in <br>, which reads as "\n".
  const shown = await page.evaluate(() => document.body.innerText);
  const expected = framesOfWorkedExample.flatMap((frame, i) => [
    header(i + 1),
    ...frame.map((line) => indent + line),
    ...Array(Math.max(0, lines - frame.length)).fill(""),
  ]);
  assert.deepEqual(shown.split("\n"), [...expected, ""]);
});

test("TAB steps from each post's link to the next in order", async () => {
  const links = page.locator("a");
  assert.equal(await links.count(), framesOfWorkedExample.length);
  await page.evaluate(() => document.activeElement?.blur());
  for (let n = 1; n <= framesOfWorkedExample.length; ++n) {
    await page.keyboard.press("Tab");
    const focused = await page.evaluate(() => {
      const link = document.activeElement;
      if (link?.tagName !== "A") return { tag: link?.tagName };
      return {
        tag: "A",
        href: link.getAttribute("href"),
        index: [...document.links].indexOf(link),
        // The post number is the text just before the link: "6 : ".
        number: link.previousSibling?.textContent.match(/(\d+) : $/)?.[1],
      };
    });
    assert.deepEqual(focused, { tag: "A", href: "mailto:sage", index: n - 1, number: String(n) });
  }
});
