#include "player/PageMessages.h"

std::string NoPostsMessage(const std::string& fileName) {
  return "\u201C" + fileName + "\u201D holds no posts: it is no page that Quillreel saved.";
}

std::vector<std::string> NoticesOf(const PageIndex& index) {
  std::vector<std::string> notices;
  if (index.endsEarly) {
    notices.push_back(
        "The page ends early: it was cut off, or the Preview that wrote it stopped. "
        "The posts before its end play.");
  }
  if (index.firstUndecodable < index.frames.size()) {
    notices.push_back("From frame " + std::to_string(index.firstUndecodable + 1) +
                      " on, the page holds bytes that are no Shift_JIS; they show as \uFFFD.");
  }
  return notices;
}
