// Prints every input-method event that a plain text field receives while keys
// are typed, one line an event, in the form the translator's tests replay:
//
//   ime_session.sh ime_probe "k a n j i space space Return" "period Return" ...
//
// Each argument is one composition's keys (X keysym names, "Control_L+Down"
// for keys held together); the field is emptied between them. An event's
// formats are given as start, length and the format's underline, background
// and text colour.

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>

#include "tests/e2e/ProbeText.h"
#include "tests/e2e/XTestKeyboard.h"

namespace {

class Printer : public QObject {
 public:
  qint64 QuietMs() const { return quiet_.elapsed(); }
  int Events() const { return events_; }
  Printer() { quiet_.start(); }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) quiet_.restart();
    if (event->type() != QEvent::InputMethod || receiver != QGuiApplication::focusObject())
      return false;
    auto* ime = static_cast<QInputMethodEvent*>(event);
    QString replacement;
    if (ime->replacementLength() != 0) {
      replacement = QString(" /* replaces %1, %2 */")
                        .arg(ime->replacementStart())
                        .arg(ime->replacementLength());
    }
    std::printf("  {%s, %s, {%s}},%s\n", qPrintable(Quoted(ime->preeditString())),
                qPrintable(Quoted(ime->commitString())), qPrintable(FormatsOf(*ime)),
                qPrintable(replacement));
    std::fflush(stdout);
    ++events_;
    quiet_.restart();
    return false;
  }

 private:
  QElapsedTimer quiet_;
  int events_ = 0;
};

void Settle(const Printer& printer) {
  QElapsedTimer waited;
  waited.start();
  while ((waited.elapsed() < 300 || printer.QuietMs() < 300) && waited.elapsed() < 10000) {
    QTest::qWait(10);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  XTestKeyboard keyboard;
  if (!keyboard.Problem().empty()) {
    std::fprintf(stderr, "ime_probe: %s\n", keyboard.Problem().c_str());
    return 1;
  }
  QPlainTextEdit field;
  field.show();
  field.activateWindow();
  if (!QTest::qWaitForWindowActive(&field)) return 1;
  field.setFocus();
  Printer printer;
  application.installEventFilter(&printer);
  Settle(printer);
  for (int i = 1; i < argc; ++i) {
    std::printf("// %s\n", argv[i]);
    for (const QString& key : QString::fromUtf8(argv[i]).split(' ', Qt::SkipEmptyParts)) {
      std::printf("  // <%s>\n", qPrintable(key));
      if (!keyboard.Tap(key.toStdString())) {
        std::fprintf(stderr, "ime_probe: the keyboard has no key %s\n", qPrintable(key));
        return 1;
      }
      Settle(printer);
    }
    std::printf("// field: %s\n", qPrintable(Quoted(field.toPlainText())));
    field.clear();
    Settle(printer);
  }
  return 0;
}
