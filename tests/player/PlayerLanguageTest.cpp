// Runs once under LANG=ja_JP.UTF-8 and once under C.UTF-8 (see CMakeLists.txt),
// the translations loaded as the program loads them: the window, its Export
// dialog, its messages about files that do not play and the command line
// speak the desktop's language.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "player/qt/Translations.h"
#include "tests/player/PageBuilder.h"
#include "tests/player/PlayerFixture.h"

// Failures show the texts, not their UTF-16 code units.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Texts expected in the main window, in one language. The fields are filled by position in
// kLanguages, so a field added or moved here must be added or moved in each entry there. The plain
// strings are UTF-8 and go through Text() before a comparison.
struct WindowTexts {
  const char* title;
  const char* titleOfPage;  // %1: the page's file name
  QStringList fileMenu;     // the menu, then its actions
  const char* playTip;
  const char* pauseTip;
  const char* loop;
  const char* noPage;
  const char* firstFrame;  // the position's beginning; %1: the frames
  const char* chapter;     // the position's end
};

// Texts expected in the Export dialog. The lists are compared whole, so a missing, extra or
// reordered label, button or choice fails, not only a wrong wording.
struct ExportDialogTexts {
  const char* title;
  QStringList labels;
  const char* choose;
  const char* widthSuffix;
  const char* rate;     // beside the pace of 1×
  QStringList sizes;    // the size's choices
  QStringList themes;
  const char* automatic;  // the font size's at 0
  const char* holdSuffix;
  QStringList buttons;  // Qt's own
};

// In the window, %1 the file's path.
struct MessageTexts {
  const char* empty;
  const char* missing;  // the system's reason in its words (glibc 2.36, libc-l10n)
  const char* endsEarly;
  const char* noFormat;
};

// Standard error of the command line, %1 the page's path.
struct CommandTexts {
  // Follows noPage or badWidth in the expected output, as a second line with its own program
  // prefix. Each text here ends in a line feed because ProgramsLines() puts one after each line it
  // keeps.
  const char* usage;  // after the reason for a wrong command line
  const char* noPage;
  const char* badWidth;
  const char* emptyPage;
};

// One desktop language with all it should say. The locale must equal the value of LC_ALL to the
// letter: "ja_JP" alone would not find the Japanese entry.
struct Language {
  const char* locale;
  WindowTexts window;
  ExportDialogTexts exportDialog;
  MessageTexts messages;
  CommandTexts command;
};

