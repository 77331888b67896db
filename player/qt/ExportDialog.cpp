/*
 * Builds the export form, fills it from the page's name, the window's speed and the remembered
 * settings, and turns its fields back into ExportOptions. Most rows are made in the constructor,
 * with BuildSize and BuildPace supplying two of them. The OK button leads to accept, which asks
 * about an existing file, stores the settings and only then closes the dialog. The settings keys
 * are written in Remember and read while the form is built, so the two must agree.
 */
#include "player/qt/ExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace {

// The canvases offered beside fitting the text: a slide or a video, and a
// square post.
constexpr QSize kCanvases[] = {{1280, 720}, {1080, 1080}};
// The command line's least width and font size.
constexpr int kLeastWidth = 16;
constexpr int kLeastFontPixels = 6;

// A spin box whose 0 stands for "automatic" and whose other values start at
// least: a value typed below it is raised to it.
void RaiseToLeast(QSpinBox* box, int least) {
  // editingFinished comes with Enter or the loss of focus. Raising at each change would turn the
  // "1" of a typed "120" into 16 at once. The box is also the connection's context, so the
  // connection ends with it.
  QObject::connect(box, &QSpinBox::editingFinished, box, [box, least] {
    if (box->value() > 0 && box->value() < least) box->setValue(least);
  });
}

// The same rule when the value is read: 0 stays 0, and 5 with a least of 16 gives 16. It covers a
// value that no finished edit has raised, such as a small one restored from the settings.
int AtLeast(int value, int least) { return value > 0 ? std::max(value, least) : 0; }

}  // namespace

// Creates the widgets row by row; the form takes ownership of them. The size box must exist before
// followSize runs at the end.
ExportDialog::ExportDialog(QWidget* parent, const QString& pageFile, double speed)
    : QDialog(parent) {
  QSettings settings;
  setWindowTitle(tr("Export"));
  auto form = new QFormLayout(this);

  file_ = new QLineEdit;
  file_->setObjectName(QStringLiteral("file"));
  QFileInfo page(pageFile);
  // Until a folder is remembered, the image goes beside the page.
  QString folder = settings.value(QStringLiteral("exportFolder"), page.absolutePath()).toString();
  // completeBaseName drops only the last suffix: "notes.v2.html" proposes "notes.v2.gif".
  file_->setText(QDir(folder).filePath(page.completeBaseName() + QStringLiteral(".gif")));
  auto choose = new QPushButton(tr("Choose…"));
  connect(choose, &QPushButton::clicked, this, [this] { Choose(); });
  auto fileRow = new QHBoxLayout;
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(choose);
  form->addRow(tr("File (.gif, .webp, .mp4 or .webm):"), fileRow);

  form->addRow(tr("Size:"), BuildSize());

  width_ = new QSpinBox;
  width_->setObjectName(QStringLiteral("width"));
  // 0: as wide as the text at its size.
  width_->setRange(0, 8192);
  width_->setSpecialValueText(tr("automatic"));
  width_->setSuffix(tr(" pixels"));
  // Set after the range, since setValue clamps: under a spin box's initial maximum of 99, a
  // remembered 1280 would be lost.
  width_->setValue(settings.value(QStringLiteral("exportWidth"), 0).toInt());
  RaiseToLeast(width_, kLeastWidth);
  form->addRow(tr("Width:"), width_);

  fontSize_ = new QSpinBox;
  fontSize_->setObjectName(QStringLiteral("fontSize"));
  // 0: as large as the canvas allows, at least a size that a phone shows well.
  fontSize_->setRange(0, 1000);
  fontSize_->setSpecialValueText(tr("automatic"));
  fontSize_->setSuffix(tr(" pixels"));
  fontSize_->setValue(settings.value(QStringLiteral("exportFontSize"), 0).toInt());
  RaiseToLeast(fontSize_, kLeastFontPixels);
  form->addRow(tr("Font size:"), fontSize_);

  theme_ = new QComboBox;
  theme_->setObjectName(QStringLiteral("theme"));
  theme_->addItem(tr("Light"), QStringLiteral("light"));
  theme_->addItem(tr("Dark"), QStringLiteral("dark"));
  // findData gives -1 for a value that is not in the list, which the maximum turns into the first
  // entry.
  theme_->setCurrentIndex(std::max(
      0, theme_->findData(settings.value(QStringLiteral("exportTheme"), QStringLiteral("light")))));
  form->addRow(tr("Colours:"), theme_);

  hold_ = new QDoubleSpinBox;
  hold_->setObjectName(QStringLiteral("hold"));
  hold_->setDecimals(1);
  hold_->setRange(0, 60);
  hold_->setSingleStep(0.5);
  // Shown in place of the number at the range's minimum, here 0.
  hold_->setSpecialValueText(tr("as the page times it"));
  hold_->setSuffix(tr(" seconds"));
  hold_->setValue(settings.value(QStringLiteral("exportHold"), kDefaultHoldSeconds).toDouble());
  form->addRow(tr("Hold the end:"), hold_);

  form->addRow(tr("Pace:"), BuildPace(speed));

  auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // accept is virtual, so this reaches the override below and its question.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);

  // A fixed canvas takes its width from its preset.
  auto followSize = [this] { width_->setEnabled(size_->currentIndex() == 0); };
  connect(size_, &QComboBox::currentIndexChanged, this, followSize);
  // The signal reports later changes only; this call applies the size that was restored before the
  // connection was made.
  followSize();
}

