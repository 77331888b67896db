#include "platform/Dialogs.h"

#include <QFile>
#include <QFileDialog>

#include "platform/Forms.h"
#include "platform/qt/NativeControl.h"

TSaveDialog::TSaveDialog(TForm& owner, const std::string& name) : owner_(owner), name_(name) {}

TSaveDialog::~TSaveDialog() = default;

bool TSaveDialog::Execute() {
  QFileDialog dialog(WidgetOf(owner_));
  dialog.setObjectName(QString::fromStdString(name_));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A file of the chosen name is replaced without a question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!fileName_.empty()) dialog.selectFile(QFile::decodeName(fileName_.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  return true;
}
