// Drives the real form: Preview over generated recording logs of three sizes,
// Save of the page, pages of unusual shapes, and the entry memo's change
// handler on long texts. Every figure is printed beside a baseline measured in
// the same run.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Form1.h"
#include "bench/GeneratedLog.h"
#include "bench/Measure.h"
#include "bench/PageShapes.h"
#include "platform/CodePage.h"
#include "platform/Forms.h"

namespace {

// The Loop and Lines of the sized runs. FormWithLog types them into the form and GenerateLog
// predicts the page size from them, so both must use the same pair.
constexpr int32_t kLoop = 3;
constexpr int32_t kLines = 10;
constexpr double kMiB = 1024.0 * 1024.0;

// One row of the first table. targetBytes is a lower bound: the generator adds entries until the
// page reaches it, so the real page is a little larger.
struct SizeCase {
  const char* name;
  size_t targetBytes;
  int previewRuns;
  int saveRuns;
};

// Larger pages get fewer runs to keep the total time down. The largest, 512 MiB, is half of the
// form's kDocumentByteLimit, so the limit does not cut the page short.
const SizeCase kSizes[] = {
    {"1 MB", size_t{1} << 20, 40, 10},
    {"64 MB", size_t{64} << 20, 10, 5},
    {"512 MB", size_t{512} << 20, 5, 4},
};

// Filled in by a child process for the parent to print, so it holds plain numbers and flags, with
// no strings or pointers. Times are in seconds and sizes in bytes.
struct SizeResult {
  double entries = 0;
  double documentBytes = 0;
  bool sizeAsPredicted = false;
  double previewBest = 0, previewMedian = 0;
  bool peakReset = false;
  double peakGrowth = 0;
  double floorBest = 0;
  double saveBest = 0, rawBest = 0;
};

// All times are in seconds; PrintEdits turns them into microseconds.
struct EditResult {
  double textBytes = 0;
  double warmMedian = 0, warmBest = 0;
  double coldMedian = 0, coldBest = 0;
  double conversionMedian = 0;
  double keystrokeMedian = 0;
};

// The same bytes as one plain file: create or truncate, write, fsync, close.
void WriteRaw(const std::string& path, std::string_view bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + path);
  // write may take only part of what it is given. The view then drops the part that went out, and
  // the next turn goes on from there.
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    // A signal arrived before any byte was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as a failure too, since repeating a write that makes no progress could loop for
    // ever.
    if (written <= 0) throw std::runtime_error("cannot write " + path);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (fsync(fd) != 0 || close(fd) != 0) throw std::runtime_error("cannot store " + path);
}

// Gives each run a form of its own, because Preview writes into the form's lists and a used form
// would no longer start from an empty page. The log is copied in before any timing begins.
std::unique_ptr<TForm1> FormWithLog(const GeneratedLog& log) {
  auto form = std::make_unique<TForm1>();
  FillRecordingLog(*form, log);
  form->Edit_pitch.SetText(std::to_string(kLoop));
  form->Edit_Lines.SetText(std::to_string(kLines));
  return form;
}

void MeasureSave(TForm1& form, const std::string& folder, int runs, SizeResult& result) {
  std::string page = folder + "/page.html";
  std::string raw = folder + "/raw.html";
  // A view into the form's own document, not a copy, so the form must live and its page stay
  // unchanged until the last run is over.
  std::string_view bytes = form.Memo_Html.Text();
  // Both names exist before timing, so both runs replace a file of this size.
  form.Memo_Html.SaveToFile(page);
  WriteRaw(raw, bytes);
  std::vector<double> saves, raws;
  for (int i = 0; i < runs; ++i) {
    // The two kinds of write take turns, so that a disk that slows down or speeds up meanwhile
    // affects both figures alike.
    raws.push_back(bench::TimeOnce([&] { WriteRaw(raw, bytes); }));
    saves.push_back(bench::TimeOnce([&] { form.Memo_Html.SaveToFile(page); }));
  }
  result.saveBest = bench::Best(saves);
  result.rawBest = bench::Best(raws);
  // The folder has to be empty again before main can remove it.
  unlink(page.c_str());
  unlink(raw.c_str());
}

