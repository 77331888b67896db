#pragma once

#include <functional>
#include <string>
#include <vector>

// The player's own messages, written in English where they arise and worded
// in the user's language through the translation that the program installs at
// its start (the Qt layer hands them to its translator). With none installed
// they stay English. lupdate finds them as calls of QCoreApplication's
// translate (player/CMakeLists.txt names Words its alias), so the context and
// the English text must be string literals.
//
//   Words("PageFile", "“%1” is empty: there is nothing to play.").Arg(name)
//   → "「diary.html」は空です。再生するものがありません。" under a Japanese locale
class Words {
 public:
  using Translation = std::function<std::string(const char* context, const char* english)>;
  // For every message from now on; an empty one leaves them English.
  static void InstallTranslation(Translation translation);

  Words(const char* context, const char* english);
  // The value of the next marker, %1 first. A translation may put the markers
  // in another order.
  Words& Arg(std::string value);
  Words& Arg(size_t value) { return Arg(std::to_string(value)); }
  // The text, every %N replaced by the Nth value in one pass: a value that
  // holds "%2" itself stays as it is.
  std::string Text() const;
  operator std::string() const { return Text(); }

 private:
  std::string text_;
  std::vector<std::string> values_;
};
