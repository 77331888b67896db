/*
 * Checks the four-column log that the form writes while its memo is edited and text is converted,
 * driving a form through key presses, typed text, input method events and direct messages. Many
 * tests note the log's length, make one edit and compare the entries appended since. An edit is
 * classified by comparing the trackers (line count, characters in the last line, caret) with their
 * values at the last analysis, so the state before it matters as much as the edit. A conversion is
 * logged from its reading and result before the memo inserts the text, and the insertion is then
 * classified as an edit of its own.
 */
#include <string>
#include <vector>

#include "platform/Imm.h"
#include "recorder/LogCodes.h"
#include "tests/support/FormFixture.h"

namespace {

const std::string kDeletion = log_codes::kDeletion;
const std::string kRecede = log_codes::kRecede;
const std::string kNewLine = log_codes::kNewLine;
const std::string kFiller = log_codes::kFiller;

// One row across the log memos: summary from Memo_Analysed, code from Memo_Code, reading from
// Memo_Type, result from Memo_Letters. Entries are filled in by position here and in the tables,
// so the order of the fields must stay.
struct Entry {
  std::string summary, code, reading, result;
  bool operator==(const Entry& other) const {
    return summary == other.summary && code == other.code && reading == other.reading &&
           result == other.result;
  }
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails. PrintToString quotes
// the strings and escapes bytes that would not print.
void PrintTo(const Entry& entry, std::ostream* out) {
  *out << "{" << testing::PrintToString(entry.summary) << ", " << testing::PrintToString(entry.code)
       << ", " << testing::PrintToString(entry.reading) << ", "
       << testing::PrintToString(entry.result) << "}";
}

// A classified edit has no reading or result: its code doubles as the summary and the filler keeps
// the other two columns in step.
Entry Edit(const std::string& code) { return {code, code, kFiller, kFiller}; }

class Recorder : public FormFixture {
 protected:
  std::vector<Entry> Log() {
    std::vector<Entry> entries;
    TForm1& f = form();
    // The memos are parallel lists, one entry to a line index. EXPECT is used because ASSERT needs
    // a function returning void; after a mismatch the loop still goes by the count of Memo_Code.
    EXPECT_EQ(f.Memo_Analysed.Count(), f.Memo_Code.Count());
    EXPECT_EQ(f.Memo_Type.Count(), f.Memo_Code.Count());
    EXPECT_EQ(f.Memo_Letters.Count(), f.Memo_Code.Count());
    for (int32_t k = 0; k < f.Memo_Code.Count(); ++k) {
      entries.push_back(
          {f.Memo_Analysed.Get(k), f.Memo_Code.Get(k), f.Memo_Type.Get(k), f.Memo_Letters.Get(k)});
    }
    return entries;
  }
  // The argument must be a log length taken earlier from the same form; a larger one would put the
  // start iterator past the end.
  std::vector<Entry> NewEntries(size_t since) {
    std::vector<Entry> all = Log();
    return std::vector<Entry>(all.begin() + static_cast<long>(since), all.end());
  }
};

// Each row: what is in the memo first, the edit, the entries it must append.
TEST_F(Recorder, EditsAtTheEndAreClassified) {
  struct Row {
    const char* name;
    // The steps receive the fixture when they run and hold no pointer to the form, since the form
    // is made anew for each row after the table is built.
    std::function<void(Recorder&)> before, edit;
    // The codes of the edit alone, in order, possibly none. Backspace over 字 below 漢 takes the
    // trackers from 2, 1, 3 to 1, 1, 2: the lost line gives a deletion, and the equal length with
    // the caret further back gives a recede as well.
    std::vector<std::string> codes;
  };
  // The reading is two characters, hence the code 2. A further code comes from the insertion: 字
  // below 漢 moves the trackers from 1, 1, 2 to 2, 1, 3, an equal length with the caret further on,
  // so a new line; 字字 changes the length to 2 and adds nothing.
  auto convert = [](const char* result) {
    return
        [result](Recorder& r) { r.Convert(QString::fromUtf8("よみ"), QString::fromUtf8(result)); };
  };
  auto key = [](Qt::Key k) { return [k](Recorder& r) { r.Key(k); }; };
  auto steps = [](std::vector<std::function<void(Recorder&)>> all) {
    // The list is captured by value because the one passed in is gone by the time the row runs.
    return [all](Recorder& r) {
      for (auto& step : all) step(r);
    };
  };
  auto nothing = [](Recorder&) {};
  // Two bytes count as one character and a remainder is dropped: 漢a is 3 bytes, so length and
  // caret stay at 1 and a recede is logged, while 漢ab changes the length to 2 and matches no rule.
  // Likewise the second enter goes from 1, 1, 2 to 2, 0, 3, a changed length and no code; the
  // third reaches 3, 0, 4 with the length equal, so a new line.
  const Row rows[] = {
      {"conversion lengthens the line", convert("漢"), convert("字"), {"2"}},
      {"conversion on a new line as long as the one above",
       steps({convert("漢"), key(Qt::Key_Return)}),
       convert("字"),
       {"2", kNewLine}},
      {"conversion on a new line of another length",
       steps({convert("漢"), key(Qt::Key_Return)}),
       convert("字字"),
       {"2"}},
      {"backspace keeping a character", convert("漢字"), key(Qt::Key_Backspace), {kDeletion}},
      {"backspace of the only character", convert("漢"), key(Qt::Key_Backspace), {kDeletion}},
      {"backspace of the last line's only character below one character",
       steps({convert("漢"), key(Qt::Key_Return), convert("字")}),
       key(Qt::Key_Backspace),
       {kDeletion, kRecede}},
      {"enter after text", convert("漢"), key(Qt::Key_Return), {kNewLine}},
      {"second enter after text",
       steps({convert("漢"), key(Qt::Key_Return)}),
       key(Qt::Key_Return),
       {}},
      {"third enter",
       steps({convert("漢"), key(Qt::Key_Return), key(Qt::Key_Return)}),
       key(Qt::Key_Return),
       {kNewLine}},
      {"backspace after one enter",
       steps({convert("漢"), key(Qt::Key_Return)}),
       key(Qt::Key_Backspace),
       {kRecede}},
      {"backspace after two enters",
       steps({convert("漢"), key(Qt::Key_Return), key(Qt::Key_Return)}),
       key(Qt::Key_Backspace),
       {kDeletion}},
      {"single byte making the length odd",
       convert("漢"),
       [](Recorder& r) { r.Type("a"); },
       {kRecede}},
      {"single byte making the length even",
       steps({convert("漢"), [](Recorder& r) { r.Type("a"); }}),
       [](Recorder& r) { r.Type("b"); },
       {}},
      {"first enter in the empty memo", nothing, key(Qt::Key_Return), {kNewLine}},
      // Enter over the break of two empty lines, all selected, leaves the
      // caret at 1 where it was: the character typed then does not move it on.
      {"a character after enter over the break of two empty lines",
       steps({key(Qt::Key_Return),
              [](Recorder& r) { QTest::keyClick(r.memo(), Qt::Key_A, Qt::ControlModifier); },
              key(Qt::Key_Return)}),
       [](Recorder& r) { r.Type("a"); },
       {kRecede}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // GoogleTest has already called SetUp and will call TearDown after the body, so this order
    // keeps the calls paired while giving each row a fresh form.
    TearDown();
    SetUp();
    row.before(*this);
    // Taken after the preparation, whose own entries must not count towards the row.
    size_t before = Log().size();
    row.edit(*this);
    std::vector<std::string> codes;
    for (const Entry& entry : NewEntries(before)) codes.push_back(entry.code);
    EXPECT_EQ(codes, row.codes);
  }
}

TEST_F(Recorder, SelectionDeletedAtOnceIsOneDeletion) {
  Convert("よみ", QString::fromUtf8("漢字漢字"));
  memo()->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
  memo()->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
  memo()->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
  size_t before = Log().size();
  // Three characters go in one change, from 1, 4, 4 to 1, 1, 1, so there is one entry and not one
  // for each character.
  Key(Qt::Key_Backspace);
  EXPECT_EQ(NewEntries(before), std::vector<Entry>{Edit(kDeletion)});
}

TEST_F(Recorder, EditOnAnEarlierLineComparesTheCaret) {
  Convert("よみ", QString::fromUtf8("漢字"));
  Key(Qt::Key_Return);
  Convert("よみ", QString::fromUtf8("手"));
  // Moving the caret leaves the trackers alone, so the next edit is still compared with caret 4:
  // two characters, the break and 手. The last line stays 1 long while the caret becomes 1, which
  // makes the backspace a recede and not a deletion.
  memo()->moveCursor(QTextCursor::Up);
  memo()->moveCursor(QTextCursor::EndOfLine);
  size_t before = Log().size();
  Key(Qt::Key_Backspace);  // the caret goes back from behind 手 to behind 漢
  EXPECT_EQ(NewEntries(before), std::vector<Entry>{Edit(kRecede)});
}

TEST_F(Recorder, TextReplacedByTheSameTextIsAnalysed) {
  Type("ab");
  memo()->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
  size_t before = Log().size();
  Type("b");
  // ab is 2 bytes, 1 character, as before; the caret 1 is not past the last.
  EXPECT_EQ(NewEntries(before), std::vector<Entry>{Edit(kRecede)});
  EXPECT_EQ(form().Caption(), "1, 1, 1  1, 1, 1");
}

TEST_F(Recorder, FirstEnterShowsTheCounterCaption) {
  Key(Qt::Key_Return);
  // The current trackers stand on the left, the previous ones on the right. A fresh form starts
  // from one line, 1, 0, 0, whereas a re-sync to an empty memo gives 0, 0, 0.
  EXPECT_EQ(form().Caption(), "1, 0, 1  1, 0, 0");
  EXPECT_EQ(Log(), std::vector<Entry>{Edit(kNewLine)});
  EXPECT_EQ(TForm1TestAccess::EditTrackers(form()), (TForm1TestAccess::Trackers{1, 0, 1}));
}

TEST_F(Recorder, MovingTheCaretOrComposingAppendsNothing) {
  Convert("よみ", QString::fromUtf8("漢字"));
  size_t before = Log().size();
  std::string caption = form().Caption();
  memo()->moveCursor(QTextCursor::Start);
  SendInputMethod(QString::fromUtf8("か"), {});
  SendInputMethod(QString::fromUtf8("かん"), {});
  SendInputMethod(QString::fromUtf8("缶"), {});
  // Empty preedit and empty commit end the composition without inserting anything.
  SendInputMethod({}, {});
  EXPECT_EQ(Log().size(), before);
  EXPECT_EQ(form().Caption(), caption);
}

TEST_F(Recorder, ConversionIsCapturedBeforeTheMemoInsertsIt) {
  Convert(QString::fromUtf8("ｶﾞｯｺｳ"), QString::fromUtf8("学校"));
  // がっこう, four arrows
  const std::string reading = "\x82\xAA\x82\xC1\x82\xB1\x82\xA4";
  const std::string result = "\x8A\x77\x8D\x5A";
  // One arrow for each character of the normalised reading: ｶ and ﾞ join into one, so five
  // half-width characters give four arrows and the code 4.
  const std::string arrows = "\x81\xA9\x81\xA9\x81\xA9\x81\xA9";
  EXPECT_EQ(Log(), (std::vector<Entry>{{reading + arrows + result, "4", reading, result}}));
  // The trackers were re-synced to the empty memo; the insertion matched no rule.
  EXPECT_EQ(form().Caption(), "1, 2, 2  0, 0, 0");
  EXPECT_EQ(TForm1TestAccess::ReadingText(form()), reading);
  EXPECT_EQ(TForm1TestAccess::ResultText(form()), result);
}

TEST_F(Recorder, ConversionEntriesByTheirReading) {
  struct Row {
    const char* name;
    QString reading, result;
    Entry entry;
  };
  // The code is the reading's bytes halved, and as many arrows follow the reading: abc gives 1, a
  // lone a gives 0, no arrow and filler in both text columns. Katakana is turned to hiragana in
  // the reading only. The literal after abc is split because a hex escape would otherwise swallow
  // the letters ABC as further digits.
  const Row rows[] = {
      {"a sign committed with nothing typed stands for its reading",
       "",
       QString::fromUtf8("！"),
       {"\x81\x49\x81\xA9\x81\x49", "1", "\x81\x49", "\x81\x49"}},
      {"one single byte", "a", QString::fromUtf8("あ"), {"a\x82\xA0", "0", kFiller, kFiller}},
      {"three single bytes",
       "abc",
       "ABC",
       {"abc\x81\xA9"
        "ABC",
        "1", "abc", "ABC"}},
      {"katakana",
       QString::fromUtf8("カナ"),
       QString::fromUtf8("カナ"),
       {"\x82\xA9\x82\xC8\x81\xA9\x81\xA9\x83\x4A\x83\x69", "2", "\x82\xA9\x82\xC8",
        "\x83\x4A\x83\x69"}},
      {"unmappable result",
       QString::fromUtf8("えがお"),
       QString::fromUtf8("😀"),
       {"\x82\xA6\x82\xAA\x82\xA8\x81\xA9\x81\xA9\x81\xA9&#x1F600;", "3",
        "\x82\xA6\x82\xAA\x82\xA8", "&#x1F600;"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Convert(row.reading, row.result);
    EXPECT_EQ(Log(), std::vector<Entry>{row.entry});
  }
}

TEST_F(Recorder, EmptyCompositionMessageStillAppendsAnEntry) {
  Type("ab");
  // The message is handed straight to the handler, with no input method event behind it, so the
  // memo's text stays ab.
  TMsg msg{form().Handle(), WM_IME_COMPOSITION, 0, 0};
  ImeContext* context = ImmGetContext(form().Handle());
  ASSERT_NE(context, nullptr);
  size_t before = Log().size();
  // Both queries give nothing once the context holds no conversion.
  TForm1TestAccess::AppMessage(form(), msg);
  std::vector<Entry> added = NewEntries(before);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].code, "0");
  EXPECT_EQ(added[0].reading, kFiller);
  // Even without a conversion the trackers match the memo: ab is one line and, at two bytes, one
  // character.
  EXPECT_EQ(TForm1TestAccess::EditTrackers(form()).lineCount, 1);
  EXPECT_EQ(TForm1TestAccess::EditTrackers(form()).lastLineChars, 1);
}

TEST_F(Recorder, OtherMessagesChangeNothing) {
  Convert("よみ", QString::fromUtf8("字"));
  size_t before = Log().size();
  for (uint32_t id : {0x0100u, 0x010Du, 0x010Fu, 0x0282u}) {
    TMsg msg{form().Handle(), id, 0, 0};
    TForm1TestAccess::AppMessage(form(), msg);
  }
  EXPECT_EQ(Log().size(), before);
  EXPECT_EQ(TForm1TestAccess::ResultText(form()), "\x8E\x9A");
}

TEST_F(Recorder, ConversionInAToolbarFieldIsCapturedToo) {
  Convert("よみ", QString::fromUtf8("漢"));
  Find<QLineEdit>("Edit_Lines")->setFocus();
  Convert(QString::fromUtf8("ご"), QString::fromUtf8("５"));
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[1].code, "1");
  // The trackers still describe the memo's single 漢, not the field that received the conversion.
  EXPECT_EQ(TForm1TestAccess::EditTrackers(form()).lineCount, 1);
  EXPECT_EQ(TForm1TestAccess::EditTrackers(form()).lastLineChars, 1);
}

TEST_F(Recorder, LongCommitIsTakenWhole) {
  QString reading = QString(300, QChar(0x3042));
  QString result = QString(300, QChar(0x6F22));
  Convert(reading, result);
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0].code, "300");
  // Each character takes two bytes, so 300 of them must arrive as 600 with nothing cut off.
  EXPECT_EQ(Log()[0].reading.size(), 600u);
  EXPECT_EQ(Log()[0].result.size(), 600u);
}

