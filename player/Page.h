#pragma once

#include <string>

#include "player/FrameText.h"
#include "player/MappedFile.h"
#include "player/PageIndex.h"

// A saved page opened for playing: its file mapped and its frames indexed.
class Page {
 public:
  // Raises PageError for a file that cannot be played: a folder, an empty or
  // unreadable file, one that holds no posts.
  explicit Page(const std::string& fileName, const ReadProgress& progress = {});

  const PageIndex& Index() const { return index_; }
  std::string_view Bytes() const { return file_.Bytes(); }
  FrameText TextOf(size_t frame) const { return TextOfFrame(file_.Bytes(), index_.frames[frame]); }

 private:
  MappedFile file_;
  PageIndex index_;
};
