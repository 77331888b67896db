/*
 * Checks the main window as a user meets it: where its controls stand, its first texts, icon,
 * focus and tab order, and what it does on resizing and on errors. Tests built on the fixture work
 * on a form it has already made. The ExceptionDisplay and StartUp tests use the global Application
 * directly, without that form, and cover how exceptions become message boxes and how the program's
 * run ends. Where a box may appear, the action runs inside RunConfirmingBoxes, which returns the
 * boxes that were shown.
 */
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "app/StartUp.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ModalAnswers.h"

namespace {

using MainWindow = FormFixture;

// The geometry is relative to the parent named here, not to the window.
struct Placement {
  const char* name;
  const char* parent;
  QRect geometry;
};

// The inner size checked at the end is the outer one less its frame: 375 - 2 * 4 = 367 wide and
// 349 - 2 * 4 - 19 = 322 high. The dock starts out with that same width.
TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThem) {
  const Placement placements[] = {
      {"Label1", "ToolWindow971", {12, 12, 24, 12}},
      {"Edit_pitch", "ToolWindow971", {40, 8, 33, 20}},
      {"Label2", "ToolWindow971", {84, 12, 27, 12}},
      {"Edit_Lines", "ToolWindow971", {116, 8, 45, 20}},
      {"Button_Preview", "ToolWindow971", {192, 4, 73, 25}},
      {"Button_save", "ToolWindow971", {276, 4, 69, 25}},
      {"Memo_Input", "Form1", {4, 40, 361, 285}},
      {"Dock971", "Form1", {0, 0, 367, 36}},
  };
  for (const Placement& placement : placements) {
    auto* control = Find<QWidget>(placement.name);
    // Ends the whole test, since the lines below use the pointer.
    ASSERT_NE(control, nullptr) << placement.name;
    EXPECT_EQ(control->geometry(), placement.geometry) << placement.name;
    EXPECT_EQ(control->parentWidget()->objectName(), placement.parent) << placement.name;
    EXPECT_TRUE(control->isVisible()) << placement.name;
  }
  EXPECT_EQ(Find<QWidget>("ToolWindow971")->size(), QSize(352, 32));
  // 375 x 349 outside a Windows frame of 4 pixels and a 19-pixel caption.
  EXPECT_EQ(window()->size(), QSize(367, 322));
}