void MeasureSize(const SizeCase& size, const std::string& folder, SizeResult& result) {
  // One log serves every run, so the runs differ in timing alone, and the generator's work stays
  // outside the timed calls.
  GeneratedLog log = GenerateLog(size.targetBytes, kLoop, kLines);
  result.entries = static_cast<double>(log.entries.size());
  std::vector<double> times, floors;
  for (int run = 0; run < size.previewRuns; ++run) {
    std::unique_ptr<TForm1> form = FormWithLog(log);
    // Memory is measured on the first run only. Later forms can reuse memory that the process
    // already holds, and the peak would hardly move.
    bool first = run == 0;
    size_t before = 0;
    if (first) {
      result.peakReset = bench::ResetPeakResident();
      // After a reset the peak starts again from the current resident size, so growth counts from
      // VmRSS. Without one the old peak still stands, and only what rises above it can be counted.
      before = bench::StatusBytes(result.peakReset ? "VmRSS" : "VmHWM");
    }
    // Calls the handler directly, so no event dispatch is included in the time.
    times.push_back(bench::TimeOnce([&] { form->Button_PreviewClick(nullptr); }));
    if (first) {
      result.peakGrowth = static_cast<double>(bench::StatusBytes("VmHWM") - before);
      result.documentBytes = static_cast<double>(form->Memo_Html.Text().size());
      result.sizeAsPredicted = form->Memo_Html.Text().size() == log.documentBytes;
    }
    // The floor is timed on the page this run has just made, while its form is still alive.
    floors.push_back(bench::FloorSeconds(form->Memo_Html.Text()));
    // Save needs a finished page and the form dies at the end of this turn, so it is measured
    // here, on the last one.
    if (run + 1 == size.previewRuns) MeasureSave(*form, folder, size.saveRuns, result);
  }
  result.previewBest = bench::Best(times);
  result.previewMedian = bench::Median(times);
  result.floorBest = bench::Best(floors);
}

// Finds the Qt widget behind Memo_Input by its object name. The first match wins, so only one form
// should be alive when this is called.
QPlainTextEdit* EntryMemo() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->objectName() == QLatin1String("Memo_Input")) {
      // A widget with that name but of another class is passed over and the search goes on.
      if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo;
    }
  }
  throw std::runtime_error("no entry memo");
}

// Kana and kanji in lines of 50, as a long typed text would be.
QString JapaneseText(int chars) {
  // Every letter here is a single UTF-16 unit, so indexing the string below cannot split a
  // character.
  const QString letters = QString::fromUtf8(
      "にほんごのぶんしょうをにゅうりょくしてへんかんするとかんじになります"
      "日本語文章入力変換漢字記録再生投稿画面表示書式行数頁番号名前時間読込保存");
  QString text;
  // Room for the letters and a line break for every 50 of them: 10000 letters reserve 10200 units,
  // one more than the 199 breaks need.
  text.reserve(chars + chars / 50);
  for (int i = 0; i < chars; ++i) {
    // The break goes in before letters 50, 100 and so on, counted from 0, so the text neither
    // begins nor ends with one.
    if (i > 0 && i % 50 == 0) text += QLatin1Char('\n');
    // Steps of 7 through the letters, wrapping round, mix the text: it takes positions 0, 7, 14
    // and onwards. At the longest text, a million letters, i * 7 still fits an int easily.
    text += letters[(i * 7) % letters.size()];
  }
  return text;
}

