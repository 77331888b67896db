/*
 * Turns a page's columns and rows into a font size, a canvas size and the text's origin.
 * GeometryOf goes from font to canvas, and FontToFit goes the other way, checking its answer
 * against GeometryOf. The public methods differ in which sides they fix and which bounds they pass
 * to these two. ForExport alone also applies the limits of the format and of memory.
 */
#include "player/CanvasGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "player/FrameLayout.h"

// An empty page counts as one column and one row. perPixel_ holds sizes per font pixel: a cell
// measured as 32 at 64 pixels becomes 0.5.
CanvasSizing::CanvasSizing(size_t widestCells, size_t mostRows, const FontMetrics& metrics)
    : columns_(static_cast<int>(std::max<size_t>(widestCells, 1))),
      rows_(static_cast<int>(std::clamp<size_t>(mostRows, 1, kMostRows))),
      perPixel_{metrics.cell / kMetricsPixels, metrics.line / kMetricsPixels} {}

// The text centred on a canvas that a fixed side makes larger.
CanvasGeometry CanvasSizing::GeometryOf(int fontPixels, CanvasSize fixed) const {
  CanvasGeometry geometry;
  geometry.fontPixels = std::max(fontPixels, 1);
  double text = geometry.fontPixels;
  // 80 columns of 0.5 at font 16 make a block 640 wide and a canvas of 672, with the origin at 16;
  // a fixed width of 800 puts the origin at 80.
  double blockWidth = columns_ * perPixel_.cell * text;
  double blockHeight = rows_ * perPixel_.line * text;
  geometry.canvas.width =
      fixed.width > 0 ? fixed.width : static_cast<int>(std::ceil(blockWidth + 2 * text));
  geometry.canvas.height =
      fixed.height > 0 ? fixed.height : static_cast<int>(std::ceil(blockHeight + 2 * text));
  geometry.originX = (geometry.canvas.width - blockWidth) / 2;
  geometry.originY = (geometry.canvas.height - blockHeight) / 2;
  return geometry;
}

// The largest font whose text with its margins fits into box (a side of 0
// sets no bound).
int CanvasSizing::FontToFit(CanvasSize box) const {
  double most = std::numeric_limits<double>::max();
  // The 2 stands for the two margins, each one font size wide: a box 672 wide over 80 × 0.5 + 2
  // gives font 16.
  if (box.width > 0) most = std::min(most, box.width / (columns_ * perPixel_.cell + 2));
  if (box.height > 0) most = std::min(most, box.height / (rows_ * perPixel_.line + 2));
  int pixels = std::max(1, static_cast<int>(std::floor(most)));
  // Rounding up the canvas may leave it a pixel over.
  auto over = [&](int p) {
    CanvasSize canvas = GeometryOf(p, {}).canvas;
    return (box.width > 0 && canvas.width > box.width) ||
           (box.height > 0 && canvas.height > box.height);
  };
  while (pixels > 1 && over(pixels)) --pixels;
  return pixels;
}

CanvasGeometry CanvasSizing::ForWidth(int width) const {
  // The width is passed twice: once to choose the font, once to make the canvas exactly that wide,
  // since whole font sizes rarely fill it.
  return GeometryOf(FontToFit({width, 0}), {width, 0});
}

CanvasGeometry CanvasSizing::ToFit(CanvasSize box) const { return GeometryOf(FontToFit(box), {}); }

CanvasGeometry CanvasSizing::ForExport(const ExportOptions& options, int mostSide) const {
  bool fixedCanvas = options.canvasWidth > 0 && options.canvasHeight > 0;
  // A canvas size counts only when both its sides are given; otherwise options.width applies and
  // the height stays free.
  CanvasSize fixed{fixedCanvas ? options.canvasWidth : options.width,
                   fixedCanvas ? options.canvasHeight : 0};
  int pixels = options.fontPixels;
  if (fixed.width > 0) {
    int fitting = FontToFit(fixed);
    // A font that was asked for is only ever reduced to fit, not enlarged.
    pixels = pixels > 0 ? std::min(pixels, fitting) : fitting;
  } else if (pixels <= 0) {
    // Text that would be smaller at the default width makes the canvas wider.
    int fitting = FontToFit({kDefaultWidth, 0});
    pixels = std::max(fitting, kLeastDefaultFontPixels);
    // If the minimum raised the font, fixed.width stays 0 and GeometryOf takes the width from the
    // text.
    if (pixels == fitting) fixed.width = kDefaultWidth;
  }
  CanvasGeometry geometry = GeometryOf(pixels, fixed);
  auto fits = [&](const CanvasGeometry& g) {
    return g.canvas.width <= mostSide && g.canvas.height <= mostSide &&
           int64_t{g.canvas.width} * g.canvas.height <= kMostCanvasPixels;
  };
  if (fits(geometry)) return geometry;
  // A format's side and the memory bound the canvas: the text is drawn smaller.
  double area = double(geometry.canvas.width) * geometry.canvas.height;
  // An estimate to start from: at a limit of 16383, a side of 20000 scales font 20 to 16. The
  // square root suits a canvas whose sides both follow the font; with a fixed width the area
  // shrinks more slowly, and the loop below steps down the rest.
  double scale = std::min({1.0, double(mostSide) / geometry.canvas.width,
                           double(mostSide) / geometry.canvas.height,
                           std::sqrt(double(kMostCanvasPixels) / area)});
  for (pixels = std::max(1, static_cast<int>(pixels * scale)); pixels > 1; --pixels) {
    if (fits(GeometryOf(pixels, fixed))) break;
  }
  geometry = GeometryOf(pixels, fixed);
  geometry.shrunk = true;
  return geometry;
}
