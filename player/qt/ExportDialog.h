#pragma once

#include <QCoreApplication>
#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// File › Export…: the file, the width and the pace in one dialog, the file
// chosen with the platform's save dialog behind "Choose…". The pace is a
// speed as the window gives it (1×, 2×), with the posts a second beside it.
// It asks before it lets an existing file be replaced, and remembers the
// folder and the width for the next export.
class ExportDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ExportDialog)

 public:
  // pageFile names the page, whose name the image takes; speed is the
  // window's.
  ExportDialog(QWidget* parent, const QString& pageFile, double speed);

  QString FileName() const;
  int Width() const;
  double PostsPerSecond() const;

  void accept() override;

 private:
  void Choose();
  void ShowRate();
  bool MayWrite();

  QLineEdit* file_;
  QSpinBox* width_;
  QDoubleSpinBox* pace_;
  QLabel* rate_;
  // The save dialog asked before it let this file be chosen.
  QString confirmed_;
};
