#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "platform/qt/CompositionTranslator.h"

namespace {

// One input-method event: its preedit and commit strings.
struct Event {
  const char* preedit;
  const char* commit;
};

struct Sequence {
  const char* name;
  std::vector<Event> events;
  std::vector<std::pair<const char*, const char*>> conversions;  // reading, result
};

void PrintTo(const Sequence& c, std::ostream* out) { *out << c.name; }

class Translator : public testing::TestWithParam<Sequence> {};

TEST_P(Translator, RecoversReadingAndResult) {
  CompositionTranslator translator;
  std::vector<std::pair<QString, QString>> conversions;
  for (const Event& event : GetParam().events) {
    auto committed =
        translator.Translate(QString::fromUtf8(event.preedit), QString::fromUtf8(event.commit));
    if (committed) conversions.emplace_back(committed->reading, committed->result);
  }
  std::vector<std::pair<QString, QString>> expected;
  for (auto [reading, result] : GetParam().conversions) {
    expected.emplace_back(QString::fromUtf8(reading), QString::fromUtf8(result));
  }
  EXPECT_EQ(conversions, expected);
}

// Sequences as mozc (full-width pending letters) and anthy (ASCII) send them.
INSTANTIATE_TEST_SUITE_P(
    InputMethods, Translator,
    testing::Values(
        Sequence{"MozcKanjiSecondCandidate",
                 {{"ｋ", ""},
                  {"か", ""},
                  {"かｎ", ""},
                  {"かんｊ", ""},
                  {"かんじ", ""},
                  {"感じ", ""},
                  {"漢字", ""},
                  {"", "漢字"},
                  {"", ""}},
                 {{"かんじ", "漢字"}}},
        Sequence{"MozcPendingN",
                 {{"ｋ", ""}, {"か", ""}, {"かｎ", ""}, {"缶", ""}, {"", "缶"}, {"", ""}},
                 {{"かん", "缶"}}},
        Sequence{"AnthyPendingN",
                 {{"k", ""}, {"か", ""}, {"かn", ""}, {"缶", ""}, {"", "缶"}},
                 {{"かん", "缶"}}},
        Sequence{"SentenceWithKanaLeftInIt",
                 {{"きょうはいいてんき", ""}, {"今日はいい天気", ""}, {"", "今日はいい天気"}},
                 {{"きょうはいいてんき", "今日はいい天気"}}},
        Sequence{"CommitByTypingOn",
                 {{"かんじ", ""},
                  {"漢字", ""},
                  {"", "漢字"},
                  {"ｗ", ""},
                  {"を", ""},
                  {"", "を"},
                  {"", ""}},
                 {{"かんじ", "漢字"}, {"を", "を"}}},
        Sequence{"CommitAndNextPreeditInOneEvent",
                 {{"かんじ", ""}, {"漢字", ""}, {"ｗ", "漢字"}, {"を", ""}, {"", "を"}},
                 {{"かんじ", "漢字"}, {"を", "を"}}},
        Sequence{"KatakanaByF7", {{"かな", ""}, {"カナ", ""}, {"", "カナ"}}, {{"カナ", "カナ"}}},
        Sequence{"HalfWidthKatakana", {{"ｶﾞｯｺｳ", ""}, {"", "ｶﾞｯｺｳ"}}, {{"ｶﾞｯｺｳ", "ｶﾞｯｺｳ"}}},
        Sequence{
            "BackSpaceInsideConversion",
            {{"かんじ", ""}, {"感じ", ""}, {"かんじ", ""}, {"かん", ""}, {"缶", ""}, {"", "缶"}},
            {{"かん", "缶"}}},
        Sequence{"SignWithoutReading", {{"", "！"}}, {{"", "！"}}},
        Sequence{"CancelledCompositionLeavesNoReading",
                 {{"かな", ""}, {"", ""}, {"", "！"}},
                 {{"", "！"}}},
        Sequence{"PreeditOnlyCommitsNothing", {{"か", ""}, {"かな", ""}, {"", ""}}, {}}),
    [](const testing::TestParamInfo<Sequence>& info) { return info.param.name; });

}  // namespace
