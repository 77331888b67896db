#include "player/Page.h"

#include "player/PageMessages.h"

Page::Page(const std::string& fileName, const ReadProgress& progress)
    : file_(fileName), index_(IndexPage(file_.Bytes(), progress)) {
  if (index_.frames.empty()) throw PageError(NoPostsMessage(fileName));
}
