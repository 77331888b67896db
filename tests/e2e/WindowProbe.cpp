// Prints what the program's own window gets while keys are typed and controls
// clicked, in the form the memo's and the hook's tests replay:
//
//   ime_session.sh window_probe k a Return Shift_L+Left "click Edit_pitch" ...
//
// Each argument is a key (an X keysym name, "Control_L+a" for keys held
// together) or "click" and a control's name. For every input-method event the
// probe prints the control it was sent to, with the focus object if that is
// another, and the text selected there as the event arrives; for every key that the input method passes on, the key; for every
// focus change, the control that got it; and under each, the change reports of
// the entry memo's document (position, removed, added) with the memo's text
// after them, its selection, and whether Qt stamped a paragraph of the report
// with the edit's revision; then the window's caption when it changes.

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Form1.h"
#include "platform/qt/NativeControl.h"
#include "tests/e2e/ProbeText.h"
#include "tests/e2e/XTestKeyboard.h"

namespace {

QString NameOf(QObject* object) {
  if (object == nullptr) return "nothing";
  if (!object->objectName().isEmpty()) return object->objectName();
  return object->metaObject()->className();
}

bool IsModifier(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta;
}

class Printer : public QObject {
 public:
  Printer(QWidget* window, QPlainTextEdit* memo) : window_(window), memo_(memo) {
    quiet_.start();
    connect(memo->document(), &QTextDocument::contentsChange, this, &Printer::OnContentsChange);
  }
  qint64 QuietMs() const { return quiet_.elapsed(); }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) quiet_.restart();
    if (type == QEvent::InputMethod) {
      PrintInputMethod(receiver, *static_cast<QInputMethodEvent*>(event));
    } else if (type == QEvent::KeyPress && receiver == QGuiApplication::focusObject()) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!IsModifier(key->key())) {
        std::printf("key %s %s\n", qPrintable(NameOf(receiver)),
                    qPrintable(QKeySequence(key->keyCombination()).toString()));
      }
    } else if (type == QEvent::FocusIn && receiver->isWidgetType()) {
      std::printf("focus %s\n", qPrintable(NameOf(receiver)));
    } else if (type == QEvent::WindowTitleChange && receiver == window_) {
      std::printf("  caption \"%s\"\n", qPrintable(window_->windowTitle()));
    } else {
      return false;
    }
    std::fflush(stdout);
    quiet_.restart();
    return false;
  }

 private:
  void PrintInputMethod(QObject* receiver, const QInputMethodEvent& ime) {
    QString focus;
    if (receiver != QGuiApplication::focusObject()) {
      focus = " (focus " + NameOf(QGuiApplication::focusObject()) + ")";
    }
    QString replacement;
    if (ime.replacementLength() != 0) {
      replacement =
          QString(" replaces %1, %2").arg(ime.replacementStart()).arg(ime.replacementLength());
    }
    QString selected;
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
      QString selection = widget->inputMethodQuery(Qt::ImCurrentSelection).toString();
      if (!selection.isEmpty()) selected = " over " + Quoted(selection);
    }
    std::printf("ime %s%s {%s, %s, {%s}}%s%s\n", qPrintable(NameOf(receiver)), qPrintable(focus),
                qPrintable(Quoted(ime.preeditString())), qPrintable(Quoted(ime.commitString())),
                qPrintable(FormatsOf(ime)), qPrintable(replacement), qPrintable(selected));
  }

  void OnContentsChange(int position, int removed, int added) {
    QTextDocument* doc = memo_->document();
    QStringList paragraphs;
    bool stamped = false;
    QTextBlock last = doc->findBlock(position + added);
    if (!last.isValid()) last = doc->lastBlock();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      paragraphs << block.text();
      if (block.position() + block.length() > position &&
          block.blockNumber() <= last.blockNumber() && block.revision() == doc->revision()) {
        stamped = true;
      }
    }
    QTextCursor cursor = memo_->textCursor();
    std::printf("  report {%d, %d, %d} text %s selection %d-%d%s\n", position, removed, added,
                qPrintable(Quoted(paragraphs.join("|"))), cursor.selectionStart(),
                cursor.selectionEnd(), stamped ? " stamped" : "");
    std::fflush(stdout);
  }

  QWidget* window_;
  QPlainTextEdit* memo_;
  QElapsedTimer quiet_;
};

void Settle(const Printer& printer) {
  QElapsedTimer waited;
  waited.start();
  while ((waited.elapsed() < 300 || printer.QuietMs() < 300) && waited.elapsed() < 10000) {
    QTest::qWait(10);
  }
}

// fcitx5 attaches its input context a moment after the focus arrives.
bool InputContextFocused() {
  const char* inputMethod = std::getenv("IME_SESSION_IM");
  if (inputMethod == nullptr || std::string(inputMethod) != "fcitx5-mozc") return true;
  QProcess listing;
  listing.start("dbus-send", {"--session", "--print-reply", "--dest=org.fcitx.Fcitx5",
                              "/controller", "org.fcitx.Fcitx.Controller1.DebugInfo"});
  if (!listing.waitForFinished(10000)) return false;
  QRegularExpression focused("program:\\S*window_probe .*focus:1");
  return focused.match(QString::fromUtf8(listing.readAllStandardOutput())).hasMatch();
}

}  // namespace

int main(int argc, char** argv) {
  TApplication application;
  application.Initialize();
  application.SetTitle("Quillreel");
  TForm1 form;
  XTestKeyboard keyboard;
  if (!keyboard.Problem().empty()) {
    std::fprintf(stderr, "window_probe: %s\n", keyboard.Problem().c_str());
    return 1;
  }
  form.Show();
  QWidget* window = WidgetOf(form);
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return 1;
  form.Memo_Input.SetFocus();
  if (!QTest::qWaitFor(InputContextFocused, 10000)) {
    std::fprintf(stderr, "window_probe: the input method gave the window no input context\n");
    return 1;
  }
  auto* memo = static_cast<QPlainTextEdit*>(WidgetOf(form.Memo_Input));
  Printer printer(window, memo);
  qApp->installEventFilter(&printer);
  Settle(printer);
  for (int i = 1; i < argc; ++i) {
    QString step = QString::fromUtf8(argv[i]);
    std::printf("// <%s>\n", qPrintable(step));
    if (step.startsWith("click ")) {
      auto* control = window->findChild<QWidget*>(step.mid(6));
      if (control == nullptr) {
        std::fprintf(stderr, "window_probe: the window has no control %s\n",
                     qPrintable(step.mid(6)));
        return 1;
      }
      QPoint centre = control->mapToGlobal(control->rect().center());
      keyboard.Click(centre.x(), centre.y());
    } else if (!keyboard.Tap(step.toStdString())) {
      std::fprintf(stderr, "window_probe: the keyboard has no key %s\n", qPrintable(step));
      return 1;
    }
    Settle(printer);
  }
  std::printf("// memo: %s\n", qPrintable(Quoted(memo->toPlainText())));
  return 0;
}
