#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "player/AnimationEncoder.h"
#include "player/ExportOptions.h"
#include "player/FrameLayout.h"
#include "player/FramePictures.h"
#include "player/PageFile.h"

// A failed export, in words for the user (UTF-8).
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user stopped the export; nothing was written.
class ExportCancelled : public std::exception {};

// Called after each frame with the frames done; false cancels.
using ExportProgress = std::function<bool(size_t framesDone)>;

// Every picture once, shown for the posts of its frames at the options'
// pace, the last at least their hold: consecutive frames that look the same
// (漢 and 漢 over a line holding only its indent) are one picture, and a frame
// that shows its composition for part of its posts is two. The frames are
// drawn on the options' threads, pictures of width × height, and handed to
// the encoder in order, which writes them into its sink as they come.
void EncodeAnimation(const PageLayout& layout, const MakeRenderFrame& makeRender,
                     AnimationEncoder& encoder, int width, int height, const ExportOptions& options,
                     const ExportProgress& progress = {});

// The longest side of a canvas that the file's format holds. Raises
// ExportError for a name of no known format, and for options that fix a
// canvas larger than the format or the memory allows.
int CanvasSideFor(const std::string& fileName, const ExportOptions& options);

// Writes the file through the saving code of the recorder's page as it is
// encoded, so that no more than a few frames of the image are held in
// memory: a file of that name is replaced only by a complete image. Raises
// ExportError for a name of no known format, for the page's own file, for a
// failed write with the system's reason and for memory that runs out; and
// ExportCancelled.
void ExportAnimation(const std::string& fileName, const PageFile& page, const PageLayout& layout,
                     int width, int height, const MakeRenderFrame& makeRender,
                     const ExportOptions& options, const ExportProgress& progress = {});
