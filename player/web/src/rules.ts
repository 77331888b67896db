// The core's rules that the page's own thread draws and plays by: the
// canvas's size and the text's place, an export's colours, and how long a
// picture shows. They come from an instance of the core's module of their
// own, beside the worker's, so that drawing and the clock ask them without
// waiting.

import createCore from "quillreel-core";
import type { PageSummary } from "./protocol";

export interface Size {
  width: number;
  height: number;
}

// Where a frame's text goes on its canvas.
export interface Geometry {
  canvas: Size;
  fontPixels: number;
  origin: { x: number; y: number }; // the top left of the text's first row
  // The text is smaller than asked, so that the canvas stays within the
  // format's sides and the memory.
  shrunk: boolean;
}

// How an export is sized; a field of 0 leaves it to the others.
export interface SizeOptions {
  canvasWidth: number;
  canvasHeight: number;
  width: number;
  fontPixels: number;
}

// A font's sizes at metricsPixels, as the browser measures them.
export interface FontMetrics {
  cell: number; // the advance of a half-width character
  line: number;
}

type PageSize = Pick<PageSummary, "widestCells" | "mostRows">;

interface Rules {
  metricsPixels: number;
  // Ticks (posts) a second at 1×.
  ticksPerSecond: number;
  fitGeometry(page: PageSize, metrics: FontMetrics, boxWidth: number, boxHeight: number): Geometry;
  exportGeometry(page: PageSize, metrics: FontMetrics, options: SizeOptions, mostSide: number): Geometry;
  themeColours(dark: boolean): { background: number; text: number; accent: number };
  // Seconds that a picture of that many ticks shows at a speed; the page's
  // last holds longer where Loop starts again after it.
  shownSeconds(ticks: number, speed: number, loopsAfter: boolean): number;
}

let loaded: Rules | undefined;
// Settles once the rules can be asked.
export const rulesLoaded = (createCore() as Promise<Rules>).then((rules) => {
  loaded = rules;
});

export function rules(): Rules {
  if (!loaded) throw new Error("the player's core has not loaded yet");
  return loaded;
}
