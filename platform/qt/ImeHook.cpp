#include "platform/qt/ImeHook.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>

#include "platform/Forms.h"
#include "platform/common/ImeContext.h"
#include "platform/qt/QtText.h"

bool ImeHook::eventFilter(QObject* receiver, QEvent* event) {
  // A commit counts wherever it lands, whichever control has the focus by
  // then: fcitx5 commits an open composition into the entry memo after a
  // click has moved the focus to another control. Qt hands an input-method
  // event to one widget and passes it to no other.
  if (event->type() != QEvent::InputMethod || !receiver->isWidgetType()) return false;
  // A modal dialog's or box's own loop handles its messages past the hook.
  if (QApplication::activeModalWidget() != nullptr) return false;
  auto* inputMethodEvent = static_cast<QInputMethodEvent*>(event);
  auto committed = translator_.Translate(*inputMethodEvent);
  if (!committed || !Application->OnMessage) return false;
  ImeContext& context = ApplicationImeContext();
  context.reading = Cp932FromQString(committed->reading);
  context.result = Cp932FromQString(committed->result);
  auto* widget = qobject_cast<QWidget*>(receiver);
  TMsg msg{widget != nullptr ? widget->window() : nullptr, WM_IME_COMPOSITION, 0, 0};
  bool handled = false;
  Application->Guard([&] { Application->OnMessage(msg, handled); });
  // The queries answer for the commit being handled, and for nothing after it.
  context = ImeContext{};
  return false;
}
