#include "player/qt/Scrubber.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

Scrubber::Scrubber() : QSlider(Qt::Horizontal) {}

void Scrubber::SetChapters(std::vector<size_t> chapters) {
  chapters_ = std::move(chapters);
  update();
}

void Scrubber::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  if (chapters_.size() < 2 || maximum() <= minimum()) return;
  QStyleOptionSlider option;
  initStyleOption(&option);
  QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  int span = groove.width() - handle.width();
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  for (size_t chapter : chapters_) {
    int x = groove.left() + handle.width() / 2 +
            QStyle::sliderPositionFromValue(minimum(), maximum(), static_cast<int>(chapter), span);
    painter.drawLine(x, groove.top() - 3, x, groove.bottom() + 3);
  }
}
