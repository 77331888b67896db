/*
 * Drives the entry memo with keys, pastes and input-method events, and checks two things: how many
 * change events it reports, and whether the lines and caret position it hands out agree with its
 * whole text. The fixture wraps the form's own OnChange handler with a counter, so the form's
 * normal handling still runs in every test. The first test gives each table row a fresh form and
 * counts only the row's action. The second runs its edits one after another in a single memo and
 * compares everything after each, so the order of its table matters.
 */
#include <QClipboard>
#include <QTextCursor>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "tests/support/FormFixture.h"
#include "worklist/TextLines.h"

namespace {

// The entry memo as TMemo presents it: its change event and its lines.
class EntryMemo : public FormFixture {
 public:
  void SetUp() override {
    FormFixture::SetUp();
    // The form's own handler is kept and called from the wrapper; replacing it outright would
    // count the changes but stop the form from following the text.
    TNotifyEvent analyse = form().Memo_Input.OnChange;
    form().Memo_Input.OnChange = [this, analyse](TObject* sender) {
      ++changes_;
      analyse(sender);
    };
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(memo(), key, modifiers);
  }
  // Goes through the application's clipboard, so whatever an earlier cut left there is replaced.
  void Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
  }
  // The caret ends at the start of the selection and the anchor stays at its end: after "ab",
  // SelectLeft(1) selects "b".
  void SelectLeft(int characters) {
    for (int i = 0; i < characters; ++i)
      memo()->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
  }

  // SetUp does not reset this, so a test that counts must zero it just before the edit it
  // measures.
  int changes_ = 0;
};

// Each row: what is in the memo first, then the action and how many changes it must report.
TEST_F(EntryMemo, ReportsEveryEditOnceAndNothingElse) {
  using Step = std::function<void(EntryMemo&)>;
  struct Row {
    const char* name;
    Step before, action;
    int changes;
  };
  auto type = [](const char* text) {
    return [text](EntryMemo& m) { m.Type(QString::fromUtf8(text)); };
  };
  auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [k, modifiers](EntryMemo& m) { m.Key(k, modifiers); };
  };
  // The steps are copied into the returned function, because it runs long after this call has
  // returned.
  auto steps = [](std::vector<Step> all) {
    return [all](EntryMemo& m) {
      for (auto& step : all) step(m);
    };
  };
  auto selectLast = [](EntryMemo& m) { m.SelectLeft(1); };
  // An empty preedit with a commit string, as an input method sends it when a conversion is
  // accepted.
  auto commit = [](const char* text) {
    return [text](EntryMemo& m) { m.SendInputMethod({}, QString::fromUtf8(text)); };
  };
  // Stands for "no preparation"; an empty std::function in its place would throw when the row is
  // run.
  auto nothing = [](EntryMemo&) {};
  const Row rows[] = {
      {"a typed character", nothing, type("a"), 1},
      {"a character typed over the same", steps({type("ab"), selectLast}), type("b"), 1},
      {"backspace", type("ab"), key(Qt::Key_Backspace), 1},
      {"delete", steps({type("ab"), key(Qt::Key_Left)}), key(Qt::Key_Delete), 1},
      {"enter in the empty memo", nothing, key(Qt::Key_Return), 1},
      {"enter on an empty line", steps({type("a"), key(Qt::Key_Return)}), key(Qt::Key_Return), 1},
      {"shift+enter", type("a"), key(Qt::Key_Return, Qt::ShiftModifier), 1},
      {"a paste", type("a"), [](EntryMemo& m) { m.Paste("x\ny"); }, 1},
      {"a paste over the same text", steps({type("ab"), selectLast}),
       [](EntryMemo& m) { m.Paste("b"); }, 1},
      {"a cut", steps({type("ab"), selectLast}), key(Qt::Key_X, Qt::ControlModifier), 1},
      {"an undo", type("ab"), key(Qt::Key_Z, Qt::ControlModifier), 1},
      {"a redo", steps({type("ab"), key(Qt::Key_Z, Qt::ControlModifier)}),
       key(Qt::Key_Y, Qt::ControlModifier), 1},
      // The second undo takes back the format that Enter set on the empty line.
      {"undo of enter on an empty line, twice",
       steps({type("a"), key(Qt::Key_Return), key(Qt::Key_Return)}),
       steps({key(Qt::Key_Z, Qt::ControlModifier), key(Qt::Key_Z, Qt::ControlModifier)}), 1},
      {"a commit", nothing, commit("漢字"), 1},
      {"a commit over the same text", steps({commit("漢字"), selectLast}), commit("字"), 1},
      {"composing", nothing,
       [](EntryMemo& m) {
         // A preedit is shown in the memo but is not yet part of its text, so three of them in a
         // row report nothing.
         m.SendInputMethod(QString::fromUtf8("か"), {});
         m.SendInputMethod(QString::fromUtf8("かん"), {});
         m.SendInputMethod(QString::fromUtf8("缶"), {});
       },
       0},
      {"a composition started over a selection", steps({commit("漢字"), selectLast}),
       [](EntryMemo& m) {
         // The first preedit removes the selected 字, which is the one change; the second only
         // replaces the preedit.
         m.SendInputMethod(QString::fromUtf8("ｋ"), {});
         m.SendInputMethod(QString::fromUtf8("か"), {});
       },
       1},
      {"enter over the break of two empty lines, all selected", key(Qt::Key_Return),
       steps({key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_Return)}), 1},
      {"a composition cancelled",
       [](EntryMemo& m) { m.SendInputMethod(QString::fromUtf8("か"), {}); },
       [](EntryMemo& m) { m.SendInputMethod({}, {}); }, 0},
      {"caret moves", type("ab"), steps({key(Qt::Key_Left), key(Qt::Key_Home), key(Qt::Key_End)}),
       0},
      {"a selection", type("ab"), selectLast, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The framework has already called SetUp for this test and will call TearDown after it, so
    // tearing down first keeps the calls in pairs and gives each row an empty memo.
    TearDown();
    SetUp();
    row.before(*this);
    // Drops what the preparation reported.
    changes_ = 0;
    row.action(*this);
    EXPECT_EQ(changes_, row.changes);
  }
}

