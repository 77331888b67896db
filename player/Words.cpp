/*
 * Looks up a message's wording when a Words is built and puts the values in when Text is called.
 * Values can therefore be added in between, and a later InstallTranslation leaves existing
 * messages alone.
 */
#include "player/Words.h"

namespace {

// Built at the first call, so it exists however early a message is worded.
Words::Translation& Installed() {
  static Words::Translation translation;
  return translation;
}

}  // namespace

void Words::InstallTranslation(Translation translation) { Installed() = std::move(translation); }

Words::Words(const char* context, const char* english)
    : text_(Installed() ? Installed()(context, english) : english) {}

Words& Words::Arg(std::string value) {
  values_.push_back(std::move(value));
  return *this;
}

// "%1 of %2" with "a%2", "b" → "a%2 of b"; a marker with no value stays.
std::string Words::Text() const {
  std::string text;
  for (size_t i = 0; i < text_.size(); ++i) {
    char next = i + 1 < text_.size() ? text_[i + 1] : '\0';
    // Below '1' this wraps to a huge number; the digit test rejects those characters.
    size_t value = static_cast<size_t>(next - '1');
    if (text_[i] == '%' && next >= '1' && next <= '9' && value < values_.size()) {
      text += values_[value];
      ++i;
    } else {
      text += text_[i];
    }
  }
  return text;
}
