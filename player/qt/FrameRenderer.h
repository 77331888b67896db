#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include "player/AnimationEncoder.h"
#include "player/FrameText.h"
#include "player/PageIndex.h"

// Draws frames as a reader sees the page's posts: the body lines in a
// Japanese Gothic font, one cell of margin around them, every frame on the
// same canvas (the page's widest line by its tallest frame), so the text stays
// in place while it plays. Lines wider than kWrapCells wrap.
class FrameRenderer {
 public:
  FrameRenderer(const PageIndex& index, QColor background, QColor text);

  // The picture's size at a width; its height follows from the page's rows.
  QSize SizeForWidth(int width) const;
  // The largest picture that fits into box.
  QSize SizeToFit(QSize box) const;
  ShadedImage Render(const FrameText& text, QSize size) const;

  static QImage ToImage(const ShadedImage& shaded);

 private:
  QFont FontForWidth(int width) const;
  QFont FontOfPixels(int pixels) const;

  int columns_;
  int rows_;
  QColor background_;
  QColor text_;
  QString family_;
};

// The family that fontconfig gives for Japanese fixed-pitch text (IPAGothic
// where fonts-ipafont-gothic is installed).
QString JapaneseGothicFamily();
