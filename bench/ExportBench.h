#pragma once

#include <cstddef>
#include <string>

// The export of a page's first frames in every format, beside FFmpeg's
// command line writing the same pictures from PNG files, with the shares of
// drawing and encoding, and beside the export as it drew before: on one
// thread, every frame whole. Prints its tables; works in folder. An
// extension in only measures that format alone.
void RunExportBench(const std::string& page, const std::string& folder, size_t frames, int width,
                    const std::string& only = {});
