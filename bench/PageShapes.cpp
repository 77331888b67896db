#include "bench/PageShapes.h"

#include <memory>
#include <string>

#include "app/Form1.h"
#include "bench/Measure.h"

namespace bench {

namespace {

const std::string kFiller = "\x82\xB6";  // じ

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

void MeasureSpacerPage(int32_t loop, int32_t lines, PeakResult& result) {
  std::unique_ptr<TForm1> form = FormWith(loop, lines);
  AddEntry(*form, "0", kFiller, kFiller);  // one ideographic space, one frame
  result.peakReset = ResetPeakResident();
  size_t before = StatusBytes(result.peakReset ? "VmRSS" : "VmHWM");
  result.seconds = TimeOnce([&] { form->Button_PreviewClick(nullptr); });
  result.peakGrowth = static_cast<double>(StatusBytes("VmHWM") - before);
  result.documentBytes = static_cast<double>(form->Memo_Html.Text().size());
}

void MeasureLongLine(int32_t entries, int32_t loop, LongLineResult& result) {
  std::unique_ptr<TForm1> form = FormWith(loop, 0);
  for (int32_t i = 0; i < entries; ++i) AddEntry(*form, "1", "\x82\xA0", "\x8E\x9A");  // あ => 字
  result.seconds = TimeOnce([&] { form->Button_PreviewClick(nullptr); });
  result.documentBytes = static_cast<double>(form->Memo_Html.Text().size());
}

}  // namespace bench
