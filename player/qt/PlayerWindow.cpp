/*
 * Runs the player's main window: it opens a page, steps or plays through its frames, and copies or
 * exports them. ShowFrame makes a frame current: it sets frame_, lays out shown_ and refreshes the
 * view, the position and the notices. Playback is a chain of single-shot timers, each started by
 * ScheduleNext and answered by Advance. Those two use page_ unchecked, so the timer must be
 * stopped before the page goes, as CloseCurrent does.
 */
#include "player/qt/PlayerWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "player/Export.h"
#include "player/PageMessages.h"
#include "player/PlaybackTiming.h"
#include "player/qt/ExportDialog.h"
#include "player/qt/FrameView.h"
#include "player/qt/PageExport.h"
#include "player/qt/Scrubber.h"

namespace {

constexpr double kSpeeds[] = {0.25, 0.5, 1, 1.5, 2, 4};
// An index into kSpeeds, not a speed: entry 2 is 1x.
constexpr int kNormalSpeed = 2;

// "1:05.30": minutes, seconds and hundredths.
QString TimeText(double seconds) {
  // Rounding comes before the split, so that a carry reaches every part: 59.999 s becomes 6000
  // hundredths and reads 1:00.00, not 0:60.00.
  auto hundredths = static_cast<long long>(std::llround(seconds * 100));
  return QStringLiteral("%1:%2.%3")
      .arg(hundredths / 6000)
      .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
      .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Encodes the name as the file system expects it; OpenPageFile turns the bytes back into text for
// display.
std::string FileNameBytes(const QString& fileName) {
  return QFile::encodeName(fileName).toStdString();
}

}  // namespace

PlayerWindow::PlayerWindow() {
  setWindowTitle(tr("Quillreel Player"));
  setAcceptDrops(true);
  timer_.setSingleShot(true);
  // Qt's default coarse timer may be off by about 5 percent, which would be seen in the rhythm of
  // short frames.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Advance(); });

  auto central = new QWidget;
  auto layout = new QVBoxLayout(central);
  message_ = new QLabel;
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->hide();
  // The view asks for its picture each time it paints, so after a change to shown_ or renderer_ a
  // call to view_->update() is enough.
  view_ = new FrameView([this](QSize size) { return RenderCurrentAt(size); });
  layout->addWidget(message_);
  layout->addWidget(view_, 1);
  layout->addWidget(BuildControls());
  setCentralWidget(central);
  progress_ = new QProgressBar;
  progress_->setMaximumWidth(240);
  progress_->hide();
  statusBar()->addPermanentWidget(progress_);
  BuildMenu();

  QSettings settings;
  resize(settings.value(QStringLiteral("window/size"), QSize(720, 480)).toSize());
  // Needs the label and the slider that BuildControls made, so it cannot move above that call.
  UpdatePosition();
}

PlayerWindow::~PlayerWindow() = default;

void PlayerWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* open = file->addAction(tr("&Open…"), this, [this] { ChooseAndOpen(); });
  open->setShortcut(QKeySequence::Open);
  export_ = file->addAction(tr("&Export…"), this, [this] { ChooseAndExport(); });
  export_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  export_->setEnabled(false);
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"), this, [this] { close(); });
  quit->setShortcut(QKeySequence::Quit);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  copy_ = edit->addAction(tr("&Copy Text"), this, [this] { CopyText(); });
  copy_->setShortcut(QKeySequence::Copy);
  copy_->setEnabled(false);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  fullScreen_ = view->addAction(tr("&Full Screen"), this, [this] { ToggleFullScreen(); });
  fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
  fullScreen_->setCheckable(true);

