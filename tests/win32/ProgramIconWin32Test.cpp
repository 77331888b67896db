// The program's icon and version: the form's window class carries the icon at
// the sizes that the system draws it, and quillreel.exe holds it as its first
// icon, the one that Explorer shows, with the project's version.

#include "platform/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/ProgramResources.h"
#include "tests/win32/FormDriver.h"

namespace {

struct IconImage {
  int width = 0, height = 0;
  std::vector<RGBQUAD> pixels;  // top row first
  const RGBQUAD& At(double x, double y) const {
    return pixels[static_cast<size_t>(static_cast<int>(y * height) * width +
                                      static_cast<int>(x * width))];
  }
};

IconImage ImageOf(HICON icon) {
  IconImage image;
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return image;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
  image.width = bitmap.bmWidth;
  image.height = bitmap.bmHeight;
  image.pixels.resize(static_cast<size_t>(image.width * image.height));
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = image.width;
  format.bmiHeader.biHeight = -image.height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(image.height), image.pixels.data(), &format,
            DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return image;
}

std::wstring WideFromUtf8(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(),
                                                      static_cast<int>(text.size()), wide.data(),
                                                      static_cast<int>(wide.size()))));
  return wide;
}

const std::wstring kProgram = WideFromUtf8(QUILLREEL_PROGRAM);
const auto kGroupIcon = reinterpret_cast<LPCWSTR>(RT_GROUP_ICON);
const auto kIcon = reinterpret_cast<LPCWSTR>(RT_ICON);

// A resource's number (or the address of its name), in the order of the
// module's resource directory.
BOOL CALLBACK AddResourceName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
  reinterpret_cast<std::vector<ULONG_PTR>*>(names)->push_back(reinterpret_cast<ULONG_PTR>(name));
  return TRUE;
}

// The class icons, as the system's title bar, taskbar and Alt+Tab find them.
// Without an icon of its own, a window has the system's: Wine's is light grey
// (#ebebeb, #ededed in the small one) where the reel's face is.
TEST(ProgramIcon, TheFormsClassCarriesTheIconAtTheSystemsSizes) {
  FormDriver driver;
  struct Case {
    const char* name;
    int index, widthMetric, heightMetric;
  };
  const Case cases[] = {{"Alt+Tab", GCLP_HICON, SM_CXICON, SM_CYICON},
                        {"title bar and taskbar", GCLP_HICONSM, SM_CXSMICON, SM_CYSMICON}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(driver.Window(), c.index));
    ASSERT_NE(icon, nullptr);
    IconImage image = ImageOf(icon);
    EXPECT_EQ(image.width, GetSystemMetrics(c.widthMetric));
    EXPECT_EQ(image.height, GetSystemMetrics(c.heightMetric));
    ASSERT_FALSE(image.pixels.empty());
    // The corner lies outside the reel and the quill: see-through.
    EXPECT_EQ(image.At(0, 0).rgbReserved, 0);
    // The reel's slate face (#3d4656) between two of its holes, opaque.
    const RGBQUAD& face = image.At(104.0 / 256, 158.0 / 256);
    EXPECT_EQ(face.rgbReserved, 255);
    EXPECT_NEAR(face.rgbRed, 0x3d, 2);
    EXPECT_NEAR(face.rgbGreen, 0x46, 2);
    EXPECT_NEAR(face.rgbBlue, 0x56, 2);
  }
}

// Explorer shows a program's first icon group; every size that the system
// asks for at 96 to 192 dpi is drawn for it, and the largest is PNG.
TEST(ProgramIcon, TheProgramHoldsItFirstInEverySize) {
  HMODULE program = LoadLibraryExW(kProgram.c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr) << GetLastError();
  std::vector<ULONG_PTR> groups;
  EnumResourceNamesW(program, kGroupIcon, AddResourceName, reinterpret_cast<LONG_PTR>(&groups));
  EXPECT_EQ(groups, std::vector<ULONG_PTR>{QUILLREEL_ICON});

  HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(QUILLREEL_ICON), kGroupIcon);
  ASSERT_NE(found, nullptr);
  auto* group = static_cast<const uint8_t*>(LockResource(LoadResource(program, found)));
  // A directory of 6 bytes (reserved, type, count), then 14 bytes an image:
  // width, height (0 for 256), colours, reserved, planes, bits, size, id.
  auto word = [](const uint8_t* at) { return at[0] | at[1] << 8; };
  int count = word(group + 4);
  ASSERT_EQ(SizeofResource(program, found), 6u + 14u * static_cast<unsigned>(count));
  std::vector<int> sizes;
  for (int i = 0; i < count; ++i) {
    const uint8_t* entry = group + 6 + 14 * i;
    int size = entry[0] == 0 ? 256 : entry[0];
    SCOPED_TRACE(size);
    sizes.push_back(size);
    EXPECT_EQ(entry[1], entry[0]);
    EXPECT_EQ(word(entry + 6), 32) << "bits a pixel";
    HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(word(entry + 12)), kIcon);
    ASSERT_NE(image, nullptr);
    auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(program, image)));
    bool png = std::memcmp(bytes, "\x89PNG", 4) == 0;
    EXPECT_EQ(png, size == 256);
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
  FreeLibrary(program);
}

// What Explorer's Details tab shows, from project(... VERSION) in CMake.
TEST(ProgramIcon, TheProgramCarriesTheProjectsVersion) {
  DWORD ignored = 0;
  std::vector<uint8_t> info(GetFileVersionInfoSizeW(kProgram.c_str(), &ignored));
  ASSERT_FALSE(info.empty()) << GetLastError();
  ASSERT_TRUE(
      GetFileVersionInfoW(kProgram.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  auto text = [&info](const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length)) return std::wstring();
    return std::wstring(static_cast<const wchar_t*>(value));
  };
  EXPECT_EQ(text(L"ProductName"), L"Quillreel");
  EXPECT_EQ(text(L"ProductVersion"), WideFromUtf8(QUILLREEL_VERSION));
  EXPECT_EQ(text(L"OriginalFilename"), L"quillreel.exe");
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &value, &length));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                std::to_string(LOWORD(fixed->dwFileVersionLS)),
            std::string(QUILLREEL_VERSION) + ".0");
}

}  // namespace
