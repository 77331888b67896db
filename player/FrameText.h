#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/PageIndex.h"

// A frame's body lines as a browser shows them: the bytes read as CP932,
// character references resolved, white space collapsed; each keeps its indent.
// The spacer lines below them are left out: the player's canvas keeps every
// frame at one height by itself.
using FrameText = std::vector<std::u32string>;

FrameText TextOfFrame(std::string_view page, const Frame& frame);

// One line of the page as a browser shows it, from its CP932 bytes:
// "&#x6F22;" => 漢, "&amp;" => &, "a \n b" => "a b", trailing blanks dropped.
std::u32string ShownLine(std::string_view bytes);

// One line as it was typed, from its CP932 bytes: character references
// resolved, every blank kept, a control character (a tab, a line feed) a blank.
std::u32string TypedLine(std::string_view bytes);

// The half-width cells a character takes: 2 for the wide ones (漢, か, 　).
size_t CellsOf(char32_t character);
