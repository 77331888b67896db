#pragma once

#include <QRect>
#include <QSlider>
#include <cstddef>
#include <vector>

// A slider over the frames that marks where each chapter (each Preview of
// the page) begins. A click in its groove goes to the frame under the
// pointer, not a page of frames towards it.
class Scrubber : public QSlider {
 public:
  Scrubber();
  void SetChapters(std::vector<size_t> chapters);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Geometry {
    QRect groove;
    QRect handle;
    bool upsideDown;  // right to left
    int Span() const { return groove.width() - handle.width(); }
    // Where the handle's centre stands at a position within the span.
    int Left() const { return groove.left() + handle.width() / 2; }
  };
  Geometry Measure() const;

  std::vector<size_t> chapters_;
};
