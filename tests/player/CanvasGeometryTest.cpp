// The sizing of a page's canvas from a font's metrics alone, as the desktop
// and the browser renderers both take it: the width by default, a fixed
// canvas, a font size, and the shrinking within a format's side and the
// memory.

#include <gtest/gtest.h>

#include "player/CanvasGeometry.h"

namespace {

// Half a pixel's advance and a pixel's line for each pixel of the font: a
// row of n cells at p pixels is n * p / 2 wide, r rows are r * p high.
constexpr FontMetrics kMetrics{kMetricsPixels / 2.0, kMetricsPixels};

struct SizingCase {
  const char* name;
  size_t cells;
  size_t rows;
  ExportOptions options;
  int mostSide;
  CanvasGeometry expected;
};

ExportOptions Options(int canvasWidth, int canvasHeight, int width, int fontPixels) {
  ExportOptions options;
  options.canvasWidth = canvasWidth;
  options.canvasHeight = canvasHeight;
  options.width = width;
  options.fontPixels = fontPixels;
  return options;
}

const SizingCase kSizingCases[] = {
    // 640 / (10 + 2) gives 53 px: 530 px of text centred on the default width,
    // a character's margin above and below.
    {"DefaultWidth", 20, 3, Options(0, 0, 0, 0), 65535, {{640, 265}, 53, 55, 53, false}},
    // 640 / (50 + 2) would be 12 px: the text keeps 24 px and widens the canvas.
    {"LongRowWidensTheDefault", 100, 3, Options(0, 0, 0, 0), 65535,
     {{1248, 120}, 24, 24, 24, false}},
    {"AWidth", 20, 3, Options(0, 0, 240, 0), 65535, {{240, 100}, 20, 20, 20, false}},
    // The width binds (1280 / 12): the text is centred both ways.
    {"FixedCanvasCentred", 20, 3, Options(1280, 720, 0, 0), 65535,
     {{1280, 720}, 106, 110, 201, false}},
    {"FontSize", 20, 3, Options(0, 0, 0, 30), 65535, {{360, 150}, 30, 30, 30, false}},
    {"FontSizeOnAFixedCanvas", 20, 3, Options(1280, 720, 0, 30), 65535,
     {{1280, 720}, 30, 490, 315, false}},
    {"FontSizeLargerThanTheCanvasHolds", 20, 3, Options(1280, 720, 0, 200), 65535,
     {{1280, 720}, 106, 110, 201, false}},
    // 20800 px at 400 px passes a side of 16383: 315 px make 16380.
    {"PassingAFormatsSide", 100, 1, Options(0, 0, 0, 400), 16383,
     {{16380, 945}, 315, 315, 315, true}},
    // 12000 × 5000 at 1000 px passes the memory's 2^24 pixels: 528 px make
    // 6336 × 2640.
    {"PassingTheMemory", 20, 3, Options(0, 0, 0, 1000), 65535,
     {{6336, 2640}, 528, 528, 528, true}},
};

class CanvasSizingTest : public testing::TestWithParam<SizingCase> {};

TEST_P(CanvasSizingTest, SizesAndPlacesTheText) {
  const SizingCase& c = GetParam();
  CanvasGeometry got = CanvasSizing(c.cells, c.rows, kMetrics).ForExport(c.options, c.mostSide);
  EXPECT_EQ(got.canvas.width, c.expected.canvas.width);
  EXPECT_EQ(got.canvas.height, c.expected.canvas.height);
  EXPECT_EQ(got.fontPixels, c.expected.fontPixels);
  EXPECT_DOUBLE_EQ(got.originX, c.expected.originX);
  EXPECT_DOUBLE_EQ(got.originY, c.expected.originY);
  EXPECT_EQ(got.shrunk, c.expected.shrunk);
  EXPECT_LE(got.canvas.width, c.mostSide);
  EXPECT_LE(got.canvas.height, c.mostSide);
  EXPECT_LE(int64_t{got.canvas.width} * got.canvas.height, kMostCanvasPixels);
}

INSTANTIATE_TEST_SUITE_P(Exports, CanvasSizingTest, testing::ValuesIn(kSizingCases),
                         [](const auto& info) { return info.param.name; });

// The window's view: the largest text whose canvas fits the box, whichever
// side binds.
TEST(CanvasSizing, FitsTheTextIntoABox) {
  struct Box {
    CanvasSize box;
    int fontPixels;
  };
  CanvasSizing sizing(20, 3, kMetrics);
  for (const Box& c : {Box{{1200, 2000}, 100}, Box{{2000, 500}, 100}, Box{{1199, 2000}, 99},
                       Box{{10, 10}, 1}}) {
    CanvasGeometry got = sizing.ToFit(c.box);
    EXPECT_EQ(got.fontPixels, c.fontPixels) << c.box.width << "x" << c.box.height;
    if (c.fontPixels > 1) {
      EXPECT_LE(got.canvas.width, c.box.width);
      EXPECT_LE(got.canvas.height, c.box.height);
    }
  }
}

}  // namespace
