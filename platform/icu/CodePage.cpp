#include "platform/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>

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

// ICU's table maps these three control codes to each other's bytes, where
// Windows keeps every ASCII code as its own byte.
bool IsSwappedControl(unsigned code) { return code == 0x1A || code == 0x1C || code == 0x7F; }

// Writes what the table lacks as a character reference. ICU's own callbacks
// would drop default-ignorable characters without a trace.
void WriteCharacterReference(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                             UChar32 codePoint, UConverterCallbackReason reason,
                             UErrorCode* status) {
  if (reason > UCNV_IRREGULAR) return;
  char reference[16];
  int length =
      std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(codePoint));
  *status = U_ZERO_ERROR;
  ucnv_cbFromUWriteBytes(args, reference, length, 0, status);
}

void WriteReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                               UConverterCallbackReason reason, UErrorCode* status) {
  if (reason > UCNV_IRREGULAR) return;
  static const UChar replacement = 0xFFFD;
  *status = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter OpenConverter() {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open("windows-932", &status));
  if (U_FAILURE(status)) throw std::runtime_error("CP932 converter unavailable");
  ucnv_setFromUCallBack(converter.get(), WriteCharacterReference, nullptr, nullptr, nullptr,
                        &status);
  ucnv_setToUCallBack(converter.get(), WriteReplacementCharacter, nullptr, nullptr, nullptr,
                      &status);
  if (U_FAILURE(status)) throw std::runtime_error("CP932 converter unavailable");
  return converter;
}

UConverter* TheConverter() {
  thread_local Converter converter = OpenConverter();
  return converter.get();
}

void EncodeRun(std::u16string_view run, std::string& out) {
  if (run.empty()) return;
  UConverter* converter = TheConverter();
  ucnv_resetFromUnicode(converter);
  const UChar* source = reinterpret_cast<const UChar*>(run.data());
  const UChar* sourceEnd = source + run.size();
  for (;;) {
    size_t used = out.size();
    out.resize(used + static_cast<size_t>(sourceEnd - source) * 2 + 16);
    char* target = out.data() + used;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_fromUnicode(converter, &target, out.data() + out.size(), &source, sourceEnd, nullptr, true,
                     &status);
    out.resize(static_cast<size_t>(target - out.data()));
    if (status != U_BUFFER_OVERFLOW_ERROR) {
      if (U_FAILURE(status)) throw std::runtime_error("CP932 encoding failed");
      return;
    }
  }
}

void DecodeRun(std::string_view run, std::u16string& out) {
  if (run.empty()) return;
  UConverter* converter = TheConverter();
  ucnv_resetToUnicode(converter);
  const char* source = run.data();
  const char* sourceEnd = source + run.size();
  for (;;) {
    size_t used = out.size();
    out.resize(used + static_cast<size_t>(sourceEnd - source) + 16);
    UChar* begin = reinterpret_cast<UChar*>(out.data());
    UChar* target = begin + used;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter, &target, begin + out.size(), &source, sourceEnd, nullptr, true,
                   &status);
    out.resize(static_cast<size_t>(target - begin));
    if (status != U_BUFFER_OVERFLOW_ERROR) {
      if (U_FAILURE(status)) throw std::runtime_error("CP932 decoding failed");
      return;
    }
  }
}

// The whole conversion of a text: the JIS forms, the control codes and the
// references included.
void EncodeConverting(std::u16string_view text, std::string& out) {
  std::u16string windowsText(text);
  for (char16_t& unit : windowsText) unit = WindowsFormOf(unit);
  std::u16string_view rest(windowsText);
  for (;;) {
    size_t control = 0;
    while (control < rest.size() && !IsSwappedControl(rest[control])) ++control;
    EncodeRun(rest.substr(0, control), out);
    if (control == rest.size()) return;
    out.push_back(static_cast<char>(rest[control]));
    rest.remove_prefix(control + 1);
  }
}

// The bytes of each UTF-16 unit, converted once when first met: the code page
// maps every character on its own, with no sequences and no state, so a text's
// bytes are its units' bytes one after the other. Surrogates and characters
// written as references go through the whole conversion, in runs, which keeps
// a surrogate pair together.
class UnitBytes {
 public:
  static constexpr uint32_t kByConversion = 3u << 16;

  // Length << 16 | the bytes, the first in the high half; or kByConversion.
  uint32_t Of(char16_t unit) {
    uint32_t known = entries_[unit];
    return known != 0 ? known : LookUp(unit);
  }

 private:
  uint32_t LookUp(char16_t unit) {
    uint32_t entry = kByConversion;
    if (unit < 0xD800 || unit > 0xDFFF) {
      std::string bytes;
      EncodeConverting(std::u16string_view(&unit, 1), bytes);
      auto byte = [&bytes](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i]));
      };
      if (bytes.size() == 1) entry = 1u << 16 | byte(0);
      if (bytes.size() == 2) entry = 2u << 16 | byte(0) << 8 | byte(1);
    }
    entries_[unit] = entry;
    return entry;
  }

  uint32_t entries_[0x10000] = {};
};

UnitBytes& TheUnitBytes() {
  thread_local std::unique_ptr<UnitBytes> table = std::make_unique<UnitBytes>();
  return *table;
}

}  // namespace

std::string Cp932FromUtf16(std::u16string_view text) {
  UnitBytes& table = TheUnitBytes();
  std::string out(text.size() * 2, '\0');
  size_t used = 0;
  size_t i = 0;
  while (i < text.size()) {
    uint32_t entry = table.Of(text[i]);
    if (entry != UnitBytes::kByConversion) {
      if (entry >> 16 == 2) out[used++] = static_cast<char>(entry >> 8);
      out[used++] = static_cast<char>(entry);
      ++i;
      continue;
    }
    size_t runEnd = i + 1;
    while (runEnd < text.size() && table.Of(text[runEnd]) == UnitBytes::kByConversion) ++runEnd;
    out.resize(used);
    EncodeConverting(text.substr(i, runEnd - i), out);
    used = out.size();
    out.resize(used + 2 * (text.size() - runEnd));
    i = runEnd;
  }
  out.resize(used);
  return out;
}

std::u16string Utf16FromCp932(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (;;) {
    size_t control = 0;
    while (control < bytes.size() && !IsSwappedControl(static_cast<unsigned char>(bytes[control])))
      ++control;
    DecodeRun(bytes.substr(0, control), out);
    if (control == bytes.size()) return out;
    out.push_back(static_cast<char16_t>(bytes[control]));
    bytes.remove_prefix(control + 1);
  }
}

std::string Cp932FromUtf8(std::string_view text) {
  std::u16string utf16(text.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()),
                       &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                       &status);
  utf16.resize(static_cast<size_t>(length));
  return Cp932FromUtf16(utf16);
}

std::string Utf8FromCp932(std::string_view bytes) {
  std::u16string utf16 = Utf16FromCp932(bytes);
  std::string utf8(utf16.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &length,
                     reinterpret_cast<const UChar*>(utf16.data()),
                     static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
  utf8.resize(static_cast<size_t>(length));
  return utf8;
}
