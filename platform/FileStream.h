#pragma once

#include <string>
#include <string_view>

// Writes bytes as the whole content of the named file (the system's own file
// name, used exactly as given), replacing any file of that name only once all
// bytes are stored: a failed write leaves the previous file as it was.
// Raises EFCreateError when the file cannot be created and EWriteError when
// fewer bytes were stored than given.
// On Windows the name is the UTF-8 of the system's UTF-16 name (win32/FileName.h).
void WriteFileReplacing(const std::string& fileName, std::string_view bytes);
