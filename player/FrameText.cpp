/*
 * Turns the CP932 bytes of a page's frame into characters. A line's bytes become UTF-16, then code
 * points, and then have their character references resolved. ShownLine goes on to collapse blanks
 * as a browser does, while TypedLine keeps every blank and turns control characters into blanks.
 * Since references are resolved first, a blank written as a reference is treated like a plain one.
 * TextOfFrame puts a body's lines through ShownLine up to the first spacer, and CellsOf gives the
 * width by which rows are wrapped.
 */
#include "player/FrameText.h"

#include <algorithm>
#include <cstdint>

#include "platform/CodePage.h"

namespace {

constexpr std::string_view kLineEnd = "<br>";
constexpr char32_t kReplacement = U'\uFFFD';

std::u32string CodePointsOf(std::u16string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    // A pair such as D83D DE00 joins into 0x1F600; a surrogate without its partner passes through
    // unchanged.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00u);
    }
    out.push_back(unit);
  }
  return out;
}

bool IsDigit(char32_t c, bool hex) {
  if (c >= '0' && c <= '9') return true;
  return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Expects a character that IsDigit accepted. Setting bit 0x20 folds capitals to small letters, so
// 'F' and 'f' both give 15.
uint32_t DigitValue(char32_t c) {
  if (c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// What a browser makes of a numeric reference's value: the C1 controls as
// windows-1252 reads those bytes, and nothing that is no character.
char32_t CharacterOfReference(uint64_t value) {
  static constexpr char16_t kWindows1252[32] = {
      0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
  if (value >= 0x80 && value <= 0x9F) return kWindows1252[value - 0x80];
  return static_cast<char32_t>(value);
}

// "&#x6F22;", "&#28450;" and, as browsers still accept, either without its
// ";". Returns the characters it takes, 0 when text starts no reference.
size_t NumericReference(std::u32string_view text, char32_t& character) {
  // The caller has already matched "&#", so reading starts after it.
  size_t i = 2;
  bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
  if (hex) ++i;
  size_t digits = i;
  uint64_t value = 0;
  while (i < text.size() && IsDigit(text[i], hex)) {
    // Capped one above the last code point, so that a long row of digits cannot overflow and still
    // ends as the replacement character.
    value = std::min<uint64_t>(value * (hex ? 16 : 10) + DigitValue(text[i]), 0x110000);
    ++i;
  }
  // Without a digit the "&" stays in the text as typed.
  if (i == digits) return 0;
  if (i < text.size() && text[i] == ';') ++i;
  character = CharacterOfReference(value);
  return i;
}

// The named references a text of this program may hold; the first five are
// read without their ";" too, as browsers read them.
size_t NamedReference(std::u32string_view text, char32_t& character) {
  struct Name {
    std::u32string_view name;
    char32_t character;
    bool semicolonOptional;
  };
  static constexpr Name kNames[] = {{U"amp", U'&', true},       {U"lt", U'<', true},
                                    {U"gt", U'>', true},        {U"quot", U'"', true},
                                    {U"nbsp", U'\u00A0', true}, {U"apos", U'\'', false}};
  std::u32string_view rest = text.substr(1);
  for (const Name& entry : kNames) {
    if (rest.substr(0, entry.name.size()) != entry.name) continue;
    size_t length = 1 + entry.name.size();
    bool semicolon = length < text.size() && text[length] == ';';
    // "&ampx" gives "&" and leaves the x, but "&apos" without its ";" stays as it is.
    if (!semicolon && !entry.semicolonOptional) continue;
    character = entry.character;
    return length + (semicolon ? 1 : 0);
  }
  return 0;
}

std::u32string ResolveReferences(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  // Resolved characters are not read again: "&amp;lt;" becomes the text "&lt;", not "<".
  for (size_t i = 0; i < text.size();) {
    char32_t character = 0;
    size_t taken = 0;
    if (text[i] == '&') {
      std::u32string_view rest = text.substr(i);
      taken = rest.size() > 1 && rest[1] == '#' ? NumericReference(rest, character)
                                                : NamedReference(rest, character);
    }
    if (taken == 0) {
      out.push_back(text[i++]);
    } else {
      out.push_back(character);
      i += taken;
    }
  }
  return out;
}

// The no-break and ideographic spaces are not among these, so Collapse keeps them.
bool IsCollapsible(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A run of blanks, tabs and line breaks is one blank; none is left at either
// end of a line, which a <br> ends.
std::u32string Collapse(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  bool pending = false;
  for (char32_t c : text) {
    if (IsCollapsible(c)) {
      pending = true;
      continue;
    }
    // A blank is written only once a character follows it, which drops those at the end; the check
    // for empty output drops those at the start.
    if (pending && !out.empty()) out.push_back(U' ');
    pending = false;
    out.push_back(c);
  }
  return out;
}

}  // namespace

std::u32string ShownLine(std::string_view bytes) {
  return Collapse(ResolveReferences(CodePointsOf(Utf16FromCp932(bytes))));
}

std::u32string TypedLine(std::string_view bytes) {
  std::u32string text = ResolveReferences(CodePointsOf(Utf16FromCp932(bytes)));
  // Replaces one for one, so the number of characters stays the same.
  std::replace_if(
      text.begin(), text.end(), [](char32_t c) { return c < 0x20 || c == 0x7F; }, U' ');
  return text;
}

FrameText TextOfFrame(std::string_view page, const Frame& frame) {
  std::string_view body = page.substr(frame.bodyOffset, frame.bodyBytes);
  FrameText text;
  size_t begin = 0;
  while (begin < body.size()) {
    size_t end = body.find("\r\n", begin);
    // A last line without CR LF runs to the body's end, and the step of 2 past it ends the loop.
    if (end == std::string_view::npos) end = body.size();
    std::string_view line = body.substr(begin, end - begin);
    // A bare "<br>" is the first spacer, so the text is over.
    if (line == kLineEnd) break;
    text.push_back(ShownLine(line.substr(0, line.size() - kLineEnd.size())));
    begin = end + 2;
  }
  return text;
}

size_t CellsOf(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  // Both ends of a range count as wide: U+FF60 takes two cells, while U+FF61, where the half-width
  // forms go on, takes one.
  static constexpr Range kWide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
      {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
      {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};
  for (const Range& range : kWide) {
    if (c >= range.first && c <= range.last) return 2;
  }
  return 1;
}