  // The keys of every media player, whichever control has the focus.
  auto shortcut = [this](int key, auto&& action) {
    auto s = new QShortcut(QKeySequence(key), this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, action);
  };
  shortcut(Qt::Key_Space, [this] { TogglePlaying(); });
  shortcut(Qt::Key_Left, [this] { Step(-1); });
  shortcut(Qt::Key_Right, [this] { Step(1); });
  shortcut(Qt::Key_Home, [this] { ShowFrame(0); });
  // The test is needed here although ShowFrame has its own, because the frame count is read before
  // the call.
  shortcut(Qt::Key_End, [this] {
    if (page_) ShowFrame(page_->Index().frames.size() - 1);
  });
  shortcut(Qt::Key_PageUp, [this] { PreviousChapter(); });
  shortcut(Qt::Key_PageDown, [this] { NextChapter(); });
  shortcut(Qt::Key_BracketLeft, [this] { ScaleSpeed(0.5); });
  shortcut(Qt::Key_BracketRight, [this] { ScaleSpeed(2); });
  shortcut(Qt::Key_L, [this] { loop_->toggle(); });
  shortcut(Qt::Key_Escape, [this] {
    if (isFullScreen()) ToggleFullScreen();
  });
}

QWidget* PlayerWindow::BuildControls() {
  auto controls = new QWidget;
  auto row = new QHBoxLayout(controls);
  row->setContentsMargins(0, 0, 0, 0);
  play_ = new QToolButton;
  play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  play_->setToolTip(tr("Play (Space)"));
  play_->setAccessibleName(tr("Play"));
  connect(play_, &QToolButton::clicked, this, [this] { TogglePlaying(); });
  scrubber_ = new Scrubber;
  scrubber_->setRange(0, 0);
  scrubber_->setAccessibleName(tr("Frame"));
  // Fires for the user's drags and also for setValue in UpdatePosition. In the second case the
  // value already equals frame_, so the comparison keeps ShowFrame from calling itself through the
  // slider.
  connect(scrubber_, &QSlider::valueChanged, this, [this](int value) {
    if (page_ && static_cast<size_t>(value) != frame_) ShowFrame(static_cast<size_t>(value));
  });
  position_ = new QLabel;
  position_->setTextFormat(Qt::PlainText);
  speed_ = new QComboBox;
  for (double speed : kSpeeds) speed_->addItem(QStringLiteral("%1×").arg(speed), speed);
  speed_->setCurrentIndex(kNormalSpeed);
  speed_->setToolTip(tr("Speed ([ and ])"));
  speed_->setAccessibleName(tr("Speed"));
  // While playing, a new speed starts the timer again with the current stretch's whole length at
  // that speed.
  connect(speed_, &QComboBox::currentIndexChanged, this, [this] {
    if (Playing()) ScheduleNext();
  });
  loop_ = new QCheckBox(tr("Loop"));
  loop_->setToolTip(tr("Loop (L)"));
  // Keys belong to the player, not to whichever control was clicked last.
  for (QWidget* control : std::initializer_list<QWidget*>{play_, scrubber_, speed_, loop_}) {
    control->setFocusPolicy(Qt::NoFocus);
  }
  row->addWidget(play_);
  row->addWidget(scrubber_, 1);
  row->addWidget(position_);
  row->addWidget(speed_);
  row->addWidget(loop_);
  return controls;
}

void PlayerWindow::ShowMessage(const QString& text) {
  message_->setText(text);
  message_->setVisible(!text.isEmpty());
}

// Pausing comes first, as a timer left running would call Advance with no page.
void PlayerWindow::CloseCurrent() {
  Pause();
  // The page must go before the slider's range shrinks: setRange(0, 0) can change the value, and
  // the slider's handler would then show frame 0 of the page being closed.
  page_.reset();
  renderer_.reset();
  frame_ = 0;
  scrubber_->setRange(0, 0);
  scrubber_->SetChapters({});
  export_->setEnabled(false);
  copy_->setEnabled(false);
  setWindowTitle(tr("Quillreel Player"));
}

// The renderer takes the palette's colours as they are now, so this runs again for every opened
// page and whenever the palette changes.
void PlayerWindow::MakeRenderer() {
  if (!page_) return;
  renderer_ = std::make_unique<FrameRenderer>(
      page_->Index(), FrameColours{palette().color(QPalette::Base), palette().color(QPalette::Text),
                                   palette().color(QPalette::Highlight)});
}

void PlayerWindow::OpenPage(const QString& fileName) { OpenPageFile(FileNameBytes(fileName)); }

