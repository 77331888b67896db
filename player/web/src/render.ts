// Draws frames from the core's layout as the desktop player does: the rows in
// the system's Japanese Gothic font, a margin of a character around them, the
// reading being typed underlined and the caret in the accent, every frame on
// the same canvas (the page's widest row by its tallest frame), so that the
// text stays in place while it plays.

import type { FrameLayout, PageSummary } from "./protocol";

// The system's Japanese fixed-pitch fonts: Windows', macOS's and Linux's.
const kFamilies =
  '"MS Gothic", "Osaka-Mono", "IPAGothic", "Noto Sans Mono CJK JP", "VL Gothic", monospace';
// Metrics are taken at this size and scaled: glyphs scale with the size.
const kReferencePixels = 64;
// A taller text is cut off at the bottom rather than drawn too small to read.
const kMostRows = 1000;
const kRampLevels = 16;

export interface Theme {
  background: string;
  text: string;
  accent: string;
}

// The desktop player's colours of an export.
export const kThemes: Record<"light" | "dark", Theme> = {
  light: { background: "#ffffff", text: "#202124", accent: "#1a73e8" },
  dark: { background: "#1e1f22", text: "#e8e9eb", accent: "#8ab4f8" },
};

function rgbOf(colour: string) {
  const value = parseInt(colour.slice(1), 16);
  return [value >> 16, (value >> 8) & 0xff, value & 0xff];
}

// The colours that most pixels take, for a format of few colours: the steps
// from the background to the text that smoothed edges blend, and the accent.
export function paletteOf(theme: Theme): number[][] {
  const from = rgbOf(theme.background);
  const to = rgbOf(theme.text);
  const levels = kRampLevels - 1;
  const palette: number[][] = [];
  for (let level = 0; level <= levels; ++level) {
    palette.push(from.map((a, i) => Math.floor((a * (levels - level) + to[i] * level + levels / 2) / levels)));
  }
  palette.push(rgbOf(theme.accent));
  return palette;
}

// A font's sizes for each pixel of its size: glyphs scale with it.
interface Proportions {
  cell: number; // the advance of a half-width character
  line: number;
  ascent: number;
  descent: number;
}

export interface Size {
  width: number;
  height: number;
}

// Where a frame's text goes on its canvas, as the desktop player places it.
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

// The desktop player's defaults: text at least this high on a canvas at
// least this wide, and no canvas larger than this in all.
const kDefaultWidth = 640;
const kLeastDefaultFontPixels = 24;
const kMostCanvasPixels = 1 << 24;

type Context = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

// The first `count` characters of a row: columns count code points.
function prefix(row: string, count: number) {
  return Array.from(row).slice(0, count).join("");
}

export class FrameRenderer {
  private columns: number;
  private rows: number;
  private perPixel: Proportions;

  constructor(summary: Pick<PageSummary, "widestCells" | "mostRows">) {
    this.columns = Math.max(summary.widestCells, 1);
    this.rows = Math.min(Math.max(summary.mostRows, 1), kMostRows);
    const measure = new OffscreenCanvas(1, 1).getContext("2d")!;
    measure.font = fontOf(kReferencePixels);
    const zero = measure.measureText("0");
    this.perPixel = {
      cell: zero.width / kReferencePixels,
      line: (zero.fontBoundingBoxAscent + zero.fontBoundingBoxDescent) / kReferencePixels,
      ascent: zero.fontBoundingBoxAscent / kReferencePixels,
      descent: zero.fontBoundingBoxDescent / kReferencePixels,
    };
  }

  // The text's size and place: a margin of one character (the font's size)
  // on every side, the text centred on a canvas that a fixed size makes larger.
  private geometryOf(fontPixels: number, fixed: Partial<Size> = {}): Geometry {
    const text = Math.max(fontPixels, 1);
    const block = { width: this.columns * this.perPixel.cell * text, height: this.rows * this.perPixel.line * text };
    const canvas = {
      width: fixed.width && fixed.width > 0 ? fixed.width : Math.ceil(block.width + 2 * text),
      height: fixed.height && fixed.height > 0 ? fixed.height : Math.ceil(block.height + 2 * text),
    };
    const origin = { x: (canvas.width - block.width) / 2, y: (canvas.height - block.height) / 2 };
    return { canvas, fontPixels: text, origin, shrunk: false };
  }

