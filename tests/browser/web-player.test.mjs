// quillreel-player.html in the system's headless Chromium, opened from the
// disk and from a web server: it plays the golden pages as the desktop core
// lays them out, plays at 4× to the end, exports files that the browser
// decodes again, and says what is wrong with a file that is no good page.
//
// QUILLREEL_WEB_PLAYER names the page; QUILLREEL_PLAYER the desktop player,
// whose GIF of the same page the browser's must match; QUILLREEL_LAYOUT the
// desktop core's layout of a page as JSON.

import { test, before, after, describe } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { openInChromium } from "./chromium.mjs";
import { goldenFolder, pageOfPosts, typedPage, workedExample } from "./pages.mjs";
import { openInPlayer } from "./web-player.mjs";

const webPlayer = process.env.QUILLREEL_WEB_PLAYER;
const desktopPlayer = process.env.QUILLREEL_PLAYER;
const layoutTool = process.env.QUILLREEL_LAYOUT;

const goldenPages = readdirSync(goldenFolder)
  .filter((name) => name.endsWith(".expected.html"))
  .map((name) => path.join(goldenFolder, name));

let folder;
let context;
let page;

before(async () => {
  assert.ok(webPlayer, "QUILLREEL_WEB_PLAYER names no page");
  folder = mkdtempSync(path.join(tmpdir(), "quillreel-web-player-"));
  ({ context, page } = await openInChromium(path.join(folder, "profile"), webPlayer));
});

