#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "player/FrameLayout.h"
#include "player/Picture.h"

// Draws frames one after the other on one thread, each where it differs from
// the one it drew before.
using RenderFrame = std::function<Picture(const FrameLayout& frame)>;
// A renderer of its own (its painter and its image) for each thread.
using MakeRenderFrame = std::function<RenderFrame()>;

// A picture and the tick from which it shows.
struct ShownPicture {
  Picture picture;
  uint64_t tick = 0;
};

// The pictures of a page's frames, drawn on several threads and handed out
// in the frames' order. Each thread draws runs of consecutive frames, so that
// most frames are drawn over the one before; the runs drawn ahead of the one
// handed out are bounded, so that memory holds a few dozen pictures.
class FramePictures {
 public:
  // threads 0: one fewer than the machine has cores.
  FramePictures(const PageLayout& layout, const MakeRenderFrame& makeRender, size_t width,
                size_t height, size_t threads = 0);
  FramePictures(const FramePictures&) = delete;
  FramePictures& operator=(const FramePictures&) = delete;
  // Stops the threads, wherever they are.
  ~FramePictures();

  // The pictures of the next frame: one, or two for a frame that shows its
  // composition for part of its posts, less those that look as the picture
  // before them in its run does (the threads compare them side by side; the
  // first of a run is left to the caller). Raises what drawing it raised.
  std::vector<ShownPicture> Next();

 private:
  struct Run {
    std::vector<std::vector<ShownPicture>> frames;
    std::exception_ptr failure;
    bool done = false;
  };
  void Draw(const MakeRenderFrame& makeRender);
  void DrawRun(size_t run, const RenderFrame& render);

  const PageLayout& layout_;
  size_t runFrames_ = 1;
  size_t runsAhead_ = 1;
  size_t runs_ = 0;
  std::mutex mutex_;
  std::condition_variable drawn_;
  std::condition_variable taken_;
  std::map<size_t, Run> finished_;  // by run, until handed out
  size_t nextRun_ = 0;              // the next to start drawing
  size_t handedRun_ = 0;            // the run being handed out
  size_t handedFrame_ = 0;          // in it
  bool stopping_ = false;
  std::vector<std::thread> threads_;
  RenderFrame render_;  // where the caller's thread draws alone
};
