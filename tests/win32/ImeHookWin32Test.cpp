// The application-wide hook and the input method on the Windows backend:
// commits injected into the real input context, sent as Windows IMEs and
// Wine do it or posted through the message loop, and what the recording log
// and the hook then hold.

#include "platform/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/WideText.h"
#include "tests/support/FormAccess.h"
#include "tests/win32/FormDriver.h"
#include "tests/win32/RecordedWineMessages.h"

namespace {

std::vector<BYTE> Input(size_t length) { return std::vector<BYTE>(length, ATTR_INPUT); }
std::vector<BYTE> Converted(size_t length) {
  return std::vector<BYTE>(length, ATTR_TARGET_CONVERTED);
}

struct Entry {
  std::string summary, code, reading, result;
  bool operator==(const Entry& other) const {
    return summary == other.summary && code == other.code && reading == other.reading &&
           result == other.result;
  }
};

void PrintTo(const Entry& entry, std::ostream* out) {
  *out << "{" << testing::PrintToString(entry.summary) << ", " << testing::PrintToString(entry.code)
       << ", " << testing::PrintToString(entry.reading) << ", "
       << testing::PrintToString(entry.result) << "}";
}

// かん, 漢 and the arrows, in CP932.
const std::string kKan = "\x82\xA9\x82\xF1";
const std::string kKanji = "\x8A\xBF";
const std::string kArrows2 = "\x81\xA9\x81\xA9";

class Hook : public testing::Test {
 protected:
  // Every message that reaches the form's hook, by id, before the form's own.
  void SetUp() override {
    formHook_ = Application->OnMessage;
    Application->OnMessage = [this](TMsg& msg, bool& handled) {
      seen_.push_back(msg.message);
      formHook_(msg, handled);
    };
  }
  void TearDown() override { Application->OnMessage = formHook_; }

  TForm1& form() { return driver_.Form(); }
  std::vector<Entry> Log() {
    std::vector<Entry> entries;
    TForm1& f = form();
    for (int32_t k = 0; k < f.Memo_Code.Count(); ++k) {
      entries.push_back(
          {f.Memo_Analysed.Get(k), f.Memo_Code.Get(k), f.Memo_Type.Get(k), f.Memo_Letters.Get(k)});
    }
    return entries;
  }
  size_t Seen(uint32_t id) const {
    return static_cast<size_t>(std::count(seen_.begin(), seen_.end(), id));
  }

