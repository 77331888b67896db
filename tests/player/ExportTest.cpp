// Exports decoded back by giflib and libwebp: one frame per picture, each
// held for its posts and the last for the hold, at the chosen width, with the
// pixels that the renderer draws for the first and the last frame.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>

#include "app/Form1.h"
#include "player/Export.h"
#include "tests/player/Decoders.h"
#include "tests/player/PageBuilder.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/FormFixture.h"

namespace {

// One page exported in one format. The vector's length is the number of pictures expected in the
// file, and its entries give their delays through DelaysOf.
struct ExportCase {
  const char* page;
  const char* extension;
  // The posts that each picture stays for: frames that look alike are one.
  std::vector<int> postsOfPictures;
};

// worked-example: か and かん being typed, 漢 twice, 漢 over the empty line
// with the caret on it, 漢 and て being typed, 漢 and 手 twice, 漢 over the
// empty line, held.
const ExportCase kExportCases[] = {
    {"worked-example", "gif", {1, 1, 2, 1, 1, 2, 1}},
    {"worked-example", "webp", {1, 1, 2, 1, 1, 2, 1}},
    {"two-previews", "gif", {1, 1, 2, 1, 1, 2, 1, 2}},
    {"two-previews", "webp", {1, 1, 2, 1, 1, 2, 1, 2}},
};

// Shared by the export and the window's rendering, since pictures can be equal only at the same
// width.
constexpr int kWidth = 320;

// The delays of a timeline rounded from its start, in units of a second, the
// last picture held for at least holdSeconds.
std::vector<int> DelaysOf(const std::vector<int>& posts, double postsPerSecond, int unitsASecond,
                          double holdSeconds) {
  std::vector<int> delays;
  int ticks = 0;
  auto at = [&](double seconds) { return std::llround(seconds * unitsASecond); };
  for (size_t i = 0; i < posts.size(); ++i) {
    double start = ticks / postsPerSecond;
    double end = (ticks + posts[i]) / postsPerSecond;
    if (i + 1 == posts.size()) end = std::max(end, start + holdSeconds);
    delays.push_back(static_cast<int>(at(end) - at(start)));
    ticks += posts[i];
  }
  return delays;
}

class ExportTest : public PlayerFixture, public testing::WithParamInterface<ExportCase> {};

TEST_P(ExportTest, DecodesToThePicturesTheRendererDraws) {
  const ExportCase& c = GetParam();
  window().OpenPage(Golden(c.page));
  QString file = Path(QStringLiteral("out.") + QLatin1String(c.extension));
  ASSERT_TRUE(window().ExportTo(file, ExportAt(kWidth))) << window().Message().toStdString();
  bool gif = QLatin1String(c.extension) == QLatin1String("gif");
  DecodedAnimation decoded = gif ? DecodeGif(Read(file)) : DecodeWebp(Read(file));

  const Page& page = *window().OpenedPage();
  FrameRenderer renderer(page.Index(), ColoursOf(Theme::kLight));
  FrameGeometry size = renderer.ForWidth(kWidth);
  QImage first = FrameRenderer::ToImage(renderer.Render(page.Layout().LayOut(0), size));
  QImage last = FrameRenderer::ToImage(
      renderer.Render(page.Layout().LayOut(page.Index().frames.size() - 1), size));
  EXPECT_EQ(decoded.width, kWidth);
  EXPECT_EQ(decoded.height, first.height());
  EXPECT_EQ(decoded.loops, 0);
  EXPECT_EQ(decoded.delays, DelaysOf(c.postsOfPictures, kDefaultPostsPerSecond, gif ? 100 : 1000,
                                     kDefaultHoldSeconds));
  ASSERT_EQ(decoded.frames.size(), c.postsOfPictures.size());
  EXPECT_EQ(decoded.frames.front(), first);
  EXPECT_EQ(decoded.frames.back(), last);
}

// The extension keeps the names apart, as each page is listed once for each format. GoogleTest
// takes only letters, digits and underscores here, so the first case becomes worked_example_gif.
INSTANTIATE_TEST_SUITE_P(Pages, ExportTest, testing::ValuesIn(kExportCases), [](const auto& info) {
  std::string name = std::string(info.param.page) + "_" + info.param.extension;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// Videos decoded back by FFmpeg's libraries: each picture at the time that
// the GIF of the same page shows it, the last one the GIF's within what the
// codec loses, the size rounded up to even numbers, an MP4's index first.
struct VideoCase {
  const char* page;
  const char* extension;
  const char* codec;
  double unit;  // of the format's timestamps, in seconds
  int width;
};

const VideoCase kVideoCases[] = {
    {"worked-example", "mp4", "h264", 1.0 / 90000, kWidth},
    {"worked-example", "webm", "vp9", 0.001, kWidth},
    {"two-previews", "mp4", "h264", 1.0 / 90000, kWidth + 1},
    {"two-previews", "webm", "vp9", 0.001, kWidth + 1},
};

// The peak signal-to-noise ratio of b against a, over a's size, in dB.
double Psnr(const QImage& a, const QImage& b) {
  double squares = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        squares += d * d;
      }
    }
  }
  double mean = squares / (3.0 * a.width() * a.height());
  return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

class VideoExportTest : public PlayerFixture, public testing::WithParamInterface<VideoCase> {};

TEST_P(VideoExportTest, DecodesToTheGifsPicturesAtTheGifsTimes) {
  const VideoCase& c = GetParam();
  window().OpenPage(Golden(c.page));
  QString file = Path(QStringLiteral("out.") + QLatin1String(c.extension));
  QString gifFile = Path(QStringLiteral("out.gif"));
  ASSERT_TRUE(window().ExportTo(file, ExportAt(c.width))) << window().Message().toStdString();
  ASSERT_TRUE(window().ExportTo(gifFile, ExportAt(c.width)));
  DecodedVideo video = DecodeVideo(file.toStdString());
  DecodedAnimation gif = DecodeGif(Read(gifFile));

  EXPECT_EQ(video.codec, c.codec);
  EXPECT_EQ(video.pixelFormat, "yuv420p");
  EXPECT_EQ(video.width, (gif.width + 1) & ~1);
  EXPECT_EQ(video.height, (gif.height + 1) & ~1);
  // Each picture starts on a tick of the pace, the GIF's picture's tick: the
  // GIF's centiseconds lie within half a tick of it.
  ASSERT_EQ(video.starts.size(), gif.frames.size());
  double gifStart = 0;
  for (size_t i = 0; i < video.starts.size(); ++i) {
    SCOPED_TRACE("picture " + std::to_string(i + 1));
    double ticks = video.starts[i] * kDefaultPostsPerSecond;
    EXPECT_NEAR(ticks, std::round(ticks), c.unit / 2 * kDefaultPostsPerSecond + 1e-9);
    EXPECT_NEAR(video.starts[i], gifStart, 0.005 + c.unit);
    gifStart += gif.delays[i] / 100.0;
  }
  EXPECT_NEAR(video.duration, gifStart, 0.005 + c.unit);
  // Closer to the GIF's last picture than the one before differs from it.
  QImage last = video.last.copy(0, 0, gif.width, gif.height);
  double psnr = Psnr(gif.frames.back(), last);
  EXPECT_GT(psnr, 35);
  EXPECT_GT(psnr, Psnr(gif.frames[gif.frames.size() - 2], last) + 3);
  RecordProperty("psnr_db", std::to_string(psnr));
  // The column and the row added to make the size even repeat the picture's
  // last ones.
  if (video.width > gif.width) {
    EXPECT_GT(Psnr(last.copy(gif.width - 1, 0, 1, gif.height),
                   video.last.copy(gif.width, 0, 1, gif.height)),
              35);
  }
  if (video.height > gif.height) {
    EXPECT_GT(Psnr(last.copy(0, gif.height - 1, gif.width, 1),
                   video.last.copy(0, gif.height, gif.width, 1)),
              35);
  }
  if (QLatin1String(c.extension) == QLatin1String("mp4")) {
    std::vector<std::string> boxes = Mp4Boxes(Read(file));
    auto moov = std::find(boxes.begin(), boxes.end(), "moov");
    EXPECT_LT(moov, std::find(boxes.begin(), boxes.end(), "mdat"));
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, VideoExportTest, testing::ValuesIn(kVideoCases),
                         [](const auto& info) {
                           std::string name =
                               std::string(info.param.page) + "_" + info.param.extension;
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// Frames drawn one over the other, in the order of the page and in an order
// that jumps, on threads side by side, give the pictures that drawing each
// frame whole gives, byte for byte.
class DrawingOrderTest : public PlayerFixture, public testing::WithParamInterface<const char*> {};

TEST_P(DrawingOrderTest, DrawingOnlyTheChangedRowsGivesTheWholeFramesPictures) {
  Page page(Golden(GetParam()).toStdString());
  const PageLayout& layout = page.Layout();
  size_t frames = page.Index().frames.size();
  FrameRenderer renderer(page.Index(), ColoursOf(Theme::kDark));
  for (int width : {kWidth, kWidth + 1}) {
    FrameGeometry size = renderer.ForWidth(width);
    // Qt draws the same text a shade differently once the process has drawn
    // certain other text (measured: the first frame of worked-example-loop-2
    // drawn whole at 320 pixels differs in one pixel before and after four of
    // its frames are drawn, when the pages before it were drawn first). A pass
    // over the page's frames lets its fonts settle, so that what is compared
    // is the drawing of the changed rows alone.
    for (size_t i = 0; i < frames; ++i) renderer.Render(layout.LayOut(i), size);
    RenderFrame inOrder = renderer.Sequence(size);
    RenderFrame jumping = renderer.Sequence(size);
    for (size_t step = 0; step < frames; ++step) {
      size_t i = step % 2 == 0 ? step / 2 : frames - 1 - step / 2;  // 0, last, 1, last - 1, …
      SCOPED_TRACE("frame " + std::to_string(step + 1) + " at " + std::to_string(width));
      FrameLayout frame = layout.LayOut(step);
      Picture whole = renderer.Render(frame, size);
      EXPECT_TRUE(inOrder(frame).pixels == whole.pixels);
      frame.composition.clear();
      EXPECT_TRUE(inOrder(frame).pixels == renderer.Render(frame, size).pixels);
      FrameLayout far = layout.LayOut(i);
      EXPECT_TRUE(jumping(far).pixels == renderer.Render(far, size).pixels);
    }
  }
}

TEST_P(DrawingOrderTest, ThreadsWriteTheImageThatOneThreadWrites) {
  window().OpenPage(Golden(GetParam()));
  for (const char* extension : {"gif", "webp"}) {
    SCOPED_TRACE(extension);
    ExportOptions options = ExportAt(kWidth);
    options.threads = 1;
    QString alone = Path(QStringLiteral("alone.") + QLatin1String(extension));
    ASSERT_TRUE(window().ExportTo(alone, options)) << window().Message().toStdString();
    options.threads = 8;
    QString together = Path(QStringLiteral("together.") + QLatin1String(extension));
    ASSERT_TRUE(window().ExportTo(together, options));
    EXPECT_TRUE(Read(alone) == Read(together));
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, DrawingOrderTest,
                         testing::Values("character-mapping", "empty-line-first", "keyboard-only",
                                         "two-previews", "typed-without-input-method-between",
                                         "typed-without-input-method", "worked-example-loop-2",
                                         "worked-example"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

using ExportFailureTest = PlayerFixture;

TEST_F(ExportFailureTest, AFailedWriteLeavesNoFileAndSaysWhy) {
  window().OpenPage(Golden("worked-example"));
  QString file = Path(QStringLiteral("missing/out.gif"));
  EXPECT_FALSE(window().ExportTo(file, ExportAt(kWidth)));
  // In the player's language, with the system's reason.
  EXPECT_TRUE(
      window().Message().contains(QStringLiteral("cannot be created: No such file or directory")))
      << window().Message().toStdString();
  EXPECT_FALSE(QFileInfo::exists(file));
}

// In every format, an export that cannot be written leaves an old file of
// its name whole and nothing beside it, as one that is cancelled does.
class FormatFailureTest : public PlayerFixture, public testing::WithParamInterface<const char*> {};

TEST_P(FormatFailureTest, AWriteThatFailsKeepsTheFileThatWasThere) {
  QString name = QStringLiteral("kept.") + QLatin1String(GetParam());
  Write(name, "before");
  window().OpenPage(Golden("two-previews"));
  // Files may grow to 64 bytes, which no export fits in: the write fails
  // with EFBIG, as on a full disk, rather than raise SIGXFSZ.
  struct sigaction ignore = {}, before = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &before);
  rlimit limit = {}, unlimited = {};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  limit = {64, unlimited.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
  bool written = window().ExportTo(Path(name), ExportAt(kWidth));
  setrlimit(RLIMIT_FSIZE, &unlimited);
  sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_FALSE(written);
  EXPECT_TRUE(window().Message().startsWith(QStringLiteral("The export failed")))
      << window().Message().toStdString();
  EXPECT_EQ(Read(Path(name)), "before");
  EXPECT_EQ(QDir(Path({})).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

TEST_P(FormatFailureTest, CancellingKeepsTheFileThatWasThere) {
  QString name = QStringLiteral("kept.") + QLatin1String(GetParam());
  Write(name, "before");
  Page page(Golden("worked-example").toStdString());
  std::atomic<uint32_t> colour = 0;
  auto render = [&]() -> RenderFrame {
    return [&](const FrameLayout&) {
      Picture picture;
      picture.width = picture.height = 2;
      picture.pixels.assign(4, colour++);
      return picture;
    };
  };
  EXPECT_THROW(ExportAnimation(Path(name).toStdString(), page.File(), page.Layout(), 2, 2, render,
                               ExportOptions(), [](size_t done) { return done < 3; }),
               ExportCancelled);
  EXPECT_EQ(Read(Path(name)), "before");
  EXPECT_EQ(QDir(Path({})).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatFailureTest, testing::Values("gif", "webp", "mp4", "webm"),
                         [](const auto& info) { return std::string(info.param); });

// The bytes of the file being written that lies in folder: the unnamed file
// (its link reads "folder/#inode (deleted)") or the hidden one; -1 for none.
long long BytesBeingWritten(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (error || target.rfind(folder + "/", 0) != 0) continue;
    struct stat status;
    if (stat(entry.path().c_str(), &status) == 0) return status.st_size;
  }
  return -1;
}

// The image goes into its file as it is encoded, not held whole until the
// end: halfway through, the file being written holds the pictures before.
TEST_P(FormatFailureTest, TheImageIsWrittenAsItIsEncoded) {
  Page page(Golden("worked-example").toStdString());
  size_t frames = page.Index().frames.size();
  ASSERT_GE(frames, 4u);
  std::string folder = QFileInfo(Path({})).canonicalFilePath().toStdString();
  uint32_t colour = 0x102030;
  auto render = [&](const FrameLayout&) {
    Picture picture;
    picture.width = picture.height = 64;
    picture.pixels.assign(64 * 64, 0xFFFFFF);
    // A picture unlike the one before, which every format must store.
    for (size_t i = 0; i < picture.pixels.size(); i += 7) picture.pixels[i] = colour;
    colour += 0x0B0905;
    return picture;
  };
  long long halfway = -1;
  auto progress = [&](size_t done) {
    if (done == frames / 2) halfway = BytesBeingWritten(folder);
    return true;
  };
  std::string file = folder + "/out." + GetParam();
  ExportOptions options;
  options.threads = 1;  // the pictures' colours count up in one renderer
  ExportAnimation(
      file, page.File(), page.Layout(), 64, 64, [&]() -> RenderFrame { return render; }, options,
      progress);
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, QFileInfo(QString::fromStdString(file)).size());
}

// The window refuses to export onto the page it plays, under its own name or
// through a link to it, and the page stays as it was.
TEST_F(ExportFailureTest, TheWindowRefusesToExportOntoItsPage) {
  std::string bytes = Read(Golden("worked-example"));
  Write(QStringLiteral("page.gif"), bytes);
  ASSERT_TRUE(QFile::link(Path(QStringLiteral("page.gif")), Path(QStringLiteral("link.gif"))));
  window().OpenPage(Path(QStringLiteral("page.gif")));
  for (const char* name : {"page.gif", "link.gif"}) {
    EXPECT_FALSE(window().ExportTo(Path(QString::fromUtf8(name)), ExportAt(kWidth)));
    EXPECT_TRUE(window().Message().contains(QStringLiteral("is the page being exported")))
        << name << ": " << window().Message().toStdString();
    EXPECT_EQ(Read(Path(QStringLiteral("page.gif"))), bytes) << name;
  }
}

// A frame longer than a format's longest delay (GIF: 655.35 s, WebP: 24 bits
// of milliseconds) is stored as pictures that add up to its time, each within
// the format, and the picture stays as it was.
TEST(LongFrameTest, SplitsIntoPicturesThatAddUpToItsTime) {
  struct Row {
    const char* name;
    std::function<std::unique_ptr<AnimationEncoder>(ByteSink&)> make;
    std::function<DecodedAnimation(const std::string&)> decode;
    int unitsPerSecond;
    long long longest;
  };
  const Row rows[] = {
      {"GIF", [](ByteSink& sink) { return MakeGifEncoder(4, 2, sink); }, DecodeGif, 100, 0xFFFF},
      {"WebP", [](ByteSink& sink) { return MakeWebpEncoder(4, 2, sink); }, DecodeWebp, 1000,
       0xFFFFFF},
  };
  // 17,000 posts of one frame of kanji (no reading being typed, so one
  // picture), 17,000 s at a post a second, then two short.
  std::vector<std::string> posts;
  for (int i = 1; i <= 17000; ++i) posts.push_back(Post(i, {"\x8A\xBF"}, 0));
  posts.push_back(Post(17001, {"\x8A\xBF\x8E\x9A"}, 0));
  posts.push_back(Post(17002, {"\x8E\x9A"}, 0));
  std::string bytes = Document(posts);
  PageIndex index = IndexPage(bytes);
  ASSERT_EQ(index.frames.size(), 3u);
  PageLayout layout(bytes, index);
  for (const Row& row : rows) {
    uint32_t colour = 0;
    auto render = [&](const FrameLayout&) {
      Picture picture;
      picture.width = 4;
      picture.height = 2;
      picture.pixels.assign(8, colour);
      colour += 0x203040;
      return picture;
    };
    StringSink sink;
    std::unique_ptr<AnimationEncoder> encoder = row.make(sink);
    ExportOptions options;
    options.postsPerSecond = 1;
    options.holdSeconds = 0;
    options.threads = 1;
    EncodeAnimation(
        layout, [&]() -> RenderFrame { return render; }, *encoder, 4, 2, options);
    DecodedAnimation decoded = row.decode(sink.Bytes());
    long long total = 0;
    for (int delay : decoded.delays) {
      EXPECT_LE(delay, row.longest) << row.name;
      total += delay;
    }
    EXPECT_EQ(total, 17002LL * row.unitsPerSecond) << row.name;
    // The long frame's pieces, the longest ones and what is left, all show it.
    size_t first =
        static_cast<size_t>(std::find(decoded.delays.begin(), decoded.delays.end(), row.longest) -
                            decoded.delays.begin());
    size_t last = first;
    while (last + 1 < decoded.delays.size() && decoded.delays[last] == row.longest) ++last;
    ASSERT_LT(last + 1, decoded.frames.size()) << row.name;
    EXPECT_GT(last, first) << row.name;
    for (size_t i = first; i <= last; ++i) {
      EXPECT_EQ(decoded.frames[i], decoded.frames[first]) << row.name << " piece " << i;
    }
    EXPECT_NE(decoded.frames[last + 1], decoded.frames[first]) << row.name;
  }
}

TEST_F(ExportFailureTest, ANameOfNoFormatIsRefused) {
  window().OpenPage(Golden("worked-example"));
  EXPECT_FALSE(window().ExportTo(Path(QStringLiteral("out.png")), ExportAt(kWidth)));
  EXPECT_TRUE(window().Message().contains(QStringLiteral(".gif, .webp, .mp4 or .webm")));
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("out.png"))));
}

// A diary as the recorder writes it: each reading typed kana by kana, then
// converted, Loop 3 and Lines 10 as the window starts with.
using DiaryExportTest = FormFixture;

TEST_F(DiaryExportTest, AHundredFrameDiaryIsUnderAMegabyteAsGif) {
  const std::pair<const char*, const char*> kDiary[] = {{"きょうは", "今日は"},
                                                        {"あさから", "朝から"},
                                                        {"あめが", "雨が"},
                                                        {"ふっていた", "降っていた"},
                                                        {"。", "。"},
                                                        {"ひるには", "昼には"},
                                                        {"はれて", "晴れて"},
                                                        {"こうえんを", "公園を"},
                                                        {"さんぽした", "散歩した"},
                                                        {"。", "。"},
                                                        {"ゆうがたは", "夕方は"},
                                                        {"ともだちと", "友達と"},
                                                        {"えいがを", "映画を"},
                                                        {"みた", "見た"},
                                                        {"。", "。"},
                                                        {"あしたも", "明日も"},
                                                        {"はやく", "早く"},
                                                        {"おきたい", "起きたい"},
                                                        {"。", "。"},
                                                        {"よるは", "夜は"},
                                                        {"ほんを", "本を"},
                                                        {"よんで", "読んで"},
                                                        {"ねる", "寝る"},
                                                        {"つもりだ", "つもりだ"},
                                                        {"。", "。"},
                                                        {"おやすみ", "おやすみ"}};
  for (const auto& [reading, result] : kDiary) {
    Convert(QString::fromUtf8(reading), QString::fromUtf8(result));
  }
  Find<QPushButton>("Button_Preview")->click();
  QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  QString page = folder.filePath(QStringLiteral("diary.html"));
  std::ofstream(page.toStdString(), std::ios::binary) << form().Memo_Html.Text();
  PlayerWindow player;
  player.OpenPage(page);
  ASSERT_NE(player.OpenedPage(), nullptr) << player.Message().toStdString();
  EXPECT_GE(player.OpenedPage()->Index().frames.size(), 100u);
  QString file = folder.filePath(QStringLiteral("diary.gif"));
  ASSERT_TRUE(player.ExportTo(file, ExportAt(640)));
  EXPECT_LT(QFileInfo(file).size(), 1 << 20);
  RecordProperty("gif_bytes", static_cast<int>(QFileInfo(file).size()));
  std::printf("diary: %zu frames, GIF of %lld bytes at 640 pixels\n",
              player.OpenedPage()->Index().frames.size(), QFileInfo(file).size());
}

// The command line for scripts: the status and the message for each way in
// which a page cannot be exported, and no file left behind.
struct CommandCase {
  const char* name;
  std::vector<const char*> arguments;  // OUT names the image, PAGE the page
  const char* page;                    // the page's bytes, or nullptr for none
  // In the table, 0 is a written image, 1 a page or output that fails, and 2 a command line that
  // is wrong.
  int status;
  // A fragment to find in the standard error text; "" is found in every text and so demands
  // nothing.
  const char* said;
};

const CommandCase kCommandCases[] = {
    {"Written", {"--export", "OUT", "PAGE", "--rate", "10", "--width", "200"}, "golden", 0, ""},
    {"EmptyFile", {"--export", "OUT", "PAGE"}, "", 1, "is empty"},
    {"NoPosts", {"--export", "OUT", "PAGE"}, "<html>\r\n</html>\r\n", 1, "holds no posts"},
    {"Folder", {"--export", "OUT", "FOLDER"}, nullptr, 1, "is a folder"},
    {"Missing", {"--export", "OUT", "PAGE"}, nullptr, 1, "cannot be read"},
    {"UnknownFormat", {"--export", "OUT.png", "PAGE"}, "golden", 1, ".gif, .webp, .mp4 or .webm"},
    {"WriteFails",
     {"--export", "MISSING/OUT", "PAGE"},
     "golden",
     1,
     "cannot be created: No such file or directory"},
    {"BadWidth", {"--export", "OUT", "PAGE", "--width", "wide"}, "golden", 2, "--width takes"},
    {"BadRate", {"--export", "OUT", "PAGE", "--rate", "0"}, "golden", 2, "--rate takes"},
    {"NoPage", {"--export", "OUT"}, nullptr, 2, "usage:"},
    {"TruncatedPlaysWithANotice", {"--export", "OUT", "PAGE"}, "cut", 0, "ends early"},
    {"BytesCp932LacksWithANotice",
     {"--export", "OUT", "PAGE"},
     "undecodable",
     0,
     "From frame 3 on, the page holds bytes that are no Shift_JIS"},
};

class ExportCommandTest : public PlayerFixture, public testing::WithParamInterface<CommandCase> {};

TEST_P(ExportCommandTest, ExitsWithItsStatusAndSaysWhy) {
  const CommandCase& c = GetParam();
  std::string golden = Read(Golden("worked-example"));
  if (c.page != nullptr) {
    std::string page = c.page;
    // Frames 3 and 4 hold a pair that CP932 leaves empty.
    std::string undecodable =
        Document({Post(1, {"\x82\xA9"}, 0), Post(2, {"\x82\xA0"}, 0), Post(3, {"\x85\x40"}, 0),
                  Post(4, {"\x82\xA9\x85\x40"}, 0)});
    Write(QStringLiteral("page.html"), page == "golden"        ? golden
                                       : page == "cut"         ? golden.substr(0, golden.size() / 2)
                                       : page == "undecodable" ? undecodable
                                                               : page);
  }
  QDir(Path({})).mkdir(QStringLiteral("folder"));
  QString out = Path(QStringLiteral("out.gif"));
  QStringList arguments;
  for (const char* argument : c.arguments) {
    QString a = QString::fromUtf8(argument);
    if (a == QLatin1String("OUT")) a = out;
    if (a == QLatin1String("OUT.png")) a = out = Path(QStringLiteral("out.png"));
    if (a == QLatin1String("MISSING/OUT")) a = out = Path(QStringLiteral("missing/out.gif"));
    if (a == QLatin1String("PAGE")) a = Path(QStringLiteral("page.html"));
    if (a == QLatin1String("FOLDER")) a = Path(QStringLiteral("folder"));
    arguments << a;
  }
  QProcess player;
  player.start(QStringLiteral(QUILLREEL_PLAYER), arguments);
  ASSERT_TRUE(player.waitForFinished(30000));
  QString said = QString::fromUtf8(player.readAllStandardError());
  EXPECT_EQ(player.exitCode(), c.status) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
  EXPECT_EQ(QFileInfo::exists(out), c.status == 0);
  if (c.status == 0) {
    DecodedAnimation decoded = DecodeGif(Read(out));
    EXPECT_FALSE(decoded.frames.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportCommandTest, testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportFailureTest, TheCommandLineWritesWhatTheWindowWrites) {
  QString fromCommand = Path(QStringLiteral("command.webp"));
  QProcess player;
  player.start(QStringLiteral(QUILLREEL_PLAYER),
               {QStringLiteral("--export"), fromCommand, Golden("two-previews"),
                QStringLiteral("--width"), QString::number(kWidth)});
  ASSERT_TRUE(player.waitForFinished(30000));
  ASSERT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
  window().OpenPage(Golden("two-previews"));
  QString fromWindow = Path(QStringLiteral("window.webp"));
  ASSERT_TRUE(window().ExportTo(fromWindow, ExportAt(kWidth)));
  EXPECT_EQ(Read(fromCommand), Read(fromWindow));
}

}  // namespace
