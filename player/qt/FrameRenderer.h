#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QStringList>

#include "player/CanvasGeometry.h"
#include "player/ExportOptions.h"
#include "player/FrameLayout.h"
#include "player/FramePictures.h"
#include "player/Picture.h"

// The colours of a frame: the composition's underline and the caret in the
// accent.
struct FrameColours {
  QColor background;
  QColor text;
  QColor accent;
};

// An export's colours (ColoursOfTheme's), whatever the desktop's.
FrameColours ColoursOf(Theme theme);

// Draws frames from their layout: the rows in a Japanese Gothic font (other
// characters through the fonts' fallback, a colour emoji in colour), a margin
// around them, every frame on the same canvas (the page's widest row by its
// tallest frame), so the text stays in place while it plays.
// Where a frame's text goes on its canvas (CanvasSizing's, in Qt's types).
struct FrameGeometry {
  QSize canvas;
  int fontPixels = 1;
  QPointF origin;  // the top left of the text's first row
  // The text is smaller than asked, so that the canvas stays within the
  // format's sides and the memory.
  bool shrunk = false;
};

class FrameRenderer {
 public:
  FrameRenderer(const PageIndex& index, const FrameColours& colours);

  // The canvas at a width; its height follows from the page's rows.
  FrameGeometry ForWidth(int width) const;
  // The largest text that fits into box, on a canvas no larger than its own.
  FrameGeometry ToFit(QSize box) const;
  // An export's canvas, at most mostSide pixels a side and kMostCanvasPixels
  // in all: without a fixed size, text at least kLeastDefaultFontPixels high
  // on a canvas kDefaultWidth wide or wider.
  FrameGeometry ForExport(const ExportOptions& options, int mostSide) const;

  Picture Render(const FrameLayout& frame, const FrameGeometry& geometry) const;
  // Draws frames one after the other on an image and a painter of its own,
  // each frame only in the rows where it differs from the one drawn before:
  // the same pictures as Render. One for each thread.
  RenderFrame Sequence(const FrameGeometry& geometry) const;

  static QImage ToImage(const Picture& picture);

 private:
  friend class FrameCanvas;
  QFont FontOfPixels(int pixels) const;
  CanvasSizing Sizing(const PageIndex& index) const;

  FrameColours colours_;
  std::vector<uint32_t> ramp_;  // from the background to the text
  QStringList families_;
  CanvasSizing sizing_;
};

// The family that fontconfig gives for Japanese fixed-pitch text (IPAGothic
// where fonts-ipafont-gothic is installed).
QString JapaneseGothicFamily();
// The families that frames are drawn in, in the order they are tried.
QStringList FontFamilies();
