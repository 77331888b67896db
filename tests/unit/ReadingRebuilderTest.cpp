#include "platform/common/ReadingRebuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step of a composition: what the input method shows, or a commit.
struct Step {
  enum Kind { kComposing, kConverting, kCommit, kReconvert } kind;
  std::u16string text;                      // the composition shown, the result committed, or the
                                            // reading recorded for text converted again
  std::u16string rest;                      // for a commit: what stays composing after it
  std::vector<ShownSegment> segments = {};  // for a conversion, where shown
};

Step Composing(std::u16string text) { return {Step::kComposing, std::move(text), {}}; }
Step Converting(std::u16string text) { return {Step::kConverting, std::move(text), {}}; }
Step Commit(std::u16string result, std::u16string rest = {}) {
  return {Step::kCommit, std::move(result), std::move(rest)};
}
Step End() { return Composing({}); }
Step Reconvert(std::u16string recorded) { return {Step::kReconvert, std::move(recorded), {}}; }
// A conversion shown in segments of these lengths, the one at focused being
// converted.
Step Segmented(std::u16string text, std::vector<size_t> lengths, size_t focused) {
  std::vector<ShownSegment> segments;
  for (size_t i = 0; i < lengths.size(); ++i) segments.push_back({lengths[i], i == focused});
  return {Step::kConverting, std::move(text), {}, std::move(segments)};
}

