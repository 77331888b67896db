// Replays the golden scenarios (tests/golden, see ScenarioFile.h) through the
// Windows backend's real main form and compares the page that Save writes
// with the same expected pages as the Linux build, byte for byte. Keys are
// posted to the entry memo and pass the message loop; a conversion is shown
// and committed as Wine's input method does it (SendConversionAsWineDoes),
// with no reading, so that the reading is rebuilt from the compositions; the
// real save dialog is answered.

#include "platform/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/golden/ScenarioFile.h"
#include "tests/win32/FormDriver.h"
#include "tests/win32/ModalAnswers.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarioFolder = QUILLREEL_GOLDEN_DIR;

std::wstring Wide(const std::string& utf8) {
  int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
  return text;
}

class GoldenScenario : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("quillreel-golden-" + TestNameOf(GetParam()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  // The dialog makes the folder it saved in the working folder, as it does
  // by default; the folder can only go once it is that no longer, and not
  // while the dialog's shell still watches it: then it stays for the system.
  void TearDown() override {
    fs::current_path(workingFolder_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Runs one action; returns a description of what went wrong, or "".
  std::string Run(const ScenarioAction& action, const fs::path& expectedPage) {
    const std::string& word = action.keyword;
    const std::string& argument = action.argument;
    TForm1& form = driver_.Form();
    if (word == "convert" || word == "enter" || word == "backspace" || word == "type") {
      // Straight to the memo: a click on a button may have taken the focus.
      if (word == "convert") {
        size_t blank = argument.find(' ');
        if (blank == std::string::npos) return "convert needs a reading and a result";
        SendConversionAsWineDoes(driver_.Memo(), Wide(argument.substr(0, blank)),
                                 Wide(argument.substr(blank + 1)));
      } else if (word == "enter") {
        FormDriver::Key(VK_RETURN, driver_.Memo());
      } else if (word == "backspace") {
        FormDriver::Key(VK_BACK, driver_.Memo());
      } else {
        FormDriver::Type(Wide(argument), driver_.Memo());
      }
    } else if (word == "set") {
      size_t blank = argument.find(' ');
      std::string field = argument.substr(0, blank);
      std::string value = blank == std::string::npos ? "" : argument.substr(blank + 1);
      TEdit* edit = field == "loop"    ? &form.Edit_pitch
                    : field == "lines" ? &form.Edit_Lines
                                       : nullptr;
      if (edit == nullptr) return "set names loop or lines, not '" + field + "'";
      SetWindowTextW(WindowOf(*edit), Wide(value).c_str());
    } else if (word == "preview") {
      Collect(RunAnsweringModals([&] { FormDriver::Click(form.Button_Preview); }), action);
    } else if (word == "save") {
      return Save(action, expectedPage);
    } else if (word == "expect-error") {
      return boxes_.Claim(argument);
    } else {
      return "unknown action '" + word + "'";
    }
    return "";
  }

  std::string Save(const ScenarioAction& action, const fs::path& expectedPage) {
    TButton& save = driver_.Form().Button_save;
    if (!save.Enabled()) return "Save is disabled";
    fs::path saved = folder_ / ("page" + std::to_string(action.line) + ".html");
    SaveDialogAnswer answer{saved.wstring(), {}, {}, false};
    Collect(RunAnsweringModals([&] { FormDriver::Click(save); }, &answer), action);
    if (!answer.opened) return "Save showed no dialog";
    if (!fs::exists(saved)) return "Save wrote no file";
    if (!fs::exists(expectedPage)) return "no expected page " + expectedPage.filename().string();
    std::string expected = ReadBytes(expectedPage), actual = ReadBytes(saved);
    if (expected != actual) return FirstDifference(expected, actual);
    return "";
  }

  void Collect(const std::vector<ShownBox>& boxes, const ScenarioAction& action) {
    for (const ShownBox& box : boxes) boxes_.Shown(action.line, box.text);
  }

 protected:
  ErrorBoxes boxes_;

 private:
  FormDriver driver_;
  fs::path folder_;
  fs::path workingFolder_ = fs::current_path();
};

TEST_P(GoldenScenario, SavedPageMatches) {
  ReplayScenario(
      kScenarioFolder, GetParam(),
      [this](const ScenarioAction& action, const fs::path& expectedPage) {
        return Run(action, expectedPage);
      },
      boxes_);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenScenario, testing::ValuesIn(ScenarioNames(kScenarioFolder)),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return TestNameOf(info.param);
                         });

}  // namespace