  FormDriver driver_;
  TMessageEvent formHook_;
  std::vector<uint32_t> seen_;
};

// A Windows IME gives the reading, here in half-width katakana (ｶﾝ).
const Composition kCommitWithReading{{}, {}, L"\u6F22", L"\uFF76\uFF9D"};

TEST_F(Hook, SentCommitIsRecordedOnceBeforeTheMemoInsertsIt) {
  SendComposition(driver_.Memo(), kCommitWithReading);
  EXPECT_EQ(Log(), (std::vector<Entry>{{kKan + kArrows2 + kKanji, "2", kKan, kKanji}}));
  EXPECT_EQ(Seen(WM_IME_COMPOSITION), 1u);
  EXPECT_EQ(form().Memo_Input.Text(), kKanji);
  // Re-synced to the memo still empty (0, 0); then 漢 matched no rule.
  EXPECT_EQ(form().Caption(), "1, 1, 1  0, 0, 0");
}

TEST_F(Hook, PostedCommitPassesTheLoopOnce) {
  PostComposition(driver_.Memo(), kCommitWithReading);
  ASSERT_TRUE(ProcessPendingMessages());
  EXPECT_EQ(Log(), (std::vector<Entry>{{kKan + kArrows2 + kKanji, "2", kKan, kKanji}}));
  EXPECT_EQ(Seen(WM_IME_COMPOSITION), 1u);
  EXPECT_EQ(Seen(kSystemImeComposition), 0u);
  EXPECT_EQ(form().Memo_Input.Text(), kKanji);
  EXPECT_EQ(form().Caption(), "1, 1, 1  0, 0, 0");
}

// What stays composing after a commit in the same message: the rest of the
// composition while it is converted, else the start of the next one. Where
// every clause is marked as input, what a key can do tells typing from
// converting, wherever the caret stands.
TEST_F(Hook, ReadingsWhereTheInputMethodGivesNone) {
  struct Row {
    const char* name;
    std::wstring typed;             // shown first as it grows, a character a key
    std::vector<Composition> sent;  // each with ATTR_INPUT unless converting
    std::vector<std::string> readings;
  };
  const std::string kyouha = "\x82\xAB\x82\xE5\x82\xA4\x82\xCD";           // きょうは
  const std::string iitenki = "\x82\xA2\x82\xA2\x82\xC4\x82\xF1\x82\xAB";  // いいてんき
  const std::wstring osakani = L"\u304A\u3055\u304B\u306B";                // おさかに
  const std::wstring osaka = L"\u5927\u962A\u306B";                        // 大阪に
  const Row rows[] = {
      {"typed, converted, committed",
       L"",
       {{L"\u304B", Input(1), {}, {}},
        {L"\u304B\uFF4E", Input(2), {}, {}},
        {L"\u7F36", Converted(1), {}, {}},
        {{}, {}, L"\u7F36", {}}},
       {kKan}},
      {"committed by typing on",
       L"\u304B\u3093",
       {{L"\u7F36", Converted(1), {}, {}},
        {L"\uFF4B", Input(1), L"\u7F36", {}},
        {L"\u304B", Input(1), {}, {}},
        {{}, {}, L"\u304B", {}}},
       {kKan, "\x82\xA9"}},
      {"committed in two parts",
       L"\u304D\u3087\u3046\u306F\u3044\u3044\u3066\u3093\u304D",
       {{L"\u4ECA\u65E5\u306F\u3044\u3044\u5929\u6C17", Converted(7), {}, {}},
        {L"\u3044\u3044\u5929\u6C17", Converted(4), L"\u4ECA\u65E5\u306F", {}},
        {{}, {}, L"\u3044\u3044\u5929\u6C17", {}}},
       {kyouha, iitenki}},
      {"a candidate of symbols, marked as input",
       L"\u304B\u3063\u3053",
       {{L"\uFF08\uFF09", Input(2), {}, {}}, {{}, {}, L"\uFF08\uFF09", {}}},
       {"\x82\xA9\x82\xC1\x82\xB1"}},  // かっこ
      {"a candidate of one character after another candidate",
       L"\u3086\u3046\u3073\u3093",
       {{L"\u90F5\u4FBF", Input(2), {}, {}},
        {L"\u3012", Input(1), {}, {}},
        {{}, {}, L"\u3012", {}}},
       {"\x82\xE4\x82\xA4\x82\xD1\x82\xF1"}},  // ゆうびん
      {"typed where the caret was moved back to",
       L"\u304B\u304D",
       {{L"\u304B\u304D", Input(2), {}, {}, 1},
        {L"\u304B\uFF4E\u304D", Input(3), {}, {}, 2},
        {L"\u304B\u306A\u304D", Input(3), {}, {}, 2},
        {L"\u4EEE\u540D\u6728", Input(3), {}, {}},
        {{}, {}, L"\u4EEE\u540D\u6728", {}}},
       {"\x82\xA9\x82\xC8\x82\xAB"}},  // かなき
      {"typed inside, the caret reported at the end",
       osakani,
       {{osakani, Input(4), {}, {}},
        {L"\u304A\u304A\u3055\u304B\u306B", Input(5), {}, {}},
        {osaka, Input(3), {}, {}},
        {{}, {}, osaka, {}}},
       {"\x82\xA8\x82\xA8\x82\xB3\x82\xA9\x82\xC9"}},  // おおさかに
      {"deleted inside, the caret reported at the end",
       osakani,
       {{L"\u304A\u304B\u306B", Input(3), {}, {}}, {osaka, Input(3), {}, {}}, {{}, {}, osaka, {}}},
       {"\x82\xA8\x82\xA9\x82\xC9"}},  // おかに
      // More than a key puts in: two characters where no letter was pending,
      // three for one pending letter.
      {"a prediction taken after kana",
       L"\u3042\u308A\u304C",
       {{L"\u3042\u308A\u304C\u3068\u3046", Input(5), {}, {}},
        {{}, {}, L"\u3042\u308A\u304C\u3068\u3046", {}}},
       {"\x82\xA0\x82\xE8\x82\xAA"}},  // ありが
      {"a prediction taken after a pending letter",
       L"\u3042\u308A\uFF47",
       {{L"\u3042\u308A\u304C\u3068\u3046", Input(5), {}, {}},
        {{}, {}, L"\u3042\u308A\u304C\u3068\u3046", {}}},
       {"\x82\xA0\x82\xE8\x82\x87"}},  // ありｇ
      {"a candidate shown at once stands for its reading",
       L"",
       {{L"\u6F22\u5B57", Input(2), {}, {}}, {{}, {}, L"\u6F22\u5B57", {}}},
       {kKanji + "\x8E\x9A"}},  // 漢字
      {"a reading given wins",
       L"",
       {{L"\u304B", Input(1), {}, {}}, {{}, {}, L"\u6F22", L"\u304B\u3093"}},
       {kKan}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FormDriver driver;
    if (!row.typed.empty()) SendTyping(driver.Memo(), row.typed);
    for (const Composition& composition : row.sent) SendComposition(driver.Memo(), composition);
    std::vector<std::string> readings;
    for (int32_t k = 0; k < driver.Form().Memo_Type.Count(); ++k) {
      readings.push_back(driver.Form().Memo_Type.Get(k));
    }
    EXPECT_EQ(readings, row.readings);
    EXPECT_EQ(driver.Form().Memo_Code.Count(), static_cast<int32_t>(row.readings.size()));
  }
}

// Wine 8 with ibus-mozc through XIM, as measured for k a n j i Space Return:
// every update ATTR_INPUT, the candidate too, an empty composition before the
// commit, no reading, and all of it sent to the window, none posted.
class WineConversion : public Hook, public testing::WithParamInterface<bool> {};

TEST_P(WineConversion, IsReadAsTyped) {
  HWND memo = driver_.Memo();
  SendMessageW(memo, WM_IME_STARTCOMPOSITION, 0, 0);
  for (const wchar_t* shown : {L"\uFF4B", L"\u304B", L"\u304B\uFF4E", L"\u304B\u3093\uFF4A",
                               L"\u304B\u3093\u3058", L"\u611F\u3058", L""}) {
    std::wstring composing = shown;
    SendComposition(memo, {composing, Input(composing.size()), {}, {}});
  }
  // The end comes after the commit or, more often, before it, and a new
  // composition starts with nothing in it.
  bool endFirst = GetParam();
  if (endFirst) {
    SendMessageW(memo, WM_IME_ENDCOMPOSITION, 0, 0);
    SendMessageW(memo, WM_IME_STARTCOMPOSITION, 0, 0);
    SendComposition(memo, {});
  }
  SendComposition(memo, {{}, {}, L"\u611F\u3058", {}});
  SendMessageW(memo, WM_IME_ENDCOMPOSITION, 0, 0);
  const std::string kanji = "\x82\xA9\x82\xF1\x82\xB6";  // かんじ
  const std::string result = "\x8A\xB4\x82\xB6";         // 感じ
  const std::string arrows = "\x81\xA9\x81\xA9\x81\xA9";
  EXPECT_EQ(Log(), (std::vector<Entry>{{kanji + arrows + result, "3", kanji, result}}));
  EXPECT_EQ(form().Memo_Input.Text(), result);
}

INSTANTIATE_TEST_SUITE_P(EndingAfterOrBeforeTheCommit, WineConversion, testing::Bool());

struct WineRecording {
  const char* inputMethod;
  const recorded_wine::Composition* composition;
};

void PrintTo(const WineRecording& r, std::ostream* out) {
  *out << r.inputMethod << " " << r.composition->keys;
}

std::vector<WineRecording> AllWineRecordings() {
  std::vector<WineRecording> all;
  for (auto [name, compositions] : {std::pair{"IbusMozc", &recorded_wine::kIbusMozc},
                                    std::pair{"Fcitx5Mozc", &recorded_wine::kFcitx5Mozc},
                                    std::pair{"IbusAnthy", &recorded_wine::kIbusAnthy}}) {
    for (const recorded_wine::Composition& c : *compositions) all.push_back({name, &c});
  }
  return all;
}

// Sends the messages as Wine did, each composition update followed by its
// GCS_CURSORPOS twin.
void ReplayAsWineDid(HWND window, const std::vector<recorded_wine::Message>& messages) {
  for (const recorded_wine::Message& m : messages) {
    switch (m.kind) {
      case recorded_wine::kStart: SendMessageW(window, WM_IME_STARTCOMPOSITION, 0, 0); break;
      case recorded_wine::kEnd: SendMessageW(window, WM_IME_ENDCOMPOSITION, 0, 0); break;
      case recorded_wine::kUpdate: {
        std::vector<BYTE> attributes;
        for (const char* a = m.attributes; *a != '\0'; ++a) {
          attributes.push_back(static_cast<BYTE>(*a - '0'));
        }
        StoreComposition(window, {m.composing, attributes, m.result, m.resultReading,
                                  static_cast<LONG>(m.caret)});
        SendMessageW(window, kSystemImeComposition, 0, m.parts);
        if ((m.parts & GCS_COMPSTR) != 0 && (m.parts & GCS_CURSORPOS) != 0) {
          SendMessageW(window, kSystemImeComposition, 0, GCS_CURSORPOS);
        }
        break;
      }
    }
  }
}

class RecordedUnderWine : public testing::TestWithParam<WineRecording> {};

TEST_P(RecordedUnderWine, RecordsTheReadingsOfTheLinuxBuild) {
  FormDriver driver;
  ReplayAsWineDid(driver.Memo(), GetParam().composition->messages);
  using Pair = std::pair<std::string, std::string>;
  std::vector<Pair> expected, recorded;
  std::string committed;
  for (const recorded_wine::Conversion& c : GetParam().composition->conversions) {
    expected.emplace_back(Cp932FromWide(c.reading), Cp932FromWide(c.result));
    committed += Cp932FromWide(c.result);
  }
  TForm1& form = driver.Form();
  for (int32_t k = 0; k < form.Memo_Code.Count(); ++k) {
    recorded.emplace_back(form.Memo_Type.Get(k), form.Memo_Letters.Get(k));
  }
  EXPECT_EQ(recorded, expected);
  EXPECT_EQ(form.Memo_Input.Text(), committed);
}

INSTANTIATE_TEST_SUITE_P(Sessions, RecordedUnderWine, testing::ValuesIn(AllWineRecordings()),
                         [](const testing::TestParamInfo<WineRecording>& info) {
                           return std::string(info.param.inputMethod) + "_" +
                                  info.param.composition->name;
                         });

// A Windows IME asks the control for the text that it converts again
// (IMR_RECONVERTSTRING), the selection, and may then show only candidates and
// give no reading: the commits that made the text read for it, joined; text
// that no commits in a row made reads as before. Without the request the
// same candidates are a conversion of what they show.
TEST_F(Hook, ReconvertedTextReadsAsItsCommitsWereRecorded) {
  struct Row {
    const char* name;
    DWORD selectedFrom, selectedTo;  // in 感じて
    bool requested;
    std::string reading;
  };
  const std::string kanji = "\x82\xA9\x82\xF1\x82\xB6";  // かんじ
  const std::string kanjiResult = "\x8A\xBF\x8E\x9A";    // 漢字
  const Row rows[] = {
      {"one commit", 0, 2, true, kanji},
      {"two commits", 0, 3, true, kanji + "\x82\xC4"},  // かんじて
      {"part of a commit", 0, 1, true, kanjiResult},
      {"no request", 0, 2, false, kanjiResult},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FormDriver driver;
    HWND memo = driver.Memo();
    SendConversionAsWineDoes(memo, L"\u304B\u3093\u3058", L"\u611F\u3058");  // 感じ
    SendConversionAsWineDoes(memo, L"\u3066", L"\u3066");                    // て
    SendMessageW(memo, EM_SETSEL, row.selectedFrom, row.selectedTo);
    if (row.requested) SendMessageW(memo, WM_IME_REQUEST, IMR_RECONVERTSTRING, 0);
    SendMessageW(memo, WM_IME_STARTCOMPOSITION, 0, 0);
    SendComposition(memo, {L"\u611F\u3058", Converted(2), {}, {}});
    SendComposition(memo, {L"\u6F22\u5B57", Converted(2), {}, {}});
    SendComposition(memo, {{}, {}, L"\u6F22\u5B57", {}});
    SendMessageW(memo, WM_IME_ENDCOMPOSITION, 0, 0);
    // The conversions; 漢字 in place of what was selected adds an edit entry.
    TForm1& f = driver.Form();
    std::vector<std::pair<std::string, std::string>> conversions;
    for (int32_t k = 0; k < f.Memo_Code.Count(); ++k) {
      if (std::isdigit(static_cast<unsigned char>(f.Memo_Code.Get(k)[0])) != 0) {
        conversions.emplace_back(f.Memo_Type.Get(k), f.Memo_Letters.Get(k));
      }
    }
    ASSERT_EQ(conversions.size(), 3u);
    EXPECT_EQ(conversions[2], std::make_pair(row.reading, kanjiResult));
  }
}

// A composition that ended without a commit leaves no reading to the next.
TEST_F(Hook, CancelledCompositionLeavesNoReading) {
  HWND memo = driver_.Memo();
  SendTyping(memo, L"\u304B\u306A");
  SendComposition(memo, {});
  SendMessageW(memo, WM_IME_ENDCOMPOSITION, 0, 0);
  SendTyping(memo, L"\uFF01");
  SendComposition(memo, {{}, {}, L"\uFF01", {}});
  // And a commit that no composition showed.
  SendTyping(memo, L"\u304B\u306A");
  SendComposition(memo, {});
  SendMessageW(memo, WM_IME_ENDCOMPOSITION, 0, 0);
  SendComposition(memo, {{}, {}, L"\uFF1F", {}});
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].reading, "\x81\x49");  // ！, not かな
  EXPECT_EQ(Log()[1].reading, "\x81\x48");  // ？
}

