/*
 * Paints whatever image the callback gives for the widget's current size, centred over the
 * palette's base colour; a null image leaves just the background.
 */
#include "player/qt/FrameView.h"

#include <QPainter>

FrameView::FrameView(std::function<QImage(QSize)> render) : render_(std::move(render)) {
  setMinimumSize(160, 90);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  QImage image = render_(size());
  if (image.isNull()) return;
  painter.drawImage((width() - image.width()) / 2, (height() - image.height()) / 2, image);
}
