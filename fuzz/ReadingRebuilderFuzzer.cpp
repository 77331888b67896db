// The composition rule against what it promises: a commit that ends the
// composition gets the reading last shown before converting, a pending n read
// as ん; a commit in parts takes a share of that reading, one character or
// more with one or more left while two remain, so that the parts' readings
// join up to the whole; a result left without any of the reading is its own.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/common/ReadingRebuilder.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Kana, pending romaji in both widths, a kanji, signs and letters.
std::u16string Text(FuzzInput& input, size_t maxLength) {
  static constexpr char16_t kLetters[] = {u'か', u'ん', u'n', u'ｎ', u'カ', u'漢',
                                          u'字', u'、', u'A', u'２', u'ー', u'ア'};
  std::u16string text(input.Byte() % (maxLength + 1), u' ');
  for (char16_t& c : text) c = kLetters[input.Byte() % (sizeof kLetters / sizeof kLetters[0])];
  return text;
}

std::u16string WithPendingNRead(std::u16string text) {
  if (!text.empty() && (text.back() == u'n' || text.back() == u'ｎ')) text.back() = u'ん';
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  ReadingRebuilder rebuilder;
  std::u16string left;  // the shown reading that no part has taken yet
  while (!input.empty()) {
    switch (input.Byte() % 3) {
      case 0: {
        std::u16string composition = Text(input, 6);
        rebuilder.Show(composition, false);
        left = WithPendingNRead(composition);
        break;
      }
      case 1: {
        std::u16string composition = Text(input, 6);
        rebuilder.Show(composition, true);
        if (composition.empty()) left.clear();
        break;
      }
      default: {
        std::u16string result = Text(input, 4);
        std::u16string rest = input.Byte() % 2 ? Text(input, 4) : std::u16string();
        std::u16string reading = rebuilder.Commit(result, rest);
        if (!rest.empty() && left.size() >= 2) {
          Check(!reading.empty() && reading.size() < left.size());
          Check(left.compare(0, reading.size(), reading) == 0);
          left.erase(0, reading.size());
        } else {
          Check(reading == (left.empty() ? result : left));
          left.clear();
        }
        break;
      }
    }
  }
  return 0;
}
