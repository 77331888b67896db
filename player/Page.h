#pragma once

#include <string>

#include "player/FrameText.h"
#include "player/PageFile.h"
#include "player/PageIndex.h"
#include "player/UndecodableFrames.h"

// A saved page opened for playing: its file read and its frames indexed.
class Page {
 public:
  // Raises PageError for a file that cannot be played: a folder, an empty or
  // unreadable file, one that holds no posts. Progress runs up to the file's
  // size: the first half while it is read, the second while it is indexed.
  explicit Page(const std::string& fileName, const ReadProgress& progress = {});

  const PageIndex& Index() const { return index_; }
  std::string_view Bytes() const { return file_.Bytes(); }
  // Checks the frame's bytes as CP932 the first time; any thread may ask.
  FrameText TextOf(size_t frame) const;
  // The first of the frames read so far that holds bytes CP932 lacks.
  std::optional<size_t> FirstUndecodable() const { return undecodable_.First(); }

 private:
  PageFile file_;
  PageIndex index_;
  mutable UndecodableFrames undecodable_;
};
