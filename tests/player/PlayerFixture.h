#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "player/qt/PlayerWindow.h"

// An export at a width and a pace, the other options as they start.
inline ExportOptions ExportAt(int width, double postsPerSecond = kDefaultPostsPerSecond) {
  ExportOptions options;
  options.width = width;
  options.postsPerSecond = postsPerSecond;
  return options;
}

// A fresh player window, shown and active, with its settings in a folder of its own.
class PlayerFixture : public testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    window_ = std::make_unique<PlayerWindow>();
    window_->show();
    // The player's keys are shortcuts of the active window.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void TearDown() override { window_.reset(); }

  PlayerWindow& window() { return *window_; }
  QString Golden(const char* name) const {
    return QStringLiteral(QUILLREEL_GOLDEN_DIR "/%1.expected.html").arg(QLatin1String(name));
  }
  QString Path(const QString& name) const { return folder_.filePath(name); }
  void Write(const QString& name, const std::string& bytes) const {
    std::ofstream(Path(name).toStdString(), std::ios::binary) << bytes;
  }
  static std::string Read(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

 private:
  // Declared before window_ and so destroyed after it: the folder is still there when the window
  // goes.
  QTemporaryDir folder_;
  std::unique_ptr<PlayerWindow> window_;
};
