/*
 * Injects compositions into a window's real input context, so that code under test reads them back
 * as it would an input method's. Lay packs a Composition into one byte block behind a header and
 * returns the GCS flags for what it holds; StoreComposition puts that block into the context. The
 * send and post helpers then deliver kSystemImeComposition with those flags. The message carries
 * no text, so the block has to be stored first, and each store replaces the one before.
 */
#include "tests/win32/ImeInjection.h"

#include <cstring>

namespace {

// The documented layouts of the input context and its composition string,
// which mingw-w64 ships no header for.
struct InputContext {
  // Only hCompStr is used here, but the fields before it fix its offset, so their order and sizes
  // must stay as they are.
  HWND hWnd;
  BOOL fOpen;
  POINT ptStatusWndPos;
  POINT ptSoftKbdPos;
  DWORD fdwConversion;
  DWORD fdwSentence;
  union {
    LOGFONTA A;
    LOGFONTW W;
  } lfFont;
  COMPOSITIONFORM cfCompForm;
  CANDIDATEFORM cfCandForm[4];
  HIMCC hCompStr;
  HIMCC hCandInfo;
  HIMCC hGuideLine;
  HIMCC hPrivate;
  DWORD dwNumMsgBuf;
  HIMCC hMsgBuf;
  DWORD fdwInit;
  DWORD dwReserve[3];
};

// Offsets count bytes from the start of this header. String lengths count characters, while
// attribute and clause lengths count bytes.
struct CompositionString {
  DWORD dwSize;
  DWORD dwCompReadAttrLen, dwCompReadAttrOffset;
  DWORD dwCompReadClauseLen, dwCompReadClauseOffset;
  DWORD dwCompReadStrLen, dwCompReadStrOffset;
  DWORD dwCompAttrLen, dwCompAttrOffset;
  DWORD dwCompClauseLen, dwCompClauseOffset;
  DWORD dwCompStrLen, dwCompStrOffset;
  DWORD dwCursorPos;
  DWORD dwDeltaStart;
  DWORD dwResultReadClauseLen, dwResultReadClauseOffset;
  DWORD dwResultReadStrLen, dwResultReadStrOffset;
  DWORD dwResultClauseLen, dwResultClauseOffset;
  DWORD dwResultStrLen, dwResultStrOffset;
  DWORD dwPrivateSize, dwPrivateOffset;
};

extern "C" {
InputContext* WINAPI ImmLockIMC(HIMC context);
BOOL WINAPI ImmUnlockIMC(HIMC context);
HIMCC WINAPI ImmCreateIMCC(DWORD size);
HIMCC WINAPI ImmDestroyIMCC(HIMCC component);
void* WINAPI ImmLockIMCC(HIMCC component);
BOOL WINAPI ImmUnlockIMCC(HIMCC component);
}

// Lays out the parts one after the other behind the header.
class Layout {
 public:
  // Zeroing the header makes every part that is not put later read as having length 0.
  explicit Layout(std::vector<BYTE>& bytes) : bytes_(bytes) {
    bytes_.assign(sizeof(CompositionString), 0);
  }
  // Appends data; sets offset and length (in the units the field counts).
  void Put(const void* data, size_t size, DWORD length, size_t lengthField, size_t offsetField) {
    Field(lengthField) = length;
    // Taken before the insert, the current size is where the data will start.
    Field(offsetField) = static_cast<DWORD>(bytes_.size());
    const auto* first = static_cast<const BYTE*>(data);
    bytes_.insert(bytes_.end(), first, first + size);
  }
  // A clause list of one clause over a string of length characters.
  void PutClause(DWORD length, size_t lengthField, size_t offsetField) {
    // The clause's start and its end: three characters give {0, 3}, stored with a length of 8
    // bytes.
    DWORD clause[2] = {0, length};
    Put(clause, sizeof(clause), sizeof(clause), lengthField, offsetField);
  }
  // The reference points into the vector, so it holds only until the next Put grows it.
  DWORD& Field(size_t offset) { return *reinterpret_cast<DWORD*>(bytes_.data() + offset); }

