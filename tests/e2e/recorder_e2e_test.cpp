// The recorder fed by a real input method: keys go to the X server through
// XTest, ibus hands them to mozc, and the program sees only what Qt makes of
// mozc's answers. Run inside ime_session.sh, which provides the X server, mozc
// in hiragana mode and a fresh mozc profile. What mozc offers first depends on
// what it has learned: in a fresh profile かんじ gives 感じ and then 漢字, but
// once 漢字 is committed it comes first. Only the first test commits it, so
// the tests run once each in a session, in their order here.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "platform/qt/NativeControl.h"
#include "tests/e2e/XTestKeyboard.h"

namespace {

// How long the program must see no key or input-method event before a key
// counts as handled. mozc answers a key within about 20 ms, but a commit comes
// as two events in a row, and a loaded CI machine is slower.
constexpr int kQuietMs = 300;
constexpr int kKeyTimeoutMs = 10000;

// Watches the key and input-method traffic of the whole application: when it
// last moved, how many answers (an input-method event, or a key the input
// method passed on) reached the focus, and a transcript of them for the
// failure messages.
class ImeTraffic : public QObject {
 public:
  ImeTraffic() {
    sinceLast_.start();
    sinceKey_.start();
    qApp->installEventFilter(this);
  }
  ~ImeTraffic() override { qApp->removeEventFilter(this); }

  int Answers() const { return answers_; }
  qint64 QuietMs() const { return sinceLast_.elapsed(); }
  const QString& Preedit() const { return preedit_; }
  const std::string& Transcript() const { return transcript_; }
  void KeySent(const std::string& key) {
    sinceKey_.restart();
    transcript_ += " <" + key + ">";
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) sinceLast_.restart();
    if ((type != QEvent::InputMethod && type != QEvent::KeyPress) ||
        receiver != QGuiApplication::focusObject()) {
      return false;
    }
    QString answer;
    if (type == QEvent::InputMethod) {
      auto* ime = static_cast<QInputMethodEvent*>(event);
      preedit_ = ime->preeditString();
      answer = "[" + ime->preeditString() + "|" + ime->commitString() + "]";
    } else {
      answer = QString("key %1").arg(static_cast<QKeyEvent*>(event)->key(), 0, 16);
    }
    transcript_ += QString(" %1ms %2").arg(sinceKey_.elapsed()).arg(answer).toStdString();
    ++answers_;
    sinceLast_.restart();
    return false;
  }

 private:
  int answers_ = 0;
  QElapsedTimer sinceLast_;
  QElapsedTimer sinceKey_;
  QString preedit_;
  std::string transcript_;
};

struct Log {
  std::vector<std::string> analysed, code, type, letters;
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
    QWidget* memo = WidgetOf(form_->Memo_Input);
    ASSERT_TRUE(QTest::qWaitFor([memo] { return memo->hasFocus(); }));
    // The focus-in resets the input method's composition with an empty event
    // of its own, which must not pass for the answer to the first key.
    Settle();
  }

  void TearDown() override { form_.reset(); }

  void Settle() {
    QElapsedTimer waited;
    waited.start();
    while ((waited.elapsed() < kQuietMs || traffic_.QuietMs() < kQuietMs) &&
           waited.elapsed() < kKeyTimeoutMs) {
      QTest::qWait(10);
    }
  }

  // Each key, pressed and released, and then the program's answer to it.
  void Type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      traffic_.KeySent(key);
      int answersBefore = traffic_.Answers();
      ASSERT_TRUE(keyboard_.Tap(key)) << "the keyboard has no key " << key;
      QElapsedTimer waited;
      waited.start();
      while (traffic_.Answers() == answersBefore || traffic_.QuietMs() < kQuietMs) {
        ASSERT_LT(waited.elapsed(), kKeyTimeoutMs)
            << "no answer to " << key << "; so far:" << traffic_.Transcript();
        QTest::qWait(10);
      }
    }
  }

  static std::vector<std::string> Lines(const WorkList& column) {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < column.Count(); ++i) lines.push_back(column.Get(i));
    return lines;
  }

  void ExpectLogAndCaption(const Log& log, const std::string& caption) {
    SCOPED_TRACE("input method:" + traffic_.Transcript());
    EXPECT_EQ(Lines(form_->Memo_Analysed), log.analysed);
    EXPECT_EQ(Lines(form_->Memo_Code), log.code);
    EXPECT_EQ(Lines(form_->Memo_Type), log.type);
    EXPECT_EQ(Lines(form_->Memo_Letters), log.letters);
    EXPECT_EQ(form_->Caption(), caption);
  }

  // What mozc put into the memo: checked first, so that a mozc that behaves
  // differently is told apart from a fault of the recorder.
  void AssertMemo(const std::string& expected) {
    ASSERT_EQ(form_->Memo_Input.Text(), expected) << "input method:" << traffic_.Transcript();
  }

  ImeTraffic traffic_;
  XTestKeyboard keyboard_;
  std::unique_ptr<TForm1> form_;
};

// かんじ, 漢字, かん, 缶 and the codes, in CP932.
const std::string kKanji = "\x82\xa9\x82\xf1\x82\xb6";  // かんじ
const std::string kKanjiResult = "\x8a\xbf\x8e\x9a";    // 漢字
const std::string kKan = "\x82\xa9\x82\xf1";            // かん
const std::string kKanResult = "\x8a\xca";              // 缶
const std::string kArrow = "\x81\xa9";                  // ←
const std::string kFiller = "\x82\xb6";                 // じ
const std::string kNewLine = "\x87\x87";                // ㊦
const std::string kDeletion = "\x87\x88";               // ㊧

