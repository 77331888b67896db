/*
 * Times an export of a page's first frames in each format against FFmpeg given the same pictures,
 * then prints two tables. For each format a child process cuts the page, runs the export and its
 * parts, records the pictures handed to the encoder and writes them out as PNG files for FFmpeg.
 * The child's figures come back as one plain struct, whose export time stays 0 until FFmpeg has
 * succeeded. The parent prints a row at once, keeps the result for the second table and clears the
 * format's work folder.
 */
#include "bench/ExportBench.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "bench/Measure.h"
#include "player/Export.h"
#include "player/FramePictures.h"
#include "player/Page.h"
#include "player/qt/FrameRenderer.h"

namespace {

constexpr int kRounds = 3;

struct Format {
  // Also names the work folder and the output file, and through that file name chooses the
  // encoder.
  const char* extension;
  const char* ffmpegArguments;  // FFmpeg's command line for the same format
};

// FFmpeg's own way to each format: its GIF palette from every picture and no
// dithering, lossless WebP, and its encoders' defaults for the videos.
const Format kFormats[] = {
    {"gif", "-filter_complex \"[0:v]split[a][b];[a]palettegen[p];[b][p]paletteuse=dither=none\""},
    {"webp", "-c:v libwebp_anim -lossless 1 -loop 0"},
    {"mp4", "-c:v libx264 -pix_fmt yuv420p -movflags +faststart"},
    {"webm", "-c:v libvpx-vp9"},
};

// The pictures that an export hands its encoder, and their times.
struct Shown {
  Picture picture;
  double start;
  double end;
};

// Takes the place of a real encoder in EncodeAnimation, so that the same pictures and times can
// later be fed to a real encoder and to FFmpeg.
class RecordingEncoder : public AnimationEncoder {
 public:
  void Add(const Picture& frame, double start, double end) override {
    shown.push_back({frame, start, end});
  }
  void Finish() override {}
  std::vector<Shown> shown;
};

// The page cut to its first frames.
struct CutPage {
  // Members are initialised in declaration order, so page must stay above index, which is read
  // from it. The layout comes last, once the index has been cut. frames must be at least 1,
  // because the last kept frame is read.
  CutPage(const std::string& file, size_t frames) : page(file), index(page.Index()) {
    if (index.frames.size() < frames) throw std::runtime_error("the page is too short");
    index.frames.resize(frames);
    // The total must match the kept frames: if the last one starts at tick 40 and has 3 posts, the
    // cut page has 43 ticks.
    index.ticks = index.frames.back().firstTick + index.frames.back().posts;
    layout = std::make_unique<PageLayout>(page.Bytes(), index);
  }
  Page page;
  PageIndex index;
  std::unique_ptr<PageLayout> layout;
};

// Must stay trivially copyable, since it crosses from the child process as bytes.
struct Result {
  double exportSeconds = 0;
  double renderSeconds = 0;  // drawing alone, on every core
  double encodeSeconds = 0;  // the encoder alone, given the drawn pictures
  double bytes = 0;
  double pictures = 0;
  double beforeSeconds = 0;  // one thread, every frame drawn whole
  double ffmpegSeconds = 0;  // 0 when FFmpeg failed
  double ffmpegBytes = 0;
  double renderAloneSeconds = 0;  // drawing alone on one thread, changed rows only
  double psnr = 0;                // a video's pictures against the GIF's, in dB
};

// FFmpeg's psnr filter over the video's pictures and the GIF's (lossless),
// each at its time: the average over the pictures and the channels, in dB.
double PsnrAgainst(const std::string& video, const std::string& gif, QSize size) {
  // The psnr filter needs both inputs the same size, so the video is cropped to the canvas from
  // its top left corner. FFmpeg logs the summary at info level on stderr, hence the verbosity and
  // the redirection into the pipe.
  std::string command = "ffmpeg -nostdin -v info -i '" + video + "' -i '" + gif +
                        "' -lavfi \"[0:v]crop=" + std::to_string(size.width()) + ":" +
                        std::to_string(size.height()) +
                        ":0:0:exact=1[v];[v][1:v]psnr\" -f null - 2>&1";
  FILE* output = popen(command.c_str(), "r");
  if (output == nullptr) return 0;
  std::string said;
  char buffer[4096];
  while (size_t got = fread(buffer, 1, sizeof buffer, output)) said.append(buffer, got);
  pclose(output);
  // The last match is taken because the summary comes at the end of the log. The 8 skips
  // "average:" itself, so "average:41.27 min:" gives 41.27. Without a match the result is 0, which
  // the table shows as a dash.
  size_t at = said.rfind("average:");
  return at == std::string::npos ? 0 : std::atof(said.c_str() + at + 8);
}

// FFmpeg reads them as a sequence at 30 a second: its concat list, which
// gives each picture its own time, costs it three times as long to read.
void WritePngs(const std::vector<Shown>& shown, const std::string& folder) {
  // Numbered from 0 without gaps, as the p%d.png pattern in FFmpeg's command expects.
  for (size_t i = 0; i < shown.size(); ++i) {
    std::string name = "p" + std::to_string(i) + ".png";
    if (!FrameRenderer::ToImage(shown[i].picture).save(QString::fromStdString(folder + "/" + name)))
      throw std::runtime_error("cannot write " + name);
  }
}

// Fills result for one format, working in folder. The steps share files and recorded pictures, so
// their order matters. Most times are stored only at the end, after FFmpeg has succeeded.
void Measure(const std::string& pageFile, const std::string& folder, size_t frames, int width,
             const Format& format, Result& result) {
  CutPage cut(pageFile, frames);
  FrameRenderer renderer(cut.index, ColoursOf(Theme::kLight));
  FrameGeometry geometry = renderer.ForWidth(width);
  QSize size = geometry.canvas;
  // A factory rather than one renderer: each call starts a new sequence, so no run continues from
  // another's drawing state.
  auto sequence = [&] { return renderer.Sequence(geometry); };
  std::string out = folder + "/out." + format.extension;
  ExportOptions options;
  std::vector<double> exports, befores, renders, encodes, ffmpegs;
  for (int round = 0; round < kRounds; ++round) {
    exports.push_back(bench::TimeOnce([&] {
      ExportAnimation(out, cut.page.File(), *cut.layout, size.width(), size.height(), sequence,
                      options);
    }));
  }
  // Read before the one-thread export below, which writes to the same file name.
  result.bytes = static_cast<double>(std::filesystem::file_size(out));

  ExportOptions alone = options;
  alone.threads = 1;
  // Draws each frame in full through Render, where sequence redraws only changed rows.
  auto whole = [&]() -> RenderFrame {
    return [&](const FrameLayout& frame) { return renderer.Render(frame, geometry); };
  };
  // Timed once rather than kRounds times, so Best simply returns this one figure.
  befores.push_back(bench::TimeOnce([&] {
    ExportAnimation(out, cut.page.File(), *cut.layout, size.width(), size.height(), whole, alone);
  }));

  // Draws the pictures and drops them, so no encoding enters the time. Setting up FramePictures is
  // counted.
  for (int round = 0; round < kRounds; ++round) {
    renders.push_back(bench::TimeOnce([&] {
      FramePictures pictures(*cut.layout, sequence, size.width(), size.height());
      for (size_t i = 0; i < frames; ++i) pictures.Next();
    }));
  }
  std::vector<double> aloneRenders;
  for (int round = 0; round < kRounds; ++round) {
    aloneRenders.push_back(bench::TimeOnce([&] {
      FramePictures pictures(*cut.layout, sequence, size.width(), size.height(), 1);
      for (size_t i = 0; i < frames; ++i) pictures.Next();
    }));
  }
  result.renderAloneSeconds = bench::Best(aloneRenders);
  // Only the videos are compared; for the other formats psnr stays 0. The GIF serves as the exact
  // reference.
  if (std::string(format.extension) == "mp4" || std::string(format.extension) == "webm") {
    std::string gif = folder + "/reference.gif";
    ExportAnimation(gif, cut.page.File(), *cut.layout, size.width(), size.height(), sequence,
                    options);
    result.psnr = PsnrAgainst(out, gif, size);
  }
  // An untimed pass that collects the pictures once, for both the encoder rounds and the PNG
  // files.
  RecordingEncoder recorder;
  EncodeAnimation(*cut.layout, sequence, recorder, size.width(), size.height(), options);
  for (int round = 0; round < kRounds; ++round) {
    encodes.push_back(bench::TimeOnce([&] {
      // Encoding into memory keeps file writing out of the figure. Each round needs a new sink and
      // encoder, since Finish ends the stream.
      StringSink sink;
      auto encoder = EncoderForFileName(out, size.width(), size.height(), sink);
      for (const Shown& shown : recorder.shown) encoder->Add(shown.picture, shown.start, shown.end);
      encoder->Finish();
    }));
  }
  result.pictures = static_cast<double>(recorder.shown.size());

  WritePngs(recorder.shown, folder);
  std::string ffmpegOut = folder + "/ffmpeg." + format.extension;
  // The cd lets the picture pattern and the output name stay relative. -y lets later rounds
  // overwrite the first round's file without asking.
  std::string command = "cd '" + folder +
                        "' && ffmpeg -nostdin -y -v error -framerate 30 -i p%d.png " +
                        format.ffmpegArguments + " 'ffmpeg." + format.extension + "'";
  for (int round = 0; round < kRounds; ++round) {
    int status = 0;
    double seconds = bench::TimeOnce([&] { status = std::system(command.c_str()); });
    // Leaves exportSeconds at 0, by which the caller tells that FFmpeg failed although the child
    // itself ended normally.
    if (status != 0) return;
    ffmpegs.push_back(seconds);
  }
  result.ffmpegBytes = static_cast<double>(std::filesystem::file_size(ffmpegOut));
  result.exportSeconds = bench::Best(exports);
  result.beforeSeconds = bench::Best(befores);
  result.renderSeconds = bench::Best(renders);
  result.encodeSeconds = bench::Best(encodes);
  result.ffmpegSeconds = bench::Best(ffmpegs);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove(entry.path());
  }
}

}  // namespace

