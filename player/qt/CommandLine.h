#pragma once

#include <QString>
#include <string>

#include "player/ExportOptions.h"

// What quillreel-player's command line asks for:
//   quillreel-player [PAGE]                      the window, with the page
//   quillreel-player --export IMAGE PAGE [options]  an export without a window
//   quillreel-player --help | --version
struct CommandLine {
  enum class Action { kOpenWindow, kExport, kShowHelp, kShowVersion, kWrong };
  Action action = Action::kOpenWindow;
  // File names as the system gave their bytes, which need not be UTF-8.
  std::string page;  // empty when none is named
  std::string image;
  ExportOptions options;
  // The help, the version, or what is wrong.
  QString text;
};

// Whether the command line holds options (before a "--"): they are read
// with no display, as a script may run where none is.
bool HasOptions(int argc, char** argv);

// Reads the command line in the user's language: the application object and
// its translations come first.
CommandLine ReadCommandLine(int argc, char** argv);

// The line that follows what is wrong with a command line.
QString UsageLine();
