#include <windows.h>

#include <string>

#include "platform/CodePage.h"
#include "platform/FileStream.h"
#include "platform/common/FileErrors.h"
#include "platform/win32/FileName.h"

namespace {

std::u16string_view AsUtf16(const std::wstring& text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// The attributes a file created in place of the existing one keeps.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// An existing file that cannot be written in place (read-only, a folder, held
// open by another program) stays as it is; true when the name is free or names
// a file that could be, whose attributes to keep are then in attributes and
// exists is set.
// Read-only is asked for itself: Wine run by root would open such a file.
bool CanReplace(const std::wstring& target, DWORD& attributes, bool& exists) {
  DWORD existing = GetFileAttributesW(target.c_str());
  if (existing == INVALID_FILE_ATTRIBUTES) {
    attributes = FILE_ATTRIBUTE_NORMAL;
    return GetLastError() == ERROR_FILE_NOT_FOUND;
  }
  exists = true;
  if (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
  HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  attributes = existing & kKeptAttributes ? existing & kKeptAttributes : FILE_ATTRIBUTE_NORMAL;
  return true;
}

// A fresh file beside the target, opened for writing and shared with no one.
HANDLE CreateTemporary(const std::wstring& target, DWORD attributes, std::wstring& temporary) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount() + attempt) + L".tmp";
    HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Puts the complete temporary file in the target's place. An existing file
// is replaced by ReplaceFileW, which gives the new one the old one's security
// descriptor (owner and ACL), attributes, creation time and alternate
// streams, all that MoveFileExW would lose; a new name is simply moved to.
bool TakeThePlace(const std::wstring& temporary, const std::wstring& target, bool exists) {
  if (!exists) {
    return MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }
  if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, 0, nullptr, nullptr)) return true;
  // The old file is gone already and only the renaming failed: the page
  // still takes the name, and is kept under its own should that fail too.
  if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
  }
  return false;
}

}  // namespace

// The name is the UTF-8 of the system's UTF-16 name (platform/win32/FileName.h).
void WriteFileReplacing(const std::string& fileName, std::string_view bytes) {
  std::optional<std::wstring> target = WideFromFileName(fileName);
  if (!target) throw CannotCreateFile(Cp932FromUtf8(fileName));
  auto cannotCreate = [&target] { return CannotCreateFile(Cp932FromUtf16(AsUtf16(*target))); };
  DWORD attributes;
  bool exists = false;
  if (!CanReplace(*target, attributes, exists)) throw cannotCreate();
  std::wstring temporary;
  HANDLE file = CreateTemporary(*target, attributes, temporary);
  if (file == INVALID_HANDLE_VALUE) throw cannotCreate();
  bool stored = WriteAll(file, bytes) && FlushFileBuffers(file);
  stored = CloseHandle(file) && stored;
  if (!stored) {
    DeleteFileW(temporary.c_str());
    throw WriteStoppedShort();
  }
  if (!TakeThePlace(temporary, *target, exists)) {
    if (GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT) DeleteFileW(temporary.c_str());
    throw cannotCreate();
  }
}
