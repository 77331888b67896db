// The player's window as a user drives it: open, play, pause, seek and step
// with the keys of every media player, drop a file, and the reasons given for
// files that do not play.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "player/Export.h"
#include "tests/player/Decoders.h"
#include "tests/player/PageBuilder.h"
#include "tests/player/PlayerFixture.h"

namespace {

using PlayerWindowTest = PlayerFixture;

TEST_F(PlayerWindowTest, OpensAPageAtItsFirstFrameWithItsChapters) {
  window().OpenPage(Golden("two-previews"));
  ASSERT_EQ(window().CurrentFrame(), 0u) << window().Message().toStdString();
  EXPECT_EQ(window().OpenedPage()->Index().chapters.size(), 2u);
  EXPECT_TRUE(window().Message().isEmpty());
  EXPECT_TRUE(window().windowTitle().startsWith(QStringLiteral("two-previews.expected.html")));
  auto scrubber = window().findChild<QSlider*>();
  EXPECT_EQ(scrubber->maximum(), 7);
}

TEST_F(PlayerWindowTest, StepsAndJumpsWithTheKeys) {
  window().OpenPage(Golden("worked-example"));
  struct Press {
    Qt::Key key;
    size_t frame;
  };
  const Press kPresses[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},
                            {Qt::Key_End, 6},   {Qt::Key_Right, 6}, {Qt::Key_Home, 0},
                            {Qt::Key_Left, 0}};
  for (const Press& press : kPresses) {
    QTest::keyClick(&window(), press.key);
    EXPECT_EQ(window().CurrentFrame(), press.frame) << QTest::toString(press.key);
  }
}

TEST_F(PlayerWindowTest, SpacePlaysToTheEndAndPauses) {
  window().OpenPage(Golden("worked-example"));
  QTest::keyClick(&window(), Qt::Key_Space);
  EXPECT_TRUE(window().Playing());
  // Nine posts at 30 a second: well within a second.
  QTRY_COMPARE_WITH_TIMEOUT(window().Playing(), false, 3000);
  EXPECT_EQ(window().CurrentFrame(), 6u);
  // Playing again at the end starts from the first frame.
  QTest::keyClick(&window(), Qt::Key_Space);
  EXPECT_TRUE(window().Playing());
  EXPECT_LT(*window().CurrentFrame(), 6u);
  QTest::keyClick(&window(), Qt::Key_Space);
  EXPECT_FALSE(window().Playing());
  size_t paused = *window().CurrentFrame();
  QTest::qWait(200);
  EXPECT_EQ(window().CurrentFrame(), paused);
}

TEST_F(PlayerWindowTest, LoopsWhenLoopIsOn) {
  window().OpenPage(Golden("worked-example"));
  window().findChild<QCheckBox*>()->setChecked(true);
  window().ShowFrame(6);
  window().Play();
  EXPECT_EQ(window().CurrentFrame(), 0u);
  QTRY_VERIFY_WITH_TIMEOUT(window().CurrentFrame() == 6u, 3000);
  QTRY_VERIFY_WITH_TIMEOUT(window().CurrentFrame() == 0u, 3000);
  EXPECT_TRUE(window().Playing());
}

// The finished text stays on screen before the loop starts again.
TEST_F(PlayerWindowTest, PausesOnTheLastFrameBeforeItLoops) {
  window().OpenPage(Golden("worked-example"));
  window().findChild<QCheckBox*>()->setChecked(true);
  window().ShowFrame(5);
  window().Play();
  QTRY_VERIFY_WITH_TIMEOUT(window().CurrentFrame() == 6u, 3000);
  QElapsedTimer held;
  held.start();
  QTRY_VERIFY_WITH_TIMEOUT(window().CurrentFrame() == 0u, 5000);
  EXPECT_GE(held.elapsed(), std::llround(kDefaultHoldSeconds * 1000) - 100);
}

TEST_F(PlayerWindowTest, TheScrubberSeeksAndFollows) {
  window().OpenPage(Golden("two-previews"));
  auto scrubber = window().findChild<QSlider*>();
  scrubber->setValue(5);
  EXPECT_EQ(window().CurrentFrame(), 5u);
  QTest::keyClick(&window(), Qt::Key_Right);
  EXPECT_EQ(scrubber->value(), 6);
  // Frame 7 of 8 starts after 8 posts: 0.27 s at 30 a second; chapter 2.
  auto position = window().findChildren<QLabel*>();
  bool shown = std::any_of(position.begin(), position.end(), [](QLabel* label) {
    return label->text() == QStringLiteral("frame 7 / 8  0:00.27 / 0:00.37  chapter 2 / 2");
  });
  EXPECT_TRUE(shown);
}

