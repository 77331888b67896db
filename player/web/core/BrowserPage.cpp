// The player's core as the browser's page calls it: a page's bytes copied in
// by the page, its index, its frames' layout, the pictures of an export and
// their timing, and the core's messages, each in the values that JavaScript
// reads.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "player/ExportSteps.h"
#include "player/FrameLayout.h"
#include "player/PageIndex.h"
#include "player/PageMessages.h"
#include "player/Words.h"

using emscripten::val;

namespace {

template <typename Values>
val ArrayOf(const Values& values) {
  val array = val::array();
  for (const auto& value : values) array.call<void>("push", value);
  return array;
}

val Float64ArrayOf(const std::vector<double>& values) {
  return val::global("Float64Array").new_(ArrayOf(values));
}

// Embind hands a wide string to JavaScript as UTF-32, which wchar_t is here.
std::wstring WideOf(const std::u32string& text) { return {text.begin(), text.end()}; }

// {rows, lineStarts, composition: [{row, begin, end}], caretShown,
// caret: {row, column}, composingPosts}; columns count characters, as the
// rows' code points.
val ValueOf(const FrameLayout& layout) {
  val rows = val::array();
  for (const std::u32string& row : layout.rows) rows.call<void>("push", WideOf(row));
  val composition = val::array();
  for (const RowSpan& span : layout.composition) {
    val value = val::object();
    value.set("row", static_cast<double>(span.row));
    value.set("begin", static_cast<double>(span.begin));
    value.set("end", static_cast<double>(span.end));
    composition.call<void>("push", value);
  }
  std::vector<double> lineStarts(layout.lineStarts.begin(), layout.lineStarts.end());
  val caret = val::object();
  caret.set("row", static_cast<double>(layout.caret.row));
  caret.set("column", static_cast<double>(layout.caret.column));
  val value = val::object();
  value.set("rows", rows);
  value.set("lineStarts", ArrayOf(lineStarts));
  value.set("composition", composition);
  value.set("caretShown", layout.caretShown);
  value.set("caret", caret);
  value.set("composingPosts", static_cast<double>(layout.composingPosts));
  return value;
}

}  // namespace

// The core's messages in the page's language: translate(context, english)
// gives the text, or english itself where it has none.
void InstallTranslation(val translate) {
  Words::InstallTranslation([translate](const char* context, const char* english) {
    return translate(std::string(context), std::string(english)).as<std::string>();
  });
}

// Why a file cannot be a page, judged by its size and its opening bytes
// (kOpeningBytes of them, or all of a shorter file) before the rest is read;
// "" where it may be one.
std::string OpeningError(const std::string& fileName, double bytes, const std::string& opening) {
  if (bytes == 0) return EmptyPageMessage(fileName);
  if (!OpensLikeAPage(opening)) return NoPostsMessage(fileName);
  return "";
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
    try {
      index_ =
          IndexPage(bytes_, [&progress](uint64_t done) { progress(static_cast<double>(done)); });
      if (index_.frames.empty()) {
        error_ = NoPostsMessage(fileName_);
        return;
      }
      layout_ = std::make_unique<PageLayout>(bytes_, index_);
    } catch (const std::bad_alloc&) {
      error_ = TooLargeMessage(fileName_);
    }
  }

  // The index's figures: frames, ticks, chapters, the canvas's cells and rows.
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
    return Float64ArrayOf(starts);
  }

  // The damage of the page as far as its frames have been laid out.
  val Notices() const { return ArrayOf(NoticesOf(index_, layout_->FirstUndecodable())); }

  // A frame as it is drawn; its bytes are checked as CP932 the first time.
  val LayOut(double frame) const { return ValueOf(layout_->LayOut(Checked(frame))); }

  // The frame's text as typed, for the clipboard.
  std::wstring TypedTextOf(double frame) const {
    return WideOf(TypedText(layout_->LayOut(Checked(frame))));
  }

  // The pictures an export draws of a frame: [{layout, tick}].
  val PicturesOf(double frame) const {
    val pictures = val::array();
    for (const PictureStep& step : PicturesOfFrame(*layout_, Checked(frame))) {
      val picture = val::object();
      picture.set("layout", ValueOf(step.layout));
      picture.set("tick", static_cast<double>(step.tick));
      pictures.call<void>("push", picture);
    }
    return pictures;
  }

  double EndOfLast(double shownSince, double postsPerSecond, double holdSeconds) const {
    return EndOfLastPicture(index_, static_cast<uint64_t>(shownSince), postsPerSecond, holdSeconds);
  }

 private:
  size_t Checked(double frame) const {
    auto number = static_cast<size_t>(frame);
    if (frame < 0 || number >= index_.frames.size()) throw std::out_of_range("no such frame");
    return number;
  }

  std::string fileName_;
  std::string bytes_;
  std::string error_;
  PageIndex index_;
  std::unique_ptr<PageLayout> layout_;
};

EMSCRIPTEN_BINDINGS(quillreel_player) {
  emscripten::function("installTranslation", &InstallTranslation);
  emscripten::function("openingError", &OpeningError);
  emscripten::constant("openingBytes", static_cast<double>(kOpeningBytes));
  emscripten::class_<BrowserPage>("BrowserPage")
      .constructor<std::string, double>()
      .function("error", &BrowserPage::Error)
      .function("address", &BrowserPage::Address)
      .function("index", &BrowserPage::Index)
      .function("summary", &BrowserPage::Summary)
      .function("tickStarts", &BrowserPage::TickStarts)
      .function("notices", &BrowserPage::Notices)
      .function("layOut", &BrowserPage::LayOut)
      .function("typedText", &BrowserPage::TypedTextOf)
      .function("picturesOf", &BrowserPage::PicturesOf)
      .function("endOfLast", &BrowserPage::EndOfLast);
}