void MeasureAnalyseEdit(int chars, EditResult& result) {
  auto form = std::make_unique<TForm1>();
  QPlainTextEdit* memo = EntryMemo();
  QString text = JapaneseText(chars);
  memo->setPlainText(text);
  // The edits further down type and delete at the cursor, so this puts them at the end of the
  // text, where someone writing would be.
  memo->moveCursor(QTextCursor::End);
  result.textBytes = static_cast<double>(form->Memo_Input.Text().size());

  std::vector<double> warm;
  // An untimed call first, so that even the first warm sample finds the text already analysed.
  form->Memo_InputChange(nullptr);
  for (int i = 0; i < 300; ++i) {
    warm.push_back(bench::TimeOnce([&] { form->Memo_InputChange(nullptr); }));
  }
  result.warmMedian = bench::Median(warm);
  result.warmBest = bench::Best(warm);

  // With the handler unhooked the memo still measures the lines an edit
  // touched, and the timed call is the first analysis after it.
  TNotifyEvent handler = form->Memo_Input.OnChange;
  form->Memo_Input.OnChange = nullptr;
  std::vector<double> cold;
  // Typing and deleting take turns, 30 of each, so the text never differs from its starting length
  // by more than one character.
  for (int i = 0; i < 60; ++i) {
    if (i % 2 == 0) {
      memo->insertPlainText(QString::fromUtf8("あ"));
    } else {
      // textCursor returns a copy, but a deletion through it changes the document itself, so the
      // cursor need not be set back on the memo.
      QTextCursor cursor = memo->textCursor();
      cursor.deletePreviousChar();
    }
    cold.push_back(bench::TimeOnce([&] { form->Memo_InputChange(nullptr); }));
  }
  result.coldMedian = bench::Median(cold);
  result.coldBest = bench::Best(cold);

  std::vector<double> conversion;
  QString current = memo->toPlainText();
  // The view points into current, which must stay alive and unchanged while the conversions run.
  // QString already holds UTF-16, so only the pointer type changes.
  std::u16string_view units(reinterpret_cast<const char16_t*>(current.utf16()),
                            static_cast<size_t>(current.size()));
  // Adding up the sizes gives every conversion a result that is used, so the timed calls cannot be
  // optimised away, and the total also shows that something was converted.
  size_t converted = 0;
  for (int i = 0; i < 30; ++i) {
    conversion.push_back(bench::TimeOnce([&] { converted += Cp932FromUtf16(units).size(); }));
  }
  if (converted == 0) throw std::runtime_error("nothing converted");
  result.conversionMedian = bench::Median(conversion);

  // One keystroke as the memo handles it: Qt's edit, the memo's measuring of
  // the lines it touched and the handler.
  form->Memo_Input.OnChange = handler;
  std::vector<double> keystrokes;
  for (int i = 0; i < 40; ++i) {
    keystrokes.push_back(bench::TimeOnce([&] {
      if (i % 2 == 0) {
        memo->insertPlainText(QString::fromUtf8("あ"));
      } else {
        QTextCursor cursor = memo->textCursor();
        cursor.deletePreviousChar();
      }
    }));
  }
  result.keystrokeMedian = bench::Median(keystrokes);
}

std::string TemporaryFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "quillreel-bench-XXXXXX").string();
  // mkdtemp writes the chosen letters over the six X in place, so it needs the string's own
  // buffer, and pattern then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  return pattern;
}

// Compares the file system's type number. If statfs fails the answer is no, which costs nothing
// but the note beside the folder's name.
bool OnTmpfs(const std::string& folder) {
  struct statfs info;
  return statfs(folder.c_str(), &info) == 0 && info.f_type == 0x01021994;
}

// Uses decimal gigabytes, unlike the MiB columns: 512 MiB in 0.25 s gives 2.15 GB/s. A time of
// zero gives 0 instead of a division by zero.
double GBps(double bytes, double seconds) { return seconds > 0 ? bytes / seconds / 1e9 : 0; }

// Kernel time of the whole process since it started, so a caller has to subtract an earlier
// reading.
double SystemSeconds() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_stime.tv_sec) + usage.ru_stime.tv_usec / 1e6;
}

// Only Preview, in this process, for a profiler to watch; with the share of
// its time that the kernel spent, almost all of it on the page faults that
// give the document fresh, cleared pages.
int PreviewOnly(size_t mebibytes, int runs) {
  GeneratedLog log = GenerateLog(mebibytes << 20, kLoop, kLines);
  for (int run = 0; run < runs; ++run) {
    std::unique_ptr<TForm1> form = FormWithLog(log);
    double system = SystemSeconds();
    double seconds = bench::TimeOnce([&] { form->Button_PreviewClick(nullptr); });
    // Turns the starting value into the time spent in the kernel during this Preview.
    system = SystemSeconds() - system;
    double bytes = static_cast<double>(form->Memo_Html.Text().size());
    std::printf("Preview %.1f MiB: %.3f s, %.2f GB/s, %.3f ns/B, %.0f %% in the kernel\n",
                bytes / kMiB, seconds, GBps(bytes, seconds), seconds / bytes * 1e9,
                100.0 * system / seconds);
  }
  return 0;
}

