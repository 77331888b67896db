// quillreel-player's command line, run as a script runs it where no display
// is: help, the version and wrong command lines end at once with their
// status, the export's options shape the image, and file names are bytes.

#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "player/qt/FrameRenderer.h"
#include "tests/player/Decoders.h"
#include "tests/player/PlayerFixture.h"

namespace {

struct Finished {
  int status = -1;
  QString out, err;
};

// Started with no display: no DISPLAY, no WAYLAND_DISPLAY, no platform set.
Finished RunPlayer(const QStringList& arguments) {
  QProcess player;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  player.setProcessEnvironment(environment);
  player.start(QStringLiteral(QUILLREEL_PLAYER), arguments);
  Finished run;
  if (!player.waitForFinished(30000)) return run;
  run.status = player.exitStatus() == QProcess::NormalExit ? player.exitCode() : -1;
  run.out = QString::fromUtf8(player.readAllStandardOutput());
  run.err = QString::fromUtf8(player.readAllStandardError());
  return run;
}

struct LineCase {
  const char* name;
  std::vector<const char*> arguments;  // OUT names the image, PAGE a golden page
  int status;
  std::vector<const char*> out;  // each on standard output
  const char* err;               // on standard error
};

const LineCase kLines[] = {
    {"Help",
     {"--help"},
     0,
     {"Usage: quillreel-player", "--export", "--rate", "--width", "--size", "--font-size",
      "--theme", "--hold", "--version"},
     ""},
    {"ShortHelp", {"-h"}, 0, {"Usage: quillreel-player", "--size"}, ""},
    {"Version", {"--version"}, 0, {"quillreel-player " QUILLREEL_VERSION "\n"}, ""},
    {"UnknownOption", {"--bogus", "PAGE"}, 2, {}, "'bogus'"},
    {"UnknownOptionWithExport", {"--export", "OUT", "PAGE", "--colour", "red"}, 2, {}, "'colour'"},
    {"MissingValue", {"--export", "OUT", "PAGE", "--hold"}, 2, {}, "'--hold'"},
    {"BadTheme", {"--export", "OUT", "PAGE", "--theme", "blue"}, 2, {}, "--theme takes"},
    {"BadSize", {"--export", "OUT", "PAGE", "--size", "1280"}, 2, {}, "--size takes"},
    {"SizeTooSmall", {"--export", "OUT", "PAGE", "--size", "8x8"}, 2, {}, "--size takes"},
    {"BadHold", {"--export", "OUT", "PAGE", "--hold", "-1"}, 2, {}, "--hold takes"},
    {"BadFontSize", {"--export", "OUT", "PAGE", "--font-size", "3"}, 2, {}, "--font-size takes"},
    {"AnOptionWithoutExport", {"--width", "300", "PAGE"}, 2, {}, "--width goes with --export"},
};

class CommandLineTest : public PlayerFixture, public testing::WithParamInterface<LineCase> {};

TEST_P(CommandLineTest, EndsWithItsStatusWithNoDisplay) {
  const LineCase& c = GetParam();
  QString out = Path(QStringLiteral("out.gif"));
  QStringList arguments;
  for (const char* argument : c.arguments) {
    QString a = QString::fromUtf8(argument);
    if (a == QLatin1String("OUT")) a = out;
    if (a == QLatin1String("PAGE")) a = Golden("worked-example");
    arguments << a;
  }
  Finished run = RunPlayer(arguments);
  EXPECT_EQ(run.status, c.status) << run.err.toStdString();
  for (const char* text : c.out) {
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(text)))
        << text << " in " << run.out.toStdString();
  }
  EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err))) << run.err.toStdString();
  if (c.status == 2) EXPECT_TRUE(run.err.contains(QStringLiteral("--help"))) << "no usage";
  EXPECT_FALSE(QFileInfo::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

struct OptionCase {
  const char* name;
  QStringList options;
  int width, height;  // 0: not checked
  QColor background;
  double lastSeconds;  // the last picture's delay
};

// worked-example's last frame is one post, 1/30 s at the default pace.
const OptionCase kOptions[] = {
    {"Defaults", {}, kDefaultWidth, 0, ColoursOf(Theme::kLight).background, kDefaultHoldSeconds},
    {"Slide", {"--size", "1280x720"}, 1280, 720, ColoursOf(Theme::kLight).background, 2.5},
    {"Square",
     {"--size", "1080x1080", "--theme", "dark"},
     1080,
     1080,
     ColoursOf(Theme::kDark).background,
     2.5},
    {"ThePagesOwnTiming",
     {"--hold", "0"},
     kDefaultWidth,
     0,
     ColoursOf(Theme::kLight).background,
     0.03},
    {"ALongHold",
     {"--hold", "10", "--rate", "10"},
     kDefaultWidth,
     0,
     ColoursOf(Theme::kLight).background,
     10},
    {"AWidth", {"--width", "200"}, 200, 0, ColoursOf(Theme::kLight).background, 2.5},
};

class CommandLineOptionTest : public PlayerFixture,
                              public testing::WithParamInterface<OptionCase> {};

TEST_P(CommandLineOptionTest, ShapeTheImage) {
  const OptionCase& c = GetParam();
  QString out = Path(QStringLiteral("out.gif"));
  Finished run = RunPlayer(QStringList{"--export", out, Golden("worked-example")} + c.options);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  DecodedAnimation decoded = DecodeGif(Read(out));
  EXPECT_EQ(decoded.width, c.width);
  if (c.height > 0) EXPECT_EQ(decoded.height, c.height);
  ASSERT_FALSE(decoded.frames.empty());
  EXPECT_EQ(QColor(decoded.frames.back().pixel(0, 0)), c.background);
  EXPECT_NEAR(decoded.delays.back() / 100.0, c.lastSeconds, 0.011);
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLineOptionTest, testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

// --font-size: the canvas grows with the text where no size is fixed.
using CommandLineFileTest = PlayerFixture;

TEST_F(CommandLineFileTest, TheFontSizeGrowsTheCanvas) {
  QString small = Path(QStringLiteral("small.gif")), large = Path(QStringLiteral("large.gif"));
  Finished smallRun = RunPlayer({"--export", small, Golden("two-previews"), "--font-size", "30"});
  Finished largeRun = RunPlayer({"--export", large, Golden("two-previews"), "--font-size", "60"});
  ASSERT_EQ(smallRun.status, 0) << smallRun.err.toStdString();
  ASSERT_EQ(largeRun.status, 0) << largeRun.err.toStdString();
  DecodedAnimation atSmall = DecodeGif(Read(small)), atLarge = DecodeGif(Read(large));
  EXPECT_NEAR(double(atLarge.width) / atSmall.width, 2.0, 0.1);
  EXPECT_NEAR(double(atLarge.height) / atSmall.height, 2.0, 0.1);
}

// The names' bytes go to the system as they came, UTF-8 or not: the page
// bad\xff.html is read and o\xff\xfe.gif is written under that name.
TEST_F(CommandLineFileTest, KeepsTheBytesOfFileNames) {
  std::string folder = Path({}).toStdString();
  std::string page = folder + "/bad\xff.html", image = folder + "/o\xff\xfe.gif";
  std::filesystem::copy_file(Golden("worked-example").toStdString(), page);
  std::string program = QUILLREEL_PLAYER;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    unsetenv("DISPLAY");
    execl(program.c_str(), program.c_str(), "--export", image.c_str(), page.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(std::filesystem::exists(image));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2u);  // the page and the image, no other name

  // The window opens such a name from the command line too.
  window().OpenPageFile(page);
  EXPECT_NE(window().OpenedPage(), nullptr) << window().Message().toStdString();
}

}  // namespace
