// The page reader over bytes: the recorder's golden pages give back the frames
// that their scenarios replayed, and damaged pages still give what they hold.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "player/FrameText.h"
#include "player/Page.h"
#include "player/PageIndex.h"
#include "player/UndecodableFrames.h"
#include "tests/player/GoldenPages.h"
#include "tests/player/PageBuilder.h"

namespace {

// Checks every frame of the page in order, as an export reads them.
std::optional<size_t> FirstUndecodable(std::string_view page, const PageIndex& index) {
  UndecodableFrames undecodable(index.frames.size());
  for (size_t i = 0; i < index.frames.size(); ++i) undecodable.Check(page, index, i);
  return undecodable.First();
}

// A frame as its scenario replayed it: the preview's lines as the browser
// shows them (the LF byte that begins a line reads as a blank), and how many
// of the replay's frames in a row showed it.
struct ExpectedFrame {
  std::vector<std::string> lines;
  int replayFrames;
};

struct GoldenPage {
  const char* name;
  int loop;
  std::vector<size_t> chapters;
  bool endsEarly;
  std::vector<ExpectedFrame> frames;
};

#define I "\u3000\u3000\u3000"  // every body line's indent

const std::vector<ExpectedFrame> kWorkedExample = {
    {{I "か"}, 1},          {{I "かん"}, 1},        {{I "漢"}, 2},   {{I "漢", I}, 1},
    {{I "漢", I " て"}, 1}, {{I "漢", I " 手"}, 2}, {{I "漢", I}, 1}};

const GoldenPage kGoldenPages[] = {
    {"worked-example", 1, {0}, false, kWorkedExample},
    {"worked-example-loop-2", 2, {0}, false, kWorkedExample},
    {"two-previews",
     1,
     {0, 3},
     false,
     {{{I "か"}, 1},
      {{I "かん"}, 1},
      {{I "漢"}, 2},
      {{I "漢か"}, 1},
      {{I "漢かん"}, 1},
      {{I "漢漢"}, 2},
      {{I "漢漢じ"}, 1},
      {{I "漢漢字"}, 2}}},
    // The second Preview stopped inside its first post; the page ends there.
    {"lines-error",
     1,
     {0, 3},
     true,
     {{{I "か"}, 1}, {{I "かん"}, 1}, {{I "漢"}, 2}, {{I "漢か"}, 1}}},
    // Of three documents only the last has posts: one chapter.
    {"no-posts", 1, {0}, false, {{{I "漢か"}, 1}, {{I "漢かん"}, 1}, {{I "漢漢"}, 2}}},
    {"character-mapping",
     1,
     {0},
     false,
     {{{I "が"}, 1},
      {{I "がっ"}, 1},
      {{I "がっこ"}, 1},
      {{I "がっこう"}, 1},
      {{I "学校"}, 2},
      {{I "学校え"}, 1},
      {{I "学校えが"}, 1},
      {{I "学校えがお"}, 1},
      {{I "学校😀"}, 2}}},
    // The deletion's empty line and the recede after it are one frame in
    // bytes; the new line's LF before them shows the same, but is a frame of
    // its own: its bytes differ.
    {"empty-line-first",
     1,
     {0},
     false,
     {{{I}, 1}, {{I}, 2}, {{I "か"}, 1}, {{I "かん"}, 1}, {{I "漢"}, 2}}},
    {"keyboard-only", 1, {0}, false, {{{}, 1}, {{I}, 1}}},
};

class GoldenPageTest : public testing::TestWithParam<GoldenPage> {};

TEST_P(GoldenPageTest, FramesAreThePreviewTextsHeldForTheirPosts) {
  const GoldenPage& golden = GetParam();
  std::string page = ReadGolden(golden.name);
  PageIndex index = IndexPage(page);
  ASSERT_EQ(index.frames.size(), golden.frames.size());
  uint64_t tick = 0;
  for (size_t i = 0; i < golden.frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    const Frame& frame = index.frames[i];
    std::vector<std::u32string> expected;
    for (const std::string& line : golden.frames[i].lines) expected.push_back(U32(line));
    EXPECT_EQ(TextOfFrame(page, frame), expected);
    EXPECT_EQ(frame.posts, uint32_t(golden.loop * golden.frames[i].replayFrames));
    EXPECT_EQ(frame.firstTick, tick);
    tick += frame.posts;
  }
  EXPECT_EQ(index.ticks, tick);
  EXPECT_EQ(index.chapters, golden.chapters);
  EXPECT_EQ(index.endsEarly, golden.endsEarly);
  EXPECT_EQ(FirstUndecodable(page, index), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenPageTest, testing::ValuesIn(kGoldenPages),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = std::isalnum(c) ? c : '_';
                           return name;
                         });

// Pages built here, each showing one rule of the reader.
struct IndexCase {
  const char* name;
  std::string page;
  size_t frames;
  uint64_t ticks;
  size_t chapters;
  bool endsEarly;
  size_t firstUndecodable;  // == frames when every byte is CP932
};

const std::string kKa = "\x82\xA9";                   // か
const std::string kKan = "\x82\xA9\x82\xF1";          // かん
const std::string kUnassigned = "\x85\x40";           // a pair CP932 leaves empty
const std::string kLongLine = std::string(200, 'a');  // wraps into 3 rows of 80 cells
const std::string kTwoPosts = Document({Post(1, {kKa}, 1), Post(2, {kKan}, 1)});

std::string Cut(const std::string& page, size_t at) { return page.substr(0, at); }
std::string AfterFirstHeader(std::string page, const std::string& line) {
  return page.insert(page.find("<br>\r\n") + 6, line);
}

const IndexCase kIndexCases[] = {
    {"Empty", "", 0, 0, 0, true, 0},
    {"HtmlWithoutPosts", "<html>\r\n<body>\r\n<p>hello</p>\r\n</body>\r\n</html>\r\n", 0, 0, 0,
     false, 0},
    {"IdenticalPostsAreOneFrame",
     Document({Post(1, {kKa}, 2), Post(2, {kKa}, 2), Post(3, {kKan}, 2)}), 2, 3, 1, false, 2},
    {"SpacersPartFrames", Document({Post(1, {kKa}, 2), Post(2, {kKa}, 1)}), 2, 2, 1, false, 2},
    {"APostLongerThanACopyOfTheFrameBefore",
     Document({Post(1, {kKa}, 1), Post(2, {kKa}, 2), Post(3, {kKa}, 2)}), 2, 3, 1, false, 2},
    {"ACopyOfTheFrameBeforeEndsThePage",
     "<html>\r\n<body>\r\n" + Post(1, {kKa}, 1) + Post(2, {kKa}, 1), 1, 2, 1, true, 1},
    // A body line after the spacers belongs to no post.
    {"ABodyLineAfterACopysSpacers",
     Document(
         {Post(1, {kKa}, 1), Post(2, {kKa}, 1) + "\x81\x40\x81\x40\x81\x40" + kKan + "<br>\r\n"}),
     1, 2, 1, false, 1},
    {"NumbersDoNotPartFrames", Document({Post(7, {kKa}, 0), Post(-2147483647, {kKa}, 0)}), 1, 2, 1,
     false, 1},
    {"TwoDocumentsNeverShareAFrame", Document({Post(1, {kKa}, 0)}) + Document({Post(1, {kKa}, 0)}),
     2, 2, 2, false, 2},
    {"LfInsideABodyLine", Document({Post(1, {"\n" + kKa}, 0), Post(2, {"\n", kKa}, 0)}), 2, 2, 1,
     false, 2},
    // Past the closing lines, the spacer and six bytes of the body line.
    {"CutInsideABodyLine", Cut(kTwoPosts, kTwoPosts.size() - 30), 2, 2, 1, true, 2},
    {"CutInsideAHeader", Cut(kTwoPosts, kTwoPosts.find("2 : ") + 10), 1, 1, 1, true, 1},
    {"NoClosingLines", "<html>\r\n<head>\r\n</head>\r\n<body>\r\n" + Post(1, {kKa}, 1), 1, 1, 1,
     true, 1},
    {"BytesCp932Lacks", Document({Post(1, {kKa}, 0), Post(2, {kUnassigned}, 0)}), 2, 2, 1, false,
     1},
    {"ALeadByteAtTheLineEnd", Document({Post(1, {"\x82"}, 0)}), 1, 1, 1, false, 0},
    // The body line after it belongs to no post.
    {"AnotherLineEndsThePost", AfterFirstHeader(Document({Post(1, {kKa}, 0)}), "<hr>\r\n"), 1, 1, 1,
     false, 1},
};

class IndexCaseTest : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexCaseTest, FindsFramesChaptersAndDamage) {
  const IndexCase& c = GetParam();
  PageIndex index = IndexPage(c.page);
  EXPECT_EQ(index.frames.size(), c.frames);
  EXPECT_EQ(index.ticks, c.ticks);
  EXPECT_EQ(index.chapters.size(), c.chapters);
  EXPECT_EQ(index.endsEarly, c.endsEarly);
  EXPECT_EQ(FirstUndecodable(c.page, index).value_or(index.frames.size()), c.firstUndecodable);
}

