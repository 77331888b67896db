#pragma once

#include <optional>
#include <string>

#include "player/FrameLayout.h"
#include "player/FrameText.h"
#include "player/PageFile.h"
#include "player/PageIndex.h"

// A saved page opened for playing: its file read and its frames indexed.
class Page {
 public:
  // Raises PageError for a file that cannot be played: a folder, an empty or
  // unreadable file, one that holds no posts. Progress runs up to the file's
  // size: the first half while it is read, the second while it is indexed.
  explicit Page(const std::string& fileName, const ReadProgress& progress = {});
  // The layout refers to the page's own bytes and index.
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  const PageIndex& Index() const { return index_; }
  std::string_view Bytes() const { return file_.Bytes(); }
  FrameText TextOf(size_t frame) const { return TextOfFrame(file_.Bytes(), index_.frames[frame]); }
  // Checks each frame's bytes as CP932 when it is first laid out.
  const PageLayout& Layout() const { return layout_; }
  const PageFile& File() const { return file_; }
  // The first of the frames laid out so far that holds bytes CP932 lacks.
  std::optional<size_t> FirstUndecodable() const { return layout_.FirstUndecodable(); }

 private:
  PageFile file_;
  PageIndex index_;
  PageLayout layout_;
};
