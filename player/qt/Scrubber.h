#pragma once

#include <QSlider>
#include <cstddef>
#include <vector>

// A slider over the frames that marks where each chapter (each Preview of
// the page) begins.
class Scrubber : public QSlider {
 public:
  Scrubber();
  void SetChapters(std::vector<size_t> chapters);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<size_t> chapters_;
};
