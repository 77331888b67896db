// The recorder fed by a real input method: keys go to the X server through
// XTest, the input method (ibus-mozc, fcitx5-mozc or ibus-anthy, as
// IME_SESSION_IM says) answers them, and the program sees only what Qt makes
// of its answers. Run inside ime_session.sh, which provides the X server, the
// input method in hiragana mode and a fresh profile. What an input method
// offers first depends on what it has learned: in a fresh profile かんじ gives
// 感じ and then 漢字, but once 漢字 is committed mozc offers it first. Only the
// first test commits it, so the tests run once each in a session, in their
// order here.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <iterator>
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
    ASSERT_TRUE(QTest::qWaitFor(InputContextFocused, kKeyTimeoutMs))
        << "the input method gave the window no input context";
    // The focus-in resets the input method's composition with an empty event
    // of its own, which must not pass for the answer to the first key.
    Settle();
  }

  void TearDown() override { form_.reset(); }

  // fcitx5 attaches its input context a moment after the focus arrives, and a
  // key typed before passes as a plain letter; its debug listing names the
  // context once it has the focus. ibus is ready with the focus.
  static bool InputContextFocused() {
    const char* inputMethod = std::getenv("IME_SESSION_IM");
    if (inputMethod == nullptr || std::string(inputMethod) != "fcitx5-mozc") return true;
    QProcess listing;
    listing.start("dbus-send", {"--session", "--print-reply", "--dest=org.fcitx.Fcitx5",
                                "/controller", "org.fcitx.Fcitx.Controller1.DebugInfo"});
    if (!listing.waitForFinished(kKeyTimeoutMs)) return false;
    QRegularExpression focused("program:\\S*recorder_e2e_test .*focus:1");
    return focused.match(QString::fromUtf8(listing.readAllStandardOutput())).hasMatch();
  }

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
  void ExpectKanjiConvertedAgainAfterAiu(const std::vector<std::string>& keys, std::string& x,
                                         std::string& y);

  void AssertMemo(const std::string& expected) {
    ASSERT_EQ(form_->Memo_Input.Text(), expected) << "input method:" << traffic_.Transcript();
  }

  // Clicks the middle of a control of the window, as a user moves the focus.
  void Click(const TControl& control) {
    QWidget* widget = WidgetOf(control);
    QPoint centre = widget->mapToGlobal(widget->rect().center());
    traffic_.KeySent("click " + widget->objectName().toStdString());
    ASSERT_TRUE(keyboard_.Click(centre.x(), centre.y()));
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }, kKeyTimeoutMs))
        << "the click gave " << widget->objectName().toStdString() << " no focus";
    Settle();
  }

  // Preview, then the page as Save writes it: its last post must show the
  // memo's text, every character that was committed.
  void ExpectSavedPageShowsTheMemo() {
    std::vector<std::string> memo;
    for (int32_t i = 0; i < form_->Memo_Input.Count(); ++i)
      memo.push_back(form_->Memo_Input.Get(i));
    ExpectSavedPageShows(memo);
  }

  // Preview, then the page as Save writes it: its last post must show these
  // lines.
  void ExpectSavedPageShows(const std::vector<std::string>& lines) {
    form_->Button_PreviewClick(nullptr);
    ExpectPageShows(lines);
  }

  // The page that the Previews so far have made, as Save writes it.
  void ExpectPageShows(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> posts = SavedPosts();
    ASSERT_FALSE(posts.empty()) << "no post on the page";
    EXPECT_EQ(posts.back(), lines);
  }

  // Preview, then the states that the saved page steps through, one line
  // each: its posts' body lines joined by LF, a state that stays for several
  // posts once.
  void ExpectSavedPageSteps(const std::vector<std::string>& states) {
    form_->Button_PreviewClick(nullptr);
    std::vector<std::string> steps;
    for (const std::vector<std::string>& post : SavedPosts()) {
      std::string state;
      for (const std::string& line : post) state += (state.empty() ? "" : "\n") + line;
      if (steps.empty() || steps.back() != state) steps.push_back(state);
    }
    EXPECT_EQ(steps, states);
  }

  // Every post's body lines, as Save writes the page.
  std::vector<std::vector<std::string>> SavedPosts() {
    const char* folder = std::getenv("IME_SESSION_DIR");
    EXPECT_NE(folder, nullptr) << "run this test through ime_session.sh";
    if (folder == nullptr) return {};
    std::string path = std::string(folder) + "/page.html";
    form_->Memo_Html.SaveToFile(path);
    std::ifstream file(path, std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string indent = "\x81\x40\x81\x40\x81\x40";  // three ideographic spaces
    const std::string header = "ID:??\?<br>\r\n";
    std::vector<std::vector<std::string>> posts;
    for (size_t post = page.find(header); post != std::string::npos;
         post = page.find(header, post + header.size())) {
      posts.emplace_back();
      size_t from = post + header.size();
      for (size_t end = page.find("\r\n", from); end != std::string::npos;
           from = end + 2, end = page.find("\r\n", from)) {
        std::string line = page.substr(from, end - from);
        if (line.rfind(indent, 0) != 0) break;
        posts.back().push_back(line.substr(indent.size(), line.size() - indent.size() - 4));
      }
    }
    return posts;
  }

  ImeTraffic traffic_;
  XTestKeyboard keyboard_;
  std::unique_ptr<TForm1> form_;
};

