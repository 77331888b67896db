#include "player/qt/ExportDialog.h"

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

#include "player/Export.h"

ExportDialog::ExportDialog(QWidget* parent, const QString& pageFile, double speed)
    : QDialog(parent) {
  QSettings settings;
  setWindowTitle(tr("Export"));
  auto form = new QFormLayout(this);

  file_ = new QLineEdit;
  file_->setObjectName(QStringLiteral("file"));
  QFileInfo page(pageFile);
  QString folder = settings.value(QStringLiteral("exportFolder"), page.absolutePath()).toString();
  file_->setText(QDir(folder).filePath(page.completeBaseName() + QStringLiteral(".gif")));
  auto choose = new QPushButton(tr("Choose…"));
  connect(choose, &QPushButton::clicked, this, [this] { Choose(); });
  auto fileRow = new QHBoxLayout;
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(choose);
  form->addRow(tr("File (.gif, .webp, .mp4 or .webm):"), fileRow);

  width_ = new QSpinBox;
  width_->setObjectName(QStringLiteral("width"));
  width_->setRange(16, 8192);
  width_->setSuffix(tr(" pixels"));
  width_->setValue(settings.value(QStringLiteral("exportWidth"), kDefaultWidth).toInt());
  form->addRow(tr("Width:"), width_);

  // The command line's range of posts a second, 0.1 to 1000, as speeds.
  pace_ = new QDoubleSpinBox;
  pace_->setObjectName(QStringLiteral("pace"));
  pace_->setDecimals(2);
  pace_->setRange(0.01, 33.33);
  pace_->setSingleStep(0.25);
  pace_->setSuffix(QStringLiteral("×"));
  pace_->setValue(speed);
  rate_ = new QLabel;
  rate_->setObjectName(QStringLiteral("rate"));
  connect(pace_, &QDoubleSpinBox::valueChanged, this, [this] { ShowRate(); });
  ShowRate();
  auto paceRow = new QHBoxLayout;
  paceRow->addWidget(pace_);
  paceRow->addWidget(rate_, 1);
  form->addRow(tr("Pace:"), paceRow);

  auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

QString ExportDialog::FileName() const { return file_->text(); }

int ExportDialog::Width() const { return width_->value(); }

double ExportDialog::PostsPerSecond() const { return kDefaultPostsPerSecond * pace_->value(); }

void ExportDialog::Choose() {
  QString chosen = QFileDialog::getSaveFileName(
      this, tr("Export as"), file_->text(),
      tr("GIF (*.gif);;WebP (*.webp);;MP4 video (*.mp4);;WebM video (*.webm)"));
  if (chosen.isEmpty()) return;
  file_->setText(chosen);
  confirmed_ = chosen;
}

void ExportDialog::ShowRate() {
  rate_->setText(tr("%L1 posts a second").arg(PostsPerSecond(), 0, 'g', 4));
}

bool ExportDialog::MayWrite() {
  QFileInfo target(FileName());
  if (!target.exists() || target.isDir() || FileName() == confirmed_) return true;
  return QMessageBox::question(this, tr("Export"),
                               tr("“%1” already exists. Replace it?").arg(target.fileName()),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void ExportDialog::accept() {
  if (!MayWrite()) return;
  QSettings settings;
  settings.setValue(QStringLiteral("exportFolder"), QFileInfo(FileName()).absolutePath());
  settings.setValue(QStringLiteral("exportWidth"), Width());
  QDialog::accept();
}
