/*
 * Fills translatable sentence templates with a file's name or a frame's number. The NoticesOf that
 * takes a Page only hands its index and first undecodable frame to the other overload, which
 * decides on those two values alone.
 */
#include "player/PageMessages.h"

#include "player/Words.h"

// Under the context of the reader that first said it, which the translation keeps.
std::string EmptyPageMessage(const std::string& fileName) {
  return Words("PageFile", "\u201C%1\u201D is empty: there is nothing to play.").Arg(fileName);
}

std::string NoPostsMessage(const std::string& fileName) {
  return Words("PageMessages", "\u201C%1\u201D holds no posts: it is no page that Quillreel saved.")
      .Arg(fileName);
}

std::string TooLargeMessage(const std::string& fileName) {
  return Words("PageMessages", "\u201C%1\u201D is too large to open here.").Arg(fileName);
}

std::vector<std::string> NoticesOf(const Page& page) {
  return NoticesOf(page.Index(), page.FirstUndecodable());
}

std::vector<std::string> NoticesOf(const PageIndex& index, std::optional<size_t> firstUndecodable) {
  // Both notices can apply, the early end first; an empty list means that neither did.
  std::vector<std::string> notices;
  if (index.endsEarly) {
    notices.push_back(Words("PageMessages",
                            "The page ends early: it was cut off, or the Preview that wrote it "
                            "stopped. The posts before its end play."));
  }
  // Tests whether a frame was found, not its number, so frame 0 counts; shown from 1, it reads
  // "From frame 1 on".
  if (std::optional<size_t> first = firstUndecodable) {
    notices.push_back(Words("PageMessages",
                            "From frame %1 on, the page holds bytes that are no Shift_JIS; they "
                            "show as \uFFFD.")
                          .Arg(*first + 1));
  }
  return notices;
}