struct Case {
  const char* name;
  std::vector<Step> steps;
  // Compared as a whole, so a missing or surplus reading fails the case too.
  std::vector<std::u16string> readings;  // one for each commit, in order
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ReadingRule : public testing::TestWithParam<Case> {};

TEST_P(ReadingRule, GivesEachCommitItsReading) {
  ReadingRebuilder rebuilder;
  std::vector<std::u16string> readings;
  for (const Step& step : GetParam().steps) {
    if (step.kind == Step::kCommit) {
      readings.push_back(rebuilder.Commit(step.text, step.rest));
    } else if (step.kind == Step::kReconvert) {
      rebuilder.Reconvert(step.text);
    } else {
      rebuilder.Show(step.text, step.kind == Step::kConverting, step.segments);
    }
  }
  EXPECT_EQ(readings, GetParam().readings);
}

INSTANTIATE_TEST_SUITE_P(
    Compositions, ReadingRule,
    testing::Values(
        Case{"KanaThenCandidates",
             {Composing(u"ｋ"), Composing(u"か"), Composing(u"かｎ"), Composing(u"かんｊ"),
              Composing(u"かんじ"), Converting(u"感じ"), Converting(u"漢字"), Commit(u"漢字"),
              End()},
             {u"かんじ"}},
        Case{"FullWidthPendingN",
             {Composing(u"か"), Composing(u"かｎ"), Converting(u"缶"), Commit(u"缶")},
             {u"かん"}},
        Case{"AsciiPendingN",
             {Composing(u"か"), Composing(u"かn"), Converting(u"冠"), Commit(u"冠")},
             {u"かん"}},
        Case{"PendingNOnlyAtTheEnd",
             {Composing(u"ｎあ"), Composing(u"ｎあｎ"), Commit(u"んあん")},
             {u"ｎあん"}},
        // Signs, digits and letters are read as typed, whatever the result.
        Case{"FullStopAlone", {Composing(u"。"), Commit(u"。")}, {u"。"}},
        Case{"KanaWithComma",
             {Composing(u"かな"), Composing(u"かな、"), Commit(u"かな、")},
             {u"かな、"}},
        Case{"DigitBeforeKana",
             {Composing(u"２"), Composing(u"２か"), Composing(u"２かい"), Converting(u"2回"),
              Commit(u"2回")},
             {u"２かい"}},
        Case{"MiddleDot", {Composing(u"・"), Commit(u"・")}, {u"・"}},
        Case{"LatinLetters", {Composing(u"ｐｃ"), Converting(u"PC"), Commit(u"PC")}, {u"ｐｃ"}},
        // A candidate made of kana (F7 katakana) is not what was typed.
        Case{"KatakanaCandidate",
             {Composing(u"かな"), Converting(u"カナ"), Commit(u"カナ")},
             {u"かな"}},
        Case{"BackToComposingInsideAConversion",
             {Composing(u"かんじ"), Converting(u"感じ"), Composing(u"かんじ"), Composing(u"かん"),
              Converting(u"缶"), Commit(u"缶")},
             {u"かん"}},
        Case{"TypingOnStartsTheNextComposition",
             {Composing(u"かんじ"), Converting(u"漢字"), Commit(u"漢字"), Composing(u"ｗ"),
              Composing(u"を"), Commit(u"を"), End()},
             {u"かんじ", u"を"}},
        // Nothing typed for a result: the result stands for its reading.
        Case{"CommitWithoutComposition", {Commit(u"！")}, {u"！"}},
        Case{"CancelledComposition", {Composing(u"かな"), End(), Commit(u"！")}, {u"！"}},
        // Commits in parts: each gets its share, split where kana anchor it.
        Case{"TwoPartsAnchoredByKana",
             {Composing(u"きょうはいいてんき"), Converting(u"今日はいい天気"),
              Commit(u"今日は", u"いい天気"), Converting(u"いい天気"), Commit(u"いい天気")},
             {u"きょうは", u"いいてんき"}},
        Case{"ThreePartsAnchoredByKana",
             {Composing(u"わたしはがくせいです"), Converting(u"私は学生です"),
              Commit(u"私は", u"学生です"), Commit(u"学生", u"です"), Commit(u"です")},
             {u"わたしは", u"がくせい", u"です"}},
        Case{"KatakanaResultAnchorsHiraganaReading",
             {Composing(u"かなをかく"), Converting(u"カナを書く"), Commit(u"カナを", u"書く"),
              Commit(u"書く")},
             {u"かなを", u"かく"}},
        Case{"DigitAnchorsAcrossWidths",
             {Composing(u"２かいめ"), Converting(u"2回目"), Commit(u"2", u"回目"), Commit(u"回目")},
             {u"２", u"かいめ"}},
        // No kana to anchor: shared in proportion to the results' lengths.
        Case{"PartsWithoutKanaShareByLength",
             {Composing(u"きょうてんき"), Converting(u"今日天気"), Commit(u"今日", u"天気"),
              Commit(u"天気")},
             {u"きょう", u"てんき"}},
        Case{"AnchorOutweighsTheShareByLength",
             {Composing(u"あああ"), Converting(u"亜亜あ亜"), Commit(u"亜亜", u"あ亜"),
              Commit(u"あ亜")},
             {u"あ", u"ああ"}},
        Case{"KanaThatDoNotMatchFallBackToLength",
             {Composing(u"きょう"), Converting(u"今日は"), Commit(u"今日", u"は"), Commit(u"は")},
             {u"きょ", u"う"}},
        Case{"MorePartsThanCharacters",
             {Composing(u"か"), Converting(u"蚊！"), Commit(u"蚊", u"！"), Commit(u"！")},
             {u"か", u"！"}},
        // Text converted again reads as it was recorded, in parts as typed text does.
        Case{"ReconvertedReadsAsRecorded",
             {End(), Reconvert(u"かんじ"), Converting(u"感じ"), Converting(u"漢字"),
              Commit(u"漢字")},
             {u"かんじ"}},
        Case{"ReconvertedInParts",
             {Reconvert(u"かんじて"), Converting(u"漢字て"), Commit(u"漢字", u"て"), Commit(u"て")},
             {u"かんじ", u"て"}},
        Case{"ReconvertedBackToKana",
             {Reconvert(u"かんじ"), Converting(u"感じ"), Composing(u"かんじょ"),
              Converting(u"感情"), Commit(u"感情")},
             {u"かんじょ"}},
        Case{"ReconvertedWithoutRecordStandsForItself",
             {Reconvert(u""), Converting(u"漢字"), Commit(u"漢字")},
             {u"漢字"}},
        // A segment resized: its end moves a character, the way the kana split
        // off allow. Then the focus moves on and the next segment takes
        // another candidate: 日本 reads にほん, not にほ by the share of length.
        Case{"ResizedSegmentsSplitWhereTheyEnd",
             {Composing(u"にほんご"), Segmented(u"日本語", {3}, 0), Segmented(u"日本ご", {2, 1}, 0),
              Segmented(u"日本ご", {2, 1}, 1), Segmented(u"日本語", {2, 1}, 1),
              Commit(u"日本", u"語"), Commit(u"語")},
             {u"にほん", u"ご"}},
        // Where both ways read, the way the focused segment's text went: 阿
        // grown to 阿井 took a character (あいうえ), not gave one up (あい).
        Case{"ResizeTowardsTheLongerText",
             {Composing(u"あいうえお"), Segmented(u"阿", {1}, 0), Segmented(u"阿お", {1, 1}, 0),
              Segmented(u"阿えお", {1, 1, 1}, 0), Segmented(u"阿井絵", {2, 1}, 0),
              Commit(u"阿井", u"絵"), Commit(u"絵")},
             {u"あいうえ", u"お"}},
        // Both ways read and the text kept its length: nothing tells, and the
        // reading is shared by length.
        Case{"ResizeThatNothingTellsSharesByLength",
             {Composing(u"あいうえお"), Segmented(u"阿", {1}, 0), Segmented(u"阿お", {1, 1}, 0),
              Segmented(u"阿えお", {1, 1, 1}, 0), Segmented(u"亜絵", {1, 1}, 0),
              Commit(u"亜", u"絵"), Commit(u"絵")},
             {u"あいう", u"えお"}},
        Case{"SegmentsOutsideTheCompositionTellNothing",
             {Composing(u"にほんご"), Segmented(u"日本語", {3}, 0), Segmented(u"日本ご", {2, 2}, 0),
              Commit(u"日本", u"ご"), Commit(u"ご")},
             {u"にほん", u"ご"}},
        // The next composition is typed afresh.
        Case{"ReconversionEndsWithItsComposition",
             {Reconvert(u"かんじ"), Converting(u"漢字"), Commit(u"漢字"), End(), Converting(u"！"),
              Commit(u"！")},
             {u"かんじ", u"！"}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
