#pragma once

#include <cstdint>

#include "worklist/WorkList.h"

// What one Preview adds to the document: its bytes and its lines.
struct PageSize {
  uint64_t bytes = 0;
  uint64_t lines = 0;
};

// The page that a Preview with loop posts a frame and posts of at least lines
// body lines would write for entries 0 to entries - 1 of the log (its code,
// reading and result columns), replayed on top of preview, counted without
// writing it: the replay runs on a copy of the preview, and a post's size
// follows from its number, the lengths of the preview's lines and lines.
// A Preview that stops at a code that is no number writes no closing lines,
// and none are counted. Counting stops once the bytes pass most.
PageSize MeasurePage(const WorkList& codes, const WorkList& readings, const WorkList& results,
                     int32_t entries, const WorkList& preview, int32_t loop, int32_t lines,
                     uint64_t most);

// At least the bytes that MeasurePage counts for the same log, from the sizes
// of its columns alone, without replaying it.
uint64_t PageBytesBound(const WorkList& readings, const WorkList& results, int32_t entries,
                        const WorkList& preview, int32_t loop, int32_t lines);