const Language kLanguages[] = {
    {"ja_JP.UTF-8",
     {"クイルリール プレーヤー",
      "%1 — クイルリール プレーヤー",
      {"ファイル(&F)", "開く(&O)…", "書き出し(&E)…", "終了(&Q)"},
      "再生（Space）",
      "一時停止（Space）",
      "ループ再生",
      "ページなし",
      "コマ 1 / %1  0:00.00 / ",
      "  チャプター 1 / 2"},
     {"書き出し",
      {"ファイル（.gif、.webp、.mp4、.webm）:", "大きさ:", "幅:", "文字の大きさ:", "配色:",
       "最後のコマの表示:", "速さ:"},
      "参照…",
      " ピクセル",
      "30 書き込み/秒",
      {"文章に合わせる", "1280 × 720", "1080 × 1080"},
      {"ライト", "ダーク"},
      "自動",
      " 秒",
      {"OK", "キャンセル"}},
     {"「%1」は空のファイルです。再生するものがありません。",
      "「%1」を読み込めません（そのようなファイルやディレクトリはありません）。",
      "ページが途中で終わっています。ファイルが切れたか、ページを作った Preview "
      "が途中で止まったためです。そこまでの書き込みは再生できます。",
      "書き出せませんでした：「%1」は GIF、WebP、MP4、WebM "
      "のどれの名前でもありません。名前の最後を "
      ".gif、.webp、.mp4、.webm のどれかにしてください。"},
     {"quillreel-player: 使い方: quillreel-player [ページ] | --export 画像 ページ [オプション]。"
      "オプションは --help で一覧できます\n",
      "quillreel-player: --export には書き出す画像と読み込むページを指定します\n",
      "quillreel-player: --width には幅を 16 から 8192 までのピクセル数で指定します\n",
      "quillreel-player: 「%1」は空のファイルです。再生するものがありません。\n"}},
    {"C.UTF-8",
     {"Quillreel Player",
      "%1 — Quillreel Player",
      {"&File", "&Open…", "&Export…", "&Quit"},
      "Play (Space)",
      "Pause (Space)",
      "Loop",
      "no page",
      "frame 1 / %1  0:00.00 / ",
      "  chapter 1 / 2"},
     {"Export",
      {"File (.gif, .webp, .mp4 or .webm):", "Size:", "Width:", "Font size:", "Colours:",
       "Hold the end:", "Pace:"},
      "Choose…",
      " pixels",
      "30 posts a second",
      {"Fit the text", "1280 × 720", "1080 × 1080"},
      {"Light", "Dark"},
      "automatic",
      " seconds",
      {"OK", "Cancel"}},
     {"“%1” is empty: there is nothing to play.", "“%1” cannot be read: No such file or directory.",
      "The page ends early: it was cut off, or the Preview that wrote it stopped. The posts "
      "before its end play.",
      "The export failed: “%1” names no animated image: end it in .gif, .webp, .mp4 or .webm."},
     {"quillreel-player: usage: quillreel-player [PAGE] | --export IMAGE PAGE [options]; --help "
      "lists them\n",
      "quillreel-player: --export takes the image to write and the page to read\n",
      "quillreel-player: --width takes a number of pixels from 16 to 8192\n",
      "quillreel-player: “%1” is empty: there is nothing to play.\n"}},
};

// The language that ctest runs this under, by LC_ALL.
const Language* DesktopLanguage() {
  // Null when the variable is not set. The loop tests for that before it builds a std::string,
  // which must not be made from a null pointer.
  const char* locale = std::getenv("LC_ALL");
  for (const Language& language : kLanguages) {
    if (locale != nullptr && std::string(locale) == language.locale) return &language;
  }
  // An unset or unlisted locale gives null, which SetUp turns into a failure instead of comparing
  // with the wrong language.
  return nullptr;
}

QString Text(const char* text) { return QString::fromUtf8(text); }

// The player window together with the texts expected of it, for the language this process runs
// under.
class InDesktopLanguage : public PlayerFixture {
 public:
  // The language is looked up before the window is made. When the assertion fails, SetUp returns
  // at once and GoogleTest skips the test's body, so language() never follows a null pointer
  // there.
  void SetUp() override {
    language_ = DesktopLanguage();
    ASSERT_NE(language_, nullptr) << "run under LC_ALL=ja_JP.UTF-8 or LC_ALL=C.UTF-8";
    PlayerFixture::SetUp();
  }
  const Language& language() const { return *language_; }

  // Gathers the labels at any depth below the window, since the tests look for a label by its text
  // and not by an object name.
  QStringList LabelTexts() {
    QStringList texts;
    for (QLabel* label : window().findChildren<QLabel*>()) texts << label->text();
    return texts;
  }
  // Reads the first tool button that the search finds. A tool button added to the window could
  // come before the play button in that search and be read in its place.
  QString PlayTip() { return window().findChild<QToolButton*>()->toolTip(); }

 private:
  const Language* language_ = nullptr;
};

