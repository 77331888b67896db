/*
 * Builds a dock strip along the top of its parent and a tool window inside it, both plain Qt
 * widgets behind controls. The tool window sits two pixels in from the dock's corner and covers
 * only its client area; the dock paints the raised border into the margin left around it.
 */
#include "platform/Toolbar97.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include "platform/qt/NativeControl.h"
#include "platform/qt/QtText.h"

namespace {

// The tool window's border around its client area, inside the dock.
constexpr int kToolWindowBorder = 2;

// Keeps the width of its parent's client area and draws the tool window's
// raised border around each child.
class DockWidget : public QWidget {
 public:
  DockWidget(QWidget* parent, int height) : QWidget(parent) {
    setGeometry(0, 0, parent->width(), height);
    // Qt does not resize a child along with its parent outside a layout, so the dock watches the
    // parent's resize events.
    parent->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
      resize(parentWidget()->width(), height());
    }
    // The parent still has to handle its own resize, so no event is held back.
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (QObject* child : children()) {
      auto* toolWindow = qobject_cast<QWidget*>(child);
      if (toolWindow == nullptr) continue;
      QStyleOptionFrame frame;
      frame.initFrom(this);
      // A 100 by 20 client area at (2, 2) gets a 104 by 24 frame at (0, 0), so the dock needs a
      // height of 24 to show it whole.
      frame.rect = toolWindow->geometry().adjusted(-kToolWindowBorder, -kToolWindowBorder,
                                                   kToolWindowBorder, kToolWindowBorder);
      frame.lineWidth = kToolWindowBorder;
      frame.state |= QStyle::State_Raised;
      style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
  }
};

}  // namespace

TDock97::TDock97(TWinControl& parent, const std::string& name, int height)
    : TWinControl([&] {
        auto* dock = new DockWidget(WidgetOf(parent), height);
        dock->setObjectName(QString::fromStdString(name));
        return std::make_unique<NativeControl>(dock);
      }()) {}

TToolWindow97::TToolWindow97(TDock97& dock, const std::string& name, int clientWidth,
                             int clientHeight)
    : TWinControl([&] {
        auto* toolWindow = new QWidget(WidgetOf(dock));
        toolWindow->setObjectName(QString::fromStdString(name));
        toolWindow->setGeometry(kToolWindowBorder, kToolWindowBorder, clientWidth, clientHeight);
        return std::make_unique<NativeControl>(toolWindow);
      }()) {}

void TToolWindow97::SetCaption(const std::string& caption) {
  // As a child widget the tool window has no title bar; the title is stored but paintEvent draws
  // none of it.
  Native().Widget()->setWindowTitle(QStringFromCp932(caption));
}
