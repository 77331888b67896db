// The core's messages: worded in English, or through the translation that the
// program installs, their values put in where the translation wants them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "player/Words.h"

namespace {

TEST(WordsTest, StayEnglishWithoutATranslation) {
  EXPECT_EQ(
      Words("PageFile", "\u201C%1\u201D cannot be read: %2.").Arg("a.html").Arg("Gone").Text(),
      "\u201Ca.html\u201D cannot be read: Gone.");
}

// A file named "100%1.html" or "%2.html" is no marker.
TEST(WordsTest, PutEachValueInOnceWhereverTheTranslationPutsIt) {
  const std::map<std::string, std::string> kJapanese = {
      {"\u201C%1\u201D cannot be read: %2.", "「%1」を読み込めません（%2）。"},
      {"From frame %1 on, %2", "%2：%1 コマ目以降"},
  };
  std::string askedContext;
  Words::InstallTranslation([&](const char* context, const char* english) {
    askedContext = context;
    auto found = kJapanese.find(english);
    return found == kJapanese.end() ? std::string(english) : found->second;
  });
  const struct {
    Words words;
    const char* expected;
  } kCases[] = {
      {Words("PageFile", "\u201C%1\u201D cannot be read: %2.").Arg("%2.html").Arg("Gone"),
       "「%2.html」を読み込めません（Gone）。"},
      {Words("PageMessages", "From frame %1 on, %2").Arg(size_t{7}).Arg("100%1"),
       "100%1：7 コマ目以降"},
      {Words("PageMessages", "%1 of %3").Arg("one"), "one of %3"},
  };
  Words::InstallTranslation({});
  for (const auto& c : kCases) EXPECT_EQ(c.words.Text(), c.expected);
  EXPECT_EQ(askedContext, "PageMessages");
}

}  // namespace