TEST_F(InDesktopLanguage, TheWindowSpeaksIt) {
  const WindowTexts& texts = language().window;
  EXPECT_EQ(window().windowTitle(), Text(texts.title));
  QMenu* file = window().menuBar()->findChild<QMenu*>();
  ASSERT_NE(file, nullptr);
  QStringList menu{file->title()};
  // The expected list holds the menu's title and then its actions; separators are left out because
  // they have no text to translate.
  for (QAction* action : file->actions()) {
    if (!action->isSeparator()) menu << action->text();
  }
  EXPECT_EQ(menu, texts.fileMenu);
  EXPECT_EQ(PlayTip(), Text(texts.playTip));
  EXPECT_EQ(window().findChild<QCheckBox*>()->text(), Text(texts.loop));
  EXPECT_TRUE(LabelTexts().contains(Text(texts.noPage))) << LabelTexts().join('|').toStdString();

  window().OpenPage(Golden("two-previews"));
  ASSERT_NE(window().OpenedPage(), nullptr) << window().Message().toStdString();
  EXPECT_EQ(window().windowTitle(), Text(texts.titleOfPage).arg("two-previews.expected.html"));
  // The position's label is checked at both ends only, so the page's total time between them stays
  // out of the table. With 8 frames the English label has to begin "frame 1 / 8  0:00.00 / " and
  // end "  chapter 1 / 2".
  QString firstFrame = Text(texts.firstFrame).arg(window().OpenedPage()->Index().frames.size());
  QStringList labels = LabelTexts();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QString& label) {
    return label.startsWith(firstFrame) && label.endsWith(Text(texts.chapter));
  })) << labels.join('|').toStdString();
  // The same button offers the opposite action while the page plays, so its tip has to change from
  // the play text to the pause text.
  window().Play();
  EXPECT_EQ(PlayTip(), Text(texts.pauseTip));
  window().Pause();
}

TEST_F(InDesktopLanguage, TheExportDialogSpeaksIt) {
  const ExportDialogTexts& texts = language().exportDialog;
  window().OpenPage(Golden("worked-example"));
  QAction* exportAction = nullptr;
  // Found by its shortcut, Ctrl+E, which stays the same in both languages while the action's text
  // does not.
  for (QAction* action : window().menuBar()->findChild<QMenu*>()->actions()) {
    if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E)) exportAction = action;
  }
  ASSERT_NE(exportAction, nullptr);
  bool inspected = false;
  // The trigger below does not come back until the modal dialog closes, so the checks run from a
  // timer inside the dialog's own event loop.
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    auto dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A tick may come before the dialog is up, or again after it has been checked; both are passed
    // over, so the checks run once.
    if (dialog == nullptr || inspected) return;
    inspected = true;
    EXPECT_EQ(dialog->windowTitle(), Text(texts.title));
    QStringList labels;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      // The label beside the pace changes with the pace, so it is kept out of the fixed labels and
      // checked on its own below.
      if (label->objectName() != QStringLiteral("rate")) labels << label->text();
    }
    EXPECT_EQ(labels, texts.labels);
    QStringList buttons;
    for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
      buttons << button->text();
    EXPECT_EQ(buttons, texts.buttons);
    // The choose button is the push button whose text is not among those of the button box.
    QPushButton* choose = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (!buttons.contains(button->text())) choose = button;
    }
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->text(), Text(texts.choose));
    EXPECT_EQ(dialog->findChild<QSpinBox*>(QStringLiteral("width"))->suffix(),
              Text(texts.widthSuffix));
    // The rate's expected text is for a pace of 1, so the pace is set first and does not depend on
    // the dialog's starting value.
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("pace"))->setValue(1);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("rate"))->text(), Text(texts.rate));
    // Lists a combo box's choices in order. A box that is not found gives an empty list, so the
    // comparison fails instead of following a null pointer.
    auto items = [&](const char* name) {
      QStringList texts;
      auto box = dialog->findChild<QComboBox*>(QLatin1String(name));
      for (int i = 0; box != nullptr && i < box->count(); ++i) texts << box->itemText(i);
      return texts;
    };
    EXPECT_EQ(items("size"), texts.sizes);
    EXPECT_EQ(items("theme"), texts.themes);
    EXPECT_EQ(dialog->findChild<QSpinBox*>(QStringLiteral("fontSize"))->specialValueText(),
              Text(texts.automatic));
    EXPECT_EQ(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("hold"))->suffix(),
              Text(texts.holdSuffix));
    // Cancels the dialog, which lets the trigger return without an export.
    dialog->reject();
  });
  // Has to start before the trigger, which blocks while the dialog is open.
  probe.start(20);
  exportAction->trigger();
  // Without this, a dialog that never opened would pass, as none of the checks above would have
  // run.
  EXPECT_TRUE(inspected);
}

