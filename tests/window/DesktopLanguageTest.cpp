// Runs once under LANG=ja_JP.UTF-8 and once under C.UTF-8 (see CMakeLists.txt):
// the save dialog's own texts and the names that assistive technology reads
// follow the desktop's language, and nothing of the program's own window does.
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/FormFixture.h"
#include "tests/support/ModalAnswers.h"

// Failures show the texts, not their UTF-16 code units.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

struct DialogTexts {
  QStringList buttons;
  QString lookIn, fileName, fileType, allFiles;
};

struct ControlTexts {
  const char* control;
  const char* name;
  const char* description;  // its beginning
};

struct Language {
  const char* locale;
  DialogTexts dialog;
  std::vector<ControlTexts> controls;
};

// The dialog's texts as Debian's qt6-translations-l10n 6.4.2 has them.
const Language kLanguages[] = {
    {"ja_JP.UTF-8",
     {{QString::fromUtf8("保存(&S)"), QString::fromUtf8("キャンセル")},
      QString::fromUtf8("アドレス:"),
      QString::fromUtf8("ファイル名(&N):"),
      QString::fromUtf8("ファイルの種類:"),
      QString::fromUtf8("すべてのファイル(*)")},
     {{"Memo_Input", "記録する文章", "IME をオンにして"},
      {"Edit_pitch", "Loop：1 コマあたりの書き込み数", "文章の一つの状態を"},
      {"Edit_Lines", "Lines：書き込み一つの本文の最低行数", "足りない行は"},
      {"Button_Preview", "Preview：ページを作る", "記録を再生して"},
      {"Button_save", "Save：ページをファイルに保存", "選んだ名前のファイル"}}},
    {"C.UTF-8",
     {{"&Save", "Cancel"}, "Look in:", "File &name:", "Files of type:", "All Files (*)"},
     {{"Memo_Input", "Text to record", "Type with the input method on"},
      {"Edit_pitch", "Loop: posts per frame", "How many posts"},
      {"Edit_Lines", "Lines: least body lines a post", "Shorter posts"},
      {"Button_Preview", "Preview: make the page", "Replays the record"},
      {"Button_save", "Save: write the page to a file", "A file of the name"}}},
};

// The language that ctest runs this under, by LC_ALL.
const Language* DesktopLanguage() {
  const char* locale = std::getenv("LC_ALL");
  for (const Language& language : kLanguages) {
    if (locale != nullptr && std::string(locale) == language.locale) return &language;
  }
  return nullptr;
}

class InDesktopLanguage : public FormFixture {
 public:
  void SetUp() override {
    language_ = DesktopLanguage();
    ASSERT_NE(language_, nullptr) << "run under LC_ALL=ja_JP.UTF-8 or LC_ALL=C.UTF-8";
    // What Qt's dialog kept of its columns from an earlier run, in the
    // configuration folder of the test's own that ctest gives it.
    QSettings(QSettings::UserScope, "QtProject").remove("Qt/filedialog");
    FormFixture::SetUp();
  }
  const Language& language() const { return *language_; }

 private:
  const Language* language_ = nullptr;
};

// Opens the save dialog from a finished Preview, lets inspect read it, then
// cancels it. The dialog opens in the working folder, and later in the folder
// it showed last, so every test here uses the one folder.
void InspectSaveDialog(QPushButton* preview, QPushButton* save,
                       const std::function<void(QFileDialog&)>& inspect) {
  QString folder = QString::fromStdString(testing::TempDir()) + "quillreel-language";
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  std::ofstream((folder + "/earlier-page.html").toStdString()) << std::string(123456, 'x');
  QString previousFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder));
  ASSERT_TRUE(RunConfirmingBoxes([&] { preview->click(); }).empty());
  bool inspected = false;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || inspected) return;
    inspected = true;
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());
    inspect(*dialog);
    dialog->reject();
  });
  probe.start(5);
  save->click();
  QDir::setCurrent(previousFolder);
  EXPECT_TRUE(inspected);
}

