#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program holds a file name as the UTF-8 of the system's UTF-16 name. A
// unit of an unpaired surrogate, which a Windows name may hold, is written in
// three bytes like any other unit of its range, so every name comes back whole.
std::string FileNameFromWide(std::wstring_view name);
// Nothing when the bytes are no such name.
std::optional<std::wstring> WideFromFileName(std::string_view name);