INSTANTIATE_TEST_SUITE_P(Pages, IndexCaseTest, testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageIndex, CountsRowsOfWrappedLinesAndTheWidestLine) {
  std::string page = Document({Post(1, {kKa}, 5), Post(2, {kKa, kLongLine}, 0),
                               Post(3, {"\n" + std::string(kWrapCells, 'a')}, 0)});
  PageIndex index = IndexPage(page);
  ASSERT_EQ(index.frames.size(), 3u);
  EXPECT_EQ(index.frames[0].rows, 1u);
  // 200 letters: 200 cells in rows of at least 79.
  EXPECT_EQ(index.frames[1].rows, 1u + 3u);
  // Neither the indent nor the line feed of a new line is drawn: one full row.
  EXPECT_EQ(index.frames[2].rows, 1u);
  EXPECT_EQ(index.mostRows, 4u);
  EXPECT_EQ(index.widestCells, kWrapCells);
}

// A frame that shares its first lines with the one before it: the rows of
// the lines it shares whole, and of those that differ, wherever they differ.
TEST(PageIndex, CountsRowsOfLinesSharedWithTheFrameBefore) {
  const std::string kHundred(100, 'a');  // with its indent, 2 rows
  std::string page =
      Document({Post(1, {kKa, kLongLine}, 0), Post(2, {kKa, kLongLine}, 0),
                Post(3, {kKa, kLongLine, kKa}, 1), Post(4, {kKa, kLongLine + "a"}, 0),
                Post(5, {kKa, kHundred}, 0), Post(6, {kKa, kHundred, kKa}, 0), Post(7, {kKan}, 0)});
  PageIndex index = IndexPage(page);
  std::vector<uint32_t> rows;
  for (const Frame& frame : index.frames) rows.push_back(frame.rows);
  EXPECT_EQ(rows, (std::vector<uint32_t>{4, 5, 4, 3, 4, 1}));
  EXPECT_EQ(index.frames[0].posts, 2u);
  EXPECT_EQ(index.mostRows, 5u);
}