// Where the style puts the handle's centre when the slider stands at a value.
QPoint HandleCentreAt(QSlider* slider, int value) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = value;
  option.sliderValue = value;
  return slider->style()
      ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
      .center();
}

TEST_F(PlayerWindowTest, AClickInTheScrubbersGrooveGoesToThatFrame) {
  window().OpenPage(Golden("worked-example"));
  auto scrubber = window().findChild<QSlider*>();
  // A page of frames towards the click would reach either end from any of these.
  const size_t kTargets[][2] = {{6, 2}, {0, 4}, {3, 0}, {0, 6}, {5, 1}};
  for (auto [from, to] : kTargets) {
    window().ShowFrame(from);
    QTest::mouseClick(scrubber, Qt::LeftButton, {}, HandleCentreAt(scrubber, static_cast<int>(to)));
    EXPECT_EQ(window().CurrentFrame(), to) << "from " << from;
  }
  // The press grabs the handle, so that a drag goes on from there.
  window().ShowFrame(0);
  QTest::mousePress(scrubber, Qt::LeftButton, {}, HandleCentreAt(scrubber, 2));
  QTest::mouseMove(scrubber, HandleCentreAt(scrubber, 5));
  QTest::mouseRelease(scrubber, Qt::LeftButton, {}, HandleCentreAt(scrubber, 5));
  EXPECT_EQ(window().CurrentFrame(), 5u);
}

TEST_F(PlayerWindowTest, PageUpAndPageDownGoToTheChapters) {
  window().OpenPage(Golden("two-previews"));
  const std::vector<size_t>& chapters = window().OpenedPage()->Index().chapters;
  ASSERT_EQ(chapters.size(), 2u);
  const size_t second = chapters[1];
  ASSERT_GT(second, 1u);
  ASSERT_LT(second + 1, window().OpenedPage()->Index().frames.size());
  struct Press {
    size_t from;
    Qt::Key key;
    size_t to;
  };
  const Press kPresses[] = {
      {0, Qt::Key_PageDown, second},      {1, Qt::Key_PageDown, second},
      {second, Qt::Key_PageDown, second},  // the last chapter has no next
      {second + 1, Qt::Key_PageUp, second},  // back to the start of its own first
      {second, Qt::Key_PageUp, 0},         {1, Qt::Key_PageUp, 0},
      {0, Qt::Key_PageUp, 0},
  };
  for (const Press& press : kPresses) {
    window().ShowFrame(press.from);
    QTest::keyClick(&window(), press.key);
    EXPECT_EQ(window().CurrentFrame(), press.to)
        << QTest::toString(press.key) << " from " << press.from;
  }
  // A page of one chapter: back to the start, and no next.
  window().OpenPage(Golden("worked-example"));
  window().ShowFrame(3);
  QTest::keyClick(&window(), Qt::Key_PageDown);
  EXPECT_EQ(window().CurrentFrame(), 3u);
  QTest::keyClick(&window(), Qt::Key_PageUp);
  EXPECT_EQ(window().CurrentFrame(), 0u);
}

TEST_F(PlayerWindowTest, BracketsHalveAndDoubleTheSpeed) {
  window().OpenPage(Golden("worked-example"));
  auto speed = window().findChild<QComboBox*>();
  struct Press {
    double from;
    Qt::Key key;
    double to;
  };
  const Press kPresses[] = {
      {1, Qt::Key_BracketRight, 2},    {2, Qt::Key_BracketRight, 4},
      {4, Qt::Key_BracketRight, 4},    {1, Qt::Key_BracketLeft, 0.5},
      {0.5, Qt::Key_BracketLeft, 0.25}, {0.25, Qt::Key_BracketLeft, 0.25},
      // 0.75x and 3x are not offered: the nearest on the far side.
      {1.5, Qt::Key_BracketLeft, 0.5}, {1.5, Qt::Key_BracketRight, 4},
  };
  for (const Press& press : kPresses) {
    speed->setCurrentIndex(speed->findData(press.from));
    ASSERT_NE(speed->currentIndex(), -1) << press.from;
    QTest::keyClick(&window(), press.key);
    EXPECT_EQ(speed->currentData().toDouble(), press.to)
        << QTest::toString(press.key) << " from " << press.from;
  }
}