// What the memo measures from its change reports, against its whole text.
void ExpectLinesOfTheWholeText(TForm1& form, QPlainTextEdit* memo) {
  // The expected values are worked out afresh from the QPlainTextEdit, so a line the form failed
  // to update shows up as a difference.
  std::string text = form.Memo_Input.Text();
  QString plain = memo->toPlainText();
  std::string expected = Cp932FromUtf16(plain.toStdU16String());
  std::string withBreaks;
  // Going byte by byte is sound because the second byte of a two-byte CP932 character is 0x40 or
  // higher, never a line feed.
  for (char c : expected) withBreaks += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ASSERT_EQ(text, withBreaks);
  int32_t count = CountLines(text);
  EXPECT_EQ(form.Memo_Input.Count(), count);
  // Starts at -1 and runs to count + 1, so that indexes outside the list at both ends must also
  // give what LineAt gives.
  for (int32_t i = -1; i <= count + 1; ++i) {
    EXPECT_EQ(form.Memo_Input.Get(i), std::string(LineAt(text, i))) << "line " << i;
  }
  // The caret is counted in CP932 bytes with two for each break. After 日本語 and Enter the head is 4
  // characters, which make 7 bytes; its one break adds 1 for the carriage return, so SelStart must
  // be 8.
  QString head = plain.left(memo->textCursor().selectionStart());
  std::string headBytes = Cp932FromUtf16(head.toStdU16String());
  auto breaks = std::count(head.begin(), head.end(), QLatin1Char('\n'));
  EXPECT_EQ(form.Memo_Input.SelStart(), static_cast<int32_t>(headBytes.size() + breaks));
}

