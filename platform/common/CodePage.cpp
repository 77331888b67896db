#include "platform/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/StringMapping.h"
#include "platform/common/Cp932Table.h"

namespace {

// Linux input methods and fonts give the JIS forms of these characters, Windows
// text the forms that CP932's table names. Both mean the same CP932 character.
char16_t WindowsFormOf(char16_t c) {
  switch (c) {
    case u'\u301C': return u'\uFF5E';  // 〜 => ～ (81 60)
    case u'\u2016': return u'\u2225';  // ‖ => ∥ (81 61)
    case u'\u2212': return u'\uFF0D';  // − => － (81 7C)
    case u'\u2014': return u'\u2015';  // — => ― (81 5C)
    case u'\u00A2': return u'\uFFE0';  // ¢ => ￠ (81 91)
    case u'\u00A3': return u'\uFFE1';  // £ => ￡ (81 92)
    case u'\u00AC': return u'\uFFE2';  // ¬ => ￢ (81 CA)
    default: return c;
  }
}

bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool IsTrailByte(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Writes "&#xHEX;" and returns its length.
size_t CharacterReference(uint32_t codePoint, char (&reference)[16]) {
  return static_cast<size_t>(std::snprintf(reference, sizeof reference, "&#x%X;", codePoint));
}

// What each UTF-16 unit is in CP932, asked of the system's table once per
// character: ASCII is its own byte and a surrogate is never CP932. Bytes count
// only when they read back as the same character: a table's best guess (¥ as
// "\") would lose the character, a reference keeps it.
class EncodingTable {
 public:
  // Length << 16 | the bytes, the first in the high half; or kNone.
  uint32_t Of(char16_t character) {
    uint32_t known = entries_[character];
    return known != 0 ? known : LookUp(character);
  }
  static constexpr uint32_t kNone = 3u << 16;

 private:
  uint32_t LookUp(char16_t character) {
    if (character < 0x80) return entries_[character] = 1u << 16 | character;
    if (IsSurrogate(character)) return entries_[character] = kNone;
    char16_t windowsForm = WindowsFormOf(character);
    Cp932Code code = SystemCp932Of(windowsForm);
    uint32_t entry = kNone;
    bool ascii = code.length == 1 && static_cast<unsigned char>(code.bytes[0]) < 0x80;
    if (code.length > 0 && !ascii && SystemCharacterOf(code.View()) == windowsForm) {
      auto byte = [&code](int i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(code.bytes[i]));
      };
      entry = code.length == 1 ? 1u << 16 | byte(0) : 2u << 16 | byte(0) << 8 | byte(1);
    }
    entries_[character] = entry;
    return entry;
  }

  uint32_t entries_[0x10000] = {};
};

// The character of each code above 7F, asked of the system's table once: the
// single bytes at their own value, the pairs at lead << 8 | trail.
class DecodingTable {
 public:
  // 0x10000 | the character; or kNone.
  uint32_t Of(std::string_view code) {
    size_t index = static_cast<unsigned char>(code[0]);
    if (code.size() == 2) index = index << 8 | static_cast<unsigned char>(code[1]);
    uint32_t known = entries_[index];
    if (known != 0) return known;
    std::optional<char16_t> character = SystemCharacterOf(code);
    entries_[index] = character ? 0x10000u | *character : kNone;
    return entries_[index];
  }
  static constexpr uint32_t kNone = 1;

 private:
  uint32_t entries_[0x10000] = {};
};

template <typename Table>
Table& TheTable() {
  thread_local std::unique_ptr<Table> table = std::make_unique<Table>();
  return *table;
}

// Each character that CP932 lacks is written by missing(code point, out, used,
// the room the rest of the text needs), which makes room for what it writes.
// The output is sized for two bytes a character and grows only for references.
template <typename Missing>
std::string Encode(std::u16string_view text, Missing missing) {
  EncodingTable& table = TheTable<EncodingTable>();
  std::string out(text.size() * 2, '\0');
  size_t used = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    uint32_t entry = table.Of(unit);
    if (entry != EncodingTable::kNone) {
      if (entry >> 16 == 2) out[used++] = static_cast<char>(entry >> 8);
      out[used++] = static_cast<char>(entry);
      continue;
    }
    uint32_t codePoint = unit;
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      codePoint = 0x10000 + ((unit - 0xD800u) << 10) + (text[++i] - 0xDC00u);
    }
    missing(codePoint, out, used, 2 * (text.size() - i - 1));
  }
  out.resize(used);
  return out;
}

// The katakana that stands for a hiragana letter CP932 lacks.
char16_t KatakanaInCp932(char16_t c) {
  switch (c) {
    case u'\u3094': return u'\u30F4';  // ゔ => ヴ
    case u'\u3095': return u'\u30F5';  // ゕ => ヵ
    case u'\u3096': return u'\u30F6';  // ゖ => ヶ
    default: return c;
  }
}

}  // namespace

std::string Cp932FromUtf16(std::u16string_view text) {
  return Encode(text, [](uint32_t codePoint, std::string& out, size_t& used, size_t rest) {
    char reference[16];
    size_t length = CharacterReference(codePoint, reference);
    size_t needed = used + length + rest;
    if (needed > out.size()) out.resize(std::max(needed, out.size() * 2));
    std::memcpy(&out[used], reference, length);
    used += length;
  });
}

std::string Cp932ReadingFromUtf16(std::u16string_view reading) {
  std::u16string kana(reading);
  for (char16_t& c : kana) c = KatakanaInCp932(c);
  return Encode(kana, [](uint32_t, std::string& out, size_t& used, size_t) {
    out[used++] = '\x81';  // 〓, in the room of the character it stands for
    out[used++] = '\xAC';
  });
}

// A lead byte takes the byte after it when that can be a trail byte: a pair
// the table lacks is one U+FFFD. A lead byte with no trail byte after it is a
// U+FFFD of its own, and the next byte starts a character again.
std::u16string Utf16FromCp932(std::string_view bytes) {
  DecodingTable& table = TheTable<DecodingTable>();
  std::u16string out(bytes.size(), u'\0');
  size_t used = 0;
  size_t i = 0;
  while (i < bytes.size()) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      out[used++] = byte;
      ++i;
      continue;
    }
    size_t length = 1;
    if (IsDBCSLeadByte(byte)) {
      if (i + 1 == bytes.size() || !IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
        out[used++] = u'\uFFFD';
        ++i;
        continue;
      }
      length = 2;
    }
    uint32_t entry = table.Of(bytes.substr(i, length));
    out[used++] = entry == DecodingTable::kNone ? u'\uFFFD' : static_cast<char16_t>(entry);
    i += length;
  }
  out.resize(used);
  return out;
}
