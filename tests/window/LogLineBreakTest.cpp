#include <string>
#include <vector>

#include "recorder/LogCodes.h"
#include "tests/support/FormFixture.h"

namespace {

struct Row {
  const char* name;
  QString result;
  std::string kept;  // what the result column holds for it
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class LogLineBreak : public FormFixtureOn<testing::TestWithParam<Row>> {
 protected:
  std::vector<std::string> Column(const WorkList& column) {
    std::vector<std::string> lines;
    for (int32_t k = 0; k < column.Count(); ++k) lines.push_back(column.Get(k));
    return lines;
  }
};

// A commit that holds a line break, then a BackSpace: the conversion is one
// line in every column, and the edit entries after it line up with it in all
// four, whatever the memo made of the break.
TEST_P(LogLineBreak, CommitStaysOneLineInEveryColumn) {
  const Row& row = GetParam();
  Convert(QString::fromUtf8("よみ"), row.result);
  Key(Qt::Key_Backspace);
  const std::string reading = "\x82\xE6\x82\xDD";  // よみ
  const std::string arrows = log_codes::kArrow + log_codes::kArrow;
  std::vector<std::string> summaries = Column(form().Memo_Analysed);
  std::vector<std::string> codes = Column(form().Memo_Code);
  std::vector<std::string> readings = Column(form().Memo_Type);
  std::vector<std::string> results = Column(form().Memo_Letters);
  ASSERT_GE(codes.size(), 2u) << "BackSpace appended no entry";
  ASSERT_EQ(summaries.size(), codes.size());
  ASSERT_EQ(readings.size(), codes.size());
  ASSERT_EQ(results.size(), codes.size());
  EXPECT_EQ(summaries[0], reading + arrows + row.kept);
  EXPECT_EQ(codes[0], "2");
  EXPECT_EQ(readings[0], reading);
  EXPECT_EQ(results[0], row.kept);
  for (size_t k = 1; k < codes.size(); ++k) {
    EXPECT_TRUE(codes[k] == log_codes::kDeletion || codes[k] == log_codes::kRecede ||
                codes[k] == log_codes::kNewLine)
        << k;
    EXPECT_EQ(summaries[k], codes[k]) << k;
    EXPECT_EQ(readings[k], log_codes::kFiller) << k;
    EXPECT_EQ(results[k], log_codes::kFiller) << k;
  }
}

// The memo breaks its line at CR LF, LF and a lone CR alike; the log keeps a
// lone CR or LF as it is, since neither starts a line of a column.
INSTANTIATE_TEST_SUITE_P(
    Commits, LogLineBreak,
    testing::Values(Row{"CrLf", QString::fromUtf8("字\r\n字"), "\x8E\x9A\n\x8E\x9A"},
                    Row{"CrCrLf", QString::fromUtf8("字\r\r\n"), "\x8E\x9A\n\n"},
                    Row{"CrLfCrLf", QString::fromUtf8("\r\n\r\n字"), "\n\n\x8E\x9A"},
                    Row{"LoneLf", QString::fromUtf8("字\n字"), "\x8E\x9A\n\x8E\x9A"},
                    Row{"LoneCr", QString::fromUtf8("字\r字"), "\x8E\x9A\r\x8E\x9A"}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