// Bytes are checked frame by frame as they are read: what is known is the
// first damaged frame among those read so far.
TEST(UndecodableFrames, KnowsTheFirstDamagedFrameOfThoseChecked) {
  std::string page = Document({Post(1, {kKa}, 0), Post(2, {kUnassigned}, 0),
                               Post(3, {kKa + kUnassigned}, 0), Post(4, {kKan}, 0)});
  PageIndex index = IndexPage(page);
  ASSERT_EQ(index.frames.size(), 4u);
  UndecodableFrames undecodable(index.frames.size());
  std::vector<std::pair<size_t, std::optional<size_t>>> steps = {
      {0, std::nullopt}, {3, std::nullopt}, {2, 2}, {1, 1}, {2, 1}};
  for (auto [frame, first] : steps) {
    undecodable.Check(page, index, frame);
    EXPECT_EQ(undecodable.First(), first) << "after frame " << frame;
  }
}

TEST(PageIndex, FindsTheChapterOfAFrame) {
  PageIndex index = IndexPage(ReadGolden("two-previews"));
  EXPECT_EQ(index.ChapterOf(0), 0u);
  EXPECT_EQ(index.ChapterOf(2), 0u);
  EXPECT_EQ(index.ChapterOf(3), 1u);
  EXPECT_EQ(index.ChapterOf(7), 1u);
}

TEST(PageIndex, ReportsProgressUpToTheWholePage) {
  std::string page = ReadGolden("worked-example");
  std::vector<uint64_t> reported;
  IndexPage(page, [&](uint64_t bytes) { reported.push_back(bytes); });
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), page.size());
}

