#pragma once

#include <cstddef>

#include "player/ExportOptions.h"

// Where a frame's text goes on its canvas. Every renderer, the desktop's and
// the browser's, measures its font and sizes and places the text by these
// rules, so that both draw the same canvas for the same page and options.

// A font is measured at this size and scaled: glyphs scale with the size.
constexpr int kMetricsPixels = 64;

// A font's sizes at kMetricsPixels, as its toolkit measures them.
struct FontMetrics {
  double cell = 0;  // the advance of a half-width character
  double line = 0;  // from one row's top to the next's
};

struct CanvasSize {
  int width = 0;
  int height = 0;
};

struct CanvasGeometry {
  CanvasSize canvas;
  int fontPixels = 1;
  // The top left of the text's first row.
  double originX = 0;
  double originY = 0;
  // The text is smaller than asked, so that the canvas stays within the
  // format's sides and the memory.
  bool shrunk = false;
};

// Sizes a page's canvas: the page's widest row by its tallest frame, so that
// the text stays in place while it plays, with a margin of one character (the
// font's size) on every side.
class CanvasSizing {
 public:
  CanvasSizing(size_t widestCells, size_t mostRows, const FontMetrics& metrics);

  // The canvas at a width; its height follows from the page's rows.
  CanvasGeometry ForWidth(int width) const;
  // The largest text that fits into box, on a canvas no larger than its own.
  CanvasGeometry ToFit(CanvasSize box) const;
  // An export's canvas, at most mostSide pixels a side and kMostCanvasPixels
  // in all: without a fixed size, text at least kLeastDefaultFontPixels high
  // on a canvas kDefaultWidth wide or wider.
  CanvasGeometry ForExport(const ExportOptions& options, int mostSide) const;

 private:
  CanvasGeometry GeometryOf(int fontPixels, CanvasSize fixed) const;
  int FontToFit(CanvasSize box) const;

  int columns_;
  int rows_;
  FontMetrics perPixel_;
};