after(async () => {
  await context?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

function fixture(name, bytes) {
  const file = path.join(folder, name);
  writeFileSync(file, bytes);
  return file;
}

// The desktop core's layout of every frame of a page.
function desktopLayout(pagePath) {
  return JSON.parse(execFileSync(layoutTool, [pagePath], { encoding: "utf8" }));
}

// Every frame as the player steps to it with the Right key, in the form the
// desktop core's JSON gives it.
async function steppedFrames(frames) {
  const seen = [];
  await page.keyboard.press("Home");
  for (let i = 0; i < frames; ++i) {
    if (i > 0) await page.keyboard.press("ArrowRight");
    seen.push(
      await page.evaluate(async () => {
        const { frame } = window.quillreelPlayer.state();
        const player = window.quillreelPlayer;
        return { frame, layout: await player.frame(frame), typedText: await player.typedText(frame) };
      }),
    );
  }
  return seen;
}

describe("the golden pages", () => {
  for (const pagePath of goldenPages) {
    const name = path.basename(pagePath);
    test(`${name}: every frame as the desktop core lays it out`, async () => {
      const desktop = desktopLayout(pagePath);
      const opened = await openInPlayer(page, pagePath);
      if (desktop.frames.length === 0) {
        assert.equal(opened.summary, undefined);
        assert.equal(opened.message, `“${name}” holds no posts: it is no page that Quillreel saved.`);
        return;
      }
      assert.equal(opened.summary.frames, desktop.frames.length);
      assert.equal(opened.summary.ticks, desktop.ticks);
      assert.deepEqual(opened.summary.chapters, desktop.chapters);
      const stepped = await steppedFrames(desktop.frames.length);
      stepped.forEach(({ frame, layout, typedText }, i) => {
        assert.equal(frame, i);
        assert.deepEqual(layout, desktop.frames[i].layout, `frame ${i}`);
        assert.equal(typedText, desktop.frames[i].typedText, `frame ${i}'s text`);
        assert.equal(opened.summary.tickStarts[i], desktop.frames[i].firstTick, `frame ${i}'s tick`);
      });
    });
  }
});

test("a page played at 4× shows every frame in order and stops on the last", async () => {
  const opened = await openInPlayer(page, path.join(goldenFolder, "two-previews.expected.html"));
  const frames = opened.summary.frames;
  await page.selectOption("#speed", "4");
  const shown = await page.evaluate(async () => {
    const player = window.quillreelPlayer;
    const drawnBefore = player.drawn().length;
    player.actions.togglePlaying();
    await new Promise((resolve) => {
      const poll = setInterval(() => {
        if (!player.state().playing) resolve(clearInterval(poll));
      }, 20);
    });
    return { drawn: player.drawn().slice(drawnBefore), state: player.state() };
  });
  assert.deepEqual(shown.drawn, [...Array(frames).keys()].slice(1));
  assert.equal(shown.state.frame, frames - 1);
  assert.equal(shown.state.playing, false);
});

test("with Loop on, the last frame stays 2.5 s at 4× before the page starts again, as in the desktop player", async () => {
  const ka = "\x82\xA9";
  const kana = "\x82\xA9\x82\xC8";
  // The first frame lasts long enough at 4× (250 ms) for a poll to see it come again.
  await openInPlayer(page, fixture("loops.html", pageOfPosts([...Array(30).fill(ka), kana])));
  await page.selectOption("#speed", "4");
  await page.check("#loop");
  const heldMilliseconds = await page.evaluate(async () => {
    const player = window.quillreelPlayer;
    const last = player.state().summary.frames - 1;
    player.actions.togglePlaying();
    const started = performance.now();
    const held = await new Promise((resolve) => {
      let lastShownAt;
      const poll = setInterval(() => {
        const { frame } = player.state();
        if (frame === last && lastShownAt === undefined) lastShownAt = performance.now();
        const came = frame === 0 && lastShownAt !== undefined;
        // A poll may miss a frame as short as the last one unheld.
        if (came || performance.now() - started > 10_000) {
          clearInterval(poll);
          resolve(came ? performance.now() - lastShownAt : undefined);
        }
      }, 10);
    });
    player.actions.togglePlaying();
    return held;
  });
  await page.uncheck("#loop");
  // The last frame's post at 4× lasts 8 ms: the rest is the hold.
  const seen = heldMilliseconds === undefined ? "the first frame was not seen again" : `the end stayed ${heldMilliseconds} ms`;
  assert.ok(heldMilliseconds >= 2400, seen);
});

test("a reading committed as typed shows underlined for its first posts only, as the desktop plays and exports it", async () => {
  // Loop 1: か, then かな for its reading's post and the two of its result.
  const ka = "\x82\xA9";
  const kana = "\x82\xA9\x82\xC8";
  const file = fixture("committed-as-typed.html", pageOfPosts([ka, kana, kana, kana]));
  const desktop = desktopLayout(file);
  assert.deepEqual(desktop.frames.map((frame) => [frame.posts, frame.layout.composingPosts]), [[1, 1], [3, 1]]);
  await openInPlayer(page, file);
  await page.selectOption("#speed", "4");
  const drawnAfterComposing = await page.evaluate(async () => {
    const player = window.quillreelPlayer;
    player.actions.togglePlaying();
    await new Promise((resolve) => {
      const poll = setInterval(() => {
        if (!player.state().playing) resolve(clearInterval(poll));
      }, 20);
    });
    return player.drawnAfterComposing();
  });
  assert.deepEqual(drawnAfterComposing, [1]);
  const exported = await exportOpenPage({ format: "gif", width: 320, holdSeconds: 2.5 });
  const browsers = await decodedImage(exported.bytes);
  const desktopFile = path.join(folder, "committed.gif");
  execFileSync(desktopPlayer, ["--export", desktopFile, file, "--width", "320"]);
  assert.deepEqual(browsers.durations, (await decodedImage([...readFileSync(desktopFile)])).durations);
});

test("a page dropped on the player opens as one chosen with Open…", async () => {
  const bytes = [...readFileSync(workedExample)];
  const before = await page.evaluate(() => window.quillreelPlayer.opensEnded());
  await page.evaluate((bytes) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(bytes)], "dropped.html", { type: "text/html" }));
    document.getElementById("stage").dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, bytes);
  await page.waitForFunction((before) => window.quillreelPlayer.opensEnded() > before, before);
  const state = await page.evaluate(() => ({ ...window.quillreelPlayer.state(), name: document.getElementById("name").textContent }));
  assert.equal(state.name, "dropped.html");
  assert.equal(state.summary.frames, desktopLayout(workedExample).frames.length);
});

