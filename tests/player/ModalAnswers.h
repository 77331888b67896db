#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <functional>
#include <vector>

// Answers the modal windows as they open, each with the next step. A step
// runs from the event loop, so that the modal windows it opens are answered
// in turn. A window that opens when no step is left, or that a step left
// open for seconds, is counted and closed, so that a failing test ends.
class ModalAnswers {
 public:
  using Step = std::function<void(QWidget* modal)>;
  explicit ModalAnswers(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(20);
  }
  size_t Answered() const { return next_; }
  int Unexpected() const { return unexpected_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // An export's progress shows once it takes half a second, which a busy
    // machine may reach; it asks nothing.
    if (modal == nullptr || qobject_cast<QProgressDialog*>(modal) != nullptr) return;
    if (modal == last_) {
      if (since_.elapsed() < 3000) return;
      since_.restart();
      ++unexpected_;
      QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
      return;
    }
    last_ = modal;
    since_.start();
    if (next_ == steps_.size()) {
      ++unexpected_;
      QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
      return;
    }
    Step step = steps_[next_++];
    QPointer<QWidget> target = modal;
    QMetaObject::invokeMethod(
        &poll_, [step, target] { if (target) step(target); }, Qt::QueuedConnection);
  }

  std::vector<Step> steps_;
  size_t next_ = 0;
  int unexpected_ = 0;
  QPointer<QWidget> last_;
  QElapsedTimer since_;
  QTimer poll_;
};
