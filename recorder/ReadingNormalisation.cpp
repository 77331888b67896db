#include "app/Form1.h"
#include "platform/StringMapping.h"

namespace {
constexpr unsigned char kVoicedMark = 0xDE;      // ﾞ
constexpr unsigned char kSemiVoicedMark = 0xDF;  // ﾟ

bool IsSoundMark(unsigned char byte) { return byte == kVoicedMark || byte == kSemiVoicedMark; }
}  // namespace

// ｶﾞｯｺｳ => ガッコウ: every half-width kana byte takes a mark right after it into
// its piece, a mark itself included (ﾞﾞ is one piece).
std::string TForm1::ToFullWidthKana(const std::string& text) const {
  std::string widened;
  widened.reserve(text.size() * 2);
  size_t p = 0;
  while (p < text.size()) {
    auto byte = static_cast<unsigned char>(text[p]);
    if (IsDBCSLeadByte(byte)) {
      widened.append(text, p, 2);
      p += 2;
    } else if (IsHalfWidthKanaByte(byte)) {
      bool marked = p + 1 < text.size() && IsSoundMark(static_cast<unsigned char>(text[p + 1]));
      size_t pieceLength = marked ? 2 : 1;
      widened += MapToFullWidth(std::string_view(text).substr(p, pieceLength));
      p += pieceLength;
    } else {
      widened.push_back(text[p]);
      ++p;
    }
  }
  return widened;
}

// ガッコウ => がっこう, byte for byte the same length.
std::string TForm1::ToHiragana(const std::string& text) const { return MapToHiragana(text); }