test("the keys step, jump and change the speed and the loop as the desktop player's", async () => {
  await openInPlayer(page, path.join(goldenFolder, "two-previews.expected.html"));
  const state = () => page.evaluate(() => window.quillreelPlayer.state());
  const { summary } = await state();
  assert.equal(summary.chapters.length, 2);
  const cases = [
    ["End", summary.frames - 1],
    ["Home", 0],
    ["PageDown", summary.chapters[1]],
    ["ArrowRight", summary.chapters[1] + 1],
    ["PageUp", summary.chapters[1]],
    ["PageUp", 0],
    ["ArrowLeft", 0],
  ];
  for (const [key, frame] of cases) {
    await page.keyboard.press(key);
    assert.equal((await state()).frame, frame, `after ${key}`);
  }
  await page.selectOption("#speed", "1");
  for (const [key, speed] of [["]", "2"], ["]", "4"], ["]", "4"], ["[", "2"]]) {
    await page.keyboard.press(key);
    assert.equal(await page.inputValue("#speed"), speed, `after ${key}`);
  }
  const loop = await page.isChecked("#loop");
  await page.keyboard.press("l");
  assert.equal(await page.isChecked("#loop"), !loop);
  // Ctrl+C copies the frame's text as typed.
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await page.keyboard.press("End");
  await page.keyboard.press("Control+c");
  const copied = await page.evaluate(async () => {
    for (let tries = 0; tries < 100; ++tries) {
      const text = await navigator.clipboard.readText();
      if (text) return text;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return "";
  });
  assert.equal(copied, await page.evaluate(() => window.quillreelPlayer.typedText(window.quillreelPlayer.state().frame)));
  assert.ok(copied.length > 0);
});

test("the scrubber marks where each Preview begins, as many as it can show", async () => {
  const twoPreviews = path.join(goldenFolder, "two-previews.expected.html");
  const manyPreviews = fixture("many.html", Buffer.concat(Array(3000).fill(readFileSync(workedExample))));
  for (const [file, least, most] of [
    [twoPreviews, 1, 1],
    [manyPreviews, 900, 1001],
  ]) {
    const opened = await openInPlayer(page, file);
    const marks = await page.locator("#chapters span").count();
    assert.ok(marks >= least && marks <= most, `${marks} marks for ${opened.summary.chapters.length} Previews`);
  }
});

// The desktop player's options with no hold; each export sets them all.
const exportDefaults = {
  width: 0,
  fontPixels: 0,
  canvasWidth: 0,
  canvasHeight: 0,
  holdSeconds: 0,
  postsPerSecond: 30,
  theme: "light",
};

// Exports the open page with the dialog's options; the download's name and
// bytes.
async function exportOpenPage(changed) {
  const options = { ...exportDefaults, ...changed };
  const download = page.waitForEvent("download");
  const outcome = await page.evaluate(async (options) => {
    const dialog = window.quillreelPlayer.exportDialog;
    dialog.set(options);
    const result = await dialog.run();
    return { exported: Boolean(result), message: document.getElementById("export-message").textContent };
  }, options);
  if (!outcome.exported) return outcome;
  const file = await download;
  const saved = path.join(folder, file.suggestedFilename());
  await file.saveAs(saved);
  return { ...outcome, name: file.suggestedFilename(), bytes: [...readFileSync(saved)] };
}

// What the browser's image decoder makes of a GIF: its pictures' durations in
// milliseconds and sizes, and whether it repeats for ever.
function decodedImage(bytes) {
  return page.evaluate(async (bytes) => {
    const decoder = new ImageDecoder({ data: new Uint8Array(bytes), type: "image/gif" });
    await decoder.tracks.ready;
    const track = decoder.tracks.selectedTrack;
    const durations = [];
    const sizes = new Set();
    // The last picture as the decoder composes it from those before it.
    const last = { clear: 0, dark: 0 };
    for (let i = 0; i < track.frameCount; ++i) {
      const { image } = await decoder.decode({ frameIndex: i });
      durations.push(image.duration / 1000);
      sizes.add(`${image.displayWidth}x${image.displayHeight}`);
      if (i === track.frameCount - 1) {
        const canvas = new OffscreenCanvas(image.displayWidth, image.displayHeight);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
        for (let p = 0; p < pixels.length; p += 4) {
          if (pixels[p + 3] < 255) ++last.clear;
          if (pixels[p] < 128) ++last.dark;
        }
      }
      image.close();
    }
    return { durations, sizes: [...sizes], forever: track.repetitionCount === Infinity, last };
  }, bytes);
}

// What a <video> makes of a file: its size and length, and how many of its
// pixels near the end are darker than the light background, which its text is.
function decodedVideo(bytes, type) {
  return page.evaluate(
    async ({ bytes, type }) => {
      const video = document.createElement("video");
      video.muted = true;
      video.src = URL.createObjectURL(new Blob([new Uint8Array(bytes)], { type }));
      await new Promise((resolve, reject) => {
        video.onloadeddata = resolve;
        video.onerror = () => reject(new Error(`the video does not load: ${video.error?.message}`));
      });
      video.currentTime = Math.max(video.duration - 0.05, 0);
      await new Promise((resolve) => (video.onseeked = resolve));
      const canvas = new OffscreenCanvas(video.videoWidth, video.videoHeight);
      const context = canvas.getContext("2d");
      context.drawImage(video, 0, 0);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
      let dark = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i] < 128) ++dark;
      return { width: video.videoWidth, height: video.videoHeight, seconds: video.duration, dark };
    },
    { bytes, type },
  );
}

