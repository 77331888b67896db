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
  // A control that takes no text gets no composition on Windows, but ibus
  // commits an open composition into a push button that a click has given
  // the focus, after committing it into the memo: the button shows nothing.
  auto* widget = static_cast<QWidget*>(receiver);
  if (!widget->testAttribute(Qt::WA_InputMethodEnabled)) return false;
  // A modal dialog's or box's own loop handles its messages past the hook.
  if (QApplication::activeModalWidget() != nullptr) return false;
  auto* inputMethodEvent = static_cast<QInputMethodEvent*>(event);
  QString selection = widget->inputMethodQuery(Qt::ImCurrentSelection).toString();
  auto committed = translator_.Translate(*inputMethodEvent, selection);
  if (!committed || !Application->OnMessage) return false;
  ServedCommit served(Utf16Of(committed->reading), Utf16Of(committed->result));
  TMsg msg{widget->window(), WM_IME_COMPOSITION, 0, 0};
  bool handled = false;
  Application->Guard([&] { Application->OnMessage(msg, handled); });
  return false;
}