// Another program may shorten or rewrite the file while the player shows it
// (the recorder saving over it in place, say): what was opened stays whole.
TEST(Page, KeepsWhatItReadWhenTheFileIsShortenedAfterwards) {
  std::string bytes = ReadGolden("worked-example");
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("quillreel-shortened-" + std::to_string(getpid()) + ".html");
  std::ofstream(file, std::ios::binary) << bytes;
  std::vector<uint64_t> reported;
  Page page(file.string(), [&](uint64_t done) { reported.push_back(done); });
  std::filesystem::resize_file(file, 0);
  std::filesystem::remove(file);

  PageIndex expected = IndexPage(bytes);
  ASSERT_EQ(page.Index().frames.size(), expected.frames.size());
  EXPECT_EQ(page.Bytes(), bytes);
  for (size_t i = 0; i < expected.frames.size(); ++i) {
    EXPECT_EQ(page.TextOf(i), TextOfFrame(bytes, expected.frames[i])) << i;
  }
  // Reading and indexing share the way up to the file's size.
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_EQ(reported.back(), bytes.size());
}

// Bytes that follow a page and belong to no document. Whatever steps they
// come in, the page ends where its lines end, and its index is the one of
// the whole bytes: the same frames, and "ends early" where the whole stops
// inside a line. Where a line of any length may still be the page's, it
// goes on.
struct TailCase {
  const char* name;
  std::string page;
  std::string tail;
  bool reached;  // whether the page's end is found before the last bytes come
};

// Bytes of every value but the page's line ends, a CR LF every 300 bytes.
std::string Noise(size_t bytes) {
  std::string noise;
  uint32_t state = 1;
  while (noise.size() < bytes) {
    state = state * 1664525 + 1013904223;
    noise += static_cast<char>(state >> 24);
    if (noise.size() % 300 == 0) noise += "\r\n";
  }
  return noise;
}

const std::string kZeros(200 << 10, '\0');
const std::string kGolden = ReadGolden("worked-example");

const TailCase kTailCases[] = {
    {"ZerosAfterAClosedPage", kGolden, kZeros, true},
    {"NoiseAfterTwoPreviews", ReadGolden("two-previews"), Noise(200 << 10), true},
    {"LinesAfterAStoppedPreview", ReadGolden("lines-error"),
     [] {
       std::string lines;
       while (lines.size() < (200 << 10)) lines += "not a page's line\r\n";
       return lines;
     }(),
     true},
    {"ZerosAfterDocumentsWithoutPosts", ReadGolden("no-posts"), kZeros, true},
    {"AShortTail", kGolden, std::string(1000, '\0'), false},
    // The tail may be the rest of the cut body line.
    {"ZerosInACutBodyLine", kGolden.substr(0, kGolden.find("\x81\x40\x81\x40\x81\x40") + 8), kZeros,
     false},
    {"ABodyLineLongerThanTheStretch",
     Document({Post(1, {std::string(200 << 10, 'a')}, 0), Post(2, {kKa}, 0)}), "", false},
};

void ExpectSameFrames(std::string_view whole, const PageIndex& a, std::string_view kept,
                      const PageIndex& b) {
  ASSERT_EQ(a.frames.size(), b.frames.size());
  for (size_t i = 0; i < a.frames.size(); ++i) {
    EXPECT_EQ(TextOfFrame(whole, a.frames[i]), TextOfFrame(kept, b.frames[i])) << i;
    EXPECT_EQ(a.frames[i].posts, b.frames[i].posts) << i;
  }
  EXPECT_EQ(a.chapters, b.chapters);
  EXPECT_EQ(a.ticks, b.ticks);
}

class TailTest : public testing::TestWithParam<TailCase> {};

TEST_P(TailTest, ThePageEndsWhereItsLinesEnd) {
  const TailCase& c = GetParam();
  std::string whole = c.page + c.tail;
  PageIndex all = IndexPage(whole);
  for (size_t step : {size_t{100} << 10, size_t{4096}, size_t{97}}) {
    SCOPED_TRACE("steps of " + std::to_string(step));
    PageEnd end;
    size_t given = 0;
    bool reached = false;
    // Once all bytes are there, nothing is left to spare.
    while (!reached && (given = std::min(whole.size(), given + step)) < whole.size())
      reached = end.Reached(std::string_view(whole).substr(0, given));
    EXPECT_EQ(reached, c.reached);
    if (!reached) continue;
    EXPECT_EQ(end.At(), c.page.size());
    std::string_view kept = std::string_view(whole).substr(0, end.At());
    PageIndex index = IndexPage(kept);
    ExpectSameFrames(whole, all, kept, index);
    bool tailEndsInsideALine = whole.compare(whole.size() - 2, 2, "\r\n") != 0;
    EXPECT_EQ(index.endsEarly || tailEndsInsideALine, all.endsEarly);
  }
}

