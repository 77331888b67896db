#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <optional>
#include <string>

#include "player/Page.h"
#include "player/qt/FrameRenderer.h"

class FrameView;
class Scrubber;

// The player's window: a frame of the open page, scaled to the window, over
// the controls that every media player has. Space plays and pauses,
// Left/Right step a frame, Home/End go to the first and last frame,
// PageUp/PageDown to the previous and next chapter, [ and ] halve and double
// the speed, L toggles Loop, F11 toggles full screen, Ctrl+C copies the
// frame's text.
class PlayerWindow : public QMainWindow {
  // Its texts under its own name, not QMainWindow's (it has no Q_OBJECT).
  Q_DECLARE_TR_FUNCTIONS(PlayerWindow)

 public:
  PlayerWindow();
  ~PlayerWindow() override;

  // Opens a saved page and shows its first frame; a page that cannot be
  // played leaves the window empty with the reason in it.
  void OpenPage(const QString& fileName);
  // The same for a file name's bytes as the system gave them (the command
  // line's), which need not be UTF-8.
  void OpenPageFile(const std::string& fileBytes);
  // Exports the open page, in the options' colours whatever the desktop's; a
  // failure shows in the window. Returns whether the file was written.
  bool ExportTo(const QString& fileName, const ExportOptions& options);

  void Play();
  void Pause();
  void TogglePlaying();
  void ShowFrame(size_t frame);
  void Step(int frames);
  void PreviousChapter();
  void NextChapter();
  void ScaleSpeed(double factor);
  void ToggleFullScreen();
  void CopyText();

  bool Playing() const { return timer_.isActive(); }
  std::optional<size_t> CurrentFrame() const;
  const Page* OpenedPage() const { return page_.get(); }
  QString Message() const { return message_->text(); }
  // The current frame as the window draws it, at a width.
  QImage RenderCurrent(int width) const;
  // The current frame at a size, for the view.
  QImage RenderCurrentAt(QSize size) const;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu();
  QWidget* BuildControls();
  void ChooseAndOpen();
  void ChooseAndExport();
  void ShowMessage(const QString& text);
  void CloseCurrent();
  void UpdatePosition();
  void ScheduleNext();
  void Advance();
  double Speed() const;
  void MakeRenderer();
  void UpdateNotices();

  std::unique_ptr<Page> page_;
  std::unique_ptr<FrameRenderer> renderer_;
  QString fileName_;
  QString notices_;  // the page's notices that the message shows
  size_t frame_ = 0;
  FrameLayout shown_;  // frame_'s, laid out once
  bool composing_ = false;  // shown_ is a frame's first posts, with its reading
  QTimer timer_;

  FrameView* view_;
  QLabel* message_;
  QToolButton* play_;
  Scrubber* scrubber_;
  QLabel* position_;
  QComboBox* speed_;
  QCheckBox* loop_;
  QProgressBar* progress_;
  QAction* export_;
  QAction* fullScreen_;
  QAction* copy_;
};