 private:
  std::vector<BYTE>& bytes_;
};

// Three composing characters with three attributes land behind the 100-byte header: attributes at
// 100, clauses at 103, text at 111, dwSize 117. A composition and a result may share one block,
// and the flags then name both.
LPARAM Lay(const Composition& composition, std::vector<BYTE>& bytes) {
  Layout layout(bytes);
  LPARAM parts = 0;
  if (!composition.composing.empty()) {
    auto length = static_cast<DWORD>(composition.composing.size());
    layout.Put(composition.attributes.data(), composition.attributes.size(),
               static_cast<DWORD>(composition.attributes.size()),
               offsetof(CompositionString, dwCompAttrLen),
               offsetof(CompositionString, dwCompAttrOffset));
    layout.PutClause(length, offsetof(CompositionString, dwCompClauseLen),
                     offsetof(CompositionString, dwCompClauseOffset));
    layout.Put(composition.composing.data(), length * sizeof(wchar_t), length,
               offsetof(CompositionString, dwCompStrLen),
               offsetof(CompositionString, dwCompStrOffset));
    // A negative caret stands for the end of the text.
    layout.Field(offsetof(CompositionString, dwCursorPos)) =
        composition.caret < 0 ? length : static_cast<DWORD>(composition.caret);
    parts |= kComposingParts;
  }
  // A result without a reading still gets its reading fields, with length 0, so the reader finds
  // none.
  if (!composition.result.empty() || !composition.resultReading.empty()) {
    auto readingLength = static_cast<DWORD>(composition.resultReading.size());
    auto resultLength = static_cast<DWORD>(composition.result.size());
    layout.PutClause(readingLength, offsetof(CompositionString, dwResultReadClauseLen),
                     offsetof(CompositionString, dwResultReadClauseOffset));
    layout.Put(composition.resultReading.data(), readingLength * sizeof(wchar_t), readingLength,
               offsetof(CompositionString, dwResultReadStrLen),
               offsetof(CompositionString, dwResultReadStrOffset));
    layout.PutClause(resultLength, offsetof(CompositionString, dwResultClauseLen),
                     offsetof(CompositionString, dwResultClauseOffset));
    layout.Put(composition.result.data(), resultLength * sizeof(wchar_t), resultLength,
               offsetof(CompositionString, dwResultStrLen),
               offsetof(CompositionString, dwResultStrOffset));
    parts |= kCommitParts;
  }
  // Nothing at all: the composition shown is empty.
  if (parts == 0) parts = GCS_COMPSTR;
  // Set last, once all parts have been appended.
  layout.Field(offsetof(CompositionString, dwSize)) = static_cast<DWORD>(bytes.size());
  return parts;
}

}  // namespace

LPARAM StoreComposition(HWND window, const Composition& composition) {
  std::vector<BYTE> bytes;
  LPARAM parts = Lay(composition, bytes);
  HIMC context = ImmGetContext(window);
  InputContext* locked = ImmLockIMC(context);
  HIMCC stored = ImmCreateIMCC(static_cast<DWORD>(bytes.size()));
  std::memcpy(ImmLockIMCC(stored), bytes.data(), bytes.size());
  ImmUnlockIMCC(stored);
  // The context owns its component, so the replaced one is destroyed here and the new one is left
  // to the context.
  if (locked->hCompStr != nullptr) ImmDestroyIMCC(locked->hCompStr);
  locked->hCompStr = stored;
  ImmUnlockIMC(context);
  ImmReleaseContext(window, context);
  return parts;
}

void SendComposition(HWND window, const Composition& composition) {
  LPARAM parts = StoreComposition(window, composition);
  SendMessageW(window, kSystemImeComposition, 0, parts);
}

// The message is read only when the loop gets to it, so storing another composition before then
// changes what it finds.
void PostComposition(HWND window, const Composition& composition) {
  LPARAM parts = StoreComposition(window, composition);
  PostMessageW(window, kSystemImeComposition, 0, parts);
}

// Sends one update per prefix, so かな gives か, then かな. No end is sent: the composition stays open
// for the caller to convert, commit or empty.
void SendTyping(HWND window, const std::wstring& reading) {
  SendMessageW(window, WM_IME_STARTCOMPOSITION, 0, 0);
  for (size_t length = 1; length <= reading.size(); ++length) {
    SendComposition(window,
                    {reading.substr(0, length), std::vector<BYTE>(length, ATTR_INPUT), {}, {}});
  }
}

// The reading is seen only in the typing; the candidate is marked as input like typed text, and
// the commit follows an empty update and brings no reading.
void SendConversionAsWineDoes(HWND window, const std::wstring& reading,
                              const std::wstring& result) {
  SendTyping(window, reading);
  SendComposition(window, {result, std::vector<BYTE>(result.size(), ATTR_INPUT), {}, {}});
  SendComposition(window, {});
  SendComposition(window, {{}, {}, result, {}});
  SendMessageW(window, WM_IME_ENDCOMPOSITION, 0, 0);
}
