// What an export looks like, decoded back: its size, its colours, the rows'
// left edge, the reading's underline and the caret in the accent, an emoji in
// colour, and canvases kept within the formats' sides and the memory.

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>

#include "player/Page.h"
#include "player/qt/FrameRenderer.h"
#include "player/qt/PageExport.h"
#include "tests/player/Decoders.h"
#include "tests/player/PageBuilder.h"
#include "tests/player/PlayerFixture.h"

namespace {

const std::string kKanji = "\x8A\xBF", kJi = "\x8E\x9A", kKa = "\x82\xA9", kNa = "\x82\xC8";

// The pixels that differ from the background, the picture's top left one.
QRect Ink(const QImage& image, QRect within = {}, QRgb skip = 0) {
  if (within.isNull()) within = image.rect();
  QRgb background = image.pixel(0, 0);
  int left = within.right() + 1, top = within.bottom() + 1, right = -1, bottom = -1;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      QRgb pixel = image.pixel(x, y);
      if (pixel == background || (skip != 0 && pixel == skip)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pixels of one colour.
QRect PixelsOf(const QImage& image, QColor colour) {
  QRgb wanted = colour.rgb();
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != wanted) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

class ExportLookTest : public PlayerFixture {
 protected:
  DecodedAnimation Export(const std::string& pageBytes, const ExportOptions& options,
                          const char* extension = "gif", bool* shrunk = nullptr) {
    Write(QStringLiteral("page.html"), pageBytes);
    Page page(Path(QStringLiteral("page.html")).toStdString());
    std::string file = Path(QStringLiteral("out.") + QLatin1String(extension)).toStdString();
    bool smaller = ExportPage(file, page, options);
    if (shrunk != nullptr) *shrunk = smaller;
    std::string bytes = Read(QString::fromStdString(file));
    return QLatin1String(extension) == QLatin1String("gif") ? DecodeGif(bytes) : DecodeWebp(bytes);
  }
  static ExportOptions Options() { return ExportOptions(); }
};

// Three lines that begin alike: a continuation line is drawn from the same
// left edge as the first, with no blank for the line feed before it.
TEST_F(ExportLookTest, EveryRowStartsAtOneLeftEdge) {
  std::string page = Document({Post(1, {kKanji + kJi, "\n" + kKanji, "\n" + kKanji + kKa}, 0)});
  DecodedAnimation decoded = Export(page, Options());
  const QImage& last = decoded.frames.back();
  QColor accent = ColoursOf(Theme::kLight).accent;
  QRect all = Ink(last, {}, accent.rgb());
  ASSERT_FALSE(all.isNull());
  int rowHeight = all.height() / 3;
  std::vector<int> lefts;
  for (int row = 0; row < 3; ++row) {
    QRect band(0, all.top() + row * rowHeight + rowHeight / 4, last.width(), rowHeight / 2);
    lefts.push_back(Ink(last, band, accent.rgb()).left());
  }
  EXPECT_EQ(lefts[1], lefts[0]);
  EXPECT_EQ(lefts[2], lefts[0]);
  // The margin is about one character, centred on the canvas.
  EXPECT_NEAR(all.left(), last.width() - 1 - all.right(), all.height() / 3);
}

struct SizeCase {
  const char* name;
  int canvasWidth, canvasHeight, width, fontPixels;
  int expectedWidth, expectedHeight;  // 0: not fixed
};

const SizeCase kSizes[] = {
    {"Slide", 1280, 720, 0, 0, 1280, 720},
    {"Square", 1080, 1080, 0, 0, 1080, 1080},
    {"AWidth", 0, 0, 320, 0, 320, 0},
    {"AFixedSizeTakesTheFontAsItsLargest", 1280, 720, 0, 2000, 1280, 720},
};

class ExportSizeTest : public ExportLookTest, public testing::WithParamInterface<SizeCase> {};

// A fixed canvas keeps its size and centres the text on it.
TEST_P(ExportSizeTest, TheCanvasHasItsSizeWithTheTextCentred) {
  const SizeCase& c = GetParam();
  ExportOptions options;
  options.canvasWidth = c.canvasWidth, options.canvasHeight = c.canvasHeight;
  options.width = c.width, options.fontPixels = c.fontPixels;
  DecodedAnimation decoded = Export(Read(Golden("worked-example")), options);
  EXPECT_EQ(decoded.width, c.expectedWidth);
  if (c.expectedHeight > 0) EXPECT_EQ(decoded.height, c.expectedHeight);
  // かん, the widest row, with its underline and caret.
  QRect ink = Ink(decoded.frames.at(1));
  ASSERT_FALSE(ink.isNull());
  EXPECT_GT(ink.left(), 0);
  EXPECT_LT(ink.right(), decoded.width - 1);
  EXPECT_NEAR(ink.left(), decoded.width - 1 - ink.right(), decoded.width / 20);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExportSizeTest, testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

// A larger font makes the text and the canvas larger, where no size is fixed.
TEST_F(ExportLookTest, TheFontSizeSetsTheTextAndTheCanvasGrowsWithIt) {
  std::string page = Read(Golden("two-previews"));
  ExportOptions small, large;
  small.fontPixels = 24;
  large.fontPixels = 48;
  DecodedAnimation atSmall = Export(page, small);
  DecodedAnimation atLarge = Export(page, large);
  QRect smallInk = Ink(atSmall.frames.back()), largeInk = Ink(atLarge.frames.back());
  EXPECT_NEAR(double(largeInk.height()) / smallInk.height(), 2.0, 0.2);
  EXPECT_NEAR(double(atLarge.width) / atSmall.width, 2.0, 0.2);
  EXPECT_NEAR(double(atLarge.height) / atSmall.height, 2.0, 0.2);
  // Text 24 pixels high: a kanji's ink is most of that.
  EXPECT_GE(smallInk.height(), 18);
  EXPECT_LE(smallInk.height(), 26);
}

// The default reads well on a phone: text at least 24 pixels high at a width
// of at least 640, so a long line makes a wider picture.
TEST_F(ExportLookTest, TheDefaultTextIsAtLeast24PixelsHigh) {
  std::string longLine;
  for (int i = 0; i < 40; ++i) longLine += kKanji;
  std::string page = Document({Post(1, {longLine}, 0)});
  Write(QStringLiteral("long.html"), page);
  Page opened(Path(QStringLiteral("long.html")).toStdString());
  FrameRenderer renderer(opened.Index(), ColoursOf(Theme::kLight));
  FrameGeometry geometry = renderer.ForExport(ExportOptions(), 65535);
  EXPECT_EQ(geometry.fontPixels, kLeastDefaultFontPixels);
  EXPECT_GT(geometry.canvas.width(), kDefaultWidth);
  // A short text fills the default width with larger text.
  Page short_(Golden("worked-example").toStdString());
  FrameGeometry wide =
      FrameRenderer(short_.Index(), ColoursOf(Theme::kLight)).ForExport(ExportOptions(), 65535);
  EXPECT_EQ(wide.canvas.width(), kDefaultWidth);
  EXPECT_GT(wide.fontPixels, kLeastDefaultFontPixels);
}

// The export's colours are the theme's, whatever the desktop's.
TEST_F(ExportLookTest, TheThemeGivesTheColours) {
  for (Theme theme : {Theme::kLight, Theme::kDark}) {
    ExportOptions options;
    options.theme = theme;
    DecodedAnimation decoded = Export(Read(Golden("worked-example")), options);
    FrameColours colours = ColoursOf(theme);
    const QImage& last = decoded.frames.back();
    EXPECT_EQ(QColor(last.pixel(0, 0)), colours.background);
    EXPECT_FALSE(PixelsOf(last, colours.text).isNull());
  }
  EXPECT_LT(ColoursOf(Theme::kDark).background.lightness(), 64);
  EXPECT_GT(ColoursOf(Theme::kLight).background.lightness(), 192);
}

// か being typed is underlined from its left to its right edge, in the
// accent, with the caret after it; 漢, its result, has the caret alone.
TEST_F(ExportLookTest, TheReadingIsUnderlinedAndTheCaretStandsAfterTheText) {
  DecodedAnimation decoded = Export(Read(Golden("worked-example")), Options());
  QColor accent = ColoursOf(Theme::kLight).accent;
  const QImage& typing = decoded.frames.at(0);  // か
  const QImage& result = decoded.frames.at(2);  // 漢
  QRect text = Ink(typing, {}, accent.rgb());
  QRect marks = PixelsOf(typing, accent);
  ASSERT_FALSE(marks.isNull());
  EXPECT_LE(marks.left(), text.left() + 2);
  EXPECT_GE(marks.right(), text.right());
  EXPECT_GT(marks.bottom(), text.bottom());  // under the text
  QRect caret = PixelsOf(result, accent);
  ASSERT_FALSE(caret.isNull());
  QRect resultText = Ink(result, {}, accent.rgb());
  EXPECT_LT(caret.width(), resultText.width() / 4);  // a bar, no underline
  EXPECT_GE(caret.left(), resultText.right() - 1);
  EXPECT_GE(caret.height(), resultText.height());
}

// 😀 comes in colour where a colour emoji font is installed
// (fonts-noto-color-emoji).
TEST_F(ExportLookTest, AnEmojiIsDrawnInColour) {
  if (FontFamilies().size() < 2) GTEST_SKIP() << "no colour emoji font";
  for (const char* extension : {"gif", "webp"}) {
    DecodedAnimation decoded = Export(Read(Golden("character-mapping")), Options(), extension);
    const QImage& last = decoded.frames.back();
    QColor accent = ColoursOf(Theme::kLight).accent;
    int coloured = 0;
    for (int y = 0; y < last.height(); ++y) {
      for (int x = 0; x < last.width(); ++x) {
        QColor pixel(last.pixel(x, y));
        if (pixel != accent && pixel.hsvSaturation() > 100 && pixel.value() > 100) ++coloured;
      }
    }
    EXPECT_GT(coloured, 100) << extension;
  }
}

struct LimitCase {
  const char* name;
  const char* extension;
  int lines;
  int width;
  int mostSide;
};

// Many short lines make a tall canvas: the text is drawn smaller so that it
// stays within the format's side and the memory.
const LimitCase kLimits[] = {
    {"GifOf430Lines", "gif", 430, 0, 65535},
    {"WebpOf110Lines", "webp", 110, 0, 16383},
    {"WebpOf900LinesAtWidth8192", "webp", 900, 8192, 16383},
    {"GifOf900LinesAtWidth5500", "gif", 900, 5500, 65535},
};

class ExportLimitTest : public ExportLookTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(ExportLimitTest, KeepsTheCanvasWithinBounds) {
  const LimitCase& c = GetParam();
  std::string page = Document({Post(1, std::vector<std::string>(c.lines, "x"), 0)});
  ExportOptions options;
  options.width = c.width;
  bool shrunk = false;
  DecodedAnimation decoded = Export(page, options, c.extension, &shrunk);
  EXPECT_TRUE(shrunk);
  EXPECT_LE(decoded.height, c.mostSide);
  EXPECT_LE(int64_t{decoded.width} * decoded.height, kMostCanvasPixels);
  if (c.width > 0) EXPECT_EQ(decoded.width, c.width);
  ASSERT_EQ(decoded.frames.size(), 1u);
  // Every line is still there: the ink reaches down to the last.
  QRect ink = Ink(decoded.frames.back());
  EXPECT_GT(ink.bottom(), decoded.height * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Limits, ExportLimitTest, testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixed size that the format cannot hold is refused before anything is drawn.
TEST_F(ExportLookTest, AFixedSizeBeyondTheFormatIsRefused) {
  Page page(Golden("worked-example").toStdString());
  ExportOptions options;
  options.canvasWidth = 20000, options.canvasHeight = 100;
  std::string file = Path(QStringLiteral("big.webp")).toStdString();
  try {
    ExportPage(file, page, options);
    ADD_FAILURE() << "no error";
  } catch (const ExportError& failure) {
    EXPECT_NE(std::string(failure.what()).find("16383"), std::string::npos) << failure.what();
  }
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file)));
}

}  // namespace
