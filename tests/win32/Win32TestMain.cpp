#include "platform/win32/Win32Api.h"

#include <gtest/gtest.h>

#include "platform/Forms.h"

// Every window test runs in one application, as the program's does.
int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  TApplication application;
  application.Initialize();
  application.SetTitle("Quillreel");
  return RUN_ALL_TESTS();
}
