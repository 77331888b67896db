/*
 * Times Preview on a freshly built form and, beside it, a plain copy of the page that came out.
 * MeasureShape fills the form's log columns before the clock starts, repeats this for each run and
 * keeps the best time of either kind, while the memory peak and the page size come from the first
 * run alone. MeasureLongLine makes a single run with Lines at 0.
 */
#include "bench/PageShapes.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Form1.h"
#include "bench/Measure.h"
#include "worklist/GrowableArray.h"

namespace bench {

namespace {

void AddEntry(TForm1& form, const std::string& code, const std::string& reading,
              const std::string& result) {
  form.Memo_Analysed.Add(reading + result);
  form.Memo_Code.Add(code);
  form.Memo_Type.Add(reading);
  form.Memo_Letters.Add(result);
}

std::unique_ptr<TForm1> FormWith(int32_t loop, int32_t lines) {
  auto form = std::make_unique<TForm1>();
  form->Edit_pitch.SetText(std::to_string(loop));
  form->Edit_Lines.SetText(std::to_string(lines));
  return form;
}

}  // namespace

double FloorSeconds(std::string_view page) {
  constexpr size_t kAppend = 4096;
  GrowableArray<char> copy;
  double seconds = TimeOnce([&] {
    // The last piece is cut to what remains: 10000 bytes go in as 4096, 4096 and 1808.
    for (size_t at = 0; at < page.size(); at += kAppend) {
      copy.append(page.data() + at, std::min(kAppend, page.size() - at));
    }
  });
  if (copy.size() != page.size() || (!page.empty() && copy.back() != page.back())) {
    throw std::runtime_error("floor copy lost");
  }
  return seconds;
}

void MeasureShape(const GeneratedLog& log, int32_t loop, int32_t lines, int runs,
                  ShapeResult& result) {
  std::vector<double> previews, floors;
  for (int run = 0; run < runs; ++run) {
    std::unique_ptr<TForm1> form = FormWith(loop, lines);
    for (const LogEntry& entry : log.entries) {
      AddEntry(*form, entry.code, entry.reading, entry.result);
    }
    bool first = run == 0;
    size_t before = 0;
    if (first) {
      result.peakReset = ResetPeakResident();
      // Without a reset VmHWM still holds the highest point reached earlier, so the growth is
      // counted from that mark and shows only what this run adds above it.
      before = StatusBytes(result.peakReset ? "VmRSS" : "VmHWM");
    }
    previews.push_back(TimeOnce([&] { form->Button_PreviewClick(nullptr); }));
    std::string_view page = form->Memo_Html.Text();
    if (first) {
      result.peakGrowth = static_cast<double>(StatusBytes("VmHWM") - before);
      result.documentBytes = static_cast<double>(page.size());
      result.sizeAsPredicted = page.size() == log.documentBytes;
    }
    // page is a view that owns no bytes, so the copy is timed before the form goes at the end of
    // the run.
    floors.push_back(FloorSeconds(page));
  }
  result.frames = static_cast<double>(log.frames);
  result.previewBest = Best(previews);
  result.floorBest = Best(floors);
}

void MeasureLongLine(int32_t entries, int32_t loop, LongLineResult& result) {
  std::unique_ptr<TForm1> form = FormWith(loop, 0);
  for (int32_t i = 0; i < entries; ++i) AddEntry(*form, "1", "\x82\xA0", "\x8E\x9A");  // あ => 字
  result.seconds = TimeOnce([&] { form->Button_PreviewClick(nullptr); });
  result.documentBytes = static_cast<double>(form->Memo_Html.Text().size());
}

}  // namespace bench