// The old page is closed before the new one is read, so a failure leaves the window with no page
// and the reason in the message. The folder is remembered either way.
void PlayerWindow::OpenPageFile(const std::string& fileBytes) {
  // Shown and remembered as text; read by its bytes.
  const QString fileName = QFile::decodeName(QByteArray::fromStdString(fileBytes));
  CloseCurrent();
  ShowMessage({});
  QSettings().setValue(QStringLiteral("lastFolder"), QFileInfo(fileName).absolutePath());
  progress_->setRange(0, 1000);
  progress_->setValue(0);
  progress_->show();
  statusBar()->showMessage(tr("Opening %1…").arg(QFileInfo(fileName).fileName()));
  std::error_code unknown;
  // With an error_code the call does not throw; on failure it returns the largest uintmax_t, and
  // the bar then simply stays at 0.
  double size = static_cast<double>(std::filesystem::file_size(fileBytes, unknown));
  auto progress = [this, size](uint64_t bytesRead) {
    // The bar counts thousandths: 250,000 bytes of 1,000,000 give 250. An empty file counts as
    // full, which avoids dividing by zero.
    progress_->setValue(size > 0 ? static_cast<int>(1000 * (bytesRead / size)) : 1000);
    // Keeps the bar repainting while the page is read on this thread. Clicks and keys are held
    // back until later, so they cannot act on the window halfway through opening.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  try {
    // page_ is assigned only once the constructor has returned, so after a PageError it is still
    // null, which the test below relies on.
    page_ = std::make_unique<Page>(fileBytes, progress);
  } catch (const PageError& failure) {
    ShowMessage(FromUtf8(failure.what()));
  }
  progress_->hide();
  statusBar()->clearMessage();
  if (!page_) {
    UpdatePosition();
    view_->update();
    return;
  }
  fileName_ = fileName;
  const PageIndex& index = page_->Index();
  // Forgets the previous page's notices; otherwise the same text for this page would compare equal
  // in UpdateNotices and not be shown.
  notices_.clear();
  MakeRenderer();
  scrubber_->setRange(0, static_cast<int>(index.frames.size() - 1));
  scrubber_->SetChapters(index.chapters);
  export_->setEnabled(true);
  copy_->setEnabled(true);
  setWindowTitle(tr("%1 — Quillreel Player").arg(QFileInfo(fileName).fileName()));
  ShowFrame(0);
}

std::optional<size_t> PlayerWindow::CurrentFrame() const {
  if (!page_) return std::nullopt;
  return frame_;
}

QImage PlayerWindow::RenderCurrentAt(QSize size) const {
  if (!page_ || !renderer_) return {};
  return FrameRenderer::ToImage(renderer_->Render(shown_, renderer_->ToFit(size)));
}

QImage PlayerWindow::RenderCurrent(int width) const {
  if (!page_ || !renderer_) return {};
  return FrameRenderer::ToImage(
      renderer_->Render(shown_, renderer_->ForWidth(width)));
}

void PlayerWindow::ShowFrame(size_t frame) {
  if (!page_) return;
  // Frames past the end land on the last one, which Step relies on when going forward. The page
  // must have at least one frame, or the subtraction would wrap round.
  frame_ = std::min(frame, page_->Index().frames.size() - 1);
  shown_ = page_->Layout().LayOut(frame_);
  // True only if the composition is shown for part of the frame. With composingPosts at 0 or equal
  // to posts, the frame is one undivided stretch.
  composing_ = shown_.composingPosts > 0 &&
               shown_.composingPosts < page_->Index().frames[frame_].posts;
  if (Playing()) ScheduleNext();
  UpdatePosition();
  view_->update();
  UpdateNotices();
}

// A frame's bytes are checked as CP932 when it is first laid out, so the notice
// of bytes that CP932 lacks comes with the first frame that holds them.
void PlayerWindow::UpdateNotices() {
  QStringList notices;
  for (const std::string& notice : NoticesOf(*page_)) notices << FromUtf8(notice);
  QString text = notices.join(QLatin1Char('\n'));
  // Unchanged notices leave the message alone, so one about an export stays while the user moves
  // between frames.
  if (text == notices_) return;
  notices_ = text;
  ShowMessage(text);
}

