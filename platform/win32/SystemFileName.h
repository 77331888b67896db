#pragma once

#include <string>
#include <string_view>

// The program holds the system's file names (UTF-16) as UTF-8, which keeps
// every name that the system can give.
std::string SystemFileNameFromWide(std::wstring_view name);
std::wstring WideFromSystemFileName(std::string_view name);
