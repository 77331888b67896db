// A diary typed into the recorder's real window, with conversions, kana
// committed as typed, new lines and BackSpace, saved and laid out again:
// every frame shows the rows as they were typed, the reading being typed and
// the caret, for the posts that the typing gave it.

#include <QKeyEvent>
#include <variant>

#include "app/Form1.h"
#include "player/FrameLayout.h"
#include "player/PageIndex.h"
#include "tests/support/FormFixture.h"

namespace {

constexpr uint32_t kLoop = 3;  // as the recorder's window starts with

struct Conversion {
  const char* reading;
  const char* result;
};
using Step = std::variant<Conversion, Qt::Key>;

// What the typing shows, frame after frame, before frames that look alike
// are one.
struct Shown {
  std::vector<std::u32string> rows;
  size_t readingChars;
  uint32_t posts;
};

std::vector<Shown> AsTyped(const std::vector<Step>& steps) {
  std::vector<Shown> shown;
  std::vector<std::u32string> rows;
  for (const Step& step : steps) {
    if (const auto* conversion = std::get_if<Conversion>(&step)) {
      std::u32string reading = QString::fromUtf8(conversion->reading).toStdU32String();
      std::u32string before = rows.empty() ? U"" : rows.back();
      if (rows.empty()) rows.emplace_back();
      for (size_t i = 1; i <= reading.size(); ++i) {
        rows.back() = before + reading.substr(0, i);
        shown.push_back({rows, i, kLoop});
      }
      rows.back() = before + QString::fromUtf8(conversion->result).toStdU32String();
      shown.push_back({rows, 0, 2 * kLoop});
    } else if (std::get<Qt::Key>(step) == Qt::Key_Return) {
      rows.emplace_back();
      shown.push_back({rows, 0, kLoop});
    } else {  // BackSpace, at the end of the last line
      rows.back().pop_back();
      shown.push_back({rows, 0, kLoop});
    }
  }
  return shown;
}

using DiaryLayoutTest = FormFixture;

TEST_F(DiaryLayoutTest, EveryFrameIsLaidOutAsItWasTyped) {
  const std::vector<Step> kDiary = {Conversion{"きょうは", "今日は"},
                                    Conversion{"あめが", "雨が"},
                                    Conversion{"。", "。"},
                                    Qt::Key_Return,
                                    Conversion{"ほんを", "本を"},
                                    Conversion{"よんだ", "読んだ"},
                                    Qt::Key_Backspace,
                                    Qt::Key_Backspace,
                                    Qt::Key_Backspace,
                                    Conversion{"かった", "買った"},
                                    Qt::Key_Return,
                                    Conversion{"おやすみ", "おやすみ"}};
  for (const Step& step : kDiary) {
    if (const auto* conversion = std::get_if<Conversion>(&step)) {
      Convert(QString::fromUtf8(conversion->reading), QString::fromUtf8(conversion->result));
    } else {
      Key(std::get<Qt::Key>(step));
    }
  }
  Find<QPushButton>("Button_Preview")->click();
  std::string page(form().Memo_Html.Text());
  PageIndex index = IndexPage(page);
  PageLayout layout(page, index);

  std::vector<Shown> typed = AsTyped(kDiary);
  size_t at = 0;
  for (size_t f = 0; f < index.frames.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    ASSERT_LT(at, typed.size());
    // Frames that look alike are one: a reading committed as typed shares its
    // last kana's frame with its result.
    const Shown& first = typed[at];
    uint32_t posts = 0;
    while (at < typed.size() && typed[at].rows == first.rows) posts += typed[at++].posts;
    FrameLayout frame = layout.LayOut(f);
    EXPECT_EQ(frame.rows, first.rows);
    EXPECT_EQ(index.frames[f].posts, posts);
    std::vector<RowSpan> reading;
    size_t last = first.rows.size() - 1;
    if (first.readingChars > 0) {
      reading = {{last, first.rows[last].size() - first.readingChars, first.rows[last].size()}};
    }
    EXPECT_EQ(frame.composition, reading);
    EXPECT_EQ(frame.composingPosts, first.readingChars > 0 ? first.posts : 0u);
    EXPECT_TRUE(frame.caretShown);
    EXPECT_EQ(frame.caret, (TextPosition{last, first.rows[last].size()}));
  }
  EXPECT_EQ(at, typed.size());
}

}  // namespace
