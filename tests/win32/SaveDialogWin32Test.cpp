// Save through the system's own save dialog on the Windows backend.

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

class Saving : public testing::Test {
 protected:
  void SetUp() override {
    // A folder for each test: ctest runs them side by side.
    folder_ =
        fs::temp_directory_path() /
        ("quillreel-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // A page to save: the empty log gives the page opening and closing.
    FormDriver::Click(driver_.Form().Button_Preview);
  }
  // The dialog makes the folder it saved in the working folder, as it does
  // by default; the folder can only go once it is that no longer, and not
  // while the dialog's shell still watches it: then it stays for the system.
  void TearDown() override {
    fs::current_path(workingFolder_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::vector<ShownBox> Save(SaveDialogAnswer& answer) {
    return RunAnsweringModals([&] { FormDriver::Click(driver_.Form().Button_save); }, &answer);
  }

  FormDriver driver_;
  fs::path folder_;
  fs::path workingFolder_ = fs::current_path();
};

const std::string kEmptyPage = "<html>\r\n<head>\r\n</head>\r\n<body>\r\n</body>\r\n</html>\r\n";

TEST_F(Saving, ReplacesWithoutAQuestionAndOffersTheNameAgain) {
  fs::path page = folder_ / "page.html";
  SaveDialogAnswer first{page.wstring(), {}, {}, false};
  EXPECT_TRUE(Save(first).empty());
  EXPECT_TRUE(first.opened);
  EXPECT_EQ(first.offeredName, L"");
  EXPECT_EQ(ReadBytes(page), kEmptyPage);

  FormDriver::Click(driver_.Form().Button_Preview);
  // The dialog opens in the folder of the name chosen last and offers the
  // name; confirmed as offered, it saves there again.
  SaveDialogAnswer second{L"page.html", {}, {}, false};
  // An overwrite question would be a box of its own.
  EXPECT_TRUE(Save(second).empty());
  EXPECT_EQ(second.offeredName, L"page.html");
  EXPECT_EQ(ReadBytes(page), kEmptyPage + kEmptyPage);
}

TEST_F(Saving, CancelWritesNothing) {
  SaveDialogAnswer cancel{std::nullopt, {}, {}, false};
  EXPECT_TRUE(Save(cancel).empty());
  EXPECT_TRUE(cancel.opened);
  EXPECT_TRUE(fs::is_empty(folder_));
}

// The name reaches the file as the system gave it, characters beyond CP932 too.
TEST_F(Saving, NameIsKeptWhole) {
  fs::path page = folder_ / L"\u00E9t\u00E9 \u6F22 \U0001F600 .txt";
  SaveDialogAnswer answer{page.wstring(), {}, {}, false};
  EXPECT_TRUE(Save(answer).empty());
  EXPECT_EQ(ReadBytes(page), kEmptyPage);
}

}  // namespace
