// The core's rules that the page's own thread draws and plays by, for an
// instance of the module beside the worker's: the canvas's size and the
// text's place from the font that the browser measured, an export's colours,
// and how long the window shows a picture.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "player/CanvasGeometry.h"
#include "player/ExportTheme.h"
#include "player/PlaybackTiming.h"

using emscripten::val;

namespace {

// {cell, line} as measured at metricsPixels.
FontMetrics MetricsOf(const val& metrics) {
  return {metrics["cell"].as<double>(), metrics["line"].as<double>()};
}

// {canvas: {width, height}, fontPixels, origin: {x, y}, shrunk}.
val ValueOf(const CanvasGeometry& geometry) {
  val canvas = val::object();
  canvas.set("width", geometry.canvas.width);
  canvas.set("height", geometry.canvas.height);
  val origin = val::object();
  origin.set("x", geometry.originX);
  origin.set("y", geometry.originY);
  val value = val::object();
  value.set("canvas", canvas);
  value.set("fontPixels", geometry.fontPixels);
  value.set("origin", origin);
  value.set("shrunk", geometry.shrunk);
  return value;
}

CanvasSizing SizingOf(const val& page, const val& metrics) {
  return CanvasSizing(page["widestCells"].as<size_t>(), page["mostRows"].as<size_t>(),
                      MetricsOf(metrics));
}

// The largest text that fits into the box; page is {widestCells, mostRows}.
val FitGeometry(val page, val metrics, int boxWidth, int boxHeight) {
  return ValueOf(SizingOf(page, metrics).ToFit({boxWidth, boxHeight}));
}

// An export's canvas; options are {canvasWidth, canvasHeight, width,
// fontPixels}, each 0 where the others decide.
val ExportGeometry(val page, val metrics, val options, int mostSide) {
  ExportOptions sizes;
  sizes.canvasWidth = options["canvasWidth"].as<int>();
  sizes.canvasHeight = options["canvasHeight"].as<int>();
  sizes.width = options["width"].as<int>();
  sizes.fontPixels = options["fontPixels"].as<int>();
  return ValueOf(SizingOf(page, metrics).ForExport(sizes, mostSide));
}

// {background, text, accent} as 0xRRGGBB.
val ThemeColoursOf(bool dark) {
  ThemeColours colours = ColoursOfTheme(dark ? Theme::kDark : Theme::kLight);
  val value = val::object();
  value.set("background", colours.background);
  value.set("text", colours.text);
  value.set("accent", colours.accent);
  return value;
}

// Seconds that a picture of that many ticks shows at a speed.
double ShownSecondsOf(double ticks, double speed, bool loopsAfter) {
  return ShownSeconds(static_cast<uint64_t>(ticks), speed, loopsAfter);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quillreel_page_thread) {
  emscripten::constant("metricsPixels", kMetricsPixels);
  emscripten::constant("ticksPerSecond", kDefaultPostsPerSecond);
  emscripten::function("fitGeometry", &FitGeometry);
  emscripten::function("exportGeometry", &ExportGeometry);
  emscripten::function("themeColours", &ThemeColoursOf);
  emscripten::function("shownSeconds", &ShownSecondsOf);
}