void PlayerWindow::Step(int frames) {
  if (!page_) return;
  Pause();
  // Limits the way back to the frames there are, since size_t cannot go below zero: from frame 3,
  // a step of -10 gives back = 3 and lands on 0.
  size_t back = frames < 0 ? std::min(frame_, static_cast<size_t>(-frames)) : 0;
  ShowFrame(frames < 0 ? frame_ - back : frame_ + static_cast<size_t>(frames));
}

double PlayerWindow::Speed() const { return speed_->currentData().toDouble(); }

void PlayerWindow::Play() {
  if (!page_) return;
  // At the end, playing starts again from the first frame.
  if (frame_ + 1 == page_->Index().frames.size()) frame_ = 0;
  play_->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
  play_->setToolTip(tr("Pause (Space)"));
  play_->setAccessibleName(tr("Pause"));
  ScheduleNext();
  // Lays the frame out afresh, which brings back a composition that Advance had cleared, so a
  // resumed frame plays from its beginning.
  ShowFrame(frame_);
}

void PlayerWindow::Pause() {
  timer_.stop();
  play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  play_->setToolTip(tr("Play (Space)"));
  play_->setAccessibleName(tr("Play"));
}

void PlayerWindow::TogglePlaying() { Playing() ? Pause() : Play(); }

// A reading committed as it was typed shows its composition for the first
// posts of its frame only.
void PlayerWindow::ScheduleNext() {
  // A split frame takes two timers. With 10 posts and composingPosts at 4, the first runs for 4
  // posts while composing_ is set, the second for the other 6.
  const Frame& frame = page_->Index().frames[frame_];
  bool split = shown_.composingPosts > 0 && shown_.composingPosts < frame.posts;
  uint32_t posts = !split ? frame.posts
                   : composing_ ? shown_.composingPosts
                                : frame.posts - shown_.composingPosts;
  bool last = frame_ + 1 == page_->Index().frames.size();
  // The last argument is true only for the closing stretch of the last frame with looping on, so a
  // split last frame does not pass it twice.
  double seconds = ShownSeconds(posts, Speed(), last && !composing_ && loop_->isChecked());
  timer_.start(static_cast<int>(std::llround(seconds * 1000)));
}

void PlayerWindow::Advance() {
  // The first stretch of a split frame has ended: the same frame stays, without its composition,
  // for the rest of its posts. Clearing composing_ before ScheduleNext makes it choose that
  // remainder.
  if (composing_) {
    composing_ = false;
    shown_.composition.clear();
    view_->update();
    return ScheduleNext();
  }
  size_t last = page_->Index().frames.size() - 1;
  if (frame_ == last && !loop_->isChecked()) return Pause();
  ShowFrame(frame_ == last ? 0 : frame_ + 1);
  // The timer is single-shot, so playback would end here unless it were started again.
  ScheduleNext();
}

void PlayerWindow::PreviousChapter() {
  if (!page_) return;
  const PageIndex& index = page_->Index();
  // With chapters starting at frames 0, 50 and 120, frame 70 goes back to 50, and 50 goes back to
  // 0. In the first chapter it goes to that chapter's start.
  size_t chapter = index.ChapterOf(frame_);
  // Within a chapter, back to its start first, as a disc player does.
  if (frame_ == index.chapters[chapter] && chapter > 0) --chapter;
  ShowFrame(index.chapters[chapter]);
}

void PlayerWindow::NextChapter() {
  if (!page_) return;
  const PageIndex& index = page_->Index();
  size_t chapter = index.ChapterOf(frame_);
  // In the last chapter this does nothing, and playback carries on.
  if (chapter + 1 < index.chapters.size()) ShowFrame(index.chapters[chapter + 1]);
}

// Halving or doubling lands on the offered speed nearest to it on its side:
// 1.5x halves to 0.5x and doubles to 4x. The slowest and fastest stay.
void PlayerWindow::ScaleSpeed(double factor) {
  // From 1.5x, halving wants 0.75: the loop passes 1 and stops at 0.5. Doubling wants 3: it passes
  // 2 and stops at 4. An exact match stops the loop too, so 1x doubles to 2x.
  double wanted = Speed() * factor;
  int index = speed_->currentIndex();
  if (factor < 1) {
    while (index > 0 && speed_->itemData(index).toDouble() > wanted) --index;
  } else {
    while (index + 1 < speed_->count() && speed_->itemData(index).toDouble() < wanted) ++index;
  }
  speed_->setCurrentIndex(index);
}

