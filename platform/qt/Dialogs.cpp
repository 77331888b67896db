#include "platform/Dialogs.h"

#include <algorithm>

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>

#include "platform/Forms.h"
#include "platform/qt/NativeControl.h"

namespace {

// A huge folder is measured by its first rows, as Qt's own column fitting does.
constexpr int kRowsMeasured = 1000;

// The widest that column's cells of the folder shown want to be.
int ContentWidth(const QTreeView& view, int column) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.font = view.font();
  QModelIndex folder = view.rootIndex();
  int rows = std::min(view.model()->rowCount(folder), kRowsMeasured);
  int width = 0;
  for (int row = 0; row < rows; ++row) {
    QModelIndex cell = view.model()->index(row, column, folder);
    width = std::max(width, view.itemDelegate()->sizeHint(option, cell).width());
  }
  return width;
}

// Qt's own dialog sizes its Size, Type and Date columns for short English
// samples ("mp3Folder"), and cuts a Japanese type ("HTML ドキュメント"), an
// English one ("HTML document") or a long size. Whenever the listing changes
// (the files' details arrive one by one after the folder is listed), each of
// them is widened to what it shows, never narrowed, and the name column gives
// up the room while it stays readable. A desktop's own dialog has no such view
// and is left alone.
void WidenDetailColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (view == nullptr || model == nullptr) return;
  auto* widen = new QTimer(view);
  widen->setSingleShot(true);
  QObject::connect(widen, &QTimer::timeout, view, [view] {
    QHeaderView* header = view->header();
    int widened = 0;
    for (int column = 1; column < header->count(); ++column) {
      int wanted = std::max(ContentWidth(*view, column), header->sectionSizeHint(column));
      if (wanted > header->sectionSize(column)) {
        widened += wanted - header->sectionSize(column);
        header->resizeSection(column, wanted);
      }
    }
    if (widened > 0) {
      int nameWidth = header->sectionSize(0) - widened;
      header->resizeSection(0, std::max(nameWidth, header->sectionSizeHint(0) * 2));
    }
  });
  auto schedule = [widen] { widen->start(); };
  QObject::connect(model, &QFileSystemModel::directoryLoaded, widen, schedule);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, widen, schedule);
  QObject::connect(model, &QAbstractItemModel::dataChanged, widen, schedule);
}

}  // namespace

TSaveDialog::TSaveDialog(TForm& owner, const std::string& name) : owner_(owner), name_(name) {}

TSaveDialog::~TSaveDialog() = default;

bool TSaveDialog::Execute() {
  QFileDialog dialog(WidgetOf(owner_));
  dialog.setObjectName(QString::fromStdString(name_));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A file of the chosen name is replaced without a question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  WidenDetailColumns(dialog);
  if (!fileName_.empty()) dialog.selectFile(QFile::decodeName(fileName_.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  return true;
}
