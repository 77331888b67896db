#include "player/Page.h"

#include <new>

#include "player/PageMessages.h"

namespace {

// Reading the file and indexing it each take half of the way.
ReadProgress HalfWay(const ReadProgress& progress, const PageFile* readBefore) {
  if (!progress) return {};
  return [progress, readBefore](uint64_t bytes) {
    uint64_t done = readBefore == nullptr ? 0 : readBefore->Bytes().size();
    progress((done + bytes) / 2);
  };
}

// A tail left unread that stops inside a line makes the page end early, as
// it did when such a tail was read.
PageIndex IndexOf(const PageFile& file, const ReadProgress& progress) {
  PageIndex index = IndexPage(file.Bytes(), HalfWay(progress, &file));
  index.endsEarly = index.endsEarly || file.TailEndsInsideALine();
  return index;
}

}  // namespace

Page::Page(const std::string& fileName, const ReadProgress& progress) try
    : file_(fileName, HalfWay(progress, nullptr)),
      index_(IndexOf(file_, progress)),
      layout_(file_.Bytes(), index_) {
  if (index_.frames.empty()) throw PageError(NoPostsMessage(fileName));
} catch (const std::bad_alloc&) {
  // The window and --export alike say so and go on.
  throw PageError(TooLargeMessage(fileName));
}
