#pragma once

#include <cstdint>

// Preview of pages whose shape the generated typing logs never reach: a post
// made almost only of spacer lines, and one line that grows without Enter.
namespace bench {

struct PeakResult {
  double documentBytes = 0;
  double peakGrowth = 0;
  bool peakReset = false;
  double seconds = 0;
};

// One frame of a one-character text, as loop posts of lines lines each.
void MeasureSpacerPage(int32_t loop, int32_t lines, PeakResult& result);

struct LongLineResult {
  double documentBytes = 0;
  double seconds = 0;
};

// entries conversions of one character each, all on the first line.
void MeasureLongLine(int32_t entries, int32_t loop, LongLineResult& result);

}  // namespace bench