// A voiced mark joins the half-width kana before it only where a combined form exists: ｶﾞ becomes
// one character, ｱﾞ stays two, and so does a mark after a full-width カ or a letter. ヴ, the long
// mark and a lone lead byte pass through the hiragana step unchanged.
TEST_F(Recorder, ReadingNormalisation) {
  struct Row {
    std::string input, fullWidth, hiragana;
  } rows[] = {
      {"\xB6\xDD", "\x83\x4A\x83\x93", "\x82\xA9\x82\xF1"},         // ｶﾝ
      {"\xB6\xDE\xAF\xBA\xB3", "\x83\x4B\x83\x62\x83\x52\x83\x45",  // ｶﾞｯｺｳ
       "\x82\xAA\x82\xC1\x82\xB1\x82\xA4"},
      {"\xCA\xDF\xDD", "\x83\x70\x83\x93", "\x82\xCF\x82\xF1"},  // ﾊﾟﾝ
      {"\xBA\xB0\xCB\xB0", "\x83\x52\x81\x5B\x83\x71\x81\x5B",   // ｺｰﾋｰ
       "\x82\xB1\x81\x5B\x82\xD0\x81\x5B"},
      {"\xB3\xDE", "\x83\x94", "\x83\x94"},                      // ｳﾞ
      {"\xDE", "\x81\x4A", "\x81\x4A"},                          // ﾞ alone
      {"\x83\x4A\xDE", "\x83\x4A\x81\x4A", "\x82\xA9\x81\x4A"},  // カﾞ
      {"a\xDE", "a\x81\x4A", "a\x81\x4A"},
      {"\xDE\xDE", "\x81\x4A\x81\x4A", "\x81\x4A\x81\x4A"},          // ﾞﾞ one piece
      {"\xB1\xDE", "\x83\x41\x81\x4A", "\x82\xA0\x81\x4A"},          // ｱﾞ
      {"\x83\x4A\x83\x93", "\x83\x4A\x83\x93", "\x82\xA9\x82\xF1"},  // カン
      {"\x82\xA9\x82\xF1", "\x82\xA9\x82\xF1", "\x82\xA9\x82\xF1"},  // かん
      {"abc", "abc", "abc"},
      {"\xA1\xA5", "\x81\x42\x81\x45", "\x81\x42\x81\x45"},  // ｡･
      {"a\x82", "a\x82", "a\x82"},                           // lone lead byte
      {"", "", ""},
  };
  for (const Row& row : rows) {
    std::string fullWidth = TForm1TestAccess::ToFullWidthKana(form(), row.input);
    EXPECT_EQ(fullWidth, row.fullWidth) << testing::PrintToString(row.input);
    // This step is fed the actual output of the first, as a chain, so a failure there can show up
    // here too.
    EXPECT_EQ(TForm1TestAccess::ToHiragana(form(), fullWidth), row.hiragana)
        << testing::PrintToString(row.input);
  }
}

}  // namespace