  // The largest font whose text with its margins fits into the box (a side
  // of 0 sets no bound).
  private fontToFit(box: Size) {
    let most = Infinity;
    if (box.width > 0) most = Math.min(most, box.width / (this.columns * this.perPixel.cell + 2));
    if (box.height > 0) most = Math.min(most, box.height / (this.rows * this.perPixel.line + 2));
    let pixels = Math.max(1, Math.floor(most));
    // Rounding up the canvas may leave it a pixel over.
    const over = (p: number) => {
      const { canvas } = this.geometryOf(p);
      return (box.width > 0 && canvas.width > box.width) || (box.height > 0 && canvas.height > box.height);
    };
    while (pixels > 1 && over(pixels)) --pixels;
    return pixels;
  }

  // The largest text that fits into the box, on a canvas no larger than its own.
  toFit(box: Size): Geometry {
    return this.geometryOf(this.fontToFit(box));
  }

  // An export's canvas, at most mostSide pixels a side and kMostCanvasPixels
  // in all: without a fixed size, text at least kLeastDefaultFontPixels high
  // on a canvas kDefaultWidth wide or wider.
  forExport(options: SizeOptions, mostSide: number): Geometry {
    const fixedCanvas = options.canvasWidth > 0 && options.canvasHeight > 0;
    const fixed = {
      width: fixedCanvas ? options.canvasWidth : options.width,
      height: fixedCanvas ? options.canvasHeight : 0,
    };
    let pixels = options.fontPixels;
    if (fixed.width > 0) {
      const fitting = this.fontToFit(fixed);
      pixels = pixels > 0 ? Math.min(pixels, fitting) : fitting;
    } else if (pixels <= 0) {
      // Text that would be smaller at the default width makes the canvas wider.
      const fitting = this.fontToFit({ width: kDefaultWidth, height: 0 });
      pixels = Math.max(fitting, kLeastDefaultFontPixels);
      if (pixels === fitting) fixed.width = kDefaultWidth;
    }
    const fits = ({ canvas }: Geometry) =>
      canvas.width <= mostSide && canvas.height <= mostSide && canvas.width * canvas.height <= kMostCanvasPixels;
    let geometry = this.geometryOf(pixels, fixed);
    if (fits(geometry)) return geometry;
    // A format's side and the memory bound the canvas: the text is drawn smaller.
    const { width, height } = geometry.canvas;
    const scale = Math.min(1, mostSide / width, mostSide / height, Math.sqrt(kMostCanvasPixels / (width * height)));
    for (pixels = Math.max(1, Math.floor(pixels * scale)); pixels > 1; --pixels) {
      geometry = this.geometryOf(pixels, fixed);
      if (fits(geometry)) break;
    }
    return { ...this.geometryOf(pixels, fixed), shrunk: true };
  }

  // Draws a frame at the geometry, the canvas scaled by `scale` (the
  // screen's pixels to the page's).
  draw(context: Context, frame: FrameLayout, geometry: Geometry, theme: Theme, scale = 1) {
    const pixels = geometry.fontPixels * scale;
    const line = this.perPixel.line * pixels;
    const ascent = this.perPixel.ascent * pixels;
    const descent = this.perPixel.descent * pixels;
    const origin = { x: geometry.origin.x * scale, y: geometry.origin.y * scale };
    const size = { width: geometry.canvas.width * scale, height: geometry.canvas.height * scale };
    context.fillStyle = theme.background;
    context.fillRect(0, 0, size.width, size.height);
    context.font = fontOf(pixels);
    context.textBaseline = "alphabetic";
    context.fillStyle = theme.text;
    const baselineOf = (row: number) => origin.y + row * line + ascent;
    const xOf = (row: number, column: number) =>
      row >= frame.rows.length ? origin.x : origin.x + context.measureText(prefix(frame.rows[row], column)).width;
    for (const [row, text] of frame.rows.entries()) {
      const baseline = baselineOf(row);
      if (baseline - ascent > size.height) break;
      context.fillText(text, origin.x, baseline);
    }
    // The accent's marks on whole pixels, so that they stay one colour.
    const stroke = Math.max(2, Math.round(pixels / 14));
    const mark = (left: number, width: number, top: number, height: number) => {
      context.fillRect(Math.round(left), Math.round(top), Math.max(stroke, Math.round(width)), Math.max(stroke, Math.round(height)));
    };
    context.fillStyle = theme.accent;
    const underline = Math.max(1, descent / 3);
    for (const span of frame.composition) {
      const left = xOf(span.row, span.begin);
      mark(left, xOf(span.row, span.end) - left, baselineOf(span.row) + underline, stroke);
    }
    if (frame.caretShown) {
      const baseline = baselineOf(frame.caret.row);
      mark(xOf(frame.caret.row, frame.caret.column), stroke, baseline - ascent, ascent + descent);
    }
  }
}

function fontOf(pixels: number) {
  return `${Math.max(pixels, 1)}px ${kFamilies}`;
}
