#pragma once

#include <string>
#include <vector>

#include "player/Page.h"

// What the window and --export tell the user about a page (UTF-8).

// A file of no bytes.
std::string EmptyPageMessage(const std::string& fileName);
// A file that holds no posts.
std::string NoPostsMessage(const std::string& fileName);
// A file whose bytes or frames do not fit in the memory at hand.
std::string TooLargeMessage(const std::string& fileName);
// The damage of a page that still plays, as far as its frames have been read;
// nothing for a sound page.
std::vector<std::string> NoticesOf(const Page& page);
// The same for an index and the first frame found to hold bytes CP932 lacks.
std::vector<std::string> NoticesOf(const PageIndex& index, std::optional<size_t> firstUndecodable);
