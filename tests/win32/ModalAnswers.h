#pragma once

#include "platform/win32/Win32Api.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What an error box showed: its caption and text as UTF-8.
struct ShownBox {
  std::string title;
  std::string text;
  bool errorIcon;
  int buttonCount;
};

// What the save dialog showed, and how to answer it.
struct SaveDialogAnswer {
  std::optional<std::wstring> fileName;  // typed into its name field; none cancels
  std::wstring offeredName;              // what the name field held when it opened
  std::wstring title;                    // its caption
  bool opened = false;
};

// Runs action; every message box that it opens is recorded and confirmed with
// OK, and the save dialog, when one opens, is answered as told. The boxes and
// the dialog are the system's own, found among this thread's windows while
// their modal loops run.
std::vector<ShownBox> RunAnsweringModals(const std::function<void()>& action,
                                         SaveDialogAnswer* saveDialog = nullptr);
