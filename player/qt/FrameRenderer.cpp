#include "player/qt/FrameRenderer.h"

#include <fontconfig/fontconfig.h>

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>

#include "player/ExportTheme.h"

namespace {

// Steps from the background to the text's colour in a smoothed edge: eight
// read as smooth as 256 at any size, and keep a GIF as small as the 16 shades
// of one colour that frames were drawn in before (a 1,000-frame export within
// 1.2 times their size, with the caret and the underline).
constexpr int kRampLevels = 8;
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

QString TextOf(const std::u32string& characters, size_t count) {
  return QString::fromUcs4(characters.data(), static_cast<qsizetype>(count));
}

QColor Blend(QColor from, QColor to, int level, int levels) {
  auto mix = [=](int a, int b) { return (a * (levels - level) + b * level + levels / 2) / levels; };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

// Smoothed text blends the background into the text's colour at up to 256
// steps; the blends are brought to the ramp's few, as the eye hardly tells
// them apart and formats of few colours keep them small. A pixel of other
// colours (a colour emoji, the accent) stays as it is.
class RampSnap {
 public:
  RampSnap(QColor background, QColor text, const std::vector<uint32_t>& ramp)
      : from_{background.red(), background.green(), background.blue()},
        to_{text.red(), text.green(), text.blue()},
        ramp_(ramp),
        background_(background.rgb() & 0xFFFFFF) {
    for (int c = 1; c < 3; ++c) {
      if (std::abs(to_[c] - from_[c]) > std::abs(to_[key_] - from_[key_])) key_ = c;
    }
  }

  uint32_t operator()(uint32_t pixel) const {
    uint32_t colour = pixel & 0xFFFFFF;
    int span = to_[key_] - from_[key_];
    if (colour == background_ || span == 0) return colour;
    int channels[3] = {int(colour >> 16 & 0xFF), int(colour >> 8 & 0xFF), int(colour & 0xFF)};
    int along = channels[key_] - from_[key_];
    if ((along < 0) != (span < 0) || std::abs(along) > std::abs(span)) return colour;
    for (int c = 0; c < 3; ++c) {
      int expected = from_[c] + (to_[c] - from_[c]) * along / span;
      if (std::abs(channels[c] - expected) > kTolerance) return colour;
    }
    int steps = static_cast<int>(ramp_.size()) - 1;
    int level = (2 * steps * std::abs(along) + std::abs(span)) / (2 * std::abs(span));
    return ramp_[static_cast<size_t>(level)];
  }

 private:
  static constexpr int kTolerance = 3;
  int from_[3];
  int to_[3];
  const std::vector<uint32_t>& ramp_;
  uint32_t background_;
  int key_ = 0;
};

}  // namespace

namespace {

// The family that fontconfig gives for a pattern, and whether it is in colour.
QString FamilyMatching(const char* name, bool* colour = nullptr) {
  QString found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (pattern == nullptr) return found;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* family = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    found = QString::fromUtf8(reinterpret_cast<const char*>(family));
  }
  FcBool inColour = FcFalse;
  if (colour != nullptr) {
    *colour = match != nullptr &&
              FcPatternGetBool(match, FC_COLOR, 0, &inColour) == FcResultMatch &&
              inColour == FcTrue;
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

QString JapaneseGothicFamily() {
  static const QString family = [] {
    QString found = FamilyMatching("monospace:lang=ja");
    return found.isEmpty() ? QStringLiteral("monospace") : found;
  }();
  return family;
}

// The Japanese Gothic font, then a colour emoji font where one is installed:
// fontconfig's own fallback would take the first font that has an emoji's
// glyph, often in black and white (DejaVu Sans), where a browser draws it in
// colour.
QStringList FontFamilies() {
  static const QStringList families = [] {
    QStringList list{JapaneseGothicFamily()};
    bool colour = false;
    QString emoji = FamilyMatching("emoji", &colour);
    if (colour && !emoji.isEmpty()) list << emoji;
    return list;
  }();
  return families;
}

FrameColours ColoursOf(Theme theme) {
  ThemeColours colours = ColoursOfTheme(theme);
  return {QColor(QRgb(colours.background)), QColor(QRgb(colours.text)),
          QColor(QRgb(colours.accent))};
}

FrameRenderer::FrameRenderer(const PageIndex& index, const FrameColours& colours)
    : colours_(colours), families_(FontFamilies()), sizing_(Sizing(index)) {
  for (int level = 0; level < kRampLevels; ++level) {
    ramp_.push_back(Blend(colours.background, colours.text, level, kRampLevels - 1).rgb() &
                    0xFFFFFF);
  }
}

QFont FrameRenderer::FontOfPixels(int pixels) const {
  QFont font;
  font.setFamilies(families_);
  font.setPixelSize(std::max(pixels, 1));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

CanvasSizing FrameRenderer::Sizing(const PageIndex& index) const {
  QFontMetricsF measured(FontOfPixels(kMetricsPixels));
  return CanvasSizing(index.widestCells, index.mostRows,
                      {measured.horizontalAdvance(QLatin1Char('0')), measured.lineSpacing()});
}

namespace {

FrameGeometry InQt(const CanvasGeometry& geometry) {
  return {QSize(geometry.canvas.width, geometry.canvas.height), geometry.fontPixels,
          QPointF(geometry.originX, geometry.originY), geometry.shrunk};
}

}  // namespace

FrameGeometry FrameRenderer::ForWidth(int width) const { return InQt(sizing_.ForWidth(width)); }

FrameGeometry FrameRenderer::ToFit(QSize box) const {
  return InQt(sizing_.ToFit({box.width(), box.height()}));
}

FrameGeometry FrameRenderer::ForExport(const ExportOptions& options, int mostSide) const {
  return InQt(sizing_.ForExport(options, mostSide));
}

// A frame's picture and the image it is drawn on, kept from one frame to the
// next, so that each frame is drawn only in the rows where it differs. A row
// is redrawn in a band that reaches a quarter of a line beyond it, where the
// ink of a glyph or a mark may reach, with the rows on either side of it
// drawn into the band too: what lies inside is then as a whole drawing has it.
class FrameCanvas {
 public:
  FrameCanvas(const FrameRenderer& renderer, const FrameGeometry& geometry)
      : renderer_(renderer),
        geometry_(geometry),
        image_(geometry.canvas, QImage::Format_RGB32),
        font_(renderer.FontOfPixels(geometry.fontPixels)),
        measure_(font_),
        metrics_(MetricsOf(font_)),
        snap_(renderer.colours_.background, renderer.colours_.text, renderer.ramp_) {
    if (image_.isNull()) throw std::bad_alloc();
    picture_.width = geometry.canvas.width();
    picture_.height = geometry.canvas.height();
    picture_.pixels.resize(static_cast<size_t>(picture_.width) * picture_.height);
    picture_.palette = renderer.ramp_;
    picture_.palette.push_back(renderer.colours_.accent.rgb() & 0xFFFFFF);
    stroke_ = std::max(2, static_cast<int>(std::lround(font_.pixelSize() / 14.0)));
  }

  const Picture& Draw(const FrameLayout& frame) {
    if (!last_) {
      Redraw(frame, 0, picture_.height, 0, frame.rows.size());
    } else {
      std::vector<bool> changed = ChangedRows(*last_, frame);
      for (size_t row = 0; row < changed.size(); ++row) {
        if (!changed[row]) continue;
        size_t end = row;
        while (end < changed.size() && changed[end]) ++end;
        int from = static_cast<int>(std::floor(Top(row) - Spill()));
        int to = static_cast<int>(std::ceil(Top(end) + Spill()));
        Redraw(frame, std::max(from, 0), std::min(to, picture_.height), row == 0 ? 0 : row - 1,
               end + 1);
        row = end;
      }
    }
    Mark(frame);
    last_ = frame;
    return picture_;
  }

 private:
  double Top(size_t row) const {
    return geometry_.origin.y() + static_cast<double>(row) * metrics_.line;
  }
  double Spill() const { return metrics_.line / 4; }
  double BaselineOf(size_t row) const { return Top(row) + metrics_.ascent; }
  double XOf(const FrameLayout& frame, size_t row, size_t column) const {
    if (row >= frame.rows.size()) return geometry_.origin.x();
    return geometry_.origin.x() + measure_.horizontalAdvance(TextOf(frame.rows[row], column));
  }

  // The rows whose text differs, and those that either frame marks.
  static std::vector<bool> ChangedRows(const FrameLayout& before, const FrameLayout& after) {
    size_t rows = std::max(before.rows.size(), after.rows.size());
    std::vector<bool> changed(rows, false);
    for (size_t row = 0; row < rows; ++row) {
      changed[row] = row >= before.rows.size() || row >= after.rows.size() ||
                     before.rows[row] != after.rows[row];
    }
    auto markRow = [&](size_t row) {
      if (row >= changed.size()) changed.resize(row + 1, false);
      changed[row] = true;
    };
    for (const FrameLayout* frame : {&before, &after}) {
      for (const RowSpan& span : frame->composition) markRow(span.row);
      if (frame->caretShown) markRow(frame->caret.row);
    }
    return changed;
  }

  // Pixel rows [from, to) afresh, with the text rows [firstRow, endRow).
  void Redraw(const FrameLayout& frame, int from, int to, size_t firstRow, size_t endRow) {
    if (from >= to) return;
    QRect band(0, from, picture_.width, to - from);
    {
      QPainter painter(&image_);
      painter.setClipRect(band);
      painter.fillRect(band, renderer_.colours_.background);
      painter.setFont(font_);
      painter.setPen(renderer_.colours_.text);
      for (size_t row = firstRow; row < std::min(endRow, frame.rows.size()); ++row) {
        double baseline = BaselineOf(row);
        if (baseline - metrics_.ascent > picture_.height) break;
        painter.drawText(QPointF(geometry_.origin.x(), baseline),
                         TextOf(frame.rows[row], frame.rows[row].size()));
      }
    }
    for (int y = from; y < to; ++y) {
      auto row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
      uint32_t* out = &picture_.pixels[static_cast<size_t>(y) * picture_.width];
      for (int x = 0; x < picture_.width; ++x) out[x] = snap_(row[x]);
    }
  }

  // The accent's marks on whole pixels, so that they stay one colour.
  void Mark(const FrameLayout& frame) {
    auto mark = [&](double left, double width, double top, double height) {
      QRect area(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                 std::max(stroke_, static_cast<int>(std::lround(width))),
                 std::max(stroke_, static_cast<int>(std::lround(height))));
      area = area.intersected(QRect(0, 0, picture_.width, picture_.height));
      for (int y = area.top(); y <= area.bottom(); ++y) {
        uint32_t* row = &picture_.pixels[static_cast<size_t>(y) * picture_.width];
        std::fill(row + area.left(), row + area.right() + 1, picture_.palette.back());
      }
    };
    double underline = std::max(1.0, measure_.descent() / 3);
    for (const RowSpan& span : frame.composition) {
      double left = XOf(frame, span.row, span.begin);
      mark(left, XOf(frame, span.row, span.end) - left, BaselineOf(span.row) + underline, stroke_);
    }
    if (frame.caretShown) {
      double baseline = BaselineOf(frame.caret.row);
      mark(XOf(frame, frame.caret.row, frame.caret.column), stroke_, baseline - metrics_.ascent,
           metrics_.ascent + measure_.descent());
    }
  }

  const FrameRenderer& renderer_;
  FrameGeometry geometry_;
  QImage image_;
  QFont font_;
  QFontMetricsF measure_;
  Metrics metrics_;
  RampSnap snap_;
  int stroke_ = 2;
  Picture picture_;
  std::optional<FrameLayout> last_;
};

Picture FrameRenderer::Render(const FrameLayout& frame, const FrameGeometry& geometry) const {
  return FrameCanvas(*this, geometry).Draw(frame);
}

RenderFrame FrameRenderer::Sequence(const FrameGeometry& geometry) const {
  auto canvas = std::make_shared<FrameCanvas>(*this, geometry);
  return [canvas](const FrameLayout& frame) { return canvas->Draw(frame); };
}

QImage FrameRenderer::ToImage(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) row[x] = 0xFF000000u | picture.At(x, y);
  }
  return image;
}