// Where the input methods' first candidates differ, in CP932.
struct Candidates {
  std::string kan;     // for かん: 缶, anthy 冠
  std::string kyouha;  // the first segment of きょうはいいてんき: 今日は, anthy 強は
  std::string nikai;   // for ２かい: ２回, anthy 2回 with an ASCII digit
};

const Candidates& FirstCandidates() {
  static const Candidates mozc{"\x8a\xca", "\x8d\xa1\x93\xfa\x82\xcd", "\x82\x51\x89\xf1"};
  static const Candidates anthy{"\x8a\xa5", "\x8b\xad\x82\xcd", "2\x89\xf1"};
  const char* inputMethod = std::getenv("IME_SESSION_IM");
  return inputMethod != nullptr && std::string(inputMethod) == "ibus-anthy" ? anthy : mozc;
}

// Readings and fixed results, and the codes, in CP932.
const std::string kKanji = "\x82\xa9\x82\xf1\x82\xb6";  // かんじ
const std::string kKanjiResult = "\x8a\xbf\x8e\x9a";    // 漢字
const std::string kKan = "\x82\xa9\x82\xf1";            // かん
const std::string kAiu = "\x82\xa0\x82\xa2\x82\xa4";    // あいう
const std::string kKanResult = FirstCandidates().kan;
const std::string kArrow = "\x81\xa9";     // ←
const std::string kFiller = "\x82\xb6";    // じ
const std::string kNewLine = "\x87\x87";   // ㊦
const std::string kDeletion = "\x87\x88";  // ㊧
const std::string kRecede = "\x87\x85";    // ㊤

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

  // Space converts to 缶 (anthy 冠), the first choice for かん; Return commits
  // it with the reading かｎ read as かん (2 arrows). The re-sync sees 漢字 CR LF: 1 line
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

// One conversion entry: the summary is reading, an arrow a reading
// character, result; the code counts the reading's characters.
void AddConversion(Log& log, const std::string& reading, const std::string& result) {
  std::string arrows;
  for (size_t i = 0; i < reading.size() / 2; ++i) arrows += kArrow;
  log.analysed.push_back(reading + arrows + result);
  log.code.push_back(std::to_string(reading.size() / 2));
  log.type.push_back(reading);
  log.letters.push_back(result);
}

