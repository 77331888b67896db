// The desktop player's figures for one page, beside which the browser's
// benchmark (bench/web) puts its own for the same file:
//
//   quillreel_page_figures PAGE.html [open|export]
//   open+index 0.0123 s
//   index 0.0045 s
//   export.gif 0.812 s
//   export.webm 0.530 s
//
// Each is the best of three runs; the exports write the whole page at 640
// pixels with the desktop's default options. "open" or "export" gives only
// those figures.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Measure.h"
#include "player/Export.h"
#include "player/Page.h"
#include "player/qt/FrameRenderer.h"

#include <QGuiApplication>

namespace {

constexpr int kRuns = 3;

template <typename F>
double BestOf(F&& work) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) times.push_back(bench::TimeOnce(work));
  return bench::Best(times);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quillreel_page_figures PAGE.html [open|export]\n");
    return 2;
  }
  std::string path = argv[1];
  std::string only = argc > 2 ? argv[2] : "";
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);

  Page page(path);
  if (only != "export") {
    std::printf("open+index %.4f s\n", BestOf([&] { Page again(path); }));
    std::printf("index %.4f s\n", BestOf([&] { IndexPage(page.Bytes()); }));
  }
  if (only == "open") return 0;
  FrameRenderer renderer(page.Index(), ColoursOf(Theme::kLight));
  FrameGeometry size = renderer.ForWidth(kDefaultWidth);
  std::string folder = std::filesystem::temp_directory_path().string();
  for (const char* format : {"gif", "webm"}) {
    std::string out = folder + "/quillreel-page-figures." + std::to_string(getpid()) + "." + format;
    double seconds = BestOf([&] {
      ExportAnimation(
          out, page.File(), page.Layout(), size.canvas.width(), size.canvas.height(),
          [&] { return renderer.Sequence(size); }, ExportOptions());
    });
    std::printf("export.%s %.4f s\n", format, seconds);
    std::filesystem::remove(out);
  }
}
