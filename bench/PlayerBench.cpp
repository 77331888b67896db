// The player's figures: opening and indexing a page of 512 MB beside reading
// the same file once, with the memory that opening takes; exporting a page of
// 1,000 frames as GIF and as WebP. The pages are written by the real form
// from generated recording logs (Loop 3, Lines 10), as the recorder saves them.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Form1.h"
#include "bench/ExportBench.h"
#include "bench/GeneratedLog.h"
#include "bench/Measure.h"
#include "platform/FileStream.h"
#include "platform/Forms.h"
#include "player/Export.h"
#include "player/Page.h"
#include "player/qt/FrameRenderer.h"

namespace {

constexpr int32_t kLoop = 3;
constexpr int32_t kLines = 10;
constexpr size_t kExportFrames = 1000;
constexpr int kExportWidth = 640;
constexpr double kMiB = 1024.0 * 1024.0;

// Writes the page that Preview makes of a log of about targetBytes.
void WritePage(size_t targetBytes, const std::string& path) {
  GeneratedLog log = GenerateLog(targetBytes, kLoop, kLines);
  auto form = std::make_unique<TForm1>();
  FillRecordingLog(*form, log);
  // The form needs the same Loop and Lines that the log was generated for, or the page would miss
  // the size aimed at.
  form->Edit_pitch.SetText(std::to_string(kLoop));
  form->Edit_Lines.SetText(std::to_string(kLines));
  form->Button_PreviewClick(nullptr);
  WriteFileReplacing(path, form->Memo_Html.Text());
}

// The file read once through a buffer of 1 MiB, as the page cache gives it.
double ReadOnce(const std::string& path) {
  std::vector<char> buffer(1 << 20);
  return bench::TimeOnce([&] {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Thrown inside the child, this ends as exit status 1, and main prints that the measurement
    // failed.
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    while (read(fd, buffer.data(), buffer.size()) > 0) {
    }
    close(fd);
  });
}

struct OpenResult {
  double bytes = 0;
  double frames = 0;
  double readBest = 0;
  double memchrBest = 0;
  double lines = 0;
  double indexBest = 0;
  double openBest = 0;
  double peakGrowth = 0;
};

// One pass of memchr over the page's bytes in memory, counting its LFs: the
// speed at which its posts could at best be found.
double MemchrPass(std::string_view bytes, size_t& lines) {
  return bench::TimeOnce([&] {
    lines = 0;
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    while (const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at))) {
      ++lines;
      at = static_cast<const char*>(found) + 1;
    }
  });
}

void MeasureOpen(const std::string& path, OpenResult& result) {
  std::vector<double> reads, opens;
  for (int run = 0; run < 5; ++run) reads.push_back(ReadOnce(path));
  for (int run = 0; run < 5; ++run) {
    bool first = run == 0;
    size_t before = 0;
    if (first) before = bench::ResetPeakResident() ? bench::StatusBytes("VmRSS") : 0;
    opens.push_back(bench::TimeOnce([&] {
      Page page(path);
      result.frames = static_cast<double>(page.Index().frames.size());
      if (first) result.peakGrowth = static_cast<double>(bench::StatusBytes("VmHWM") - before);
    }));
  }
  {
    Page page(path);
    std::vector<double> passes, indexes;
    size_t lines = 0;
    for (int run = 0; run < 5; ++run) passes.push_back(MemchrPass(page.Bytes(), lines));
    for (int run = 0; run < 5; ++run) {
      indexes.push_back(bench::TimeOnce([&] { IndexPage(page.Bytes()); }));
    }
    result.memchrBest = bench::Best(passes);
    result.lines = static_cast<double>(lines);
    result.indexBest = bench::Best(indexes);
  }
  result.bytes = static_cast<double>(std::filesystem::file_size(path));
  result.readBest = bench::Best(reads);
  result.openBest = bench::Best(opens);
}

}  // namespace

// "open" or "export" runs that part alone; "export gif" (webp, mp4, webm)
// one format alone.
int main(int argc, char** argv) {
  std::string only = argc > 1 ? argv[1] : "";
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TApplication application;
  application.Initialize();
  std::string pattern =
      (std::filesystem::temp_directory_path() / "quillreel-player-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  std::string folder = pattern;
  std::string big = folder + "/512.html";
  std::string small = folder + "/small.html";

  std::printf("Quillreel Player benchmark: pages of Loop %d, Lines %d written by the form\n\n",
              kLoop, kLines);
  int written = 0;
  if (only != "export") {
    bench::InChild<int>(written, [&](int&) { WritePage(size_t{512} << 20, big); });
    OpenResult open;
    if (bench::InChild<OpenResult>(open, [&](OpenResult& r) { MeasureOpen(big, r); })) {
      std::printf("open and index: %.0f MiB, %.0f frames\n", open.bytes / kMiB, open.frames);
      std::printf("  read (cat)  %7.3f s  %6.3f ns/byte\n", open.readBest,
                  open.readBest * 1e9 / open.bytes);
      std::printf("  memchr pass %7.3f s  %6.3f ns/byte  (%.0f LFs)\n", open.memchrBest,
                  open.memchrBest * 1e9 / open.bytes, open.lines);
      std::printf("  index alone %7.3f s  %6.3f ns/byte  (%.2f x the memchr pass)\n",
                  open.indexBest, open.indexBest * 1e9 / open.bytes,
                  open.indexBest / open.memchrBest);
      std::printf("  open+index  %7.3f s  %6.3f ns/byte  (%.2f x the read, %.2f x read + memchr)\n",
                  open.openBest, open.openBest * 1e9 / open.bytes, open.openBest / open.readBest,
                  open.openBest / (open.readBest + open.memchrBest));
      std::printf("  peak memory of opening: %.0f MiB, %.2f x the page\n\n", open.peakGrowth / kMiB,
                  open.peakGrowth / open.bytes);
    } else {
      std::printf("open and index: measurement failed\n\n");
    }
    unlink(big.c_str());
  }
  if (only == "open") {
    rmdir(folder.c_str());
    return 0;
  }

  bench::InChild<int>(written, [&](int&) { WritePage(size_t{4} << 20, small); });
  RunExportBench(small, folder, kExportFrames, kExportWidth, argc > 2 ? argv[2] : "");
  unlink(small.c_str());
  rmdir(folder.c_str());
  return 0;
}
