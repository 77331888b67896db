// Draws frames from the core's layout as the desktop player does: the rows in
// the system's Japanese Gothic font, a margin of a cell around them, the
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

interface Metrics {
  cell: number; // the advance of a half-width character
  line: number;
  ascent: number;
  descent: number;
}

export interface Size {
  width: number;
  height: number;
}

type Context = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

// The first `count` characters of a row: columns count code points.
function prefix(row: string, count: number) {
  return Array.from(row).slice(0, count).join("");
}

export class FrameRenderer {
  private columns: number;
  private rows: number;
  private measure = new OffscreenCanvas(1, 1).getContext("2d")!;

  constructor(summary: Pick<PageSummary, "widestCells" | "mostRows">) {
    this.columns = Math.max(summary.widestCells, 1);
    this.rows = Math.min(Math.max(summary.mostRows, 1), kMostRows);
  }

  private fontOf(pixels: number) {
    return `${Math.max(pixels, 1)}px ${kFamilies}`;
  }

  private metricsOf(pixels: number): Metrics {
    this.measure.font = this.fontOf(pixels);
    const zero = this.measure.measureText("0");
    const ascent = zero.fontBoundingBoxAscent;
    const descent = zero.fontBoundingBoxDescent;
    return { cell: zero.width, line: ascent + descent, ascent, descent };
  }

  private pixelsForWidth(width: number) {
    const reference = this.metricsOf(kReferencePixels);
    return Math.floor((kReferencePixels * width) / ((this.columns + 2) * reference.cell));
  }

  // The picture's size at a width; its height follows from the page's rows.
  sizeForWidth(width: number): Size {
    const metrics = this.metricsOf(this.pixelsForWidth(width));
    return { width, height: Math.ceil((this.rows + 1) * metrics.line) };
  }

  // The picture's size for text of a size in pixels.
  sizeForFont(pixels: number): Size {
    const metrics = this.metricsOf(pixels);
    return {
      width: Math.ceil((this.columns + 2) * metrics.cell),
      height: Math.ceil((this.rows + 1) * metrics.line),
    };
  }

  // The largest picture that fits into the box.
  sizeToFit(box: Size): Size {
    const reference = this.metricsOf(kReferencePixels);
    const byWidth = box.width / ((this.columns + 2) * reference.cell);
    const byHeight = box.height / ((this.rows + 1) * reference.line);
    const width = Math.floor(Math.min(byWidth, byHeight) * (this.columns + 2) * reference.cell);
    let size = this.sizeForWidth(Math.max(width, 1));
    // Rounding the font may leave the height a pixel over.
    while (size.height > box.height && size.width > 1) size = this.sizeForWidth(size.width - 1);
    return size;
  }

  // Draws a frame on a canvas of the size; text of fontPixels where that is
  // above 0, else as large as the width allows.
  draw(context: Context, frame: FrameLayout, size: Size, theme: Theme, fontPixels = 0) {
    const pixels = fontPixels > 0 ? fontPixels : this.pixelsForWidth(size.width);
    const metrics = this.metricsOf(pixels);
    context.fillStyle = theme.background;
    context.fillRect(0, 0, size.width, size.height);
    context.font = this.fontOf(pixels);
    context.textBaseline = "alphabetic";
    context.fillStyle = theme.text;
    const top = metrics.line / 2;
    const baselineOf = (row: number) => top + row * metrics.line + metrics.ascent;
    const xOf = (row: number, column: number) =>
      row >= frame.rows.length ? metrics.cell : metrics.cell + context.measureText(prefix(frame.rows[row], column)).width;
    for (const [row, text] of frame.rows.entries()) {
      const baseline = baselineOf(row);
      if (baseline - metrics.ascent > size.height) break;
      context.fillText(text, metrics.cell, baseline);
    }
    // The accent's marks on whole pixels, so that they stay one colour.
    const stroke = Math.max(2, Math.round(pixels / 14));
    const mark = (left: number, width: number, top: number, height: number) => {
      context.fillRect(Math.round(left), Math.round(top), Math.max(stroke, Math.round(width)), Math.max(stroke, Math.round(height)));
    };
    context.fillStyle = theme.accent;
    const underline = Math.max(1, metrics.descent / 3);
    for (const span of frame.composition) {
      const left = xOf(span.row, span.begin);
      mark(left, xOf(span.row, span.end) - left, baselineOf(span.row) + underline, stroke);
    }
    if (frame.caretShown) {
      const baseline = baselineOf(frame.caret.row);
      mark(xOf(frame.caret.row, frame.caret.column), stroke, baseline - metrics.ascent, metrics.ascent + metrics.descent);
    }
  }
}
