#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "player/ExportOptions.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// File › Export…: the file and the export's options in one dialog, the file
// chosen with the platform's save dialog behind "Choose…". The pace is a
// speed as the window gives it (1×, 2×), with the posts a second beside it.
// It asks before it lets an existing file be replaced, and remembers the
// folder and every option but the pace for the next export.
class ExportDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ExportDialog)

 public:
  // pageFile names the page, whose name the image takes; speed is the
  // window's.
  ExportDialog(QWidget* parent, const QString& pageFile, double speed);

  QString FileName() const;
  ExportOptions Options() const;

  void accept() override;

 private:
  QWidget* BuildSize();
  QWidget* BuildPace(double speed);
  void Choose();
  void ShowRate();
  bool MayWrite();
  void Remember() const;

  QLineEdit* file_;
  QComboBox* size_;
  QSpinBox* width_;
  QSpinBox* fontSize_;
  QComboBox* theme_;
  QDoubleSpinBox* hold_;
  QDoubleSpinBox* pace_;
  QLabel* rate_;
  // The save dialog asked before it let this file be chosen.
  QString confirmed_;
};
