#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "worklist/WorkList.h"

namespace {

namespace fs = std::filesystem;

// "ファイル %s を作成できません" around the name.
const std::string kCannotCreateBefore = "\x83\x74\x83\x40\x83\x43\x83\x8B\x20";
const std::string kCannotCreateAfter =
    "\x20\x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
// "ストリームへの書き込みエラー"
const std::string kWriteError =
    "\x83\x58\x83\x67\x83\x8A\x81\x5B\x83\x80\x82\xD6\x82\xCC\x8F\x91\x82\xAB\x8D\x9E\x82\xDD"
    "\x83\x47\x83\x89\x81\x5B";

// The names handed to SaveToFile are the UTF-8 of the system's names; the
// folder is plain ASCII, so its name is the same in UTF-8 and in CP932.
class SaveToFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("quillreel-save-" + std::to_string(GetCurrentProcessId()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    ASSERT_TRUE(fs::create_directory(folder_));
    ASSERT_TRUE(IsAscii(folder_.wstring()));
  }
  void TearDown() override {
    for (const auto& entry : fs::directory_iterator(folder_))
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(folder_);
  }

  static bool IsAscii(const std::wstring& text) {
    for (wchar_t c : text)
      if (c >= 0x80) return false;
    return true;
  }
  std::string NameOf(const std::wstring& relative) const {
    return std::string(folder_.string()) + "\\" + std::string(relative.begin(), relative.end());
  }
  fs::path PathOf(const std::wstring& relative) const { return folder_ / relative; }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::wstring> FolderEntries() const {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().wstring());
    return names;
  }

  fs::path folder_;
};

WorkList ListOf(std::initializer_list<std::string> lines) {
  WorkList list;
  for (const std::string& line : lines) list.Add(line);
  return list;
}