TEST_F(EntryMemo, KeepsItsLinesThroughEveryKindOfEdit) {
  using Step = std::function<void(EntryMemo&)>;
  // Each edit works on what the ones before it left, so moving or dropping a row changes what the
  // later rows test.
  const std::pair<const char*, Step> edits[] = {
      {"commit", [](EntryMemo& m) { m.SendInputMethod({}, QString::fromUtf8("日本語")); }},
      {"enter", [](EntryMemo& m) { m.Key(Qt::Key_Return); }},
      {"enter on an empty line", [](EntryMemo& m) { m.Key(Qt::Key_Return); }},
      {"ascii", [](EntryMemo& m) { m.Type("ab c"); }},
      {"paste of lines in the middle",
       [](EntryMemo& m) {
         // From the line "ab c" up to the empty line above it, so the paste has text on both
         // sides. It mixes two-byte kana, one-byte half-width kana and U+2028, which toPlainText
         // gives as a line feed.
         m.memo()->moveCursor(QTextCursor::Up);
         m.Paste(QString::fromUtf8("かな\nｶﾅ\u2028x\n"));
       }},
      {"a character outside the code page",
       [](EntryMemo& m) { m.SendInputMethod({}, QString::fromUtf8("😀")); }},
      {"no-break space", [](EntryMemo& m) { m.Type(QString(QChar::Nbsp)); }},
      {"backspace joining lines",
       [](EntryMemo& m) {
         // With the caret at the start of the line, Backspace removes the break before it instead
         // of a character.
         m.memo()->moveCursor(QTextCursor::StartOfLine);
         m.Key(Qt::Key_Backspace);
       }},
      {"selection across lines typed over",
       [](EntryMemo& m) {
         // Selects the first two lines with their breaks, so a single typed character replaces
         // several lines at once.
         m.memo()->moveCursor(QTextCursor::Start);
         m.memo()->moveCursor(QTextCursor::Down, QTextCursor::KeepAnchor);
         m.memo()->moveCursor(QTextCursor::Down, QTextCursor::KeepAnchor);
         m.Type("z");
       }},
      {"undo", [](EntryMemo& m) { m.Key(Qt::Key_Z, Qt::ControlModifier); }},
      {"undo again", [](EntryMemo& m) { m.Key(Qt::Key_Z, Qt::ControlModifier); }},
      {"redo", [](EntryMemo& m) { m.Key(Qt::Key_Y, Qt::ControlModifier); }},
      {"shift+enter at the end",
       [](EntryMemo& m) {
         m.memo()->moveCursor(QTextCursor::End);
         m.Key(Qt::Key_Return, Qt::ShiftModifier);
       }},
      {"cut of everything",
       [](EntryMemo& m) {
         // Leaves the memo empty and its text on the clipboard, which the "paste back" row then
         // needs.
         m.Key(Qt::Key_A, Qt::ControlModifier);
         m.Key(Qt::Key_X, Qt::ControlModifier);
       }},
      {"paste back", [](EntryMemo& m) { m.Key(Qt::Key_V, Qt::ControlModifier); }},
      {"caret to the middle",
       [](EntryMemo& m) {
         // Only the caret moves here, so this row tests SelStart with no change report to prompt
         // it.
         m.memo()->moveCursor(QTextCursor::Start);
         m.memo()->moveCursor(QTextCursor::Down);
         m.memo()->moveCursor(QTextCursor::Right);
       }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    edit(*this);
    // A failed ASSERT in there leaves only that function; the remaining edits still run.
    ExpectLinesOfTheWholeText(form(), memo());
  }
}

// Qt's text control by default puts a line separator inside the paragraph for Shift+Enter, where
// Enter starts a new paragraph; the form must show both as CR LF and count two lines.
TEST_F(EntryMemo, ShiftEnterBreaksTheLineAsEnterDoes) {
  Type("a");
  Key(Qt::Key_Return, Qt::ShiftModifier);
  Type("b");
  EXPECT_EQ(form().Memo_Input.Text(), "a\r\nb");
  EXPECT_EQ(form().Memo_Input.Count(), 2);
}

}  // namespace
