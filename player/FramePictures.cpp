#include "player/FramePictures.h"

#include <algorithm>

#include "platform/MemoryStatus.h"
#include "player/ExportSteps.h"

namespace {

// Pictures drawn ahead of the one handed out take about two a thread, at
// least kLeastAheadBytes and at most kAheadBytes, and no more than a quarter
// of the memory offered: an export's memory stays near the page's. More
// buys nothing: 100,000 frames at 640 pixels on 15 cores export with 32 MiB
// ahead in 37 s as GIF and 101 s as WebP, each in 216 MB, and with 256 MiB
// in 36 and 103 s, in 639 and 745 MB.
constexpr size_t kLeastAheadBytes = size_t{32} << 20;
constexpr size_t kAheadBytes = size_t{256} << 20;
// What a drawing thread takes of the memory offered beside its pictures: its
// stack and the malloc arena that it reserves, which a limit of the address
// space counts whole. Libraries that the drawing calls (fontconfig) cannot
// report running out, so the threads stay within what is offered.
constexpr uint64_t kThreadBytes = uint64_t{72} << 20;
constexpr size_t kMostRunFrames = 16;

}  // namespace

FramePictures::FramePictures(const PageLayout& layout, const MakeRenderFrame& makeRender,
                             size_t width, size_t height, size_t threads)
    : layout_(layout) {
  // The caller's thread, which encodes, keeps a core of its own.
  if (threads == 0) threads = std::max(2u, std::thread::hardware_concurrency()) - 1;
  size_t pictureBytes = std::max<size_t>(width * height * sizeof(uint32_t), 1);
  uint64_t offered = MemoryOffered();
  size_t aheadBytes = static_cast<size_t>(std::min<uint64_t>(
      std::clamp(2 * threads * pictureBytes, kLeastAheadBytes, kAheadBytes), offered / 4));
  threads = static_cast<size_t>(
      std::clamp<uint64_t>(offered / (kThreadBytes + 2 * pictureBytes), 1, threads));
  size_t frames = layout.Index().frames.size();
  // Runs short enough for every thread to have one.
  size_t share = std::max<size_t>((frames + threads - 1) / threads, 1);
  runFrames_ = std::clamp<size_t>(aheadBytes / (2 * threads * pictureBytes), 1,
                                  std::min(kMostRunFrames, share));
  runs_ = (frames + runFrames_ - 1) / runFrames_;
  runsAhead_ = std::clamp<size_t>(aheadBytes / (runFrames_ * pictureBytes), 1, 2 * threads);
  threads = std::min({threads, runs_, runsAhead_});
  // One thread draws on the caller's, as each frame is asked for.
  if (threads <= 1) {
    render_ = makeRender();
    return;
  }
  for (size_t i = 0; i < threads; ++i)
    threads_.emplace_back([this, makeRender] { Draw(makeRender); });
}

FramePictures::~FramePictures() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  taken_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::vector<ShownPicture> FramePictures::Next() {
  if (render_ && handedFrame_ == 0) DrawRun(handedRun_, render_);
  std::unique_lock<std::mutex> lock(mutex_);
  drawn_.wait(lock, [&] {
    auto run = finished_.find(handedRun_);
    return run != finished_.end() && run->second.done;
  });
  Run& run = finished_[handedRun_];
  if (run.failure) std::rethrow_exception(run.failure);
  std::vector<ShownPicture> pictures = std::move(run.frames[handedFrame_]);
  if (++handedFrame_ == run.frames.size()) {
    finished_.erase(handedRun_);
    ++handedRun_;
    handedFrame_ = 0;
    lock.unlock();
    taken_.notify_all();
  }
  return pictures;
}

void FramePictures::Draw(const MakeRenderFrame& makeRender) {
  RenderFrame render;
  for (;;) {
    size_t run;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      taken_.wait(lock, [&] {
        return stopping_ || nextRun_ == runs_ || nextRun_ < handedRun_ + runsAhead_;
      });
      if (stopping_ || nextRun_ == runs_) return;
      run = nextRun_++;
    }
    try {
      if (!render) render = makeRender();
      DrawRun(run, render);
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_[run].failure = std::current_exception();
      finished_[run].done = true;
    }
    drawn_.notify_all();
  }
}

void FramePictures::DrawRun(size_t run, const RenderFrame& render) {
  const PageIndex& index = layout_.Index();
  size_t first = run * runFrames_;
  size_t end = std::min(first + runFrames_, index.frames.size());
  Run drawn;
  const Picture* last = nullptr;
  for (size_t i = first; i < end; ++i) {
    std::vector<ShownPicture> pictures;
    for (const PictureStep& step : PicturesOfFrame(layout_, i)) {
      Picture picture = render(step.layout);
      if (last != nullptr && picture.pixels == last->pixels) continue;
      pictures.push_back({std::move(picture), step.tick});
      last = &pictures.back().picture;
    }
    drawn.frames.push_back(std::move(pictures));
    if (!drawn.frames.back().empty()) last = &drawn.frames.back().back().picture;
  }
  drawn.done = true;
  std::lock_guard<std::mutex> lock(mutex_);
  finished_[run] = std::move(drawn);
}
