// Replays each scenario of this folder (see ScenarioFile.h) through the real
// main form and compares the page that Save writes with the scenario's
// expected page, byte for byte.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "tests/golden/ScenarioFile.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ModalAnswers.h"
#include "writer/PageSize.h"
#include "writer/ReadNumber.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarioFolder = QUILLREEL_GOLDEN_DIR;

using Action = ScenarioAction;

// Runs one scenario per test, named by the test parameter. Run dispatches each action to the
// form's real widgets and hands back an error text. Message boxes raised by Preview or Save don't
// fail the action themselves: they gather in boxes_, where a later expect-error can claim them.
class GoldenScenario : public FormFixtureOn<testing::TestWithParam<std::string>> {
 protected:
  void SetUp() override {
    FormFixtureOn::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  // The memo takes the keys and the input method's events only while it has
  // the focus; a dialog that was just closed may not have given it back yet.
  QPlainTextEdit* FocusedMemo() {
    auto* memo = Find<QPlainTextEdit>("Memo_Input");
    if (memo == nullptr) return nullptr;
    window()->activateWindow();
    memo->setFocus();
    // Waits on the application's focus object rather than trusting setFocus, which takes effect
    // only once the window is active. A timeout yields null, which Run reports as an error.
    if (!QTest::qWaitFor([memo] { return QApplication::focusObject() == memo; })) return nullptr;
    return memo;
  }

  // Runs one action; returns a description of what went wrong, or "".
  std::string Run(const Action& action, const fs::path& expectedPage) {
    const std::string& word = action.keyword;
    const std::string& argument = action.argument;
    if (word == "convert" || word == "enter" || word == "backspace" || word == "type") {
      QPlainTextEdit* memo = FocusedMemo();
      if (memo == nullptr) return "the entry memo did not get the focus";
      if (word == "convert") {
        // Splits at the first blank, so the result may contain blanks but the reading may not.
        size_t blank = argument.find(' ');
        if (blank == std::string::npos) return "convert needs a reading and a result";
        Convert(QString::fromUtf8(argument.substr(0, blank)),
                QString::fromUtf8(argument.substr(blank + 1)));
      } else if (word == "enter") {
        QTest::keyClick(memo, Qt::Key_Return);
      } else if (word == "backspace") {
        QTest::keyClick(memo, Qt::Key_Backspace);
      } else {
        QTest::keyClicks(memo, QString::fromUtf8(argument));
      }
    } else if (word == "set") {
      size_t blank = argument.find(' ');
      std::string field = argument.substr(0, blank);
      // Without a blank the whole argument is the field name and the value is empty, so "set loop"
      // clears the field.
      std::string value = blank == std::string::npos ? "" : argument.substr(blank + 1);
      const char* name = field == "loop" ? "Edit_pitch" : field == "lines" ? "Edit_Lines" : nullptr;
      if (name == nullptr) return "set names loop or lines, not '" + field + "'";
      auto* edit = Find<QLineEdit>(name);
      if (edit == nullptr) return "no field " + std::string(name);
      edit->setText(QString::fromUtf8(value));
    } else if (word == "preview") {
      auto* preview = Find<QPushButton>("Button_Preview");
      if (preview == nullptr) return "no Preview button";
      // Measured before the click, while the form still holds the state that Preview is about to
      // work from. The document may already hold earlier output, so the growth is compared, not
      // the total: from 1000 to 1450 bytes, the measurement must have said 450. With no
      // measurement the comparison is skipped.
      std::optional<PageSize> measured = MeasureNextPage();
      PageSize before = DocumentSize();
      // Boxes are collected before the sizes are compared, so they are on record even when the
      // comparison returns an error.
      Collect(RunConfirmingBoxes([&] { preview->click(); }), action);
      PageSize after = DocumentSize();
      if (measured && (after.bytes - before.bytes != measured->bytes ||
                       after.lines - before.lines != measured->lines)) {
        return "the page was measured at " + std::to_string(measured->bytes) + " bytes in " +
               std::to_string(measured->lines) + " lines, and Preview wrote " +
               std::to_string(after.bytes - before.bytes) + " in " +
               std::to_string(after.lines - before.lines);
      }
    } else if (word == "save") {
      return Save(action, expectedPage);
    } else if (word == "expect-error") {
      return boxes_.Claim(argument);
    } else {
      return "unknown action '" + word + "'";
    }
    return "";
  }

  std::string Save(const Action& action, const fs::path& expectedPage) {
    auto* save = Find<QPushButton>("Button_save");
    if (save == nullptr) return "no Save button";
    // Clicking a disabled button does nothing, so this check names the cause where a missing file
    // would be reported otherwise.
    if (!save->isEnabled()) return "Save is disabled";
    QString fileName = folder_.filePath(QString("page%1.html").arg(action.line));
    Collect(RunAnsweringSaveDialog([&] { save->click(); }, fileName), action);
    fs::path saved = fileName.toStdString();
    if (!fs::exists(saved)) return "Save wrote no file";
    if (!fs::exists(expectedPage)) return "no expected page " + expectedPage.filename().string();
    std::string expected = ReadBytes(expectedPage), actual = ReadBytes(saved);
    if (expected != actual) return FirstDifference(expected, actual);
    return "";
  }

  // What Preview's precheck counts for the page, where Loop and Lines are numbers.
  std::optional<PageSize> MeasureNextPage() {
    std::optional<int32_t> loop = ParseInteger(form().Edit_pitch.Text());
    std::optional<int32_t> lines = ParseInteger(form().Edit_Lines.Text());
    // Text that is no number in either field gives no measurement, which lets a scenario enter
    // such values and still click Preview.
    if (!loop || !lines) return std::nullopt;
    return MeasurePage(form().Memo_Code, form().Memo_Type, form().Memo_Letters,
                       form().Memo_Code.Count(), form().Memo_Preview, *loop, *lines, UINT64_MAX);
  }
  PageSize DocumentSize() {
    return {form().Memo_Html.Text().size(), static_cast<uint64_t>(form().Memo_Html.Count())};
  }

  void Collect(const std::vector<ShownBox>& boxes, const Action& action) {
    for (const ShownBox& box : boxes) boxes_.Shown(action.line, box.text.toStdString());
  }

 protected:
  // Filled by Collect, claimed from by expect-error and handed to ReplayScenario. It is protected
  // because the TEST_P body, which passes it on, is compiled as a derived class.
  ErrorBoxes boxes_;

 private:
  // Each test has its own folder, removed with the fixture, so scenarios never see each other's
  // saved pages.
  QTemporaryDir folder_;
};

TEST_P(GoldenScenario, SavedPageMatches) {
  ReplayScenario(
      kScenarioFolder, GetParam(),
      [this](const ScenarioAction& action, const fs::path& expectedPage) {
        return Run(action, expectedPage);
      },
      boxes_);
}

// The names come from listing the folder, so each scenario found there becomes a test of its own.
INSTANTIATE_TEST_SUITE_P(Golden, GoldenScenario, testing::ValuesIn(ScenarioNames(kScenarioFolder)),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // GoogleTest accepts only unique names made of letters, digits and
                           // underscores here, so the scenario name goes through TestNameOf first.
                           return TestNameOf(info.param);
                         });

}  // namespace
