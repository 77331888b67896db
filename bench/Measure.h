#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// Small measuring helpers: a clock, order statistics, the kernel's memory
// counters and a forked child that sends back one plain result.
namespace bench {

inline double Seconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

template <typename F>
double TimeOnce(F&& work) {
  double start = Seconds();
  work();
  return Seconds() - start;
}

inline double Best(std::vector<double> values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A field of /proc/self/status such as "VmHWM", in bytes; 0 when missing.
size_t StatusBytes(const char* field);

// Lets VmHWM start again from the current resident size; false where the
// kernel does not offer that.
bool ResetPeakResident();

bool RunChild(void* result, size_t size, const std::function<void(void*)>& work);

// Runs work in a fork()ed child so that neither its memory nor its timing
// disturbs the next measurement, and returns what the child filled in. A
// child that fails leaves the result as it was and returns false.
template <typename Result>
bool InChild(Result& result, const std::function<void(Result&)>& work) {
  static_assert(std::is_trivially_copyable_v<Result>, "results cross a pipe as bytes");
  return RunChild(&result, sizeof result,
                  [&work](void* bytes) { work(*static_cast<Result*>(bytes)); });
}

}  // namespace bench