describe("exports", () => {
  let summary;
  before(async () => {
    ({ summary } = await openInPlayer(page, workedExample));
  });

  test("the GIF shows the desktop player's pictures for as long, looping for ever", async () => {
    // The desktop player's --export holds the end for 2.5 s.
    const exported = await exportOpenPage({ format: "gif", width: 480, holdSeconds: 2.5 });
    assert.equal(exported.name, "worked-example.expected.gif", exported.message);
    const browsers = await decodedImage(exported.bytes);
    const desktopFile = path.join(folder, "desktop.gif");
    execFileSync(desktopPlayer, ["--export", desktopFile, workedExample, "--width", "480", "--rate", "30"]);
    const desktops = await decodedImage([...readFileSync(desktopFile)]);
    assert.equal(browsers.forever, true);
    // Pictures that keep what lies under them still compose the whole text.
    assert.equal(browsers.last.clear, 0);
    assert.ok(browsers.last.dark > desktops.last.dark * 0.8 && browsers.last.dark < desktops.last.dark * 1.25,
      `${browsers.last.dark} dark pixels beside the desktop's ${desktops.last.dark}`);
    assert.deepEqual(browsers.durations, desktops.durations);
    // One size, the desktop's width; the height within the few pixels a line
    // by which Chromium's and Qt's line spacing of one font differ.
    assert.equal(browsers.sizes.length, 1);
    const [width, height] = browsers.sizes[0].split("x").map(Number);
    const [desktopWidth, desktopHeight] = desktops.sizes[0].split("x").map(Number);
    assert.equal(width, desktopWidth);
    assert.ok(Math.abs(height - desktopHeight) <= desktopHeight * 0.05, `${browsers.sizes} beside ${desktops.sizes}`);
  });

  test("a GIF lasts the page's posts at its pace, its hold added to the last picture", async () => {
    const sum = (durations) => durations.reduce((a, b) => a + b, 0);
    const lastStart = summary.tickStarts[summary.frames - 1];
    const cases = [
      { postsPerSecond: 30, holdSeconds: 0, seconds: summary.ticks / 30 },
      { postsPerSecond: 10, holdSeconds: 0, seconds: summary.ticks / 10 },
      { postsPerSecond: 30, holdSeconds: 2, seconds: lastStart / 30 + 2 },
      // Longer than a GIF's longest delay of 655.35 s: the end goes in twice.
      { postsPerSecond: 30, holdSeconds: 700, seconds: lastStart / 30 + 700 },
    ];
    for (const { seconds, ...options } of cases) {
      const gif = await decodedImage((await exportOpenPage({ format: "gif", ...options })).bytes);
      // In hundredths, as a GIF counts.
      assert.equal(sum(gif.durations), Math.round(seconds * 100) * 10, JSON.stringify(options));
      assert.ok(Math.max(...gif.durations) <= 655350, JSON.stringify(options));
    }
  });

  test("the size follows the width, the font size or a fixed canvas, in that order of strength", async () => {
    const sizeOf = async (options) => {
      const { sizes } = await decodedImage((await exportOpenPage({ format: "gif", ...options })).bytes);
      assert.equal(sizes.length, 1, `pictures of sizes ${sizes}`);
      return sizes[0].split("x").map(Number);
    };
    const [narrow] = await sizeOf({ width: 300 });
    assert.equal(narrow, 300);
    const [small] = await sizeOf({ fontPixels: 20 });
    const [large] = await sizeOf({ fontPixels: 40 });
    assert.ok(Math.abs(large - 2 * small) <= 2, `${small} and ${large} pixels wide`);
    assert.deepEqual(await sizeOf({ canvasWidth: 500, canvasHeight: 300, fontPixels: 40 }), [500, 300]);
  });

  for (const [format, type, codec] of [
    ["webm", "video/webm", "vp09.00.10.08"],
    ["mp4", "video/mp4", "avc1.42001f"],
  ]) {
    test(`${format}: a video that plays its text where the browser encodes ${codec}, else a message`, async () => {
      const encodes = await page.evaluate(
        async (codec) => (await VideoEncoder.isConfigSupported({ codec, width: 640, height: 480 })).supported,
        codec,
      );
      const exported = await exportOpenPage({ format, width: 480, holdSeconds: 1, fontPixels: 0, theme: "light" });
      if (!encodes) {
        assert.equal(exported.exported, false);
        assert.match(exported.message, /This browser cannot write (WebM|MP4)/);
        return;
      }
      assert.equal(exported.name, `worked-example.expected.${format}`, exported.message);
      const video = await decodedVideo(exported.bytes, type);
      assert.equal(video.width, 480);
      assert.ok(video.dark > 0, "the last picture shows no text");
      // The last frame held for a second, its own posts being fewer.
      const lastStart = summary.tickStarts[summary.frames - 1];
      assert.ok(summary.ticks - lastStart < 30);
      const expected = lastStart / 30 + 1;
      assert.ok(Math.abs(video.seconds - expected) < 0.05, `${video.seconds} s, not ${expected} s`);
    });
  }

  test("Cancel stops an export, which then gives no file", async () => {
    const big = typedPage(2 << 20);
    await openInPlayer(page, fixture("long.html", big.bytes));
    const outcome = await page.evaluate(async () => {
      const dialog = window.quillreelPlayer.exportDialog;
      dialog.set({ format: "gif", width: 320 });
      const running = dialog.run();
      await new Promise((resolve) => setTimeout(resolve, 50));
      document.getElementById("export-cancel").click();
      return { result: await running, message: document.getElementById("export-message").textContent };
    });
    assert.equal(outcome.result, undefined);
    assert.equal(outcome.message, "The export was cancelled.");
    await openInPlayer(page, workedExample);
  });
});

