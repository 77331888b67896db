// The player's core as the browser's page calls it: a page's bytes copied in
// by the page, its index, its frames' text and the core's messages, each in
// the values that JavaScript reads.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "player/FrameText.h"
#include "player/PageIndex.h"
#include "player/PageMessages.h"
#include "player/UndecodableFrames.h"
#include "player/Words.h"

using emscripten::val;

namespace {

// Embind hands a wide string to JavaScript as UTF-32, which wchar_t is here.
std::wstring WideOf(const std::u32string& text) { return {text.begin(), text.end()}; }

template <typename Values>
val ArrayOf(const Values& values) {
  val array = val::array();
  for (const auto& value : values) array.call<void>("push", value);
  return array;
}

}  // namespace

// The core's messages in the page's language: translate(context, english)
// gives the text, or english itself where it has none.
void InstallTranslation(val translate) {
  Words::InstallTranslation([translate](const char* context, const char* english) {
    return translate(std::string(context), std::string(english)).as<std::string>();
  });
}

class BrowserPage {
 public:
  // Room for a file of that many bytes, which the page copies in at Address().
  BrowserPage(std::string fileName, double bytes) : fileName_(std::move(fileName)) {
    try {
      bytes_.resize(static_cast<size_t>(bytes));
    } catch (const std::bad_alloc&) {
      error_ = TooLargeMessage(fileName_);
    }
  }

  // An error the page must show instead of playing, or "".
  std::string Error() const { return error_; }
  double Address() const { return static_cast<double>(reinterpret_cast<uintptr_t>(bytes_.data())); }

  // progress(bytesIndexed) every few megabytes. Afterwards Error() says why
  // the page cannot be played, if it cannot.
  void Index(val progress) {
    if (!error_.empty()) return;
    if (bytes_.empty()) {
      error_ = EmptyPageMessage(fileName_);
      return;
    }
    try {
      index_ = IndexPage(bytes_, [&progress](uint64_t done) { progress(static_cast<double>(done)); });
    } catch (const std::bad_alloc&) {
      error_ = TooLargeMessage(fileName_);
      return;
    }
    if (index_.frames.empty()) error_ = NoPostsMessage(fileName_);
    undecodable_ = std::make_unique<UndecodableFrames>(index_.frames.size());
  }

  // The index's figures: frames, ticks, chapters, the canvas's cells and
  // rows.
  val Summary() const {
    val summary = val::object();
    summary.set("frames", static_cast<double>(index_.frames.size()));
    summary.set("ticks", static_cast<double>(index_.ticks));
    summary.set("widestCells", static_cast<double>(index_.widestCells));
    summary.set("mostRows", static_cast<double>(index_.mostRows));
    std::vector<double> chapters(index_.chapters.begin(), index_.chapters.end());
    summary.set("chapters", ArrayOf(chapters));
    return summary;
  }

  // Ticks before each frame, and after the last: frame i shows from
  // tickStarts[i] to tickStarts[i + 1].
  val TickStarts() const {
    std::vector<double> starts;
    starts.reserve(index_.frames.size() + 1);
    for (const Frame& frame : index_.frames) starts.push_back(static_cast<double>(frame.firstTick));
    starts.push_back(static_cast<double>(index_.ticks));
    return val::global("Float64Array").new_(ArrayOf(starts));
  }

  // When each frame starts at a pace, in seconds, and after them when the
  // last one ends, held at least holdSeconds.
  val Schedule(double postsPerSecond, double holdSeconds) const {
    std::vector<double> seconds;
    seconds.reserve(index_.frames.size() + 1);
    for (const Frame& frame : index_.frames) seconds.push_back(frame.firstTick / postsPerSecond);
    const Frame& last = index_.frames.back();
    seconds.push_back(seconds.back() + std::max(last.posts / postsPerSecond, holdSeconds));
    return val::global("Float64Array").new_(ArrayOf(seconds));
  }

  double ChapterOf(double frame) const {
    return static_cast<double>(index_.ChapterOf(static_cast<size_t>(frame)));
  }

  // The damage of the page as far as its frames have been read.
  val Notices() const { return ArrayOf(NoticesOf(index_, undecodable_->First())); }

  // The frame's lines as a browser shows them; its bytes are checked as
  // CP932 the first time.
  val TextOf(double frame) const {
    auto number = static_cast<size_t>(frame);
    undecodable_->Check(bytes_, index_, number);
    FrameText text = TextOfFrame(bytes_, index_.frames.at(number));
    val lines = val::array();
    for (const std::u32string& line : text) lines.call<void>("push", WideOf(line));
    return lines;
  }

 private:
  std::string fileName_;
  std::string bytes_;
  std::string error_;
  PageIndex index_;
  std::unique_ptr<UndecodableFrames> undecodable_;
};

EMSCRIPTEN_BINDINGS(quillreel_player) {
  emscripten::function("installTranslation", &InstallTranslation);
  emscripten::class_<BrowserPage>("BrowserPage")
      .constructor<std::string, double>()
      .function("error", &BrowserPage::Error)
      .function("address", &BrowserPage::Address)
      .function("index", &BrowserPage::Index)
      .function("summary", &BrowserPage::Summary)
      .function("tickStarts", &BrowserPage::TickStarts)
      .function("schedule", &BrowserPage::Schedule)
      .function("chapterOf", &BrowserPage::ChapterOf)
      .function("notices", &BrowserPage::Notices)
      .function("textOf", &BrowserPage::TextOf);
}