// The frame's text as it was typed, for pasting anywhere.
void PlayerWindow::CopyText() {
  if (!page_) return;
  QGuiApplication::clipboard()->setText(QString::fromStdU32String(TypedText(shown_)));
}

// Flips only the full-screen bit, so a maximized window is maximized again afterwards. The menu's
// tick follows in changeEvent.
void PlayerWindow::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void PlayerWindow::UpdatePosition() {
  if (!page_) {
    position_->setText(tr("no page"));
    return;
  }
  const PageIndex& index = page_->Index();
  // frame_ must already be set here, or the slider's handler would take the new value for a
  // request by the user.
  if (scrubber_->value() != static_cast<int>(frame_)) scrubber_->setValue(static_cast<int>(frame_));
  // Both times are worked out at kDefaultPostsPerSecond, so the chosen speed does not alter them.
  double now = index.frames[frame_].firstTick / kDefaultPostsPerSecond;
  double total = index.ticks / kDefaultPostsPerSecond;
  QString text = tr("frame %1 / %2  %3 / %4")
                     .arg(frame_ + 1)
                     .arg(index.frames.size())
                     .arg(TimeText(now), TimeText(total));
  if (index.chapters.size() > 1) {
    text += tr("  chapter %1 / %2").arg(index.ChapterOf(frame_) + 1).arg(index.chapters.size());
  }
  position_->setText(text);
}

void PlayerWindow::ChooseAndOpen() {
  QString folder = QSettings().value(QStringLiteral("lastFolder")).toString();
  QString fileName = QFileDialog::getOpenFileName(this, tr("Open a saved page"), folder,
                                                  tr("Pages (*.html *.htm);;All files (*)"));
  if (!fileName.isEmpty()) OpenPage(fileName);
}

void PlayerWindow::ChooseAndExport() {
  if (!page_) return;
  // Playback stops before the dialog opens, and stays stopped whether or not the export goes
  // ahead.
  Pause();
  ExportDialog dialog(this, fileName_, Speed());
  if (dialog.exec() != QDialog::Accepted) return;
  ExportTo(dialog.FileName(), dialog.Options());
}

bool PlayerWindow::ExportTo(const QString& fileName, const ExportOptions& options) {
  if (!page_) return false;
  QProgressDialog progress(tr("Exporting %1…").arg(QFileInfo(fileName).fileName()), tr("Cancel"), 0,
                           static_cast<int>(page_->Index().frames.size()), this);
  progress.setWindowModality(Qt::WindowModal);
  // Exports expected to finish within half a second show no dialog.
  progress.setMinimumDuration(500);
  auto report = [&](size_t done) {
    progress.setValue(static_cast<int>(done));
    // Lets a click on Cancel arrive before wasCanceled is read; returning false is how the export
    // learns of it.
    QCoreApplication::processEvents();
    return !progress.wasCanceled();
  };
  try {
    ExportPage(FileNameBytes(fileName), *page_, options, report);
  } catch (const ExportCancelled&) {
    ShowMessage(tr("The export was cancelled; nothing was written."));
    return false;
  } catch (const ExportError& failure) {
    ShowMessage(tr("The export failed: %1").arg(FromUtf8(failure.what())));
    return false;
  }
  statusBar()->showMessage(tr("Exported %1").arg(fileName), 10000);
  return true;
}

void PlayerWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void PlayerWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first of several dropped files is opened. dragEnterEvent accepts any URL, so whether
  // it is a local file is decided here.
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  OpenPage(urls.front().toLocalFile());
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
  Pause();
  QSettings().setValue(QStringLiteral("window/size"), size());
  event->accept();
}

// A desktop that turns dark or light repaints the frames in its colours.
void PlayerWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    MakeRenderer();
    view_->update();
  }
  // Keeps the menu's tick right when the window manager changes the state. setChecked does not
  // emit triggered, so this does not call ToggleFullScreen again.
  if (event->type() == QEvent::WindowStateChange) fullScreen_->setChecked(isFullScreen());
  QMainWindow::changeEvent(event);
}