TEST_F(InDesktopLanguage, SaveDialogSpeaksIt) {
  DialogTexts shown;
  InspectSaveDialog(Find<QPushButton>("Button_Preview"), Find<QPushButton>("Button_save"),
                    [&](QFileDialog& dialog) {
                      for (QAbstractButton* button :
                           dialog.findChild<QDialogButtonBox*>("buttonBox")->buttons()) {
                        shown.buttons << button->text();
                      }
                      shown.lookIn = dialog.findChild<QLabel*>("lookInLabel")->text();
                      shown.fileName = dialog.findChild<QLabel*>("fileNameLabel")->text();
                      shown.fileType = dialog.findChild<QLabel*>("fileTypeLabel")->text();
                      shown.allFiles = dialog.findChild<QComboBox*>("fileTypeCombo")->currentText();
                    });
  EXPECT_EQ(shown.buttons, language().dialog.buttons);
  EXPECT_EQ(shown.lookIn, language().dialog.lookIn);
  EXPECT_EQ(shown.fileName, language().dialog.fileName);
  EXPECT_EQ(shown.fileType, language().dialog.fileType);
  EXPECT_EQ(shown.allFiles, language().dialog.allFiles);
}

// Qt sizes these columns for short English samples: a Japanese type
// ("HTML ドキュメント"), an English one ("HTML document") and a size
// ("120.56 KiB") were cut.
TEST_F(InDesktopLanguage, SaveDialogShowsWholeSizeTypeAndDate) {
  InspectSaveDialog(Find<QPushButton>("Button_Preview"), Find<QPushButton>("Button_save"),
                    [&](QFileDialog& dialog) {
                      auto* view = dialog.findChild<QTreeView*>("treeView");
                      ASSERT_NE(view, nullptr);
                      // The file's name, size, type and date in the view's font, each
                      // measured against its column; an empty cell is one not yet filled.
                      auto cutCells = [view] {
                        QModelIndex folder = view->rootIndex();
                        if (view->model()->rowCount(folder) != 1)
                          return QStringList{"no file listed"};
                        QStringList cut;
                        for (int column = 0; column <= 3; ++column) {
                          QString text = view->model()->index(0, column, folder).data().toString();
                          int width = view->fontMetrics().horizontalAdvance(text);
                          if (text.isEmpty() || width > view->header()->sectionSize(column))
                            cut << text;
                        }
                        return cut;
                      };
                      EXPECT_TRUE(QTest::qWaitFor([&] { return cutCells().isEmpty(); }, 5000))
                          << cutCells().join(", ").toStdString();
                    });
}

TEST_F(InDesktopLanguage, ControlsAreNamedInIt) {
  for (const ControlTexts& texts : language().controls) {
    QAccessibleInterface* control =
        QAccessible::queryAccessibleInterface(Find<QWidget>(texts.control));
    ASSERT_NE(control, nullptr) << texts.control;
    EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(texts.name)) << texts.control;
    EXPECT_TRUE(
        control->text(QAccessible::Description).startsWith(QString::fromUtf8(texts.description)))
        << texts.control << ": " << control->text(QAccessible::Description).toStdString();
  }
  QAccessibleInterface* form = QAccessible::queryAccessibleInterface(window());
  EXPECT_EQ(form->role(), QAccessible::Window);
  EXPECT_EQ(form->text(QAccessible::Name), "Quillreel");
  // The window itself stays as it is: its captions are the program's own.
  EXPECT_EQ(Find<QLabel>("Label1")->text(), "Loop");
  EXPECT_EQ(Find<QPushButton>("Button_Preview")->text(), "Preview");
}

TEST_F(InDesktopLanguage, LabelsLabelTheFieldsAndTakeNoFocus) {
  const std::pair<const char*, const char*> labelled[] = {{"Label1", "Edit_pitch"},
                                                          {"Label2", "Edit_Lines"}};
  for (auto [labelName, fieldName] : labelled) {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Find<QWidget>(fieldName));
    auto relations = field->relations(QAccessible::Label);
    ASSERT_EQ(relations.size(), 1) << fieldName;
    EXPECT_EQ(relations[0].first->object(), Find<QLabel>(labelName)) << fieldName;

    // A click on the label or the key of its first letter leaves the focus in the memo.
    QTest::mouseClick(Find<QLabel>(labelName), Qt::LeftButton);
    QTest::keyClick(window(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), memo()) << labelName;
  }
}

}  // namespace
