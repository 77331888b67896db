#include "platform/qt/ImeHook.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>

#include "platform/Forms.h"
#include "platform/common/ImeContext.h"
#include "platform/qt/QtText.h"

namespace {

// The text that the event's composition takes over: the selection, or where
// none stands the text that the event replaces in the caret's line. mozc's
// undo of a commit (Ctrl+Backspace) takes the commit away so, and then shows
// its candidates again.
QString TextTakenBy(const QWidget& widget, const QInputMethodEvent& event) {
  QString selection = widget.inputMethodQuery(Qt::ImCurrentSelection).toString();
  if (!selection.isEmpty() || event.replacementLength() <= 0) return selection;
  QString line = widget.inputMethodQuery(Qt::ImSurroundingText).toString();
  int from = widget.inputMethodQuery(Qt::ImCursorPosition).toInt() + event.replacementStart();
  if (from < 0 || from + event.replacementLength() > line.size()) return QString();
  return line.mid(from, event.replacementLength());
}

}  // namespace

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
  auto committed =
      translator_.Translate(*inputMethodEvent, TextTakenBy(*widget, *inputMethodEvent));
  if (!committed || !Application->OnMessage) return false;
  ServedCommit served(Utf16Of(committed->reading), Utf16Of(committed->result));
  TMsg msg{widget->window(), WM_IME_COMPOSITION, 0, 0};
  bool handled = false;
  Application->Guard([&] { Application->OnMessage(msg, handled); });
  return false;
}