void PrintEdits() {
  std::printf("The entry memo's change handler (AnalyseEdit) on a long text:\n");
  std::printf("%9s %9s | %9s %9s | %9s %9s | %9s | %9s\n", "chars", "bytes", "warm", "best", "cold",
              "best", "convert", "keystroke");
  std::printf("%9s %9s | %9s %9s | %9s %9s | %9s | %9s\n", "", "", "us", "us", "us", "us", "us",
              "us");
  // Each length is ten times the one before, so a cost that grows with the text stands out from a
  // constant one.
  for (int chars : {10000, 100000, 1000000}) {
    EditResult edit;
    // A child process for each length keeps one text's memory out of the next measurement, and a
    // failure costs a single row.
    if (!bench::InChild<EditResult>(edit,
                                    [chars](EditResult& r) { MeasureAnalyseEdit(chars, r); })) {
      std::printf("%9d measurement failed\n", chars);
      continue;
    }
    std::printf("%9d %9.0f | %9.1f %9.1f | %9.1f %9.1f | %9.1f | %9.1f\n", chars, edit.textBytes,
                edit.warmMedian * 1e6, edit.warmBest * 1e6, edit.coldMedian * 1e6,
                edit.coldBest * 1e6, edit.conversionMedian * 1e6, edit.keystrokeMedian * 1e6);
  }
  std::printf(
      "warm: the handler again with its snapshot cached; cold: the first call after an edit;\n"
      "convert: Cp932FromUtf16 of the whole text; keystroke: Qt's edit, the memo's change check\n"
      "and the handler, median. Target: one keystroke under 1000 us at 100,000 characters.\n\n");
}

// One row of the shapes table. It keeps a function instead of a finished log, so the log is built
// inside the child and the parent's memory stays small.
struct PageShape {
  const char* name;
  int32_t loop, lines;
  std::function<GeneratedLog()> log;
};

constexpr size_t kShapeBytes = size_t{256} << 20;