describe("files that are no good page", () => {
  const cut = readFileSync(workedExample).subarray(0, 600);
  const notShiftJis = Buffer.from(readFileSync(workedExample).toString("latin1").replace("\x8A\xBF", "\xFF\xFF"), "latin1");
  const cases = [
    ["empty.html", Buffer.alloc(0), { plays: false, message: "“empty.html” is empty: there is nothing to play." }],
    ["notes.txt", Buffer.from("shopping: eggs, milk\r\n"), { plays: false, message: "“notes.txt” holds no posts: it is no page that Quillreel saved." }],
    ["cut.html", cut, { plays: true, message: "The page ends early: it was cut off, or the Preview that wrote it stopped. The posts before its end play." }],
    // A page begins with <html>, whatever an editor put before it.
    ["edited.html", Buffer.concat([Buffer.from("\xEF\xBB\xBF \r\n<HTML>", "latin1"), readFileSync(workedExample).subarray(6)]), { plays: true, message: "" }],
    ["prefixed.html", Buffer.concat([Buffer.from("notes\r\n"), readFileSync(workedExample)]), { plays: false, message: "“prefixed.html” holds no posts: it is no page that Quillreel saved." }],
  ];
  for (const [name, bytes, expected] of cases) {
    test(name, async () => {
      const opened = await openInPlayer(page, fixture(name, bytes));
      assert.equal(Boolean(opened.summary), expected.plays);
      assert.equal(opened.message, expected.message);
    });
  }

  test("bytes that are no Shift_JIS show a notice once their frame is shown", async () => {
    const opened = await openInPlayer(page, fixture("bytes.html", notShiftJis));
    assert.ok(opened.summary);
    await page.keyboard.press("End");
    await page.waitForFunction(() => window.quillreelPlayer.message() !== "");
    assert.match(await page.evaluate(() => window.quillreelPlayer.message()), /^From frame \d+ on, the page holds bytes that are no Shift_JIS/);
  });
});