// folder must already exist, since only the level below it is created. If only matches no format,
// just the headings and notes are printed.
void RunExportBench(const std::string& page, const std::string& folder, size_t frames, int width,
                    const std::string& only) {
  std::printf(
      "export of %zu frames at %d pixels (best of %d), beside FFmpeg's command line\n"
      "writing the same pictures from PNG files, and the export drawing on one thread\n"
      "every frame whole:\n",
      frames, width, kRounds);
  std::printf("  %-4s %8s %8s %9s | %8s %9s %7s | %8s %7s | %6s\n", "", "export", "pictures",
              "bytes", "ffmpeg", "bytes", "ratio", "1 core", "ratio", "PSNR");
  std::vector<std::pair<const char*, Result>> results;
  for (const Format& format : kFormats) {
    if (!only.empty() && only != format.extension) continue;
    std::string work = folder + "/" + format.extension;
    std::filesystem::create_directory(work);
    Result r;
    bool measured = bench::InChild<Result>(
        r, [&](Result& into) { Measure(page, work, frames, width, format, into); });
    // Done by the parent, so the files also go when the child failed or returned early.
    std::filesystem::remove_all(work);
    // Two failures meet here: measured is false when the child failed, while a zero export time
    // with measured true means FFmpeg did. Skipping both also keeps zero times out of the
    // divisions below.
    if (!measured || r.exportSeconds == 0) {
      std::printf("  %-4s measurement failed%s\n", format.extension,
                  measured ? " (FFmpeg's command line failed)" : "");
      continue;
    }
    // Ratios below 1 mean that the export was faster: 0.5 s against FFmpeg's 2 s prints 0.25x.
    std::printf("  %-4s %7.3fs %8.0f %9.0f | %7.3fs %9.0f %6.2fx | %7.3fs %6.2fx | ",
                format.extension, r.exportSeconds, r.pictures, r.bytes, r.ffmpegSeconds,
                r.ffmpegBytes, r.exportSeconds / r.ffmpegSeconds, r.beforeSeconds,
                r.exportSeconds / r.beforeSeconds);
    if (r.psnr > 0) {
      std::printf("%5.1f dB\n", r.psnr);
    } else {
      std::printf("%6s\n", "-");
    }
    results.emplace_back(format.extension, r);
  }
  std::printf(
      "  (ratio: the export's time over FFmpeg's, and over one core drawing every frame\n"
      "   whole; PSNR: the video's pictures against the GIF's, which hold them exactly)\n\n");
  std::printf(
      "the export's shares: drawing alone (one thread, changed rows only; every core)\n"
      "and encoding alone (the encoder given the drawn pictures), over the export:\n");
  std::printf("  %-4s %9s %9s %9s | %7s %7s\n", "", "1 thread", "all cores", "encode", "draw",
              "encode");
  // Both shares are of the whole export's time, and draw uses the all-cores figure. They are timed
  // separately and need not add up to 100: with an export of 2 s, drawing of 0.5 s and encoding of
  // 1.6 s give 25% and 80%.
  for (const auto& [extension, r] : results) {
    std::printf("  %-4s %8.3fs %8.3fs %8.3fs | %6.0f%% %6.0f%%\n", extension, r.renderAloneSeconds,
                r.renderSeconds, r.encodeSeconds, 100 * r.renderSeconds / r.exportSeconds,
                100 * r.encodeSeconds / r.exportSeconds);
  }
}
