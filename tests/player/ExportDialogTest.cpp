// File › Export… as a user fills it in: the file, the export's options and
// their memory, the question before a file is replaced, and what the options
// make of the image.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "player/Export.h"
#include "player/qt/ExportDialog.h"
#include "player/qt/FrameRenderer.h"
#include "tests/player/Decoders.h"
#include "tests/player/ModalAnswers.h"
#include "tests/player/PlayerFixture.h"

namespace {

using ExportDialogTest = PlayerFixture;

template <typename Widget>
Widget* Named(QWidget* parent, const char* name) {
  auto widget = parent->findChild<Widget*>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

void ClickOk(QWidget* dialog) {
  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

QAction* ExportAction(PlayerWindow& window) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == QStringLiteral("&Export…")) return action;
  }
  ADD_FAILURE() << "no Export action";
  return nullptr;
}

// File › Export… asks for the file, the width and the pace in one dialog,
// the pace as the window gives it: the window's speed to start with.
TEST_F(ExportDialogTest, ExportsFromTheMenu) {
  window().OpenPage(Golden("worked-example"));
  auto speed = window().findChild<QComboBox*>();
  speed->setCurrentIndex(speed->findData(2.0));
  QString file = Path(QStringLiteral("menu.webp"));
  double shownPace = 0;
  QString shownRate;
  {
    ModalAnswers answers({ModalAnswers::On<QDialog>([&](QDialog* dialog) {
      Named<QLineEdit>(dialog, "file")->setText(file);
      Named<QSpinBox>(dialog, "width")->setValue(200);
      shownPace = Named<QDoubleSpinBox>(dialog, "pace")->value();
      shownRate = Named<QLabel>(dialog, "rate")->text();
      ClickOk(dialog);
    })});
    ExportAction(window())->trigger();
    EXPECT_EQ(answers.Answered(), 1u);
    EXPECT_EQ(answers.Unexpected(), "");
  }
  EXPECT_EQ(shownPace, 2.0);
  EXPECT_EQ(shownRate, QStringLiteral("60 posts a second"));
  ASSERT_TRUE(QFileInfo::exists(file)) << window().Message().toStdString();
  DecodedAnimation twice = DecodeWebp(Read(file));
  EXPECT_EQ(twice.width, 200);
  // Every picture but the first and the last lasts half as long as at 1x.
  QString normalFile = Path(QStringLiteral("normal.webp"));
  ASSERT_TRUE(window().ExportTo(normalFile, ExportAt(200)));
  DecodedAnimation normal = DecodeWebp(Read(normalFile));
  ASSERT_EQ(twice.delays.size(), normal.delays.size());
  ASSERT_GT(normal.delays.size(), 2u);
  for (size_t i = 1; i + 1 < normal.delays.size(); ++i) {
    EXPECT_NEAR(twice.delays[i] * 2, normal.delays[i], 2) << "picture " << i;
  }
}

// Replacing a file that is there takes a yes; the platform's save dialog
// asks by itself, so a file chosen through it is not asked about twice.
TEST_F(ExportDialogTest, TheExportAsksBeforeReplacingAFile) {
  window().OpenPage(Golden("worked-example"));
  QString file = Path(QStringLiteral("there.gif"));
  Write(QStringLiteral("there.gif"), "old");
  auto answer = [](QMessageBox::StandardButton button) {
    return ModalAnswers::On<QMessageBox>([button](QMessageBox* box) {
      EXPECT_TRUE(box->text().contains(QStringLiteral("“there.gif” already exists")))
          << box->text().toStdString();
      box->button(button)->click();
    });
  };
  bool stayedOpen = false;
  {
    ModalAnswers answers({
        ModalAnswers::On<QDialog>([&](QDialog* dialog) {
          Named<QLineEdit>(dialog, "file")->setText(file);
          ClickOk(dialog);
        }),
        answer(QMessageBox::No),
        ModalAnswers::On<QDialog>([&](QDialog* dialog) {
          stayedOpen = dialog->isVisible();
          EXPECT_EQ(Read(file), "old");
          ClickOk(dialog);
        }),
        answer(QMessageBox::Yes),
    });
    ExportAction(window())->trigger();
    EXPECT_EQ(answers.Answered(), 4u);
    EXPECT_EQ(answers.Unexpected(), "");
  }
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(DecodeGif(Read(file)).frames.size(), 7u) << window().Message().toStdString();

  Write(QStringLiteral("there.gif"), "old");
  ModalAnswers chosen({
      ModalAnswers::On<QDialog>([&](QDialog* dialog) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
          if (button->text() == QStringLiteral("Choose…")) button->click();
        }
      }),
      ModalAnswers::On<QFileDialog>([&](QFileDialog* fileDialog) {
        // As typed: selectFile leaves alone a name field that has the focus.
        Named<QLineEdit>(fileDialog, "fileNameEdit")->setText(file);
        static_cast<QDialog*>(fileDialog)->accept();  // as its Save button does
      }),
      // The save dialog's own question.
      ModalAnswers::On<QMessageBox>(
          [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }),
      ModalAnswers::On<QDialog>([&](QDialog* dialog) {
        EXPECT_EQ(Named<QLineEdit>(dialog, "file")->text(), file);
        ClickOk(dialog);
      }),
  });
  ExportAction(window())->trigger();
  EXPECT_EQ(chosen.Answered(), 4u);
  EXPECT_EQ(chosen.Unexpected(), "");
  EXPECT_NE(Read(file), "old");
}

