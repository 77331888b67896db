/*
 * Checks a list of lines kept as one text in which CR LF alone ends a line, together with free
 * functions that read lines from the same kind of text. Small literal cases fix the rules for
 * adding, replacing and splitting; random rounds then hold the in-place operations to the results
 * of plain Add and Put. Further tests cover growth to megabytes, the count of bytes unchanged
 * since a mark, the size limit, and an index of line offsets on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "worklist/LineStarts.h"
#include "worklist/TextLines.h"
#include "worklist/WorkList.h"

namespace {

// On an empty list, Put at -1 stores the text as it is, so a test can begin with an open last
// line, which Add would have closed with CR LF. Once the list has lines, the same call changes
// nothing.
WorkList ListWithText(const std::string& text) {
  WorkList list;
  list.Put(-1, text);
  return list;
}

std::vector<std::string> Lines(const WorkList& list) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i));
  return lines;
}

struct SegmentCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const SegmentCase& c, std::ostream* out) { *out << c.name; }

class WorkListSegments : public testing::TestWithParam<SegmentCase> {};

// The text is read back through both the list's index and the memo's reading.
TEST_P(WorkListSegments, CountsAndReadsLines) {
  const SegmentCase& c = GetParam();
  WorkList list = ListWithText(c.text);
  EXPECT_EQ(list.Text(), c.text);
  EXPECT_EQ(list.Count(), static_cast<int32_t>(c.lines.size()));
  EXPECT_EQ(Lines(list), c.lines);
  EXPECT_EQ(CountLines(c.text), static_cast<int32_t>(c.lines.size()));
  for (int32_t i = 0; i < static_cast<int32_t>(c.lines.size()); ++i) {
    EXPECT_EQ(LineAt(c.text, i), c.lines[static_cast<size_t>(i)]) << "line " << i;
  }
  EXPECT_EQ(list.Get(-1), "");
  EXPECT_EQ(list.Get(list.Count() + 1), "");
  EXPECT_EQ(LineAt(c.text, -1), "");
}

// A CR LF at the end closes its line without starting another: "a\r\n" is one line, "a\r\n\r\n"
// two. Lone CR and LF bytes belong to the line, so in "a\r\r\nb\rc\n" the first CR stays with "a"
// and the last line is open.
INSTANTIATE_TEST_SUITE_P(
    Texts, WorkListSegments,
    testing::Values(SegmentCase{"Empty", "", {}}, SegmentCase{"OneLine", "a", {"a"}},
                    SegmentCase{"LineWithBreak", "a\r\n", {"a"}},
                    SegmentCase{"BreakAlone", "\r\n", {""}},
                    SegmentCase{"TwoLines", "a\r\nb", {"a", "b"}},
                    SegmentCase{"EmptySecondLine", "a\r\n\r\n", {"a", ""}},
                    SegmentCase{"TwoLinesWithBreak", "a\r\nb\r\n", {"a", "b"}},
                    SegmentCase{"LoneLineFeed", "\n\r\n", {"\n"}},
                    SegmentCase{"LoneReturnsStayInLine", "a\r\r\nb\rc\n", {"a\r", "b\rc\n"}}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

TEST(WorkList, AddStartsLinesByTheTextsEnd) {
  WorkList list;
  // A lone LF does not close a line, so the value still gets its CR LF.
  list.Add("\n");
  EXPECT_EQ(list.Text(), "\n\r\n");
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Get(0), "\n");

  WorkList empties;
  empties.Add("");
  EXPECT_EQ(empties.Text(), "\r\n");
  EXPECT_EQ(empties.Count(), 1);
  empties.Add("");
  EXPECT_EQ(empties.Text(), "\r\n\r\n");
  EXPECT_EQ(empties.Count(), 2);

  WorkList open = ListWithText("a");
  // After an open last line the break goes in front of the value, and the new line is left open in
  // turn.
  open.Add("b");
  EXPECT_EQ(open.Text(), "a\r\nb");
  EXPECT_EQ(open.Count(), 2);
  // By the same rule an empty value only closes "b": the text grows by CR LF while the count stays
  // at 2.
  open.Add("");
  EXPECT_EQ(open.Text(), "a\r\nb\r\n");
  EXPECT_EQ(open.Count(), 2);
}

TEST(WorkList, PutRewritesOneSegmentAndKeepsItsBreaks) {
  WorkList list;
  list.Put(-1, "a");
  EXPECT_EQ(list.Text(), "a");
  list.Add("\n");
  EXPECT_EQ(list.Text(), "a\r\n\n");
  EXPECT_EQ(list.Count(), 2);
  // Emptying an open last line removes it from the count, because no bytes are left after the
  // previous break.
  list.Put(1, "");
  EXPECT_EQ(list.Text(), "a\r\n");
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Get(0), "a");

  WorkList withBreak = ListWithText("a\r\n\n\r\n");
  EXPECT_EQ(withBreak.Count(), 2);
  // Here the line has its own CR LF, which Put keeps, so the emptied line still counts.
  withBreak.Put(1, "");
  EXPECT_EQ(withBreak.Text(), "a\r\n\r\n");
  EXPECT_EQ(withBreak.Count(), 2);
  EXPECT_EQ(withBreak.Get(1), "");

  WorkList two = ListWithText("a\r\nb");
  two.Put(5, "x");
  two.Put(-1, "x");
  EXPECT_EQ(two.Text(), "a\r\nb");
  EXPECT_EQ(two.Get(5), "");
}

TEST(WorkList, ValuesHoldingBreaksSplitIntoLines) {
  WorkList list;
  list.Add("a\r\nb");
  EXPECT_EQ(list.Count(), 2);
  // The new value takes the place of "b" before its CR LF. Its final CR lands ahead of that break
  // and stays in the line, giving "d\r".
  list.Put(1, "c\r\nd\r");
  EXPECT_EQ(list.Text(), "a\r\nc\r\nd\r\r\n");
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "c", "d\r"}));
}

TEST(WorkList, LongLinesReadWhole) {
  // One byte below, at and above 4096, then far beyond it, so that a line cut or joined wrongly at
  // that size would show.
  for (size_t length : {size_t{4095}, size_t{4096}, size_t{4097}, size_t{100000}}) {
    std::string line(length, '\x82');
    WorkList list;
    list.Add("x");
    list.Add(line);
    EXPECT_EQ(list.Get(1), line) << length;
    EXPECT_EQ(LineAt(list.Text(), 1), line) << length;
  }
}

// Bytes written in place add what Add of them less their last CR LF adds,
// also after an open last line and where a CR before them meets their LF;
// the index is read only now and then, so that it catches up over several
// changes at once.
TEST(WorkList, AddLinesMatchesAdd) {
  // The fixed seed gives the same rounds on each run, so a failure can be repeated.
  std::mt19937 random(7);
  // With three letters, CR LF pairs and stray halves of them turn up often, even in short texts.
  const char alphabet[] = {'a', '\r', '\n'};
  auto randomText = [&](size_t maxLength) {
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text) c = alphabet[random() % 3];
    return text;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string start = randomText(6);
    WorkList bulk = ListWithText(start);
    WorkList plain = ListWithText(start);
    for (int step = static_cast<int>(random() % 4); step > 0; --step) {
      std::string joined = random() % 4 ? randomText(8) + "\r\n" : "";
      // Half the steps copy the first bytes out of the list itself; the last
      // CR LF stays.
      size_t own =
          joined.empty() || random() % 2 ? 0 : std::min(bulk.Text().size(), joined.size() - 2);
      std::string copied(bulk.Text().substr(0, own));
      // The replacement has the same length, so joined now holds exactly the bytes the callback
      // will write, and its closing CR LF is untouched.
      joined.replace(0, own, copied);
      // The callback reads the list while the list is adding, so the old text must stay readable
      // through Text() until the callback returns, even if the storage has to grow.
      bulk.AddLines(joined.size(), [&](char* out) {
        std::copy(bulk.Text().begin(), bulk.Text().begin() + own, out);
        std::copy(joined.begin() + own, joined.end(), out + own);
      });
      // Adding zero bytes changes nothing, whereas Add("") would write a break, so the plain list
      // skips that step.
      if (!joined.empty()) plain.Add(joined.substr(0, joined.size() - 2));
      if (random() % 2) {
        ASSERT_EQ(bulk.Text(), plain.Text()) << testing::PrintToString(start);
        ASSERT_EQ(Lines(bulk), Lines(plain)) << testing::PrintToString(start);
      }
    }
    ASSERT_EQ(bulk.Text(), plain.Text()) << testing::PrintToString(start);
    ASSERT_EQ(Lines(bulk), Lines(plain)) << testing::PrintToString(start);
  }
}

// Appending to and cutting a line read and write as Put of the changed line.
TEST(WorkList, AppendToLineAndCutLineActAsPut) {
  std::mt19937 random(5);
  const char alphabet[] = {'a', '\r', '\n'};
  auto randomText = [&](size_t maxLength) {
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text) c = alphabet[random() % 3];
    return text;
  };
  for (int round = 0; round < 4000; ++round) {
    std::string start = randomText(8);
    WorkList edited = ListWithText(start);
    WorkList put = ListWithText(start);
    // Runs from -1 to 2, so lines outside the text are edited as well; Get gives an empty string
    // for those.
    int32_t line = static_cast<int32_t>(random() % 4) - 1;
    std::string changed = put.Get(line);
    if (random() % 2) {
      std::string s = randomText(3);
      edited.AppendToLine(line, s);
      changed += s;
    } else {
      size_t bytes = random() % 4;
      edited.CutLine(line, bytes);
      changed.resize(changed.size() > bytes ? changed.size() - bytes : 0);
    }
    put.Put(line, changed);
    ASSERT_EQ(edited.Text(), put.Text()) << testing::PrintToString(start) << " line " << line;
    ASSERT_EQ(Lines(edited), Lines(put)) << testing::PrintToString(start) << " line " << line;
  }
}

// Past a few megabytes the list's storage moves to pages of its own; what it
// holds must not change on the way.
TEST(WorkList, GrowsLargeWithoutChangingItsLines) {
  std::mt19937 random(11);
  WorkList list;
  std::string model;
  std::vector<std::string> lines;
  while (model.size() < (size_t{12} << 20)) {
    std::string line(random() % 40, static_cast<char>('a' + random() % 26));
    if (random() % 50 == 0) line += '\r';
    bool open =
        !model.empty() && !(model.size() >= 2 && model.compare(model.size() - 2, 2, "\r\n") == 0);
    model += open ? "\r\n" + line : line + "\r\n";
    list.Add(line);
    lines.push_back(line);
    if (random() % 1000 == 0) {
      std::string last = lines.back() + "x";
      list.Put(list.Count() - 1, last);
      // The last line ends just before the closing CR LF, hence the 2. The old length is still
      // needed here, so lines.back() may be updated only afterwards.
      model.replace(model.size() - 2 - lines.back().size(), lines.back().size(), last);
      lines.back() = last;
    }
  }
  ASSERT_EQ(list.Text(), model);
  ASSERT_EQ(list.Count(), static_cast<int32_t>(lines.size()));
  // Samples the lines at a stride; the last one is read separately because the stride may miss it.
  for (size_t i = 0; i < lines.size(); i += 997)
    EXPECT_EQ(list.Get(static_cast<int32_t>(i)), lines[i]);
  EXPECT_EQ(list.Get(list.Count() - 1), lines.back());
}

// What a reader of the list, such as the page writer, may copy again: the
// bytes held at the mark that no change has touched since.
TEST(WorkList, UnchangedSinceMarkCountsBytesThatNoChangeTouched) {
  WorkList list;
  list.Add("ab");
  EXPECT_EQ(list.UnchangedSinceMark(), 0u) << "nothing is marked yet";
  list.Mark();
  EXPECT_EQ(list.UnchangedSinceMark(), 4u);
  list.AppendToLine(1, "cd");  // "ab\r\ncd": added at the end
  list.Add("e");               // "ab\r\ncd\r\ne"
  EXPECT_EQ(list.UnchangedSinceMark(), 4u);
  list.CutLine(2, 1);  // "ab\r\ncd\r\n"
  EXPECT_EQ(list.UnchangedSinceMark(), 4u);
  // Removing "b" at offset 1 moves all that follows, so only the "a" before it still counts.
  list.CutLine(0, 1);  // "a\r\ncd\r\n"
  EXPECT_EQ(list.UnchangedSinceMark(), 1u);
  list.Mark();
  list.AppendToLine(0, "b");  // "ab\r\ncd\r\n": the rest moves on
  EXPECT_EQ(list.UnchangedSinceMark(), 1u);
  list.Mark();
  list.Put(-1, "x");  // outside the lines: nothing changes
  list.CutLine(1, 0);
  EXPECT_EQ(list.UnchangedSinceMark(), 8u);
  // The change starts at offset 4, after "ab\r\n", so those four bytes remain out of the eight
  // marked.
  list.Put(1, "");
  EXPECT_EQ(list.UnchangedSinceMark(), 4u);
}

TEST(WorkList, RefusesToPassItsLimit) {
  // The limit counts breaks too. "abcdef" takes 8 of the 10 bytes; the refused calls would need
  // 13, 11 and 13, while eight letters with their CR LF fit exactly. A refused call leaves the
  // text as it was, and AddLines throws before running its callback.
  WorkList list(10);
  list.Add("abcdef");
  EXPECT_THROW(list.Add("abc"), EOutOfMemory);
  EXPECT_THROW(list.Put(0, "abcdefghi"), EOutOfMemory);
  EXPECT_THROW(list.AddLines(5, [](char*) { FAIL() << "written past the limit"; }), EOutOfMemory);
  EXPECT_EQ(list.Text(), "abcdef\r\n");
  list.Put(0, "abcdefgh");
  EXPECT_EQ(list.Text(), "abcdefgh\r\n");
}

// Offsets past 4 GiB keep their high bits, also when the index is cut back
// across the place where they change.
TEST(LineStarts, KeepsOffsetsBeyondFourGibibytes) {
  if (sizeof(size_t) < 8) GTEST_SKIP() << "no offset passes 4 GiB here";
  const auto four = static_cast<size_t>(uint64_t{1} << 32);
  // Ascending offsets on both sides of 4 GiB, with a jump from the second 4 GiB range straight to
  // the fourth.
  const std::vector<size_t> offsets = {0, 7, four - 1, four, four + 9, 3 * four + 1, 3 * four + 2};
  LineStarts starts;
  for (size_t offset : offsets) starts.push_back(offset);
  ASSERT_EQ(starts.size(), offsets.size());
  for (size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(starts[i], offsets[i]) << i;
  // Keeps 0, 7, four - 1 and four; the next offset then lies in a range that the removed entries
  // had skipped.
  starts.resize_down(4);
  starts.push_back(2 * four);
  EXPECT_EQ(starts[2], four - 1);
  EXPECT_EQ(starts[3], four);
  EXPECT_EQ(starts.back(), 2 * four);
  // Cuts back below 4 GiB, so the 8 added next must not pick up high bits from the removed
  // offsets.
  starts.resize_down(2);
  starts.push_back(8);
  EXPECT_EQ(starts.back(), 8u);
}

}  // namespace