TEST_F(RecorderWithInputMethod, RecordsSignsDigitsAndSymbolsAsTyped) {
  bool asciiDigit = FirstCandidates().nikai.size() == 3;
  // . composes as 。, which is its own reading. Re-synced to the empty memo
  // (0, 0); then 。: L 1, C 1, S 1, no rule holds.
  ASSERT_NO_FATAL_FAILURE(Type({"period", "Return"}));
  const std::string fullStop = "\x81\x42";  // 。
  ASSERT_NO_FATAL_FAILURE(AssertMemo(fullStop));
  Log log;
  AddConversion(log, fullStop, fullStop);
  ExpectLogAndCaption(log, "1, 1, 1  0, 0, 0");

  // かな、 keeps its comma in the reading. Re-synced to 。 (1, 1); then 4
  // characters on the line.
  ASSERT_NO_FATAL_FAILURE(Type({"k", "a", "n", "a", "comma", "Return"}));
  const std::string kanaComma = "\x82\xa9\x82\xc8\x81\x41";  // かな、
  ASSERT_NO_FATAL_FAILURE(AssertMemo(fullStop + kanaComma));
  AddConversion(log, kanaComma, kanaComma);
  ExpectLogAndCaption(log, "1, 4, 4  1, 1, 1");

  // 2 composes as ２ and stays in the reading ２かい of 2回; anthy's result
  // has an ASCII digit, one byte less, so the line has half a character less.
  ASSERT_NO_FATAL_FAILURE(Type({"2", "k", "a", "i", "space", "Return"}));
  const std::string nikai = "\x82\x51\x82\xa9\x82\xa2";  // ２かい
  ASSERT_NO_FATAL_FAILURE(AssertMemo(fullStop + kanaComma + FirstCandidates().nikai));
  AddConversion(log, nikai, FirstCandidates().nikai);
  ExpectLogAndCaption(log, asciiDigit ? "1, 5, 5  1, 4, 4" : "1, 6, 6  1, 4, 4");

  // / composes as ・, its own reading.
  ASSERT_NO_FATAL_FAILURE(Type({"slash", "Return"}));
  const std::string middleDot = "\x81\x45";  // ・
  ASSERT_NO_FATAL_FAILURE(AssertMemo(fullStop + kanaComma + FirstCandidates().nikai + middleDot));
  AddConversion(log, middleDot, middleDot);
  ExpectLogAndCaption(log, asciiDigit ? "1, 6, 6  1, 5, 5" : "1, 7, 7  1, 6, 6");
  ExpectSavedPageShowsTheMemo();
}

TEST_F(RecorderWithInputMethod, RecordsACompositionCommittedInTwoParts) {
  // Ctrl+Down commits the first segment (今日は, anthy 強は), Return the rest
  // いい天気. The reading きょうはいいてんき is split where the は of the first
  // part anchors it.
  ASSERT_NO_FATAL_FAILURE(Type({"k", "y", "o", "u", "h", "a", "i", "i", "t", "e", "n", "k", "i",
                                "space", "Control_L+Down"}));
  const std::string& first = FirstCandidates().kyouha;
  ASSERT_NO_FATAL_FAILURE(AssertMemo(first));
  Log log;
  AddConversion(log, "\x82\xab\x82\xe5\x82\xa4\x82\xcd", first);  // きょうは
  std::string firstChars = std::to_string(first.size() / 2);
  ExpectLogAndCaption(log, "1, " + firstChars + ", " + firstChars + "  0, 0, 0");

  ASSERT_NO_FATAL_FAILURE(Type({"Return"}));
  const std::string rest = "\x82\xa2\x82\xa2\x93\x56\x8b\x43";  // いい天気
  ASSERT_NO_FATAL_FAILURE(AssertMemo(first + rest));
  AddConversion(log, "\x82\xa2\x82\xa2\x82\xc4\x82\xf1\x82\xab", rest);  // いいてんき
  std::string allChars = std::to_string((first.size() + rest.size()) / 2);
  ExpectLogAndCaption(
      log, "1, " + allChars + ", " + allChars + "  1, " + firstChars + ", " + firstChars);
  ExpectSavedPageShowsTheMemo();
}