INSTANTIATE_TEST_SUITE_P(Tails, TailTest, testing::ValuesIn(kTailCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A stretch after the page ends in a line still to come: the page goes on
// while that line may begin one of its lines.
TEST(PageEnd, WaitsForALineThatMayBeThePages) {
  const std::string stretch = std::string(70 << 10, 'x') + "\r\n";
  const std::pair<const char*, bool> kLastLines[] = {
      {"12 : <a hr", false}, {"-", false},      {"123", false}, {"\x81\x40\x81", false},
      {"</htm", false},      {"<br>\r", false}, {"xyz", true},  {" : <a", true},
      {"12x", true},         {"<p>", true},
  };
  for (auto [line, reached] : kLastLines) {
    std::string bytes = kGolden + stretch + line;
    EXPECT_EQ(PageEnd().Reached(bytes), reached) << line;
  }
}

// A saved page with a gigabyte of nothing after it (a sparse file), and one
// with lines of no page after it: only the page's bytes are kept, and the
// page says it ends early where the whole file did.
TEST(Page, KeepsNoTailThatBelongsToNoDocument) {
  std::string lines;
  while (lines.size() < (1 << 20)) lines += "not a page's line\r\n";
  const std::pair<const char*, bool> kTails[] = {{"sparse", true}, {"lines", false}};
  for (auto [tail, endsEarly] : kTails) {
    SCOPED_TRACE(tail);
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("quillreel-tail-" + std::to_string(getpid()) + ".html");
    std::ofstream(file, std::ios::binary) << kGolden << (std::string(tail) == "lines" ? lines : "");
    if (std::string(tail) == "sparse") std::filesystem::resize_file(file, uintmax_t{1} << 30);
    Page page(file.string());
    std::filesystem::remove(file);

    ASSERT_EQ(page.Bytes().size(), kGolden.size());
    EXPECT_TRUE(page.Bytes() == kGolden);
    ExpectSameFrames(kGolden, IndexPage(kGolden), page.Bytes(), page.Index());
    EXPECT_EQ(page.Index().endsEarly, endsEarly);
  }
}

struct ShownCase {
  const char* name;
  std::string bytes;
  std::string shown;
};

const ShownCase kShownCases[] = {
    {"Cp932", "\x8A\xBF\x8E\x9A", "漢字"},
    {"TrailByteInAsciiRange", "\x95\x5C", "表"},
    {"HexReference", "&#x1F600;", "😀"},
    {"HexReferenceLowerCase", "&#x6f22;&#X5B57;", "漢字"},
    {"DecimalReference", "&#28450;", "漢"},
    {"ReferenceWithoutSemicolon", "&#x41B", "\u041B"},
    {"ReferenceEndsAtANonDigit", "&#x41g", "Ag"},
    {"NoDigitsIsNoReference", "&#x;&#;", "&#x;&#;"},
    {"ZeroAndSurrogateAndBeyond", "&#0;&#xD800;&#x110000;", "\uFFFD\uFFFD\uFFFD"},
    {"C1ControlsAsWindows1252", "&#x80;&#x9F;", "\u20AC\u0178"},
    {"NamedReferences", "&lt;a&gt; &amp; &quot;&apos;", "<a> & \"'"},
    {"LegacyNamesWithoutSemicolon", "&amp &lt &nbsp;", "& < \u00A0"},
    {"AposNeedsItsSemicolon", "&apos", "&apos"},
    {"WhiteSpaceCollapses", "a  \t b\n\nc", "a b c"},
    {"NoBlankAtTheEnds", "\n a \n", "a"},
    {"IdeographicSpaceIsKept", "\x81\x40\n\x82\xC4", "\u3000 て"},
    {"ReferencedBlanksCollapseToo", "a&#x20;&#32;b&#x20;", "a b"},
    {"BytesCp932Lacks", "\x85\x40", "\uFFFD"},
};

class ShownLineTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownLineTest, ReadsTheLineAsABrowserShowsIt) {
  EXPECT_EQ(ShownLine(GetParam().bytes), U32(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Lines, ShownLineTest, testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
