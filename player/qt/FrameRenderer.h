#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <memory>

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

// An export's colours, whatever the desktop's.
FrameColours ColoursOf(Theme theme);

// Draws frames from their layout: the rows in a Japanese Gothic font (other
// characters through the fonts' fallback, a colour emoji in colour), a margin
// around them, every frame on the same canvas (the page's widest row by its
// tallest frame), so the text stays in place while it plays.
class FrameRenderer {
 public:
  FrameRenderer(const PageIndex& index, const FrameColours& colours);

  // The picture's size at a width; its height follows from the page's rows.
  QSize SizeForWidth(int width) const;
  // An export's size.
  QSize SizeFor(const ExportOptions& options) const;
  // The largest picture that fits into box.
  QSize SizeToFit(QSize box) const;
  Picture Render(const FrameLayout& frame, QSize size) const;
  // Draws frames one after the other on an image and a painter of its own,
  // each frame only in the rows where it differs from the one drawn before:
  // the same pictures as Render. One for each thread.
  RenderFrame Sequence(QSize size) const;

  static QImage ToImage(const Picture& picture);

 private:
  friend class FrameCanvas;
  QFont FontForWidth(int width) const;
  QFont FontOfPixels(int pixels) const;

  int columns_;
  int rows_;
  FrameColours colours_;
  std::vector<uint32_t> ramp_;  // from the background to the text
  QString family_;
};

// The family that fontconfig gives for Japanese fixed-pitch text (IPAGothic
// where fonts-ipafont-gothic is installed).
QString JapaneseGothicFamily();
