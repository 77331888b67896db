#pragma once

#include <string>

#include "player/ExportOptions.h"

// Exports without a window, for scripts: 0 when the file was written, 1 when
// the page cannot be played or the file cannot be written; the reason goes to
// standard error. The names are the bytes that the system gave.
int RunExportCommand(const std::string& image, const std::string& pageFile,
                     const ExportOptions& options);

// Prints a line of the program's on standard error.
void Say(const std::string& text);