TEST_F(SaveToFile, WritesTheTextByteForByteAndReplacesAWholeFileKeepingItHidden) {
  WorkList().SaveToFile(NameOf(L"empty.html"));
  EXPECT_EQ(Read(PathOf(L"empty.html")), "");

  Write(PathOf(L"page.html"), std::string(1000, 'x'));
  ASSERT_TRUE(SetFileAttributesW(PathOf(L"page.html").c_str(), FILE_ATTRIBUTE_HIDDEN));
  ListOf({"<html>", "\x96\xBC\x96\xB3\n\x82\xB5"}).SaveToFile(NameOf(L"page.html"));
  EXPECT_EQ(Read(PathOf(L"page.html")), "<html>\r\n\x96\xBC\x96\xB3\n\x82\xB5\r\n");
  EXPECT_TRUE(GetFileAttributesW(PathOf(L"page.html").c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(FolderEntries(), (std::vector<std::wstring>{L"empty.html", L"page.html"}));
}

// The name reaches the system whole, characters that CP932 lacks included;
// only the message shows them as references.
TEST_F(SaveToFile, KeepsCharactersOutsideCp932InTheName) {
  ListOf({"a"}).SaveToFile(NameOf(L"") + "\xF0\x9F\x98\x80\xE6\xBC\xA2\xC3\xA9.html");
  EXPECT_EQ(FolderEntries(), std::vector<std::wstring>{L"\U0001F600\u6F22\u00E9.html"});
  EXPECT_EQ(Read(PathOf(L"\U0001F600\u6F22\u00E9.html")), "a\r\n");
  try {
    ListOf({"a"}).SaveToFile(NameOf(L"missing\\") + "\xF0\x9F\x98\x80\xE6\xBC\xA2.html");
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(error.Message(), kCannotCreateBefore + NameOf(L"missing\\") +
                                   "&#x1F600;\x8A\xBF.html" + kCannotCreateAfter);
  }
}

// Whatever stands in the way stays as it was, and nothing is left beside it.
TEST_F(SaveToFile, NamesTheFileItCannotCreate) {
  Write(PathOf(L"read-only.html"), "previous");
  ASSERT_TRUE(SetFileAttributesW(PathOf(L"read-only.html").c_str(), FILE_ATTRIBUTE_READONLY));
  Write(PathOf(L"held.html"), "previous");
  HANDLE held = CreateFileW(PathOf(L"held.html").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(fs::create_directory(PathOf(L"folder")));
  for (const wchar_t* name : {L"missing\\page.html", L"folder", L"read-only.html", L"held.html"}) {
    try {
      ListOf({"a"}).SaveToFile(NameOf(name));
      ADD_FAILURE() << "saved to " << NameOf(name);
    } catch (const EFCreateError& error) {
      EXPECT_EQ(error.Message(), kCannotCreateBefore + NameOf(name) + kCannotCreateAfter);
    }
  }
  CloseHandle(held);
  EXPECT_EQ(Read(PathOf(L"read-only.html")), "previous");
  EXPECT_EQ(Read(PathOf(L"held.html")), "previous");
  EXPECT_TRUE(fs::is_directory(PathOf(L"folder")));
  EXPECT_EQ(FolderEntries().size(), 3u);
}

// A full disk, as a file-size limit of 4096 bytes that only ctest sets (the
// test SaveToFile.FullDisk): the write stops short, the previous file stays as
// it was and nothing is left beside it.
TEST_F(SaveToFile, DISABLED_ShortWriteKeepsThePreviousFile) {
  Write(PathOf(L"page.html"), "previous page");
  try {
    ListOf({std::string(100000, 'x')}).SaveToFile(NameOf(L"page.html"));
    ADD_FAILURE() << "wrote past the file-size limit";
  } catch (const EWriteError& error) {
    EXPECT_EQ(error.Message(), kWriteError);
  }
  EXPECT_EQ(Read(PathOf(L"page.html")), "previous page");
  EXPECT_EQ(FolderEntries(), std::vector<std::wstring>{L"page.html"});
}

// Wine's ReplaceFileW (Wine 8.0) keeps neither the creation time nor the
// security descriptor (which Wine maps onto the Unix mode bits), and Wine has
// no alternate streams ("page.html:origin" is a file of that name beside it);
// only a real Windows shows those kept.
bool UnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::wstring DaclOf(const fs::path& path) {
  char buffer[4096];
  DWORD needed = 0;
  if (!GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, buffer, sizeof buffer, &needed)) {
    return L"";
  }
  LPWSTR text = nullptr;
  if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(
          buffer, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
    return L"";
  }
  std::wstring dacl = text;
  LocalFree(text);
  return dacl;
}

// A replaced file keeps what it had beside its bytes: its attributes, and on
// Windows its creation time, its ACL and its alternate streams.
TEST_F(SaveToFile, ReplacementKeepsAttributesTimeAclAndStreams) {
  fs::path page = PathOf(L"page.html");
  Write(page, "old");
  bool wine = UnderWine();
  if (!wine) Write(page.wstring() + L":origin", "diary");
  HANDLE file = CreateFileW(page.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const FILETIME created{0x12345678, 0x01D00000};
  ASSERT_TRUE(SetFileTime(file, &created, nullptr, nullptr));
  CloseHandle(file);
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
      L"D:P(A;;FA;;;WD)(A;;FR;;;BU)", SDDL_REVISION_1, &descriptor, nullptr));
  ASSERT_TRUE(SetFileSecurityW(page.c_str(), DACL_SECURITY_INFORMATION, descriptor));
  LocalFree(descriptor);
  std::wstring dacl = DaclOf(page);
  ASSERT_TRUE(SetFileAttributesW(
      page.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));

  ListOf({"new"}).SaveToFile(NameOf(L"page.html"));

  EXPECT_EQ(Read(page), "new\r\n");
  WIN32_FILE_ATTRIBUTE_DATA saved;
  ASSERT_TRUE(GetFileAttributesExW(page.c_str(), GetFileExInfoStandard, &saved));
  EXPECT_EQ(saved.dwFileAttributes & 0xFF,
            DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE});
  EXPECT_EQ(FolderEntries(), std::vector<std::wstring>{L"page.html"});
  if (wine) return;
  EXPECT_EQ(saved.ftCreationTime.dwLowDateTime, created.dwLowDateTime);
  EXPECT_EQ(saved.ftCreationTime.dwHighDateTime, created.dwHighDateTime);
  EXPECT_EQ(DaclOf(page), dacl);
  EXPECT_EQ(Read(page.wstring() + L":origin"), "diary");
}

}  // namespace
