// The recorder fed by a real input method: keys go to the X server through
// XTest, ibus hands them to mozc, and the program sees only what Qt makes of
// mozc's answers. Run inside ime_session.sh, which provides the X server, the
// input method in hiragana mode and a fresh mozc profile.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "platform/qt/NativeControl.h"
#include "tests/e2e/XTestKeyboard.h"

namespace {

// How long the program must see no key or input-method event before a key
// counts as handled: mozc answers within a few milliseconds, but a conversion
// arrives as several D-Bus signals in a row.
constexpr int kQuietMs = 300;
constexpr int kKeyTimeoutMs = 10000;

// Watches the key and input-method traffic of the whole application: when it
// last moved, how many keys or input-method events reached the focus, and
// every preedit and commit, for the failure messages.
class ImeTraffic : public QObject {
 public:
  ImeTraffic() {
    sinceLast_.start();
    qApp->installEventFilter(this);
  }
  ~ImeTraffic() override { qApp->removeEventFilter(this); }

  int Answers() const { return answers_; }
  qint64 QuietMs() const { return sinceLast_.elapsed(); }
  const QString& Preedit() const { return preedit_; }
  const std::string& Transcript() const { return transcript_; }
  void Note(const QString& text) { transcript_ += text.toStdString(); }
  void KeySent(const QString& key) {
    sinceKey_.start();
    Note(" <" + key + ">");
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::InputMethod: {
        if (receiver != QGuiApplication::focusObject()) break;
        auto* ime = static_cast<QInputMethodEvent*>(event);
        preedit_ = ime->preeditString();
        Note(QString(" %3ms[%1|%2]").arg(ime->preeditString(), ime->commitString()).arg(sinceKey_.isValid() ? sinceKey_.elapsed() : -1));
        ++answers_;
        sinceLast_.restart();
        break;
      }
      case QEvent::KeyPress:
        if (receiver != QGuiApplication::focusObject()) break;
        Note(QString(" %2ms key:%1").arg(static_cast<QKeyEvent*>(event)->key(), 0, 16).arg(sinceKey_.isValid() ? sinceKey_.elapsed() : -1));
        ++answers_;
        sinceLast_.restart();
        break;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        sinceLast_.restart();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  int answers_ = 0;
  QElapsedTimer sinceLast_;
  QElapsedTimer sinceKey_;
  QString preedit_;
  std::string transcript_;
};

class RecorderWithInputMethod : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(keyboard_.Problem(), "") << "run this test through ime_session.sh";
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");

    form_ = std::make_unique<TForm1>();
    form_->Show();
    QWidget* window = WidgetOf(*form_);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    form_->Memo_Input.SetFocus();
    memo_ = qobject_cast<QPlainTextEdit*>(WidgetOf(form_->Memo_Input));
    ASSERT_NE(memo_, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return memo_->hasFocus(); }));
    // The focus-in reaches ibus and mozc asynchronously; keys sent before
    // mozc has its session pass through untranslated.
    if (getenv("E2E_WARMUP")) QTest::qWait(atoi(getenv("E2E_WARMUP")));
  }

  void TearDown() override { form_.reset(); }

  // One key, pressed and released, then the program's answer to it.
  void Type(const std::string& key) {
    traffic_.KeySent(QString::fromStdString(key));
    int answersBefore = traffic_.Answers();
    ASSERT_TRUE(keyboard_.Tap(key)) << "no key " << key;
    QElapsedTimer waited;
    waited.start();
    while (traffic_.Answers() == answersBefore || traffic_.QuietMs() < kQuietMs) {
      ASSERT_LT(waited.elapsed(), kKeyTimeoutMs)
          << "no answer to " << key << "; so far:" << traffic_.Transcript();
      QTest::qWait(10);
    }
  }

  void Type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      Type(key);
      if (HasFatalFailure()) return;
    }
  }

  static std::vector<std::string> Lines(const WorkList& column) {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < column.Count(); ++i) lines.push_back(column.Get(i));
    return lines;
  }

  struct Log {
    std::vector<std::string> analysed, code, type, letters;
  };

  void ExpectLog(const Log& expected) {
    SCOPED_TRACE("input method:" + traffic_.Transcript());
    EXPECT_EQ(Lines(form_->Memo_Analysed), expected.analysed);
    EXPECT_EQ(Lines(form_->Memo_Code), expected.code);
    EXPECT_EQ(Lines(form_->Memo_Type), expected.type);
    EXPECT_EQ(Lines(form_->Memo_Letters), expected.letters);
  }

  XTestKeyboard keyboard_;
  ImeTraffic traffic_;
  std::unique_ptr<TForm1> form_;
  QPlainTextEdit* memo_ = nullptr;
};

TEST_F(RecorderWithInputMethod, Transcript) {
  Type({"k", "a", "n", "j", "i", "space", "space", "Return", "Return", "k", "a", "n", "space",
        "Return", "BackSpace", "period", "Return", "k", "a", "period", "Return", "minus", "Return"});
  std::printf("%s\n", traffic_.Transcript().c_str());
  std::printf("%s\n", std::string(form_->Memo_Analysed.Text()).c_str());
}

}  // namespace
