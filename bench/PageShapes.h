#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bench/GeneratedLog.h"

// Preview of pages of every shape, each beside its floor: the same bytes
// written once into fresh memory through the document's own allocator.
namespace bench {

// The floor of a page: its bytes appended 4 KiB at a time to a fresh
// GrowableArray, as one run takes it.
double FloorSeconds(std::string_view page);

struct ShapeResult {
  double documentBytes = 0;
  double frames = 0;
  double previewBest = 0;
  double floorBest = 0;
  double peakGrowth = 0;
  bool peakReset = false;
  bool sizeAsPredicted = false;
};

// Preview of the log with that Loop and Lines on fresh forms, best of runs,
// each run followed by the floor of its page; the peak of the first run.
void MeasureShape(const GeneratedLog& log, int32_t loop, int32_t lines, int runs,
                  ShapeResult& result);

struct LongLineResult {
  double documentBytes = 0;
  double seconds = 0;
};

// entries conversions of one character each, all on the first line.
void MeasureLongLine(int32_t entries, int32_t loop, LongLineResult& result);

}  // namespace bench
