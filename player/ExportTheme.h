#pragma once

#include <cstdint>

#include "player/ExportOptions.h"

// An export's colours as 0xRRGGBB, whatever the desktop's or the browser's:
// the composition's underline and the caret in the accent.
struct ThemeColours {
  uint32_t background;
  uint32_t text;
  uint32_t accent;
};

constexpr ThemeColours ColoursOfTheme(Theme theme) {
  return theme == Theme::kDark ? ThemeColours{0x1E1F22, 0xE8E9EB, 0x8AB4F8}
                               : ThemeColours{0xFFFFFF, 0x202124, 0x1A73E8};
}
