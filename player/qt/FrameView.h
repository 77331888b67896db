#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>

// The current frame, drawn on the window's background at the largest size
// that fits.
class FrameView : public QWidget {
 public:
  // render gives the frame at most as large as the size it is given, or a
  // null image when there is none.
  explicit FrameView(std::function<QImage(QSize)> render);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<QImage(QSize)> render_;
};
