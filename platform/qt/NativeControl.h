#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Controls.h"

// The Qt widget behind a control. The control deletes it, unless a parent
// widget has done so already.
class NativeControl {
 public:
  explicit NativeControl(QWidget* widget) : widget_(widget) {}
  virtual ~NativeControl() { delete widget_.data(); }

  QWidget* Widget() const { return widget_.data(); }
  template <typename W>
  W* As() const {
    return static_cast<W*>(widget_.data());
  }

 private:
  QPointer<QWidget> widget_;
};

inline QWidget* WidgetOf(const TControl& control) { return control.Native().Widget(); }
