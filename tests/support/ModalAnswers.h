#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// What an error box showed.
struct ShownBox {
  QString title;
  QString text;
  bool errorIcon;
  int buttonCount;
};

// Runs action; every message box it opens is recorded and confirmed with OK.
std::vector<ShownBox> RunConfirmingBoxes(const std::function<void()>& action);

// Runs action; the save dialog it opens is answered with fileName, or
// cancelled when there is none. Error boxes are recorded and confirmed.
// offeredName receives what the dialog's name field held when it opened.
std::vector<ShownBox> RunAnsweringSaveDialog(const std::function<void()>& action,
                                             const std::optional<QString>& fileName,
                                             QString* offeredName = nullptr);
