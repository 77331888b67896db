#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Forms.h"

// Every window test runs in one application, on Qt's offscreen platform unless
// the environment names another (the end-to-end runs use a real X server).
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  TApplication application;
  application.Initialize();
  application.SetTitle("Quillreel");
  return RUN_ALL_TESTS();
}