TEST_F(Hook, CompositionIsShownAtTheMemosCaretInItsFont) {
  FormDriver::Type(L"ab", driver_.Memo());
  SendMessageW(driver_.Memo(), WM_IME_STARTCOMPOSITION, 0, 0);
  POINT caret{};
  ASSERT_TRUE(GetCaretPos(&caret));
  HIMC context = ImmGetContext(driver_.Memo());
  COMPOSITIONFORM form{};
  LOGFONTW font{};
  EXPECT_TRUE(ImmGetCompositionWindow(context, &form));
  EXPECT_TRUE(ImmGetCompositionFontW(context, &font));
  ImmReleaseContext(driver_.Memo(), context);
  EXPECT_EQ(form.dwStyle, static_cast<DWORD>(CFS_POINT));
  EXPECT_EQ(form.ptCurrentPos.x, caret.x);
  EXPECT_EQ(form.ptCurrentPos.y, caret.y);
  EXPECT_GT(caret.x, 0);
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(std::wstring(font.lfFaceName), L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
}

TEST_F(Hook, ComposingChangesNeitherTheMemoNorTheLog) {
  SendTyping(driver_.Memo(), L"\u304B\u3093\u3058");
  SendComposition(driver_.Memo(), {L"\u6F22\u5B57", Converted(2), {}, {}});
  EXPECT_EQ(form().Memo_Input.Text(), "");
  EXPECT_EQ(form().Caption(), "Quillreel");
  EXPECT_TRUE(Log().empty());
}

TEST_F(Hook, OtherMessagesReachTheHookWithTheirIds) {
  PostMessageW(driver_.Window(), WM_APP + 7, 0, 0);
  PostComposition(driver_.Memo(), {L"\u304B", Input(1), {}, {}});
  // The system's 0x010E ends a composition; it is not the core's commit.
  PostMessageW(driver_.Memo(), WM_IME_ENDCOMPOSITION, 0, 0);
  ASSERT_TRUE(ProcessPendingMessages());
  EXPECT_EQ(Seen(WM_APP + 7), 1u);
  EXPECT_EQ(Seen(kSystemImeComposition), 1u);
  EXPECT_EQ(Seen(WM_IME_COMPOSITION), 0u);
  EXPECT_TRUE(Log().empty());
}

TEST_F(Hook, CommitInAToolbarFieldIsCapturedAndInsertedThere) {
  HWND field = WindowOf(form().Edit_Lines);
  SetFocus(field);
  SetWindowTextW(field, L"");
  SendComposition(field, {{}, {}, L"\uFF15", L"\u3054"});
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0].code, "1");
  EXPECT_EQ(form().Edit_Lines.Text(), "\x82\x54");  // ５
  EXPECT_EQ(form().Memo_Input.Text(), "");
  EXPECT_EQ(TForm1TestAccess::EditTrackers(form()), (TForm1TestAccess::Trackers{0, 0, 0}));
}

TEST_F(Hook, LongCommitIsTakenWhole) {
  SendComposition(driver_.Memo(),
                  {{}, {}, std::wstring(300, L'\u6F22'), std::wstring(300, L'\u3042')});
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0].code, "300");
  EXPECT_EQ(Log()[0].reading.size(), 600u);
  EXPECT_EQ(Log()[0].result.size(), 600u);
  EXPECT_EQ(form().Memo_Input.Text().size(), 600u);
}

}  // namespace