QWidget* ExportDialog::BuildSize() {
  size_ = new QComboBox;
  size_->setObjectName(QStringLiteral("size"));
  // The invalid QSize marks the entry without a fixed canvas; Options tests for it with isValid.
  size_->addItem(tr("Fit the text"), QSize());
  for (QSize canvas : kCanvases) {
    size_->addItem(QStringLiteral("%1 × %2").arg(canvas.width()).arg(canvas.height()), canvas);
  }
  QSize remembered = QSettings().value(QStringLiteral("exportSize"), QSize()).toSize();
  // With nothing remembered, the invalid size finds the first entry; a size no longer offered
  // falls back to it as well.
  size_->setCurrentIndex(std::max(0, size_->findData(remembered)));
  return size_;
}

// The command line's range of posts a second, 0.1 to 1000, as speeds.
QWidget* ExportDialog::BuildPace(double speed) {
  auto row = new QWidget;
  auto layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  pace_ = new QDoubleSpinBox;
  pace_->setObjectName(QStringLiteral("pace"));
  pace_->setDecimals(2);
  // At 30 posts a second for 1×, 33.33 gives 999.9, while 33.34 would give 1000.2 and pass the
  // bound. The smallest step of two decimals, 0.01, gives 0.3.
  pace_->setRange(0.01, 33.33);
  pace_->setSingleStep(0.25);
  pace_->setSuffix(QStringLiteral("×"));
  pace_->setValue(speed);
  rate_ = new QLabel;
  rate_->setObjectName(QStringLiteral("rate"));
  connect(pace_, &QDoubleSpinBox::valueChanged, this, [this] { ShowRate(); });
  // The pace was set before the signal was connected, so the label needs this first filling.
  ShowRate();
  layout->addWidget(pace_);
  layout->addWidget(rate_, 1);
  return row;
}

QString ExportDialog::FileName() const { return file_->text(); }

// Reads the widgets as they stand: a pace of 2× doubles the default posts a second.
ExportOptions ExportDialog::Options() const {
  ExportOptions options;
  options.postsPerSecond = kDefaultPostsPerSecond * pace_->value();
  options.holdSeconds = hold_->value();
  QSize canvas = size_->currentData().toSize();
  // With a fixed canvas the width box is disabled but keeps its number, so that number is left out
  // and width stays at its default.
  if (canvas.isValid()) {
    options.canvasWidth = canvas.width();
    options.canvasHeight = canvas.height();
  } else {
    options.width = AtLeast(width_->value(), kLeastWidth);
  }
  options.fontPixels = AtLeast(fontSize_->value(), kLeastFontPixels);
  // Compares the entry's data and not its label, which is translated.
  options.theme = theme_->currentData() == QStringLiteral("dark") ? Theme::kDark : Theme::kLight;
  return options;
}

void ExportDialog::Choose() {
  QString chosen = QFileDialog::getSaveFileName(
      this, tr("Export as"), file_->text(),
      tr("GIF (*.gif);;WebP (*.webp);;MP4 video (*.mp4);;WebM video (*.webm)"));
  // Cancelling returns an empty name; the field and the earlier confirmation both stay.
  if (chosen.isEmpty()) return;
  file_->setText(chosen);
  confirmed_ = chosen;
}

void ExportDialog::ShowRate() {
  // %L1 writes the number in the locale's manner, with up to four significant digits, such as 7.5
  // for 0.25× of 30.
  rate_->setText(tr("%L1 posts a second").arg(kDefaultPostsPerSecond * pace_->value(), 0, 'g', 4));
}

// Asks only about an existing file that the save dialog has not confirmed. The names are compared
// as text, so editing the field after choosing brings the question back. No is the default button,
// so a hasty Enter keeps the file.
bool ExportDialog::MayWrite() {
  QFileInfo target(FileName());
  if (!target.exists() || target.isDir() || FileName() == confirmed_) return true;
  return QMessageBox::question(
             this, tr("Export"), tr("“%1” already exists. Replace it?").arg(target.fileName()),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Called from accept alone, so a cancelled dialog leaves the settings as they were. Size and theme
// are stored by their data, which neither a translation nor a new order of the entries changes.
void ExportDialog::Remember() const {
  QSettings settings;
  settings.setValue(QStringLiteral("exportFolder"), QFileInfo(FileName()).absolutePath());
  settings.setValue(QStringLiteral("exportSize"), size_->currentData().toSize());
  settings.setValue(QStringLiteral("exportWidth"), width_->value());
  settings.setValue(QStringLiteral("exportFontSize"), fontSize_->value());
  settings.setValue(QStringLiteral("exportTheme"), theme_->currentData());
  settings.setValue(QStringLiteral("exportHold"), hold_->value());
}

void ExportDialog::accept() {
  // After a No the dialog stays open with its fields intact, for another name.
  if (!MayWrite()) return;
  Remember();
  QDialog::accept();
}
