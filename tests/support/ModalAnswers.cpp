/*
 * Closes modal dialogs from within the event loop they run, so that a test's blocking action can
 * return. A timer started before the action looks for the active modal widget on each tick and
 * answers a message box or a file dialog. Both public functions go through the same runner and
 * differ only in the answers they hand it.
 */
#include "tests/support/ModalAnswers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

struct Answers {
  std::optional<QString> fileName;
  QString* offeredName = nullptr;
  std::vector<ShownBox> boxes;
};

void AnswerModal(Answers& answers) {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    // Recorded before the click, because the click ends the box.
    answers.boxes.push_back({box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical,
                             static_cast<int>(box->buttons().size())});
    box->button(QMessageBox::Ok)->click();
  } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
    // Read before setText below replaces the offered name.
    if (answers.offeredName != nullptr) {
      *answers.offeredName = nameField != nullptr ? nameField->text() : QString();
    }
    if (answers.fileName && nameField != nullptr) {
      // Typed as a user would: the dialog resolves it against its folder. The
      // name offered stands selected in the file list, and a selection wins
      // over the text; typing into the focused field would drop it.
      if (auto* files = dialog->findChild<QAbstractItemView*>("listView")) files->clearSelection();
      nameField->setText(*answers.fileName);
      // QFileDialog::accept is protected, so it is called by name as a slot.
      QMetaObject::invokeMethod(dialog, "accept");
    } else {
      dialog->reject();
    }
  }
}

std::vector<ShownBox> RunAnswering(const std::function<void()>& action, Answers answers) {
  QTimer timer;
  timer.setInterval(5);
  // Ticks arrive only while an event loop runs, so action has to block in its dialogs. The capture
  // is by reference: boxes recorded here are the ones returned.
  QObject::connect(&timer, &QTimer::timeout, [&answers] { AnswerModal(answers); });
  timer.start();
  action();
  return answers.boxes;
}

}  // namespace

std::vector<ShownBox> RunConfirmingBoxes(const std::function<void()>& action) {
  return RunAnswering(action, Answers{});
}

std::vector<ShownBox> RunAnsweringSaveDialog(const std::function<void()>& action,
                                             const std::optional<QString>& fileName,
                                             QString* offeredName) {
  return RunAnswering(action, Answers{fileName, offeredName, {}});
}
