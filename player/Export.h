#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "player/AnimationEncoder.h"
#include "player/PageIndex.h"

// A failed export, in words for the user (UTF-8).
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user stopped the export; nothing was written.
class ExportCancelled : public std::exception {};

// Timing by default: a browser steps one post per key repeat of TAB.
constexpr double kDefaultPostsPerSecond = 30;

using RenderFrame = std::function<ShadedImage(size_t frame)>;
// Called after each frame with the frames done; false cancels.
using ExportProgress = std::function<bool(size_t framesDone)>;

// Every picture once, shown for the posts of its frames at postsPerSecond:
// consecutive frames that look the same (漢 and 漢 over a line holding only its
// indent) are one picture. Returns the encoder's bytes.
std::string EncodeAnimation(const PageIndex& index, const RenderFrame& render,
                            AnimationEncoder& encoder, double postsPerSecond,
                            const ExportProgress& progress = {});

// Encodes and then writes the file through the saving code of the recorder's
// page: a file of that name is replaced only by a complete image. Raises
// ExportError for a name of no known format or a failed write, and
// ExportCancelled.
void ExportAnimation(const std::string& fileName, const PageIndex& index, int width, int height,
                     const RenderFrame& render, double postsPerSecond,
                     const ExportProgress& progress = {});