void PrintShapes() {
  // These helpers only return closures; nothing is generated until a row calls its log. They
  // capture by value because the helper's parameters are gone by then.
  auto session = [](int32_t loop, int32_t lines) {
    return [loop, lines] { return GenerateLog(kShapeBytes, loop, lines); };
  };
  auto typing = [](Typing typing, int32_t loop, int32_t lines, size_t bytes = kShapeBytes) {
    return [=] { return GenerateTyping(typing, bytes, loop, lines); };
  };
  auto space = [](int32_t loop, int32_t lines) { return [=] { return OneSpace(loop, lines); }; };
  // Each row states Loop and Lines twice, for the form and for the generator, and the two must
  // match or the predicted size is wrong. The last three rows come to nearly the same size by
  // different routes, at 6 bytes a spacer line: 1 x 40000000 and 4 x 10000000 both give 240 MB,
  // and 64 x 600000 gives 230 MB.
  const PageShape shapes[] = {
      {"session", 3, 10, session(3, 10)},
      {"session", 100, 10, session(100, 10)},
      {"session", 3, 1, session(3, 1)},
      {"session", 1, 10, session(1, 10)},
      {"session", 3, 1000, session(3, 1000)},
      {"two-character commits, Enter every 25", 3, 10, typing(Typing::TwoCharacterCommits, 3, 10)},
      {"deletions keep the text short", 3, 10, typing(Typing::ShortText, 3, 10)},
      {"one character and Enter, repeated", 3, 10, typing(Typing::CharacterAndEnter, 3, 10)},
      {"Enter only", 3, 10, typing(Typing::EnterOnly, 3, 10)},
      {"frames of a header alone (64 MiB)", 1, 0,
       typing(Typing::DeletionsOfNothing, 1, 0, size_t{64} << 20)},
      {"one space, spacer lines", 1, 40000000, space(1, 40000000)},
      {"one space, spacer lines", 4, 10000000, space(4, 10000000)},
      {"one space, spacer lines", 64, 600000, space(64, 600000)},
  };
  std::printf("Page shapes, each beside its floor (the page copied once into fresh memory):\n");
  std::printf("%-38s %4s %8s | %8s %7s | %7s %7s %6s | %7s | %8s\n", "shape", "Loop", "Lines",
              "frames", "doc MiB", "ns/B", "floor", "ratio", "us/fr", "peak/doc");
  for (const PageShape& shape : shapes) {
    bench::ShapeResult result;
    // The log is made in the child before MeasureShape starts, with 3 runs for each shape.
    bool measured = bench::InChild<bench::ShapeResult>(result, [&](bench::ShapeResult& r) {
      bench::MeasureShape(shape.log(), shape.loop, shape.lines, 3, r);
    });
    if (!measured) {
      std::printf("%-38s %4d %8d measurement failed\n", shape.name, shape.loop, shape.lines);
      continue;
    }
    double bytes = result.documentBytes;
    // A handful of frames says nothing of the cost of one.
    char perFrame[16] = "-";
    if (result.frames >= 1000) {
      // snprintf cuts a figure that would not fit the 16 bytes instead of writing past them.
      std::snprintf(perFrame, sizeof perFrame, "%.3f",
                    (result.previewBest - result.floorBest) / result.frames * 1e6);
    }
    std::printf("%-38s %4d %8d | %8.0f %7.1f | %7.3f %7.3f %5.2fx | %7s | %8.2f%s%s\n", shape.name,
                shape.loop, shape.lines, result.frames, bytes / kMiB,
                result.previewBest / bytes * 1e9, result.floorBest / bytes * 1e9,
                result.previewBest / result.floorBest, perFrame, result.peakGrowth / bytes,
                result.sizeAsPredicted ? "" : " (size differs)",
                result.peakReset ? "" : " (peak not reset)");
  }
  std::printf(
      "session: the generated typing of the first table. Every shape runs in a child process;\n"
      "Preview and floor are the best of 3 runs on fresh forms, the floor of each run copying its\n"
      "page 4 KiB at a time into a fresh GrowableArray; ratio = Preview / floor time; us/fr =\n"
      "(Preview - floor) / frames, the cost of a frame above the floor; peak/doc: growth of the\n"
      "peak resident size during the first Preview / document bytes.\n"
      "Targets: ratio at most 2, us/fr under 0.2, peak/doc at most 2. Frames of a header alone\n"
      "(deletions on an empty text) measure the cost of a frame; at 73 bytes a frame, their\n"
      "ratio stands outside the target.\n\n");

  std::printf("Preview of one line typed without Enter, conversions of one character:\n");
  std::printf("%5s %9s | %10s %9s | %9s %9s\n", "Loop", "entries", "doc MiB", "s", "us/entry",
              "ns/B");
  struct Line {
    int32_t loop, entries;
  };
  // Entries double from row to row within each Loop, so linear work shows as a time that doubles.
  // Loop 1 gets far fewer: 8000 entries make 24000 frames of about 8 KB on average, some 190 MB,
  // and ten times the entries would need a hundred times that, beyond the form's limit.
  for (Line line : {Line{0, 10000}, Line{0, 20000}, Line{0, 40000}, Line{0, 80000}, Line{1, 1000},
                    Line{1, 2000}, Line{1, 4000}, Line{1, 8000}}) {
    bench::LongLineResult result;
    if (!bench::InChild<bench::LongLineResult>(result, [line](bench::LongLineResult& r) {
          bench::MeasureLongLine(line.entries, line.loop, r);
        })) {
      std::printf("%5d %9d measurement failed\n", line.loop, line.entries);
      continue;
    }
    double nsPerByte = result.seconds / result.documentBytes * 1e9;
    // With Loop 0 the page has no posts, so time per byte would mean nothing and a dash is
    // printed. Otherwise five characters are kept, 0.734512 becoming 0.734; the temporary string
    // lives until printf returns.
    std::printf("%5d %9d | %10.1f %9.3f | %9.2f %9s\n", line.loop, line.entries,
                result.documentBytes / kMiB, result.seconds, result.seconds / line.entries * 1e6,
                line.loop > 0 ? std::to_string(nsPerByte).substr(0, 5).c_str() : "-");
  }
  std::printf(
      "Each entry adds three frames. Target: linear, a constant us/entry with Loop 0 (no\n"
      "posts) and a constant ns/B with Loop 1, where the page grows with the square.\n\n");
}

}  // namespace

