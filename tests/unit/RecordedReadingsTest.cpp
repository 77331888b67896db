/*
 * Records a case's commits in order, asks for the reading of a text and expects the joined
 * readings of the latest run of whole, neighbouring commits whose results make up that text. An
 * empty reading means that there is no such run. Each case has a RecordedReadings of its own, so
 * no commit carries over to the next.
 */
#include "platform/common/RecordedReadings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
  const char* name;
  std::vector<std::pair<std::u16string, std::u16string>> commits;  // reading, result
  std::u16string text;
  std::u16string reading;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RecordedReading : public testing::TestWithParam<Case> {};

TEST_P(RecordedReading, IsTheReadingOfTheCommitsThatMadeTheText) {
  RecordedReadings readings;
  // Reading and result have the same type, so the compiler would not notice them swapped.
  for (const auto& [reading, result] : GetParam().commits) readings.Add(reading, result);
  EXPECT_EQ(readings.ReadingOf(GetParam().text), GetParam().reading);
}

// 感 is less than the commit 感じ, and the 私 of 私感じ was not committed, so neither has a reading.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordedReading,
    testing::Values(
        Case{"OneCommit", {{u"かんじ", u"感じ"}, {u"て", u"て"}}, u"感じ", u"かんじ"},
        Case{"CommitsInARowJoined",
             {{u"きょうは", u"今日は"}, {u"かんじ", u"感じ"}, {u"て", u"て"}},
             u"感じて",
             u"かんじて"},
        // 日 was committed as ひ and later as にち: the later commit counts.
        Case{"LatestCommitCounts",
             {{u"ひ", u"日"}, {u"は", u"は"}, {u"にち", u"日"}},
             u"日",
             u"にち"},
        Case{"LatestRunCounts",
             {{u"にほん", u"日本"}, {u"ご", u"語"}, {u"にっぽん", u"日本"}, {u"ご", u"語"}},
             u"日本語",
             u"にっぽんご"},
        // The commits must follow one another: 感じ and て with 今日 between
        // make no 感じて.
        Case{"CommitsNotInARow",
             {{u"かんじ", u"感じ"}, {u"きょう", u"今日"}, {u"て", u"て"}},
             u"感じて",
             u""},
        Case{"PartOfACommit", {{u"かんじ", u"感じ"}}, u"感", u""},
        Case{"MoreThanTheCommits", {{u"かんじ", u"感じ"}}, u"私感じ", u""},
        Case{"NothingCommitted", {}, u"感じ", u""},
        Case{"NoText", {{u"かんじ", u"感じ"}}, u"", u""}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
