#pragma once

#include <cstdint>
#include <vector>

// A rendered frame in full colour; the same pixels go into every format.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, width × height, row by row
  // The colours that most pixels take (the background, the text's shades, the
  // accent), for a format of few colours to begin its palette with; pixels
  // may take others (a colour emoji).
  std::vector<uint32_t> palette;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
