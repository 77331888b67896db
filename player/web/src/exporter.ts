// Exports the open page as an animated image or a video, in the browser: GIF
// through gifenc, WebM (VP9) and MP4 (H.264) through the browser's WebCodecs
// and Mediabunny's muxers. Every picture goes in once, shown for as long as
// its frames last; the timing is the core's.

import { applyPalette, GIFEncoder } from "gifenc";
import {
  BufferTarget,
  CanvasSource,
  canEncodeVideo,
  Mp4OutputFormat,
  Output,
  QUALITY_HIGH,
  WebMOutputFormat,
} from "mediabunny";
import type { PlayerCore } from "./core";
import type { PageSummary } from "./protocol";
import { type FrameRenderer, paletteOf, type Theme } from "./render";
import type { Geometry, Size } from "./rules";

export type Format = "gif" | "webm" | "mp4";

export interface ExportSettings {
  format: Format;
  width: number;
  fontPixels: number;
  // A fixed canvas when both are above 0: the text scaled to fit, centred.
  canvasWidth: number;
  canvasHeight: number;
  holdSeconds: number;
  postsPerSecond: number;
  theme: Theme;
}

export class ExportCancelled extends Error {}
// The browser has no encoder for the format's codec.
export class CodecMissing extends Error {}

const kCodecs = { webm: "vp9", mp4: "avc" } as const;

// The pictures of the page: runs of frames that look the same are one.
interface Picture {
  startSeconds: number;
  endSeconds: number;
}

export interface ExportJob {
  core: PlayerCore;
  summary: PageSummary;
  renderer: FrameRenderer;
  settings: ExportSettings;
  // Frames done so far, of all; cancelled() is asked after each frame.
  progress: (done: number, total: number) => void;
  cancelled: () => boolean;
}

// Yields to the page's thread now and then, so that it draws the progress
// and takes the Cancel button.
async function breathe() {
  await new Promise((resolve) => setTimeout(resolve, 0));
}

function pixelsOf(context: OffscreenCanvasRenderingContext2D, size: Size) {
  return context.getImageData(0, 0, size.width, size.height).data;
}

function samePixels(a: Uint8ClampedArray<ArrayBuffer>, b: Uint8ClampedArray<ArrayBuffer>) {
  if (a.length !== b.length) return false;
  const wordsA = new Uint32Array(a.buffer, a.byteOffset, a.length / 4);
  const wordsB = new Uint32Array(b.buffer, b.byteOffset, b.length / 4);
  for (let i = 0; i < wordsA.length; ++i) if (wordsA[i] !== wordsB[i]) return false;
  return true;
}

// Calls add with each picture's pixels once it knows how long it lasts:
// the core gives the pictures of each frame and when they show, and runs of
// them that look the same are one.
async function eachPicture(
  job: ExportJob,
  geometry: Geometry,
  // Whether add reads the canvas (a video's encoder does) rather than the pixels.
  readsCanvas: boolean,
  add: (pixels: Uint8ClampedArray<ArrayBuffer>, canvas: OffscreenCanvas, picture: Picture) => Promise<void>,
) {
  const { core, summary, settings } = job;
  const size = geometry.canvas;
  const rate = settings.postsPerSecond;
  const canvas = new OffscreenCanvas(size.width, size.height);
  const context = canvas.getContext("2d", { willReadFrequently: true })!;
  let shown: Uint8ClampedArray<ArrayBuffer> | undefined;
  let shownSince = 0;
  for (let frame = 0; frame < summary.frames; ++frame) {
    for (const step of await core.pictures(frame)) {
      job.renderer.draw(context, step.layout, geometry, settings.theme);
      const picture = pixelsOf(context, size);
      if (shown && samePixels(picture, shown)) continue;
      if (shown) {
        // The canvas holds the new picture: the one before is drawn again.
        if (readsCanvas) context.putImageData(new ImageData(shown, size.width, size.height), 0, 0);
        await add(shown, canvas, { startSeconds: shownSince / rate, endSeconds: step.tick / rate });
        if (readsCanvas) context.putImageData(new ImageData(picture, size.width, size.height), 0, 0);
      }
      shown = picture;
      shownSince = step.tick;
    }
    if (job.cancelled()) throw new ExportCancelled();
    job.progress(frame + 1, summary.frames);
    if (frame % 8 === 7) await breathe();
  }
  const endSeconds = await core.endOfLast(shownSince, rate, settings.holdSeconds);
  await add(shown!, canvas, { startSeconds: shownSince / rate, endSeconds });
}

