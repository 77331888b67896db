/*
 * Draws chapter marks over the stock slider and turns a press beside the handle into a value. Both
 * paths measure the groove and handle afresh from the current style, so marks and clicks share one
 * mapping.
 */
#include "player/qt/Scrubber.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

Scrubber::Scrubber() : QSlider(Qt::Horizontal) {}

void Scrubber::SetChapters(std::vector<size_t> chapters) {
  chapters_ = std::move(chapters);
  // New marks leave the slider's value alone, so the repaint must be asked for here.
  update();
}

Scrubber::Geometry Scrubber::Measure() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return {style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this),
          style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this),
          option.upsideDown};
}

void Scrubber::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  if (chapters_.size() < 2 || maximum() <= minimum()) return;
  Geometry geometry = Measure();
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  for (size_t chapter : chapters_) {
    // With a groove from 0, 210 wide, a handle 10 wide and a range of 0 to 100, chapter 25 lands
    // at 5 + 50 = 55, or at 155 when upside down.
    int x = geometry.Left() + QStyle::sliderPositionFromValue(minimum(), maximum(),
                                                              static_cast<int>(chapter),
                                                              geometry.Span(), geometry.upsideDown);
    painter.drawLine(x, geometry.groove.top() - 3, x, geometry.groove.bottom() + 3);
  }
}

// The handle moves under the pointer first, so that the slider's own press
// then grabs it and a drag goes on from there.
void Scrubber::mousePressEvent(QMouseEvent* event) {
  Geometry geometry = Measure();
  QPoint at = event->position().toPoint();
  // A press on the handle keeps the value, or grabbing it off centre would make it jump.
  if (event->button() == Qt::LeftButton && !geometry.handle.contains(at)) {
    setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), at.x() - geometry.Left(),
                                             geometry.Span(), geometry.upsideDown));
  }
  QSlider::mousePressEvent(event);
}