TEST_F(RecorderWithInputMethod, RecordsAConversionCommittedByTypingOn) {
  // A key typed while 缶 (anthy 冠) is offered commits it before composing
  // ｋ: reading かん, 2 arrows. Re-synced to the empty memo (0, 0); then 缶: L 1, C 1, S 1.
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

// A composition started over a selection removes it before anything is
// committed, and that removal is a change like any other.
TEST_F(RecorderWithInputMethod, RecordsASelectionThatACompositionRemoves) {
  ASSERT_NO_FATAL_FAILURE(Type({"k", "a", "n", "a", "Return"}));
  const std::string kana = "\x82\xa9\x82\xc8";  // かな
  Log log;
  AddConversion(log, kana, kana);
  ExpectLogAndCaption(log, "1, 2, 2  0, 0, 0");
  ASSERT_NO_FATAL_FAILURE(Type({"t", "e", "Return"}));
  const std::string te = "\x82\xc4";  // て
  AddConversion(log, te, te);
  ExpectLogAndCaption(log, "1, 3, 3  1, 2, 2");

  // なて selected; ｋ (anthy k) replaces it in the composition. The memo holds
  // か alone: one line of 1 character, caret 1, against 3 and 3: a single
  // deletion (rule 3) for both characters, before anything is committed.
  ASSERT_NO_FATAL_FAILURE(Type({"Shift_L+Left", "Shift_L+Left", "k"}));
  const std::string ka = "\x82\xa9";  // か
  ASSERT_NO_FATAL_FAILURE(AssertMemo(ka));
  log.analysed.push_back(kDeletion);
  log.code.push_back(kDeletion);
  log.type.push_back(kFiller);
  log.letters.push_back(kFiller);
  ExpectLogAndCaption(log, "1, 1, 1  1, 3, 3");

  // か is captured against か: 1 line of 1 character; the caret tracker keeps 1.
  ASSERT_NO_FATAL_FAILURE(Type({"a", "Return"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(ka + ka));
  AddConversion(log, ka, ka);
  ExpectLogAndCaption(log, "1, 2, 2  1, 1, 1");

  // The second か selected and typed over, then Escape: the composition goes,
  // and with it the selection, which was recorded as it vanished.
  ASSERT_NO_FATAL_FAILURE(Type({"Shift_L+Left", "k"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(ka));
  log.analysed.push_back(kDeletion);
  log.code.push_back(kDeletion);
  log.type.push_back(kFiller);
  log.letters.push_back(kFiller);
  ExpectLogAndCaption(log, "1, 1, 1  1, 2, 2");
  ASSERT_NO_FATAL_FAILURE(Type({"Escape"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(ka));
  ExpectLogAndCaption(log, "1, 1, 1  1, 2, 2");
  // The page replays each deletion at the end of the text: かなて less one
  // character, then か, less one character again.
  ExpectSavedPageShows({kana});
}

// Enter over the one line break between two empty lines: Qt first formats
// both lines, the selection still standing, and then puts a break in place of
// the break; the caret measured is where that leaves it.
TEST_F(RecorderWithInputMethod, RecordsEnterOverTheBreakOfTwoEmptyLines) {
  ASSERT_NO_FATAL_FAILURE(Type({"Return"}));
  Log log{{kNewLine}, {kNewLine}, {kFiller}, {kFiller}};
  ExpectLogAndCaption(log, "1, 0, 1  1, 0, 0");

  // The text as it was, the caret at 1 as before: a recede (rule 2).
  ASSERT_NO_FATAL_FAILURE(Type({"Control_L+a", "Return"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo("\r\n"));
  log.analysed.push_back(kRecede);
  log.code.push_back(kRecede);
  log.type.push_back(kFiller);
  log.letters.push_back(kFiller);
  ExpectLogAndCaption(log, "1, 0, 1  1, 0, 1");

  // か on the second line, captured against 1 line of 0 characters.
  ASSERT_NO_FATAL_FAILURE(Type({"k", "a", "Return"}));
  const std::string ka = "\x82\xa9";  // か
  ASSERT_NO_FATAL_FAILURE(AssertMemo("\r\n" + ka));
  AddConversion(log, ka, ka);
  ExpectLogAndCaption(log, "2, 1, 2  1, 0, 1");
  // The new line holds its LF, which the recede takes off again, so か stands
  // on the first line.
  ExpectSavedPageShows({ka});
}

// A click into Loop while a composition is open: fcitx5-mozc commits it into
// the memo after the focus has gone to Loop, ibus-anthy into the memo before,
// and ibus-mozc into the memo before and into Loop after. Each commit that
// reaches a control is one conversion.
TEST_F(RecorderWithInputMethod, RecordsACompositionThatAClickCommits) {
  const char* inputMethod = std::getenv("IME_SESSION_IM");
  bool intoLoopToo = inputMethod == nullptr || std::string(inputMethod) == "ibus-mozc";
  ASSERT_NO_FATAL_FAILURE(Type({"k", "a", "Return"}));
  const std::string ka = "\x82\xa9";  // か
  Log log;
  AddConversion(log, ka, ka);
  ExpectLogAndCaption(log, "1, 1, 1  0, 0, 0");

  ASSERT_NO_FATAL_FAILURE(Type({"k", "a", "n", "j", "i"}));
  ASSERT_NO_FATAL_FAILURE(Click(form_->Edit_pitch));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(ka + kKanji));
  // Captured against か (1, 1); then かかんじ: L 1, C 4, S 4.
  AddConversion(log, kKanji, kKanji);
  if (intoLoopToo) {
    ASSERT_EQ(form_->Edit_pitch.Text().find(kKanji) != std::string::npos, true)
        << "Loop holds " << form_->Edit_pitch.Text();
    AddConversion(log, kKanji, kKanji);
    // Preview reads Loop as a number; the user puts it right first.
    form_->Edit_pitch.SetText("3");
  } else {
    ASSERT_EQ(form_->Edit_pitch.Text(), "3");
  }
  ExpectLogAndCaption(log, "1, 4, 4  1, 1, 1");
  // The page replays every conversion at the end of the text, the one typed
  // into Loop as well.
  ExpectSavedPageShows({ka + kKanji + (intoLoopToo ? kKanji : "")});
}

// A click on Preview while a composition is open: ibus-mozc commits it into
// the memo and then once more into the button, which takes no text; only the
// memo's commit is a conversion, and the page that the click makes shows the
// memo's text.
TEST_F(RecorderWithInputMethod, RecordsNoCommitIntoAPushButton) {
  ASSERT_NO_FATAL_FAILURE(Type({"t", "e", "Return"}));
  const std::string te = "\x82\xc4";  // て
  Log log;
  AddConversion(log, te, te);
  ExpectLogAndCaption(log, "1, 1, 1  0, 0, 0");

  ASSERT_NO_FATAL_FAILURE(Type({"k", "a"}));
  ASSERT_NO_FATAL_FAILURE(Click(form_->Button_Preview));
  const std::string ka = "\x82\xa9";  // か
  ASSERT_NO_FATAL_FAILURE(AssertMemo(te + ka));
  AddConversion(log, ka, ka);
  ExpectLogAndCaption(log, "1, 2, 2  1, 1, 1");
  // The click's own Preview, run after both commits.
  ExpectPageShows({te + ka});
}

// mozc composes ゔ (U+3094), a hiragana that CP932 has only as the katakana
// ヴ: its reading is ヴ, one character, which the hiragana step leaves; the
// memo and the page hold the result as its reference, 8 bytes. anthy composes
// ヴ (U+30F4) itself.
TEST_F(RecorderWithInputMethod, RecordsAKanaThatCp932LacksAsItsKatakana) {
  const char* inputMethod = std::getenv("IME_SESSION_IM");
  bool anthy = inputMethod != nullptr && std::string(inputMethod) == "ibus-anthy";
  ASSERT_NO_FATAL_FAILURE(Type({"v", "u", "Return"}));
  const std::string katakanaVu = "\x83\x94";  // ヴ
  const std::string vu = anthy ? katakanaVu : "&#x3094;";
  ASSERT_NO_FATAL_FAILURE(AssertMemo(vu));
  Log log;
  AddConversion(log, katakanaVu, vu);
  ExpectLogAndCaption(log, anthy ? "1, 1, 1  0, 0, 0" : "1, 4, 4  0, 0, 0");
  ExpectSavedPageShowsTheMemo();
}

// Henkan over a selection makes mozc convert the text again, and it shows
// only candidates, never the kana: the reading is the one that the commits
// which made the text were recorded with. Escape, Escape puts the text back
// through its kana. The first candidates depend on what mozc has learned in
// the session: X and Y stand for whatever it gave for かんじ.
TEST_F(RecorderWithInputMethod, RecordsAReconversionWithTheRecordedReading) {
  const char* inputMethod = std::getenv("IME_SESSION_IM");
  if (inputMethod != nullptr && std::string(inputMethod) == "ibus-anthy") {
    GTEST_SKIP() << "anthy passes Henkan on to the memo";
  }
  const std::string te = "\x82\xc4";  // て
  ASSERT_NO_FATAL_FAILURE(Type({"k", "a", "n", "j", "i", "space", "Return", "t", "e", "Return"}));
  std::string memo = form_->Memo_Input.Text();
  ASSERT_EQ(memo.size(), 6u) << "mozc committed " << memo;
  const std::string x = memo.substr(0, 4);
  Log log;
  AddConversion(log, kKanji, x);
  AddConversion(log, te, te);
  ExpectLogAndCaption(log, "1, 3, 3  1, 2, 2");

  // X selected; the first candidate shown takes it away (one deletion), the
  // second is committed.
  ASSERT_NO_FATAL_FAILURE(
      Type({"Left", "Shift_L+Left", "Shift_L+Left", "Henkan", "space", "Return"}));
  memo = form_->Memo_Input.Text();
  ASSERT_EQ(memo.size(), 6u) << "mozc left " << memo;
  ASSERT_EQ(memo.substr(4), te);
  const std::string y = memo.substr(0, 4);
  log.analysed.push_back(kDeletion);
  log.code.push_back(kDeletion);
  log.type.push_back(kFiller);
  log.letters.push_back(kFiller);
  AddConversion(log, kKanji, y);
  ExpectLogAndCaption(log, "1, 3, 2  1, 1, 0");

  // Y selected again, Escape shows its kana, the second Escape commits Y.
  ASSERT_NO_FATAL_FAILURE(Type({"Shift_L+Left", "Shift_L+Left", "Henkan", "Escape", "Escape"}));
  ASSERT_NO_FATAL_FAILURE(AssertMemo(y + te));
  log.analysed.push_back(kDeletion);
  log.code.push_back(kDeletion);
  log.type.push_back(kFiller);
  log.letters.push_back(kFiller);
  AddConversion(log, kKanji, y);
  ExpectLogAndCaption(log, "1, 3, 2  1, 1, 0");

  // Each conversion typed as its kana at the end of the text, each deletion
  // taking the last character off.
  const std::string ka = "\x82\xa9", kan = kKan;
  ExpectSavedPageSteps({ka, kan, kKanji, x, x + te, x, x + ka, x + kan, x + kKanji, x + y,
                        x + y.substr(0, 2), x + y.substr(0, 2) + ka, x + y.substr(0, 2) + kan,
                        x + y.substr(0, 2) + kKanji, x + y.substr(0, 2) + y});
}

// あいう as typed and かんじ at mozc's first candidate, X; then keys that take
// X away and convert it again, to Y: the memo must hold あいうY, and the log
// X's deletion and Y read as X was recorded. x gets X, y gets Y.
void RecorderWithInputMethod::ExpectKanjiConvertedAgainAfterAiu(
    const std::vector<std::string>& keys, std::string& x, std::string& y) {
  ASSERT_NO_FATAL_FAILURE(
      Type({"a", "i", "u", "Return", "k", "a", "n", "j", "i", "space", "Return"}));
  std::string memo = form_->Memo_Input.Text();
  ASSERT_EQ(memo.size(), 10u) << "mozc committed " << memo;
  x = memo.substr(6);
  ASSERT_NO_FATAL_FAILURE(Type(keys));
  memo = form_->Memo_Input.Text();
  ASSERT_EQ(memo.size(), 10u) << "mozc left " << memo;
  ASSERT_EQ(memo.substr(0, 6), kAiu);
  y = memo.substr(6);
  Log log;
  AddConversion(log, kAiu, kAiu);
  AddConversion(log, kKanji, x);
  log.analysed.push_back(kDeletion);
  log.code.push_back(kDeletion);
  log.type.push_back(kFiller);
  log.letters.push_back(kFiller);
  AddConversion(log, kKanji, y);
  ExpectLogAndCaption(log, "1, 5, 5  1, 3, 3");
}

// The same with the selection made rightwards, the caret at its end:
// ibus-mozc first asks to delete the two characters before the caret, the
// selection, and the text before it must stay. fcitx5-mozc asks nothing.
TEST_F(RecorderWithInputMethod, KeepsTheTextBeforeASelectionMadeRightwardsThatIsConvertedAgain) {
  const char* inputMethod = std::getenv("IME_SESSION_IM");
  if (inputMethod != nullptr && std::string(inputMethod) == "ibus-anthy") {
    GTEST_SKIP() << "anthy passes Henkan on to the memo";
  }
  std::string x, y;
  ASSERT_NO_FATAL_FAILURE(ExpectKanjiConvertedAgainAfterAiu(
      {"Left", "Left", "Shift_L+Right", "Shift_L+Right", "Henkan", "space", "Return"}, x, y));
  // The page replays the deletion as one character taken off the end.
  ExpectSavedPageShows({kAiu + x.substr(0, 2) + y});
}

// mozc's undo of a commit (Ctrl+Backspace) takes the commit away and shows
// its candidates again: what is then committed reads as the commit taken
// back was recorded.
TEST_F(RecorderWithInputMethod, RecordsACommitTakenBackAndConvertedAgainWithItsReading) {
  const char* inputMethod = std::getenv("IME_SESSION_IM");
  if (inputMethod != nullptr && std::string(inputMethod) == "ibus-anthy") {
    GTEST_SKIP() << "anthy passes Ctrl+Backspace on to the memo";
  }
  std::string x, y;
  ASSERT_NO_FATAL_FAILURE(
      ExpectKanjiConvertedAgainAfterAiu({"Control_L+BackSpace", "space", "Return"}, x, y));
}

// にほんごがくしゅう converted, its first segment shrunk to 日本語 a character
// at a time, the second grown back to 学習, and 日本語 committed first: each
// part reads as its segment ended while it was resized. anthy's Ctrl+Down
// commits both parts.
TEST_F(RecorderWithInputMethod, RecordsSegmentsMovedBeforeACommitInParts) {
  const char* inputMethod = std::getenv("IME_SESSION_IM");
  bool anthy = inputMethod != nullptr && std::string(inputMethod) == "ibus-anthy";
  ASSERT_NO_FATAL_FAILURE(Type({"n",
                                "i",
                                "h",
                                "o",
                                "n",
                                "g",
                                "o",
                                "g",
                                "a",
                                "k",
                                "u",
                                "s",
                                "y",
                                "u",
                                "u",
                                "space",
                                "Shift_L+Left",
                                "Shift_L+Left",
                                "Shift_L+Left",
                                "Shift_L+Left",
                                "Shift_L+Left",
                                "Right",
                                "Shift_L+Right",
                                "Shift_L+Right",
                                "Shift_L+Right",
                                "Control_L+Down"}));
  const std::string nihongo = "\x93\xfa\x96\x7b\x8c\xea";  // 日本語
  const std::string gakushuu = "\x8a\x77\x8f\x4b";         // 学習
  const std::string ni = "\x82\xc9", ho = "\x82\xd9", n = "\x82\xf1", go = "\x82\xb2";
  const std::string ga = "\x82\xaa", ku = "\x82\xad", si = "\x82\xb5", syu = "\x82\xe3",
                    u = "\x82\xa4";
  Log log;
  AddConversion(log, ni + ho + n + go, nihongo);
  if (!anthy) {
    ASSERT_NO_FATAL_FAILURE(AssertMemo(nihongo));
    ExpectLogAndCaption(log, "1, 3, 3  0, 0, 0");
    ASSERT_NO_FATAL_FAILURE(Type({"Return"}));
  }
  ASSERT_NO_FATAL_FAILURE(AssertMemo(nihongo + gakushuu));
  AddConversion(log, ga + ku + si + syu + u, gakushuu);
  ExpectLogAndCaption(log, "1, 5, 5  1, 3, 3");
  ExpectSavedPageSteps({ni, ni + ho, ni + ho + n, ni + ho + n + go, nihongo, nihongo + ga,
                        nihongo + ga + ku, nihongo + ga + ku + si, nihongo + ga + ku + si + syu,
                        nihongo + ga + ku + si + syu + u, nihongo + gakushuu});
}

}  // namespace