// Hundredths of a second in a 16-bit field.
const kLongestGifDelay = 65535;

// Times are rounded to hundredths from the start, so that rounding never
// adds up along the pictures. Each picture after the first keeps the one
// before where it is the same, its unchanged pixels transparent: runs of them
// cost a GIF next to nothing.
async function exportGif(job: ExportJob, geometry: Geometry) {
  const size = geometry.canvas;
  const gif = GIFEncoder();
  const colours = paletteOf(job.settings.theme);
  // The last entry repeats the background, so that no pixel is mapped to it:
  // it stands for "as before".
  const unchanged = colours.length;
  const palette = [...colours, colours[0]];
  let before: Uint8Array | undefined;
  await eachPicture(job, geometry, false, async (pixels, _canvas, picture) => {
    const indexed = applyPalette(pixels, colours);
    const written = before ? indexed.map((index, i) => (index === before![i] ? unchanged : index)) : indexed;
    let delay = Math.round(picture.endSeconds * 100) - Math.round(picture.startSeconds * 100);
    // A picture shown longer than a GIF's longest delay goes in as several.
    do {
      const part = Math.min(delay, kLongestGifDelay);
      gif.writeFrame(written, size.width, size.height, {
        palette: before ? undefined : palette,
        delay: part * 10,
        repeat: 0,
        transparent: before !== undefined,
        transparentIndex: unchanged,
        dispose: 1,
      });
      delay -= part;
    } while (delay > 0);
    before = indexed;
  });
  gif.finish();
  return new Blob([gif.bytes()], { type: "image/gif" });
}

async function exportVideo(job: ExportJob, geometry: Geometry, format: "webm" | "mp4") {
  const size = geometry.canvas;
  const codec = kCodecs[format];
  if (!(await canEncodeVideo(codec, { width: size.width, height: size.height }))) {
    throw new CodecMissing(format);
  }
  const output = new Output({
    format: format === "webm" ? new WebMOutputFormat() : new Mp4OutputFormat(),
    target: new BufferTarget(),
  });
  let source: CanvasSource | undefined;
  try {
    await eachPicture(job, geometry, true, async (_pixels, canvas, picture) => {
      if (!source) {
        source = new CanvasSource(canvas, { codec, bitrate: QUALITY_HIGH });
        output.addVideoTrack(source);
        await output.start();
      }
      await source.add(picture.startSeconds, picture.endSeconds - picture.startSeconds);
    });
    await output.finalize();
  } catch (error) {
    if (output.state !== "finalized" && output.state !== "canceled") await output.cancel();
    throw error;
  }
  const type = format === "webm" ? "video/webm" : "video/mp4";
  return new Blob([output.target.buffer!], { type });
}

// The largest side that a format takes: a GIF's is a 16-bit field, a video's
// what players commonly decode; a browser draws no canvas wider than 16384.
const kMostSides: Record<Format, number> = { gif: 16384, webm: 8192, mp4: 8192 };

// The picture's size and the text's place, as the desktop player's options
// give them; H.264 takes only even sizes.
export function exportGeometry(job: Pick<ExportJob, "renderer" | "settings">): Geometry {
  const { renderer, settings } = job;
  const geometry = renderer.forExport(settings, kMostSides[settings.format]);
  if (settings.format !== "mp4") return geometry;
  const { width, height } = geometry.canvas;
  return { ...geometry, canvas: { width: width + (width % 2), height: height + (height % 2) } };
}

export async function exportPage(job: ExportJob): Promise<Blob> {
  const geometry = exportGeometry(job);
  if (job.settings.format === "gif") return exportGif(job, geometry);
  return exportVideo(job, geometry, job.settings.format);
}
