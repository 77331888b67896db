/*
 * Words what the user is told about a page, as UTF-8 and through Words, so each message comes out
 * translated when a translation is installed.
 */
#include "player/PageMessages.h"

#include "player/Words.h"

std::string NoPostsMessage(const std::string& fileName) {
  return Words("PageMessages", "\u201C%1\u201D holds no posts: it is no page that Quillreel saved.")
      .Arg(fileName);
}

std::string TooLargeMessage(const std::string& fileName) {
  return Words("PageMessages", "\u201C%1\u201D is too large to open here.").Arg(fileName);
}

std::vector<std::string> NoticesOf(const PageIndex& index) {
  // The notices are independent, so a page can earn both, one, or none.
  std::vector<std::string> notices;
  if (index.endsEarly) {
    notices.push_back(Words("PageMessages",
                            "The page ends early: it was cut off, or the Preview that wrote it "
                            "stopped. The posts before its end play."));
  }
  // The index sets firstUndecodable to frames.size() when every body decodes, so equality means
  // there is nothing to report.
  if (index.firstUndecodable < index.frames.size()) {
    // The index counts frames from 0 and the user from 1: index 4 is told as frame 5.
    notices.push_back(Words("PageMessages",
                            "From frame %1 on, the page holds bytes that are no Shift_JIS; they "
                            "show as \uFFFD.")
                          .Arg(index.firstUndecodable + 1));
  }
  return notices;
}