TEST_F(PlayerWindowTest, LTogglesLoop) {
  window().OpenPage(Golden("worked-example"));
  auto loop = window().findChild<QCheckBox*>();
  for (bool looping : {true, false, true}) {
    QTest::keyClick(&window(), Qt::Key_L);
    EXPECT_EQ(loop->isChecked(), looping);
  }
  window().ShowFrame(6);
  window().Play();
  QTRY_VERIFY_WITH_TIMEOUT(window().CurrentFrame() == 6u, 3000);
  QTRY_VERIFY_WITH_TIMEOUT(window().CurrentFrame() == 0u, 3000);
}

TEST_F(PlayerWindowTest, F11TogglesFullScreenAndEscapeLeavesIt) {
  QAction* fullScreen = nullptr;
  for (QAction* action : window().findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(Qt::Key_F11)) fullScreen = action;
  }
  ASSERT_NE(fullScreen, nullptr);
  struct Press {
    Qt::Key key;
    bool fullScreen;
  };
  const Press kPresses[] = {{Qt::Key_F11, true},    {Qt::Key_F11, false}, {Qt::Key_Escape, false},
                            {Qt::Key_F11, true},    {Qt::Key_Escape, false}};
  for (const Press& press : kPresses) {
    QTest::keyClick(&window(), press.key);
    EXPECT_EQ(window().isFullScreen(), press.fullScreen) << QTest::toString(press.key);
    EXPECT_EQ(fullScreen->isChecked(), press.fullScreen) << QTest::toString(press.key);
  }
}

TEST_F(PlayerWindowTest, CtrlCCopiesTheFramesTextAsTyped) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // With no page there is nothing to copy: the clipboard keeps its text.
  clipboard->setText(QStringLiteral("before"));
  QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
  window().OpenPage(Golden("worked-example"));
  struct Copy {
    size_t frame;
    const char* text;
  };
  // The reading being typed, a new line begun, and two lines: no indent, no
  // line feed before a line.
  const Copy kCopies[] = {{1, "かん"}, {3, "漢\n"}, {5, "漢\n手"}};
  for (const Copy& copy : kCopies) {
    window().ShowFrame(copy.frame);
    QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QString::fromUtf8(copy.text)) << "frame " << copy.frame;
  }
}

TEST_F(PlayerWindowTest, DrawsTheFrameInTheWindow) {
  window().OpenPage(Golden("worked-example"));
  QImage blank = window().grab().toImage();
  window().ShowFrame(1);
  QImage image = window().RenderCurrent(400);
  EXPECT_EQ(image.width(), 400);
  // Text pixels in the window's text colour, and the rest its background.
  QColor text = window().palette().color(QPalette::Text);
  QColor base = window().palette().color(QPalette::Base);
  int textPixels = 0, basePixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      textPixels += image.pixelColor(x, y) == text;
      basePixels += image.pixelColor(x, y) == base;
    }
  }
  EXPECT_GT(textPixels, 50);
  EXPECT_GT(basePixels, image.width() * image.height() / 2);
  EXPECT_NE(window().grab().toImage(), blank);
}

TEST_F(PlayerWindowTest, TheSpeedSetsThePace) {
  window().OpenPage(Golden("worked-example"));
  auto speed = window().findChild<QComboBox*>();
  // A post lasts 1/30 s at 1x: at 0.25x the first two frames hold 133 ms each.
  speed->setCurrentIndex(speed->findData(0.25));
  window().Play();
  QTest::qWait(200);
  EXPECT_LE(*window().CurrentFrame(), 1u);
  window().Pause();
  speed->setCurrentIndex(speed->findData(4.0));
  window().Play();
  QTRY_COMPARE_WITH_TIMEOUT(window().Playing(), false, 3000);
  EXPECT_EQ(window().CurrentFrame(), 6u);
}

// The frame takes the window's colours, and follows a change to dark ones.
TEST_F(PlayerWindowTest, DrawsInTheDesktopsPalette) {
  window().OpenPage(Golden("worked-example"));
  QPalette dark = window().palette();
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  window().setPalette(dark);
  QImage image = window().RenderCurrent(200);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0x20, 0x20, 0x20));
  bool textShown = false;
  for (int y = 0; y < image.height() && !textShown; ++y) {
    for (int x = 0; x < image.width(); ++x)
      textShown |= image.pixelColor(x, y) == QColor(0xEE, 0xEE, 0xEE);
  }
  EXPECT_TRUE(textShown);
}

