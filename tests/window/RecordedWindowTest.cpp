// The window fed what three input methods sent to the program's own window:
// Qt here must report the memo's changes as it did there, and the memo and
// the hook must record what the rules give for the memo's real changes.

#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTextDocument>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "recorder/LogCodes.h"
#include "tests/support/FormFixture.h"
#include "tests/window/RecordedFormat.h"
#include "tests/window/RecordedWindowSessions.h"

namespace {

const std::string kDeletion = log_codes::kDeletion;
const std::string kRecede = log_codes::kRecede;
const std::string kNewLine = log_codes::kNewLine;

// What the window must show after a session: the caption after each change
// of the memo, the log's codes, and the texts of the memo and of Loop.
struct Outcome {
  const char* session;
  const char* inputMethod;
  std::vector<std::string> captions;
  std::vector<std::string> codes;
  const char* memo;
  const char* loop;
  // The log's readings, where the session is about them.
  std::vector<const char*> readings = {};
};

const std::vector<Outcome> kOutcomes = {
    // 感じ, then て; じて selected. ｋ removes it: one line of one character,
    // caret 1, against 3 and 3 before: one deletion (rule 3). か is then
    // captured against 感. Enter, か on the new line; Ctrl+A over both lines
    // and ｋ: the empty memo, one line less (rule 1). か, selected and typed
    // over: one line less again; Escape changes no text.
    {"TypedOverASelection",
     "ibus-mozc",
     {"1, 2, 2  0, 0, 0", "1, 3, 3  1, 2, 2", "1, 1, 1  1, 3, 3", "1, 2, 2  1, 1, 1",
      "1, 2, 3  1, 2, 2", "2, 1, 4  1, 2, 3", "0, 0, 0  2, 1, 4", "1, 1, 1  0, 0, 0",
      "0, 0, 0  1, 1, 1"},
     {"3", "1", kDeletion, "1", kNewLine, "1", kDeletion, "1", kDeletion},
     "",
     "3"},
    // Enter in the empty memo; then Enter over its break, all selected: the
    // text as it was, the caret 1 where it was before, so a recede (rule 2).
    // か then lengthens the second line.
    {"EnterOverTheBreakOfTwoEmptyLines",
     "ibus-mozc",
     {"1, 0, 1  1, 0, 0", "1, 0, 1  1, 0, 1", "2, 1, 2  1, 0, 1"},
     {kNewLine, kRecede, "1"},
     "\n\u304b",
     "3"},
    // か; かんじ committed by the click, into the memo (and by ibus-mozc into
    // Loop as well, which changes no caption); か again in the memo.
    {"CommitByAClickIntoLoop",
     "ibus-mozc",
     {"1, 1, 1  0, 0, 0", "1, 4, 4  1, 1, 1", "1, 5, 5  1, 4, 4"},
     {"1", "3", "3", "1"},
     "\u304b\u304b\u3093\u3058\u304b",
     nullptr},
    {"CommitByAClickIntoLoop",
     "fcitx5-mozc",
     {"1, 1, 1  0, 0, 0", "1, 4, 4  1, 1, 1", "1, 5, 5  1, 4, 4"},
     {"1", "3", "1"},
     "\u304b\u304b\u3093\u3058\u304b",
     "3"},
    {"CommitByAClickIntoLoop",
     "ibus-anthy",
     {"1, 1, 1  0, 0, 0", "1, 4, 4  1, 1, 1", "1, 5, 5  1, 4, 4"},
     {"1", "3", "1"},
     "\u304b\u304b\u3093\u3058\u304b",
     "3"},
    // て; か committed by the click into the memo. ibus-mozc's second commit
    // into the button is no text of the window's and no conversion.
    {"CommitByAClickOnPreview",
     "ibus-mozc",
     {"1, 1, 1  0, 0, 0", "1, 2, 2  1, 1, 1"},
     {"1", "1"},
     "\u3066\u304b",
     "3"},
    {"CommitByAClickOnPreview",
     "fcitx5-mozc",
     {"1, 1, 1  0, 0, 0", "1, 2, 2  1, 1, 1"},
     {"1", "1"},
     "\u3066\u304b",
     "3"},
    // ゔ in the memo is its reference, 4 characters; its reading is ヴ, one.
    {"KanaThatCp932Lacks", "ibus-mozc", {"1, 4, 4  0, 0, 0"}, {"1"}, "\u3094", "3", {"\u30f4"}},
    {"KanaThatCp932Lacks", "fcitx5-mozc", {"1, 4, 4  0, 0, 0"}, {"1"}, "\u3094", "3", {"\u30f4"}},
    // 感じ (かんじ), て; 感じ selected and converted again: the selection goes
    // with the first candidate shown (rule 3), and 漢字 reads as 感じ was
    // recorded.
    {"Reconversion",
     "ibus-mozc",
     {"1, 2, 2  0, 0, 0", "1, 3, 3  1, 2, 2", "1, 1, 0  1, 3, 3", "1, 3, 2  1, 1, 0"},
     {"3", "1", kDeletion, "3"},
     "\u6f22\u5b57\u3066",
     "3",
     {"\u304b\u3093\u3058", "\u3066", "\u3058", "\u304b\u3093\u3058"}},

    {"Reconversion",
     "fcitx5-mozc",
     {"1, 2, 2  0, 0, 0", "1, 3, 3  1, 2, 2", "1, 1, 0  1, 3, 3", "1, 3, 2  1, 1, 0"},
     {"3", "1", kDeletion, "3"},
     "\u6f22\u5b57\u3066",
     "3",
     {"\u304b\u3093\u3058", "\u3066", "\u3058", "\u304b\u3093\u3058"}},
    // あいう, 感じ; 感じ selected rightwards and converted again: ibus-mozc's
    // deletion of the selection takes it alone, and 漢字 reads as 感じ was
    // recorded.
    {"ReconversionOfASelectionMadeRightwards",
     "ibus-mozc",
     {"1, 3, 3  0, 0, 0", "1, 5, 5  1, 3, 3", "1, 3, 3  1, 5, 5", "1, 5, 5  1, 3, 3"},
     {"3", "3", kDeletion, "3"},
     "\u3042\u3044\u3046\u6f22\u5b57",
     "3",
     {"\u3042\u3044\u3046", "\u304b\u3093\u3058", "\u3058", "\u304b\u3093\u3058"}},
    // あいう, 感じ; the commit taken back and 漢字 committed in its place,
    // read as 感じ was recorded.
    {"CommitTakenBackAndConvertedAgain",
     "ibus-mozc",
     {"1, 3, 3  0, 0, 0", "1, 5, 5  1, 3, 3", "1, 3, 3  1, 5, 5", "1, 5, 5  1, 3, 3"},
     {"3", "3", kDeletion, "3"},
     "\u3042\u3044\u3046\u6f22\u5b57",
     "3",
     {"\u3042\u3044\u3046", "\u304b\u3093\u3058", "\u3058", "\u304b\u3093\u3058"}},

    {"CommitTakenBackAndConvertedAgain",
     "fcitx5-mozc",
     {"1, 3, 3  0, 0, 0", "1, 5, 5  1, 3, 3", "1, 3, 3  1, 5, 5", "1, 5, 5  1, 3, 3"},
     {"3", "3", kDeletion, "3"},
     "\u3042\u3044\u3046\u6f22\u5b57",
     "3",
     {"\u3042\u3044\u3046", "\u304b\u3093\u3058", "\u3058", "\u304b\u3093\u3058"}},
    // The same, Escape twice: the kana shown read as typed, and 感じ comes back.
    {"ReconversionCancelled",
     "ibus-mozc",
     {"1, 2, 2  0, 0, 0", "1, 3, 3  1, 2, 2", "1, 1, 0  1, 3, 3", "1, 3, 2  1, 1, 0"},
     {"3", "1", kDeletion, "3"},
     "\u611f\u3058\u3066",
     "3",
     {"\u304b\u3093\u3058", "\u3066", "\u3058", "\u304b\u3093\u3058"}},

    {"ReconversionCancelled",
     "fcitx5-mozc",
     {"1, 2, 2  0, 0, 0", "1, 3, 3  1, 2, 2", "1, 1, 0  1, 3, 3", "1, 3, 2  1, 1, 0"},
     {"3", "1", kDeletion, "3"},
     "\u611f\u3058\u3066",
     "3",
     {"\u304b\u3093\u3058", "\u3066", "\u3058", "\u304b\u3093\u3058"}},
    // 日本語 | 学習, the segments resized before Ctrl+Down: each reads as its
    // segment ended, にほんご and がくしゅう, not cut by the results' lengths.
    {"SegmentsMovedBeforeACommitInParts",
     "ibus-mozc",
     {"1, 3, 3  0, 0, 0", "1, 5, 5  1, 3, 3"},
     {"4", "5"},
     "\u65e5\u672c\u8a9e\u5b66\u7fd2",
     "3",
     {"\u306b\u307b\u3093\u3054", "\u304c\u304f\u3057\u3085\u3046"}},

    {"SegmentsMovedBeforeACommitInParts",
     "fcitx5-mozc",
     {"1, 3, 3  0, 0, 0", "1, 5, 5  1, 3, 3"},
     {"4", "5"},
     "\u65e5\u672c\u8a9e\u5b66\u7fd2",
     "3",
     {"\u306b\u307b\u3093\u3054", "\u304c\u304f\u3057\u3085\u3046"}},
};

struct Replayed {
  const recorded::WindowSession* session;
  const Outcome* outcome;
};

void PrintTo(const Replayed& r, std::ostream* out) {
  *out << r.session->inputMethod << " " << r.session->keys;
}

std::vector<Replayed> AllSessions() {
  std::vector<Replayed> all;
  for (const recorded::WindowSession& session : recorded::kWindowSessions) {
    for (const Outcome& outcome : kOutcomes) {
      if (std::string(outcome.session) == session.name &&
          std::string(outcome.inputMethod) == session.inputMethod) {
        all.push_back({&session, &outcome});
      }
    }
  }
  return all;
}

class RecordedWindow : public FormFixtureOn<testing::TestWithParam<Replayed>> {
 protected:
  // Sends the event to its control as the session did, with the focus where
  // it stood then; returns the memo's change reports.
  std::vector<recorded::Report> Deliver(const recorded::Delivery& delivery) {
    auto* focus = Find<QWidget>(delivery.focus);
    if (QApplication::focusWidget() != focus) focus->setFocus();
    auto* to = Find<QWidget>(delivery.to);
    std::vector<recorded::Report> reports;
    auto connection = QObject::connect(memo()->document(), &QTextDocument::contentsChange,
                                       [&reports](int position, int removed, int added) {
                                         reports.push_back({position, removed, added});
                                       });
    if (delivery.key != nullptr) {
      QKeyCombination key = QKeySequence::fromString(delivery.key)[0];
      QTest::keyClick(to, key.key(), key.keyboardModifiers());
    } else {
      QList<QInputMethodEvent::Attribute> attributes;
      for (const recorded::Format& f : delivery.event.formats) {
        attributes.append({QInputMethodEvent::TextFormat, f.start, f.length, FormatFrom(f.sets)});
      }
      if (delivery.cursor >= 0) {
        attributes.append({QInputMethodEvent::Cursor, delivery.cursor, 1, {}});
      }
      QInputMethodEvent event(QString::fromUtf16(delivery.event.preedit), attributes);
      event.setCommitString(QString::fromUtf16(delivery.event.commit), delivery.event.replaceFrom,
                            delivery.event.replaceLength);
      QApplication::sendEvent(to, &event);
    }
    QObject::disconnect(connection);
    return reports;
  }
};

TEST_P(RecordedWindow, RecordsTheMemosRealChanges) {
  const recorded::WindowSession& session = *GetParam().session;
  const Outcome& outcome = *GetParam().outcome;
  std::vector<std::string> captions;
  for (size_t i = 0; i < session.deliveries.size(); ++i) {
    const recorded::Delivery& delivery = session.deliveries[i];
    SCOPED_TRACE(testing::Message() << "delivery " << i << " to " << delivery.to);
    std::string before = form().Caption();
    // Qt here reports as it did in the real window, so that the table
    // stands for the session.
    EXPECT_EQ(Deliver(delivery), delivery.reports);
    if (form().Caption() != before) captions.push_back(form().Caption());
  }
  EXPECT_EQ(captions, outcome.captions);
  std::vector<std::string> codes;
  for (int32_t k = 0; k < form().Memo_Code.Count(); ++k) codes.push_back(form().Memo_Code.Get(k));
  EXPECT_EQ(codes, outcome.codes);
  if (!outcome.readings.empty()) {
    std::vector<std::string> readings;
    for (int32_t k = 0; k < form().Memo_Type.Count(); ++k) {
      readings.push_back(Utf8FromCp932(form().Memo_Type.Get(k)));
    }
    EXPECT_EQ(readings, std::vector<std::string>(outcome.readings.begin(), outcome.readings.end()));
  }
  EXPECT_EQ(memo()->toPlainText(), QString::fromUtf8(outcome.memo));
  QString loop = Find<QLineEdit>("Edit_pitch")->text();
  if (outcome.loop != nullptr) {
    EXPECT_EQ(loop, QString::fromUtf8(outcome.loop));
  } else {
    EXPECT_TRUE(loop.contains(QString::fromUtf8("かんじ"))) << loop.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, RecordedWindow, testing::ValuesIn(AllSessions()),
                         [](const testing::TestParamInfo<Replayed>& info) {
                           std::string name = std::string(info.param.session->inputMethod) + "_" +
                                              info.param.session->name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
