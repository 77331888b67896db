// Draws frames as a reader sees the page's posts: the body lines in the
// system's Japanese Gothic font, one cell of margin around them, every frame
// on the same canvas (the page's widest line by its tallest frame), so that
// the text stays in place while it plays.

import type { FrameLines, PageSummary } from "./protocol";

// The system's Japanese fixed-pitch fonts, Windows', macOS's and Linux's.
const kFamilies =
  '"MS Gothic", "Osaka-Mono", "IPAGothic", "Noto Sans Mono CJK JP", "VL Gothic", monospace';
// Metrics are taken at this size and scaled: glyphs scale with the size.
const kReferencePixels = 64;
// A taller text is cut off at the bottom rather than drawn too small to read.
const kMostRows = 1000;

export interface Theme {
  background: string;
  text: string;
}

export const kThemes: Record<"light" | "dark", Theme> = {
  light: { background: "#ffffff", text: "#1b1b1b" },
  dark: { background: "#1e1f22", text: "#e6e6e6" },
};

const kShades = 16;

function rgbOf(colour: string) {
  const value = parseInt(colour.slice(1), 16);
  return [value >> 16, (value >> 8) & 0xff, value & 0xff];
}

// The colours that text drawn with grey-scale smoothing takes: shades from
// the background to the text's colour.
export function paletteOf(theme: Theme): number[][] {
  const from = rgbOf(theme.background);
  const to = rgbOf(theme.text);
  const palette: number[][] = [];
  for (let shade = 0; shade < kShades; ++shade) {
    palette.push(from.map((a, i) => Math.round((a * (kShades - 1 - shade) + to[i] * shade) / (kShades - 1))));
  }
  return palette;
}

interface Metrics {
  cell: number; // the advance of a half-width character
  line: number;
  ascent: number;
}

export interface Size {
  width: number;
  height: number;
}

export class FrameRenderer {
  private columns: number;
  private rows: number;
  private measure = new OffscreenCanvas(1, 1).getContext("2d")!;

  constructor(summary: PageSummary) {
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
    return { cell: zero.width, line: ascent + zero.fontBoundingBoxDescent, ascent };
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

  palette(theme: Theme) {
    return paletteOf(theme);
  }

  draw(
    context: CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D,
    frame: FrameLines,
    size: Size,
    theme: Theme,
    fontPixels = 0,
  ) {
    const pixels = fontPixels > 0 ? fontPixels : this.pixelsForWidth(size.width);
    const metrics = this.metricsOf(pixels);
    context.fillStyle = theme.background;
    context.fillRect(0, 0, size.width, size.height);
    context.font = this.fontOf(pixels);
    context.fillStyle = theme.text;
    context.textBaseline = "alphabetic";
    let y = metrics.line / 2 + metrics.ascent;
    for (const line of frame.lines) {
      context.fillText(line, metrics.cell, y);
      y += metrics.line;
    }
  }
}
