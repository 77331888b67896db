#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// What one frame's posts leave for the next frame to write from. A frame
// mostly differs from the one before in its last line, so the next post
// copies the body lines that the preview still holds unchanged from where the
// last post shows them in the document, and writes only the rest line by line.
struct LastPost {
  // Where the body lines of the last post written begin in the document, and
  // how many preview lines they show; none before the first post.
  size_t bodyStart = 0;
  size_t bodyLines = 0;
  // Lines as the first post of this Preview read it: the field cannot change
  // while Preview runs.
  std::optional<int32_t> lines;
};
