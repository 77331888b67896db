// Draws frames from the core's layout as the desktop player does: the rows in
// the system's Japanese Gothic font, the reading being typed underlined and
// the caret in the accent, on the canvas that the core sizes from the font's
// metrics and in the colours that it gives.

import type { FrameLayout, PageSummary } from "./protocol";
import { type FontMetrics, type Geometry, rules, type Size, type SizeOptions } from "./rules";

// The system's Japanese fixed-pitch fonts: Windows', macOS's and Linux's.
const kFamilies =
  '"MS Gothic", "Osaka-Mono", "IPAGothic", "Noto Sans Mono CJK JP", "VL Gothic", monospace';
const kRampLevels = 16;

export interface Theme {
  background: string;
  text: string;
  accent: string;
}

function cssColour(rgb: number) {
  return `#${rgb.toString(16).padStart(6, "0")}`;
}

// An export's colours, as the core gives them.
export function themeOf(name: "light" | "dark"): Theme {
  const { background, text, accent } = rules().themeColours(name === "dark");
  return { background: cssColour(background), text: cssColour(text), accent: cssColour(accent) };
}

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

type Context = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

// The first `count` characters of a row: columns count code points.
function prefix(row: string, count: number) {
  return Array.from(row).slice(0, count).join("");
}

export class FrameRenderer {
  private page: Pick<PageSummary, "widestCells" | "mostRows">;
  private metrics: FontMetrics;
  // The line, the ascent and the descent for each pixel of the font: glyphs
  // scale with it.
  private line: number;
  private ascent: number;
  private descent: number;

  constructor(summary: Pick<PageSummary, "widestCells" | "mostRows">) {
    this.page = { widestCells: summary.widestCells, mostRows: summary.mostRows };
    const pixels = rules().metricsPixels;
    const measure = new OffscreenCanvas(1, 1).getContext("2d")!;
    measure.font = fontOf(pixels);
    const zero = measure.measureText("0");
    this.metrics = { cell: zero.width, line: zero.fontBoundingBoxAscent + zero.fontBoundingBoxDescent };
    this.line = this.metrics.line / pixels;
    this.ascent = zero.fontBoundingBoxAscent / pixels;
    this.descent = zero.fontBoundingBoxDescent / pixels;
  }

  // The largest text that fits into the box, on a canvas no larger than its own.
  toFit(box: Size): Geometry {
    return rules().fitGeometry(this.page, this.metrics, box.width, box.height);
  }

  // An export's canvas, at most mostSide pixels a side.
  forExport(options: SizeOptions, mostSide: number): Geometry {
    return rules().exportGeometry(this.page, this.metrics, options, mostSide);
  }

  // Draws a frame at the geometry, the canvas scaled by `scale` (the
  // screen's pixels to the page's).
  draw(context: Context, frame: FrameLayout, geometry: Geometry, theme: Theme, scale = 1) {
    const pixels = geometry.fontPixels * scale;
    const line = this.line * pixels;
    const ascent = this.ascent * pixels;
    const descent = this.descent * pixels;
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