TEST_F(PlayerWindowTest, OpensADroppedFile) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Golden("worked-example"))});
  // As a drag arrives: it enters the window, then it is dropped.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window(), &drop);
  ASSERT_EQ(window().CurrentFrame(), 0u);
  EXPECT_EQ(window().OpenedPage()->Index().frames.size(), 7u);
}

TEST_F(PlayerWindowTest, RemembersItsSizeAndLastFolder) {
  window().resize(640, 400);
  window().OpenPage(Golden("worked-example"));
  window().close();
  PlayerWindow again;
  EXPECT_EQ(again.size(), QSize(640, 400));
  EXPECT_EQ(QSettings().value(QStringLiteral("lastFolder")).toString(),
            QStringLiteral(QUILLREEL_GOLDEN_DIR));
}

// Every file that cannot be played leaves the window empty with its reason;
// a damaged page plays what it holds and says what is wrong with it, bytes
// that CP932 lacks once the first frame that holds them has been shown.
struct BadFile {
  const char* name;
  const char* bytes;  // nullptr: no file at all; "FOLDER": a folder
  bool plays;
  const char* said;
  bool saidAtOnce = true;  // or once the last frame shows
};

const std::string kCut = Document({Post(1, {"\x82\xA9"}, 1), Post(2, {"\x82\xA9\x82\xF1"}, 1)});
const std::string kUndecodable = Document({Post(1, {"\x82\xA9"}, 0), Post(2, {"\x85\x40"}, 0)});

const BadFile kBadFiles[] = {
    {"Empty", "", false, "is empty"},
    {"NoPosts", "<html>\r\n<body>hello</body>\r\n</html>\r\n", false, "holds no posts"},
    {"Binary", "\x89PNG\r\n\x1A\n\0\0", false, "holds no posts"},
    {"Folder", "FOLDER", false, "is a folder"},
    {"Missing", nullptr, false, "cannot be read: No such file or directory"},
    {"Truncated", "CUT", true, "ends early"},
    {"BytesCp932Lacks", "UNDECODABLE", true,
     "From frame 2 on, the page holds bytes that are no Shift_JIS", false},
};

class BadFileTest : public PlayerFixture, public testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, SaysWhyInTheWindow) {
  const BadFile& bad = GetParam();
  QString file = Path(QStringLiteral("page.html"));
  if (bad.bytes != nullptr) {
    std::string bytes = bad.bytes;
    if (bytes == "FOLDER") {
      QDir(Path({})).mkdir(QStringLiteral("page.html"));
    } else {
      if (bytes == "CUT") bytes = kCut.substr(0, kCut.size() - 30);
      if (bytes == "UNDECODABLE") bytes = kUndecodable;
      if (std::string_view(bad.name) == "Binary") bytes.assign(bad.bytes, 10);
      Write(QStringLiteral("page.html"), bytes);
    }
  }
  // A page that plays first, so that a bad one must replace it.
  window().OpenPage(Golden("worked-example"));
  window().OpenPage(file);
  QString said = QString::fromUtf8(bad.said);
  EXPECT_EQ(window().Message().contains(said), bad.saidAtOnce) << window().Message().toStdString();
  EXPECT_EQ(window().CurrentFrame().has_value(), bad.plays);
  window().grab();  // drawing an empty or a damaged page draws
  QTest::keyClick(&window(), Qt::Key_Space);
  QTest::keyClick(&window(), Qt::Key_End);
  EXPECT_EQ(window().CurrentFrame().has_value(), bad.plays);
  EXPECT_TRUE(window().Message().contains(said)) << window().Message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Under a real X server (the Xvfb run of these tests) the window's picture as
// the screen shows it, kept where QUILLREEL_PLAYER_SCREENSHOT says.
TEST_F(PlayerWindowTest, TakesAScreenshot) {
  QByteArray target = qgetenv("QUILLREEL_PLAYER_SCREENSHOT");
  if (target.isEmpty()) GTEST_SKIP() << "QUILLREEL_PLAYER_SCREENSHOT names no file";
  window().resize(720, 420);
  window().OpenPage(Golden("two-previews"));
  window().ShowFrame(6);
  QTest::qWait(300);
  QPixmap shot = window().screen()->grabWindow(window().winId());
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
}

}  // namespace