TEST_F(InDesktopLanguage, TheMessagesAboutFilesSpeakIt) {
  const MessageTexts& texts = language().messages;
  QString empty = Path("empty.html");
  Write("empty.html", "");
  window().OpenPage(empty);
  EXPECT_EQ(window().Message(), Text(texts.empty).arg(empty));

  QString missing = Path("missing.html");
  window().OpenPage(missing);
  EXPECT_EQ(window().Message(), Text(texts.missing).arg(missing));

  const std::string cut = Document({Post(1, {"\x82\xA9"}, 1), Post(2, {"\x82\xA9\x82\xF1"}, 1)});
  // Dropping the last 30 bytes leaves a page that still opens, so here both an opened page and a
  // message are expected.
  Write("cut.html", cut.substr(0, cut.size() - 30));
  window().OpenPage(Path("cut.html"));
  ASSERT_NE(window().OpenedPage(), nullptr);
  EXPECT_EQ(window().Message(), Text(texts.endsEarly));

  // The cut page is still open, so the export has something to draw and is refused for the name's
  // ending alone.
  QString image = Path("out.png");
  EXPECT_FALSE(window().ExportTo(image, ExportAt(100, 30)));
  EXPECT_EQ(window().Message(), Text(texts.noFormat).arg(image));
}

// What the program says on standard error, without what Qt says beside it
// (such as "QStandardPaths: XDG_RUNTIME_DIR not set").
QString ProgramsLines(const QByteArray& standardError) {
  QString said;
  for (const QString& line : QString::fromUtf8(standardError).split('\n')) {
    // Lines without the program's prefix are dropped, as is the empty piece that split() leaves
    // after the last line feed. A message's further lines would need the prefix too in order to be
    // kept.
    if (line.startsWith("quillreel-player: ")) said += line + '\n';
  }
  return said;
}

TEST_F(InDesktopLanguage, TheCommandLineSpeaksIt) {
  const CommandTexts& texts = language().command;
  const QString usage = Text(texts.usage);
  QString page = Path("page.html");
  Write("page.html", "");
  // A wrong command line exits with 2 and adds the usage; a page that cannot be exported exits
  // with 1 and gives its reason alone. The second case also shows that a bad width is reported
  // ahead of the empty page.
  const struct {
    QStringList arguments;
    int status;
    QString said;
  } kCases[] = {
      {{"--export", Path("out.gif")}, 2, Text(texts.noPage) + usage},
      {{"--export", Path("out.gif"), page, "--width", "wide"}, 2, Text(texts.badWidth) + usage},
      {{"--export", Path("out.gif"), page}, 1, Text(texts.emptyPage).arg(page)},
  };
  for (const auto& c : kCases) {
    QProcess player;
    // The child process inherits this one's environment, LC_ALL included, so it speaks the
    // language the expected texts were chosen for.
    player.start(QStringLiteral(QUILLREEL_PLAYER), c.arguments);
    ASSERT_TRUE(player.waitForFinished(30000));
    EXPECT_EQ(player.exitCode(), c.status) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(ProgramsLines(player.readAllStandardError()), c.said);
  }
}

}  // namespace

// The application as quillreel-player makes it, on Qt's offscreen platform.
int main(int argc, char** argv) {
  // Takes GoogleTest's own flags out of the arguments before Qt reads them.
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("quillreel"));
  QApplication::setApplicationName(QStringLiteral("quillreel-player"));
  // Comes before the tests run, so that each window they make finds the translations already
  // installed.
  LoadTranslations(application);
  return RUN_ALL_TESTS();
}
