#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

// Answers the modal windows as they open, each with the next step, which
// names the class of window it answers (QDialog: a dialog of no class of its
// own). A step runs from the event loop, so that the modal windows it opens
// are answered in turn. A window that shows again while its answer takes
// effect (a save dialog under the question it asked) waits; one that no step
// answers, or that its step left open, is closed after seconds, so that a
// failing test ends.
class ModalAnswers {
 public:
  struct Step {
    const QMetaObject* answers;
    std::function<void(QWidget*)> run;
  };
  template <typename Window>
  static Step On(std::function<void(Window*)> run) {
    return {&Window::staticMetaObject, [run](QWidget* w) { run(static_cast<Window*>(w)); }};
  }

  explicit ModalAnswers(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(20);
  }
  size_t Answered() const { return next_; }
  // The windows closed unanswered, by their class and title.
  std::string Unexpected() const { return unexpected_.join(QStringLiteral(", ")).toStdString(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // An export's progress shows once it takes half a second, which a busy
    // machine may reach; it asks nothing.
    if (modal == nullptr || qobject_cast<QProgressDialog*>(modal) != nullptr) return;
    if (modal != shown_) {
      shown_ = modal;
      since_.start();
    }
    if (modal != answered_ && next_ < steps_.size() &&
        modal->metaObject() == steps_[next_].answers) {
      answered_ = modal;
      QPointer<QWidget> target = modal;
      std::function<void(QWidget*)> run = steps_[next_++].run;
      QMetaObject::invokeMethod(
          &poll_,
          [run, target] {
            if (target) run(target);
          },
          Qt::QueuedConnection);
      return;
    }
    // Long enough for an export that a loaded machine slows to run under the
    // dialog that started it.
    if (since_.elapsed() < 20000) return;
    since_.restart();
    unexpected_ << QStringLiteral("%1 \"%2\"")
                       .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
    QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
  }

  std::vector<Step> steps_;
  size_t next_ = 0;
  QStringList unexpected_;
  QPointer<QWidget> shown_;     // the modal window on top
  QPointer<QWidget> answered_;  // the last that a step answered
  QElapsedTimer since_;         // since shown_ came on top
  QTimer poll_;
};