test("a large file that opens like no page is refused before the rest of it is read", async () => {
  const film = fixture("film.html", Buffer.alloc(64 << 20, "x"));
  await page.evaluate(() => {
    window.progressSeen = 0;
    const reading = document.getElementById("reading");
    window.ticker = setInterval(() => {
      if (!reading.hidden && reading.value > 0) ++window.progressSeen;
    }, 1);
  });
  const opened = await openInPlayer(page, film);
  const progressSeen = await page.evaluate(() => (clearInterval(window.ticker), window.progressSeen));
  assert.equal(opened.message, "“film.html” holds no posts: it is no page that Quillreel saved.");
  assert.equal(progressSeen, 0);
});

test("a 100 MB page opens in the worker with progress while the page's own thread runs", async () => {
  const large = typedPage(100 << 20);
  const file = fixture("large.html", large.bytes);
  await page.evaluate(() => {
    window.progressSeen = new Set();
    window.ticksWhileOpening = 0;
    const reading = document.getElementById("reading");
    window.ticker = setInterval(() => {
      ++window.ticksWhileOpening;
      if (!reading.hidden) window.progressSeen.add(reading.value);
    }, 10);
  });
  const opened = await openInPlayer(page, file);
  const seen = await page.evaluate(() => {
    clearInterval(window.ticker);
    return { progress: window.progressSeen.size, ticks: window.ticksWhileOpening };
  });
  assert.equal(opened.summary.frames, large.frames);
  assert.ok(seen.progress >= 3, `the progress bar showed ${seen.progress} values`);
  assert.ok(seen.ticks >= 3, `the page's timers ran ${seen.ticks} times`);
});

test("in a Japanese browser the page and the core's messages speak Japanese", async () => {
  const { context: japanese, page: japanesePage } = await openInChromium(
    path.join(folder, "profile-ja"),
    webPlayer,
    { locale: "ja-JP" },
  );
  try {
    assert.equal(await japanesePage.textContent("#open"), "開く…");
    const opened = await openInPlayer(japanesePage, fixture("空.html", Buffer.alloc(0)));
    assert.equal(opened.message, "「空.html」は空のファイルです。再生するものがありません。");
  } finally {
    await japanese.close();
  }
});

test("served by a web server, the page plays and exports alike", async () => {
  const site = path.join(folder, "site");
  mkdirSync(site);
  writeFileSync(path.join(site, "index.html"), readFileSync(webPlayer));
  const server = createServer((request, response) => {
    const body = readFileSync(path.join(site, "index.html"));
    response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { context: served, page: servedPage } = await openInChromium(
    path.join(folder, "profile-served"),
    `http://127.0.0.1:${server.address().port}/`,
  );
  try {
    const opened = await openInPlayer(servedPage, workedExample);
    assert.equal(opened.summary.frames, 7);
    const gif = await servedPage.evaluate(async () => {
      const dialog = window.quillreelPlayer.exportDialog;
      dialog.set({ format: "gif" });
      return (await dialog.run())?.blob.size ?? 0;
    });
    assert.ok(gif > 0);
  } finally {
    await served.close();
    server.close();
  }
});