// The dialog's choices as the export's options, and the same choices again
// in the next dialog; fresh, it asks for what the command line does by default.
TEST_F(ExportDialogTest, GivesItsChoicesAsOptionsAndRemembersThem) {
  QString page = Golden("worked-example");
  {
    ExportDialog fresh(&window(), page, 1);
    ExportOptions options = fresh.Options(), defaults;
    EXPECT_EQ(options.canvasWidth, defaults.canvasWidth);
    EXPECT_EQ(options.canvasHeight, defaults.canvasHeight);
    EXPECT_EQ(options.width, defaults.width);
    EXPECT_EQ(options.fontPixels, defaults.fontPixels);
    EXPECT_EQ(options.theme, defaults.theme);
    EXPECT_EQ(options.holdSeconds, defaults.holdSeconds);
    EXPECT_EQ(options.postsPerSecond, defaults.postsPerSecond);
  }
  struct Choice {
    const char* size;
    int width, fontSize;
    const char* theme;
    double hold;
    ExportOptions expected;  // but its pace
  };
  auto options = [](int canvasWidth, int canvasHeight, int width, int fontPixels, Theme theme,
                    double hold) {
    ExportOptions o;
    o.canvasWidth = canvasWidth;
    o.canvasHeight = canvasHeight;
    o.width = width;
    o.fontPixels = fontPixels;
    o.theme = theme;
    o.holdSeconds = hold;
    return o;
  };
  const Choice kChoices[] = {
      {"Fit the text", 480, 0, "Light", 2.5, options(0, 0, 480, 0, Theme::kLight, 2.5)},
      // A fixed canvas has no width of its own; the font size bounds its text.
      {"1280 × 720", 480, 40, "Dark", 0, options(1280, 720, 0, 40, Theme::kDark, 0)},
      {"1080 × 1080", 0, 0, "Dark", 4, options(1080, 1080, 0, 0, Theme::kDark, 4)},
      {"Fit the text", 0, 32, "Light", 1.5, options(0, 0, 0, 32, Theme::kLight, 1.5)},
      // Below the least width and font size that the command line takes.
      {"Fit the text", 5, 3, "Dark", 2.5, options(0, 0, 16, 6, Theme::kDark, 2.5)},
  };
  for (const Choice& choice : kChoices) {
    SCOPED_TRACE(std::string(choice.size) + " " + choice.theme);
    {
      ExportDialog dialog(&window(), page, 2);
      Named<QLineEdit>(&dialog, "file")->setText(Path(QStringLiteral("new.gif")));
      auto size = Named<QComboBox>(&dialog, "size");
      size->setCurrentIndex(size->findText(QString::fromUtf8(choice.size)));
      Named<QSpinBox>(&dialog, "width")->setValue(choice.width);
      Named<QSpinBox>(&dialog, "fontSize")->setValue(choice.fontSize);
      auto theme = Named<QComboBox>(&dialog, "theme");
      theme->setCurrentIndex(theme->findText(QString::fromUtf8(choice.theme)));
      Named<QDoubleSpinBox>(&dialog, "hold")->setValue(choice.hold);
      EXPECT_EQ(Named<QSpinBox>(&dialog, "width")->isEnabled(), size->currentIndex() == 0);
      dialog.accept();
      ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    ExportDialog again(&window(), page, 1);
    EXPECT_EQ(again.FileName(), Path(QStringLiteral("worked-example.expected.gif")));
    ExportOptions got = again.Options();
    EXPECT_EQ(got.canvasWidth, choice.expected.canvasWidth);
    EXPECT_EQ(got.canvasHeight, choice.expected.canvasHeight);
    EXPECT_EQ(got.width, choice.expected.width);
    EXPECT_EQ(got.fontPixels, choice.expected.fontPixels);
    EXPECT_EQ(got.theme, choice.expected.theme);
    EXPECT_EQ(got.holdSeconds, choice.expected.holdSeconds);
    // The pace is the window's, not the last export's.
    EXPECT_EQ(got.postsPerSecond, kDefaultPostsPerSecond);
  }
}

// The colours and the hold that the dialog asks for are the image's.
TEST_F(ExportDialogTest, ItsThemeAndHoldMakeTheImage) {
  window().OpenPage(Golden("worked-example"));
  struct Case {
    const char* theme;
    Theme expected;
    double hold;
  };
  const Case kCases[] = {{"Dark", Theme::kDark, 4}, {"Light", Theme::kLight, 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.theme);
    QString file = Path(QStringLiteral("%1.gif").arg(QLatin1String(c.theme)));
    ModalAnswers answers({ModalAnswers::On<QDialog>([&](QDialog* dialog) {
      Named<QLineEdit>(dialog, "file")->setText(file);
      auto theme = Named<QComboBox>(dialog, "theme");
      theme->setCurrentIndex(theme->findText(QLatin1String(c.theme)));
      Named<QDoubleSpinBox>(dialog, "hold")->setValue(c.hold);
      ClickOk(dialog);
    })});
    ExportAction(window())->trigger();
    ASSERT_EQ(answers.Answered(), 1u);
    DecodedAnimation gif = DecodeGif(Read(file));
    ASSERT_FALSE(gif.frames.empty()) << window().Message().toStdString();
    EXPECT_EQ(gif.frames.front().pixelColor(0, 0), ColoursOf(c.expected).background);
    // The last frame's three posts last 0.1 s; the hold is longer.
    EXPECT_EQ(gif.delays.back(), static_cast<int>(c.hold * 100));
  }
}

}  // namespace