TEST_F(RecorderWithInputMethod, RecordsConversionsNewLinesAndDeletionsAsTyped) {
  // The trackers start as 1 line, 0 characters on the last, caret 0.

  // Composing is no change of the memo: nothing is recorded yet.
  ASSERT_NO_FATAL_FAILURE(Type({"k", "a"}));
  ASSERT_EQ(traffic_.Preedit(), QString::fromUtf8("か")) << "mozc is not composing hiragana";
  ASSERT_NO_FATAL_FAILURE(AssertMemo(""));
  ExpectLogAndCaption({}, "Quillreel");

  // かんじ, Space gives 感じ, the second Space 漢字, Return commits it. The
  // capture records reading かんじ (3 characters, so 3 arrows) and re-syncs the
  // trackers to the memo before the insertion: empty, so 0 lines and 0. The
  // memo then holds 漢字: L 1, C 2, S 2; no rule holds (C 2 is not 0, L 1 is
  // not 0).
  ASSERT_NO_FATAL_FAILURE(Type({"n", "j", "i", "space", "space", "Return"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(kKanjiResult));
  ExpectLogAndCaption(
      {{kKanji + kArrow + kArrow + kArrow + kKanjiResult}, {"3"}, {kKanji}, {kKanjiResult}},
      "1, 2, 2  0, 0, 0");

  // Enter with nothing composed passes mozc: 漢字 CR LF, whose empty last line
  // does not count: L 1, C 2, S (4 + 2) / 2 = 3. C equals the tracker 2 and the
  // caret moved on (2 < 3): a new-line entry.
  ASSERT_NO_FATAL_FAILURE(Type({"Return"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(kKanjiResult + "\r\n"));
  Log log{{kKanji + kArrow + kArrow + kArrow + kKanjiResult, kNewLine},
          {"3", kNewLine},
          {kKanji, kFiller},
          {kKanjiResult, kFiller}};
  ExpectLogAndCaption(log, "1, 2, 3  1, 2, 2");

  // かｎ is only composed: no entry, the caption stays.
  ASSERT_NO_FATAL_FAILURE(Type({"k", "a", "n"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(kKanjiResult + "\r\n"));
  ExpectLogAndCaption(log, "1, 2, 3  1, 2, 2");

  // Space converts to 缶, mozc's first choice for かん; Return commits it with
  // the reading かｎ read as かん (2 arrows). The re-sync sees 漢字 CR LF: 1 line
  // of 2 characters; the caret tracker keeps 3. Then 漢字 CR LF 缶: L 2, C 1,
  // S (4 + 2 + 2) / 2 = 4; no rule holds.
  ASSERT_NO_FATAL_FAILURE(Type({"space", "Return"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(kKanjiResult + "\r\n" + kKanResult));
  log.analysed.push_back(kKan + kArrow + kArrow + kKanResult);
  log.code.push_back("2");
  log.type.push_back(kKan);
  log.letters.push_back(kKanResult);
  ExpectLogAndCaption(log, "2, 1, 4  1, 2, 3");

  // BackSpace takes 缶 off: 漢字 CR LF again, L 1, C 2, S 3. One line less
  // (1 < 2) is a deletion; C 2 is not the tracker 1, so nothing else.
  ASSERT_NO_FATAL_FAILURE(Type({"BackSpace"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(kKanjiResult + "\r\n"));
  log.analysed.push_back(kDeletion);
  log.code.push_back(kDeletion);
  log.type.push_back(kFiller);
  log.letters.push_back(kFiller);
  ExpectLogAndCaption(log, "1, 2, 3  2, 1, 4");
}

TEST_F(RecorderWithInputMethod, RecordsASignCommittedWithoutReadingAsZero) {
  // The full stop composes as 。, which is no reading: the entry has N 0, the
  // summary is 。 alone and the reading and result columns get the filler. The
  // re-sync sees the empty memo (0, 0); then 。: L 1, C 1, S 1, no rule holds.
  ASSERT_NO_FATAL_FAILURE(Type({"period", "Return"}));
  const std::string fullStop = "\x81\x42";  // 。
  ASSERT_NO_FATAL_FAILURE(AssertMemo(fullStop));
  ExpectLogAndCaption({{fullStop}, {"0"}, {kFiller}, {kFiller}}, "1, 1, 1  0, 0, 0");
}

TEST_F(RecorderWithInputMethod, RecordsAConversionCommittedByTypingOn) {
  // A key typed while 缶 is offered commits it before composing ｋ: reading
  // かん, 2 arrows. Re-synced to the empty memo (0, 0); then 缶: L 1, C 1, S 1.
  ASSERT_NO_FATAL_FAILURE(Type({"k", "a", "n", "space", "k"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(kKanResult));
  Log log{{kKan + kArrow + kArrow + kKanResult}, {"2"}, {kKan}, {kKanResult}};
  ExpectLogAndCaption(log, "1, 1, 1  0, 0, 0");

  // か committed unconverted is a conversion of reading か, 1 arrow. Re-synced
  // to 缶 (1, 1); then 缶か: L 1, C 2, S 2; C 2 is neither 1 nor less.
  ASSERT_NO_FATAL_FAILURE(Type({"a", "Return"}));
  const std::string ka = "\x82\xa9";  // か
  ASSERT_NO_FATAL_FAILURE(AssertMemo(kKanResult + ka));
  log.analysed.push_back(ka + kArrow + ka);
  log.code.push_back("1");
  log.type.push_back(ka);
  log.letters.push_back(ka);
  ExpectLogAndCaption(log, "1, 2, 2  1, 1, 1");
}

}  // namespace