// quillreel_bench            every figure
// quillreel_bench shapes     only the unusual page shapes and the entry memo
// quillreel_bench MiB [runs] only Preview of a document of about that size
int main(int argc, char** argv) {
  // Must come before the application object, since Qt picks its platform plugin while that is
  // constructed. It replaces a value already set, so the benchmark runs without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TApplication application;
  application.Initialize();
  application.SetTitle("Quillreel");
  // Tested ahead of the numeric form, because strtoull would read this word as 0.
  if (argc > 1 && std::strcmp(argv[1], "shapes") == 0) {
    PrintShapes();
    PrintEdits();
    return 0;
  }
  if (argc > 1) {
    return PreviewOnly(std::strtoull(argv[1], nullptr, 10), argc > 2 ? std::atoi(argv[2]) : 3);
  }
  // Made only for the full benchmark. The children that measure the sizes write their pages here.
  std::string folder = TemporaryFolder();

  std::printf("Quillreel benchmark: Preview with Loop %d, Lines %d over generated logs\n", kLoop,
              kLines);
  std::printf("Save folder: %s%s\n\n", folder.c_str(),
              OnTmpfs(folder) ? " (tmpfs: fsync costs nothing here)" : "");

  std::printf("%-7s %9s %10s | %9s %9s %9s %7s | %7s | %8s | %9s %9s %6s\n", "size", "entries",
              "doc MiB", "Preview", "median", "floor", "share", "ns/B", "peak/doc", "Save", "raw",
              "ratio");
  std::printf("%-7s %9s %10s | %9s %9s %9s %7s | %7s | %8s | %9s %9s %6s\n", "", "", "", "GB/s",
              "GB/s", "GB/s", "", "", "", "GB/s", "GB/s", "");
  std::vector<SizeResult> results;
  for (const SizeCase& size : kSizes) {
    SizeResult result;
    bool measured =
        bench::InChild<SizeResult>(result, [&](SizeResult& r) { MeasureSize(size, folder, r); });
    // A size that fails is left out of results, so the spread below covers just the sizes that
    // were measured.
    if (!measured) {
      std::printf("%-7s measurement failed\n", size.name);
      continue;
    }
    results.push_back(result);
    double bytes = result.documentBytes;
    std::printf(
        "%-7s %9.0f %10.1f | %9.2f %9.2f %9.2f %6.1f%% | %7.3f | %8.2f | %9.2f %9.2f %6.2f\n",
        size.name, result.entries, bytes / kMiB, GBps(bytes, result.previewBest),
        GBps(bytes, result.previewMedian), GBps(bytes, result.floorBest),
        100.0 * result.floorBest / result.previewBest, result.previewBest / bytes * 1e9,
        result.peakGrowth / bytes, GBps(bytes, result.saveBest), GBps(bytes, result.rawBest),
        result.saveBest / result.rawBest);
    // A difference means that Preview and the generator's sizer no longer agree on the page; the
    // figures are still printed.
    if (!result.sizeAsPredicted)
      std::printf("        (document size differs from the generator's)\n");
    if (!result.peakReset) std::printf("        (peak not reset: growth measured from VmHWM)\n");
  }
  if (!results.empty()) {
    // Starts above any real cost, so the first result always replaces it.
    double low = 1e30, high = 0;
    for (const SizeResult& r : results) {
      double cost = r.previewBest / r.documentBytes;
      low = std::min(low, cost);
      high = std::max(high, cost);
    }
    // A cost of 0.30 ns/B at one size and 0.36 at another gives 20 %; 0 would mean that time grows
    // exactly with the page.
    std::printf("\nns/B spread across sizes: %.0f %% (highest / lowest - 1)\n",
                100.0 * (high / low - 1));
  }
  std::printf(
      "Each size runs in a child process of its own, every Preview on a fresh form.\n"
      "Preview and floor: best of the runs; the floor copies each run's page 4 KiB at a time\n"
      "into a fresh GrowableArray, the document's allocator; share = floor time / Preview time.\n"
      "Targets: share at least 60 %% at 1 MB, 80 %% at 64 and 512 MB.\n"
      "peak/doc: growth of the peak resident size during the first Preview / document bytes.\n"
      "Save and raw both include fsync; Save also links its unnamed file in over the old one.\n\n");

  PrintShapes();
  PrintEdits();
  // rmdir removes only an empty folder, which is why MeasureSave deletes its two files.
  rmdir(folder.c_str());
  return 0;
}
