/*
 * Converts names between UTF-16 and UTF-8 one code point at a time. Going out, a surrogate pair is
 * joined before AppendUtf8 sees it; coming back, ReadUtf8 checks each sequence and one bad
 * sequence rejects the whole name. An empty name gives an empty result both ways.
 */
#include "platform/win32/FileName.h"

#include <cstdint>

namespace {

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(uint32_t codePoint, std::string& out) {
  auto put = [&out](uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | codePoint >> 6);
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    // The shift binds tighter than the |. For あ, U+3042, the three bytes come out as E3 81 82.
    put(0xE0 | codePoint >> 12);
    put(0x80 | (codePoint >> 6 & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | codePoint >> 18);
    put(0x80 | (codePoint >> 12 & 0x3F));
    put(0x80 | (codePoint >> 6 & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

// The code point at the start of text and its length in bytes; nothing for a
// byte that starts no sequence, a sequence cut short or one longer than needed.
std::optional<std::pair<uint32_t, size_t>> ReadUtf8(std::string_view text) {
  // Needs at least one byte in text; the loop in WideFromFileName sees to that.
  auto lead = static_cast<unsigned char>(text[0]);
  size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > text.size() || lead > 0xF4) return std::nullopt;
  // Both tables are indexed by the sequence length; entry 0 is never read, since a length of 0 has
  // returned already.
  constexpr uint32_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  uint32_t codePoint = lead & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  // C1 BF would decode to 0x7F, below the 0x80 that two bytes must reach, so it is refused.
  // Surrogate values pass on purpose: FileNameFromWide writes them for unpaired units.
  if (codePoint < kShortest[length] || codePoint > 0x10FFFF) return std::nullopt;
  return std::make_pair(codePoint, length);
}

}  // namespace

std::string FileNameFromWide(std::wstring_view name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    uint32_t unit = name[i];
    if (IsHighSurrogate(unit) && i + 1 < name.size() && IsLowSurrogate(name[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of i skips the
      // low half just used.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (name[i + 1] - 0xDC00u);
      ++i;
    }
    AppendUtf8(unit, out);
  }
  return out;
}

std::optional<std::wstring> WideFromFileName(std::string_view name) {
  std::wstring wide;
  while (!name.empty()) {
    auto read = ReadUtf8(name);
    if (!read) return std::nullopt;
    auto [codePoint, length] = *read;
    if (codePoint < 0x10000) {
      wide.push_back(static_cast<wchar_t>(codePoint));
    } else {
      // The reverse split: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and
      // whose lower ten bits 0x200 give DE00.
      wide.push_back(static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
      wide.push_back(static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
    }
    name.remove_prefix(length);
  }
  return wide;
}