TEST_F(MainWindow, StartsWithItsTextsAndSaveDisabled) {
  EXPECT_EQ(form().Caption(), "Quillreel");
  EXPECT_EQ(window()->windowTitle(), "Quillreel");
  EXPECT_EQ(Find<QLabel>("Label1")->text(), "Loop");
  EXPECT_EQ(Find<QLabel>("Label2")->text(), "Lines");
  EXPECT_EQ(Find<QLineEdit>("Edit_pitch")->text(), "3");
  EXPECT_EQ(Find<QLineEdit>("Edit_Lines")->text(), "10");
  EXPECT_EQ(Find<QPushButton>("Button_Preview")->text(), "Preview");
  EXPECT_TRUE(Find<QPushButton>("Button_Preview")->isEnabled());
  EXPECT_EQ(Find<QPushButton>("Button_save")->text(), "Save");
  EXPECT_FALSE(Find<QPushButton>("Button_save")->isEnabled());
  EXPECT_TRUE(memo()->toPlainText().isEmpty());
  EXPECT_EQ(memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QFont font = memo()->font();
  // The order counts: this family must come first, while IPAPGothic need only be somewhere in the
  // list as a substitute.
  EXPECT_EQ(font.families().value(0), QString::fromUtf8("ＭＳ Ｐゴシック"));
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_TRUE(font.families().contains("IPAPGothic"));
  for (const char* name : {"Label1", "Label2"}) {
    auto* label = Find<QLabel>(name);
    // The label's width is fixed by the layout, so a font with wider letters would cut its text.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << name;
  }
  EXPECT_EQ(form().Memo_Html.Count(), 0);
  EXPECT_EQ(form().Memo_Code.Count(), 0);
  EXPECT_EQ(form().Memo_Preview.Count(), 0);
  EXPECT_EQ(TForm1TestAccess::EditTrackers(form()), (TForm1TestAccess::Trackers{1, 0, 0}));
  EXPECT_EQ(TForm1TestAccess::PostNumber(form()), 0);
  EXPECT_EQ(TForm1TestAccess::LoopCount(form()), 0);
}

// Taskbars tell the program by its icon once the caption shows counters.
TEST_F(MainWindow, CarriesTheProgramsIcon) {
  QIcon icon = window()->windowIcon();
  // The lists are compared in order, so the sizes must also be added to the icon from small to
  // large.
  EXPECT_EQ(
      icon.availableSizes(),
      (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  QImage small = icon.pixmap(QSize(16, 16)).toImage();
  QImage large = icon.pixmap(QSize(256, 256)).toImage();
  EXPECT_EQ(small.size(), QSize(16, 16));
  EXPECT_EQ(large.size(), QSize(256, 256));
  // Drawn, not empty: the middle of the picture is opaque.
  EXPECT_EQ(qAlpha(large.pixel(128, 128)), 255);
}

// Uses a second form, so the focus comes from the form's own activation and not from anything done
// to the fixture's form.
TEST_F(MainWindow, EntryMemoHasTheFocusOnceActive) {
  auto second = std::make_unique<TForm1>();
  second->Show();
  // Handle is an untyped const pointer; the cast back is valid only because it points to the
  // form's QWidget. The local name hides the fixture's window().
  auto* window = static_cast<QWidget*>(const_cast<void*>(second->Handle()));
  window->activateWindow();
  // The window system activates a window some time after the request, so the focus can't be read
  // straight away.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(QApplication::focusWidget(), window->findChild<QWidget*>("Memo_Input"));
}

TEST_F(MainWindow, TabWalksTheToolbarAndSkipsDisabledSave) {
  const char* withoutSave[] = {"Button_Preview", "Edit_pitch", "Edit_Lines", "Memo_Input"};
  for (const char* next : withoutSave) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
  }
  // The Tab presses moved the focus and typed no tab character into the memo.
  EXPECT_TRUE(memo()->toPlainText().isEmpty());
  // The first walk ended in the memo, so the second starts from the same place with Save now in
  // the chain.
  Find<QPushButton>("Button_save")->setEnabled(true);
  const char* withSave[] = {"Button_Preview", "Edit_pitch", "Edit_Lines", "Button_save",
                            "Memo_Input"};
  for (const char* next : withSave) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
  }
}

TEST_F(MainWindow, EnterBreaksTheLineAndPositionsCountTheBreakTwice) {
  Type("xy");
  Key(Qt::Key_Return);
  Type("z");
  EXPECT_EQ(memo()->toPlainText(), "xy\nz");
  EXPECT_EQ(form().Memo_Input.Text(), "xy\r\nz");
  // x, y, CR, LF and z: the break takes two positions here, though it is one character in the
  // QPlainTextEdit.
  EXPECT_EQ(form().Memo_Input.SelStart(), 5);
}

TEST_F(MainWindow, ResizingOnlyWidensTheDock) {
  window()->resize(700, 500);
  QApplication::processEvents();
  EXPECT_EQ(Find<QWidget>("Dock971")->geometry(), QRect(0, 0, 700, 36));
  EXPECT_EQ(memo()->geometry(), QRect(4, 40, 361, 285));
  EXPECT_EQ(Find<QWidget>("Button_save")->geometry(), QRect(276, 4, 69, 25));
  // Narrower than the memo's right edge at 4 + 361 = 365: the memo is cut off by the window, not
  // made smaller.
  window()->resize(200, 150);
  QApplication::processEvents();
  EXPECT_EQ(Find<QWidget>("Dock971")->width(), 200);
  EXPECT_EQ(memo()->geometry(), QRect(4, 40, 361, 285));
}

TEST_F(MainWindow, FailedHandlerShowsOneBoxAndTheProgramGoesOn) {
  // Text that is no integer makes the Preview handler fail before it has written a line of the
  // page.
  Find<QLineEdit>("Edit_pitch")->setText("abc");
  auto boxes = RunConfirmingBoxes([&] { Find<QPushButton>("Button_Preview")->click(); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Quillreel");
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("'abc' は整数ではありません."));
  EXPECT_TRUE(boxes[0].errorIcon);
  EXPECT_EQ(boxes[0].buttonCount, 1);
  EXPECT_EQ(form().Memo_Html.Count(), 0);

  // The same form is used again, which shows that the failure left nothing behind that blocks a
  // later Preview. Nothing was typed, so the six lines are the page for an empty record.
  Find<QLineEdit>("Edit_pitch")->setText("1");
  boxes = RunConfirmingBoxes([&] { Find<QPushButton>("Button_Preview")->click(); });
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(form().Memo_Html.Count(), 6);
  EXPECT_TRUE(Find<QPushButton>("Button_save")->isEnabled());
}

// A closing bracket or a hyphen at the end also keeps the full stop away, while a slash, the
// character code right after the full stop, does not. The last case ends in ー, whose second byte
// is 0x5B; it must get its full stop like any other letter.
TEST(ExceptionDisplay, AppendsAFullStopUnlessTheMessageEndsInOne) {
  struct Case {
    std::string message, shown;
  } cases[] = {
      {"", ""},
      {"abc", "abc."},
      {"abc.", "abc."},
      {"x)", "x)"},
      {"x-", "x-"},
      {"x/", "x/."},
      {"\x83\x47\x83\x89\x81\x5B", "\x83\x47\x83\x89\x81\x5B."},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageWithFullStop(c.message), c.shown) << c.message;
}

TEST(ExceptionDisplay, AbortIsDroppedWithoutABox) {
  auto boxes = RunConfirmingBoxes([] { Application->Guard([] { throw EAbort(); }); });
  EXPECT_TRUE(boxes.empty());
  // Something thrown that is no Exception has no message to show, yet it still gets a box, with an
  // empty text. Only EAbort is silent.
  boxes = RunConfirmingBoxes([] { Application->Guard([] { throw 42; }); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "");
}

// Fails while it is being constructed, so CreateForm never has a finished form to hand back.
struct FailingForm : TForm {
  FailingForm() : TForm("FailingForm") { throw Exception("\x83\x47\x83\x89\x81\x5B"); }  // エラー
};

TEST(StartUp, ExceptionThatEscapesIsShownAndTheStatusIsZero) {
  // Starts at a value StartUp is not expected to return, so the check for zero proves that it came
  // back normally.
  int status = -1;
  auto boxes = RunConfirmingBoxes([&] {
    status = StartUp(*Application, [] {
      FailingForm* form = nullptr;
      Application->CreateForm(form);
    });
  });
  EXPECT_EQ(status, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("エラー."));
  EXPECT_EQ(boxes[0].title, "Quillreel");
}

TEST(StartUp, ClosingTheWindowEndsTheLoopWithStatusZero) {
  // Must be set before StartUp, which does not return until the window is closed; the timer fires
  // once the event loop is running.
  QTimer::singleShot(200, [] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "Form1" && window->isVisible()) window->close();
    }
  });
  // Without the timer's close this call would keep waiting for the user.
  int status = StartUp(*Application, [] { Application->CreateForm(Form1); });
  EXPECT_EQ(status, 0);
}

}  // namespace
