#pragma once

#include <string>

#include "player/Export.h"
#include "player/Page.h"

// Draws and writes a page's animation as the options ask, the same for the
// window's dialog and the command line. Raises ExportError and
// ExportCancelled. Returns whether the text was drawn smaller than asked to
// keep the canvas within the format's sides and the memory.
bool ExportPage(const std::string& fileName, const Page& page, const ExportOptions& options,
                const ExportProgress& progress = {});
