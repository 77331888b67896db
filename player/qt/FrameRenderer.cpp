/*
 * Turns a frame's text into a picture of few shades, on a canvas whose proportions the page's
 * index sets. Sizing comes first: SizeForWidth or SizeToFit picks a canvas, and Render derives the
 * same font again from that canvas's width, so a size from elsewhere may not suit the text's
 * height. Render draws white on black with Qt, reduces the grey to shade numbers and adds a colour
 * table. ToImage turns such a picture back into a QImage for the screen.
 */
#include "player/qt/FrameRenderer.h"

#include <fontconfig/fontconfig.h>

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Metrics are taken at this size and scaled: glyphs scale with the size.
constexpr int kReferencePixels = 64;
// A taller text is cut off at the bottom rather than drawn too small to read.
constexpr size_t kMostRows = 1000;

// In pixels, at the size of the font they were taken from; line is the step from one baseline to
// the next.
struct Metrics {
  double cell;  // the advance of a half-width character
  double line;
  double ascent;
};

Metrics MetricsOf(const QFont& font) {
  QFontMetricsF metrics(font);
  return {metrics.horizontalAdvance(QLatin1Char('0')), metrics.lineSpacing(), metrics.ascent()};
}

// The rows that a shown line takes once wrapped at kWrapCells.
std::vector<std::u32string> Wrapped(const std::u32string& line) {
  // Starting with one row makes an empty line take up its height as well.
  std::vector<std::u32string> rows(1);
  size_t cells = 0;
  for (char32_t c : line) {
    size_t width = CellsOf(c);
    // A character is not split: with 79 cells taken, one of 2 cells would make 81, so it opens the
    // next row and this one stays at 79.
    if (cells + width > kWrapCells) {
      rows.emplace_back();
      cells = 0;
    }
    rows.back().push_back(c);
    cells += width;
  }
  return rows;
}

// Shade 0 gives from exactly and the last shade gives to. Adding half the divisor before dividing
// rounds each channel to the nearest value.
QColor Blend(QColor from, QColor to, int shade) {
  auto mix = [shade](int a, int b) {
    return (a * (ShadedImage::kShades - 1 - shade) + b * shade + (ShadedImage::kShades - 1) / 2) /
           (ShadedImage::kShades - 1);
  };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

}  // namespace

// fontconfig is asked once and the answer kept for the program's life. When it gives no family,
// the generic name "monospace" stands in.
QString JapaneseGothicFamily() {
  static const QString family = [] {
    QString found = QStringLiteral("monospace");
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("monospace:lang=ja"));
    if (pattern == nullptr) return found;
    // FcFontMatch expects a pattern that has been through both substitutions: the user's rules
    // first, then the defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* name = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
      // The name belongs to the match, so it is copied before the match is destroyed.
      found = QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
  }();
  return family;
}

// Both counts are at least 1, so an empty index still gives a canvas with an area and no division
// by zero.
FrameRenderer::FrameRenderer(const PageIndex& index, QColor background, QColor text)
    : columns_(static_cast<int>(std::max<size_t>(index.widestCells, 1))),
      rows_(static_cast<int>(std::clamp<size_t>(index.mostRows, 1, kMostRows))),
      background_(background),
      text_(text),
      family_(JapaneseGothicFamily()) {}

QFont FrameRenderer::FontOfPixels(int pixels) const {
  QFont font(family_);
  // Qt rejects a pixel size of 0 or less, which a very narrow picture would lead to.
  font.setPixelSize(std::max(pixels, 1));
  // Subpixel smoothing would colour the edges, while Render reads grey as coverage. Hinting is
  // turned off so that widths keep growing in step with the size.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont FrameRenderer::FontForWidth(int width) const {
  Metrics reference = MetricsOf(FontOfPixels(kReferencePixels));
  // The 2 extra columns are the margins. With 80 columns, a reference cell of 32 and a width of
  // 640, the scale is 640 / 2624 = 0.244, which gives 15.6 and so a font of 15 pixels.
  double scale = width / ((columns_ + 2) * reference.cell);
  return FontOfPixels(static_cast<int>(std::floor(kReferencePixels * scale)));
}

QSize FrameRenderer::SizeForWidth(int width) const {
  Metrics metrics = MetricsOf(FontForWidth(width));
  // The extra row is split into half a line above the text and half below.
  return QSize(width, static_cast<int>(std::ceil((rows_ + 1) * metrics.line)));
}

QSize FrameRenderer::SizeToFit(QSize box) const {
  Metrics reference = MetricsOf(FontOfPixels(kReferencePixels));
  double byWidth = box.width() / ((columns_ + 2) * reference.cell);
  double byHeight = box.height() / ((rows_ + 1) * reference.line);
  int width = static_cast<int>(std::min(byWidth, byHeight) * (columns_ + 2) * reference.cell);
  // The width is the tighter of the two limits. The loop below then narrows the picture until its
  // height fits, and gives up at a width of 1.
  QSize size = SizeForWidth(std::max(width, 1));
  // Rounding the font may leave the height a pixel over.
  while (size.height() > box.height() && size.width() > 1) size = SizeForWidth(size.width() - 1);
  return size;
}

// Text is drawn white on black with grey-scale smoothing, and each pixel's
// coverage becomes one of the shades between the background and the text.
ShadedImage FrameRenderer::Render(const FrameText& text, QSize size) const {
  QImage coverage(size, QImage::Format_RGB32);
  coverage.fill(Qt::black);
  QFont font = FontForWidth(size.width());
  Metrics metrics = MetricsOf(font);
  {
    // The painter lives in its own block so that it has finished before the pixels are read.
    QPainter painter(&coverage);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // drawText places the baseline, not the top: half a line of margin, then the ascent. Rows that
    // run past the bottom are clipped by the image.
    double y = metrics.line / 2 + metrics.ascent;
    for (const std::u32string& line : text) {
      for (const std::u32string& row : Wrapped(line)) {
        painter.drawText(QPointF(metrics.cell, y),
                         QString::fromUcs4(row.data(), static_cast<qsizetype>(row.size())));
        y += metrics.line;
      }
    }
  }
  ShadedImage shaded;
  shaded.width = size.width();
  shaded.height = size.height();
  shaded.shades.resize(static_cast<size_t>(shaded.width) * shaded.height);
  for (int y = 0; y < shaded.height; ++y) {
    auto row = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
    for (int x = 0; x < shaded.width; ++x) {
      shaded.shades[static_cast<size_t>(y) * shaded.width + x] =
          static_cast<uint8_t>((qGray(row[x]) * (ShadedImage::kShades - 1) + 127) / 255);
    }
  }
  for (int i = 0; i < ShadedImage::kShades; ++i) {
    // Alpha is masked off, so the table holds plain RGB; ToImage puts the opaque alpha back.
    shaded.colours[i] = Blend(background_, text_, i).rgb() & 0xFFFFFF;
  }
  return shaded;
}

QImage FrameRenderer::ToImage(const ShadedImage& shaded) {
  QImage image(shaded.width, shaded.height, QImage::Format_RGB32);
  for (int y = 0; y < shaded.height; ++y) {
    auto row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < shaded.width; ++x) row[x] = 0xFF000000u | shaded.ColourAt(x, y);
  }
  return image;
}
