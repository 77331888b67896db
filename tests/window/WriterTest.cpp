#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <random>

#include "recorder/LogCodes.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ModalAnswers.h"

namespace {

const std::string kDeletion = log_codes::kDeletion;
const std::string kRecede = log_codes::kRecede;
const std::string kNewLine = log_codes::kNewLine;
const std::string kFiller = log_codes::kFiller;
const std::string kOpening = "<html>\r\n<head>\r\n</head>\r\n<body>\r\n";
const std::string kClosing = "</body>\r\n</html>\r\n";
const std::string kHeaderText =
    " : <a href=\"mailto:sage\">\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1</a> 03/02/11 04:24 "
    "ID:?\?\?<br>";

class Writer : public FormFixture {
 public:
  void SetField(const char* name, const char* text) { Find<QLineEdit>(name)->setText(text); }
  std::vector<ShownBox> Preview() {
    return RunConfirmingBoxes([&] { Find<QPushButton>("Button_Preview")->click(); });
  }
  bool SaveEnabled() { return Find<QPushButton>("Button_save")->isEnabled(); }
  std::string Document() { return std::string(form().Memo_Html.Text()); }
  void AddEntry(const std::string& code, const std::string& reading, const std::string& result) {
    form().Memo_Analysed.Add(code);
    form().Memo_Code.Add(code);
    form().Memo_Type.Add(reading);
    form().Memo_Letters.Add(result);
  }
};

TEST_F(Writer, LoopThatIsNoNumberWritesNothing) {
  Convert("よみ", QString::fromUtf8("字"));
  SetField("Edit_pitch", "3 ");
  auto boxes = Preview();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("'3 ' は整数ではありません."));
  EXPECT_EQ(Document(), "");
  EXPECT_EQ(form().Memo_Preview.Text(), "");
  EXPECT_FALSE(SaveEnabled());
}

TEST_F(Writer, LinesThatIsNoNumberStopsAfterTheFirstPostsBody) {
  Convert("よみ", QString::fromUtf8("字"));
  SetField("Edit_Lines", QString::fromUtf8("５").toUtf8().constData());
  auto boxes = Preview();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("'５' は整数ではありません."));
  // よ typed: the preview holds its first character.
  EXPECT_EQ(Document(),
            kOpening + "1" + kHeaderText + "\r\n\x81\x40\x81\x40\x81\x40\x82\xE6<br>\r\n");
  EXPECT_EQ(form().Memo_Preview.Text(), "\x82\xE6");
  EXPECT_FALSE(SaveEnabled());
}

TEST_F(Writer, LoopZeroReplaysWithoutPostsAndNeverReadsLines) {
  Convert("よみ", QString::fromUtf8("字"));
  SetField("Edit_pitch", "0");
  SetField("Edit_Lines", "x");
  EXPECT_TRUE(Preview().empty());
  EXPECT_EQ(Document(), kOpening + kClosing);
  EXPECT_EQ(form().Memo_Preview.Text(), "\x8E\x9A");
  EXPECT_TRUE(SaveEnabled());
}

TEST_F(Writer, CodeThatIsNoNumberStopsAtItsEntry) {
  SetField("Edit_pitch", "1");
  SetField("Edit_Lines", "0");
  AddEntry("0", "\x82\xB6", "\x82\xB6");
  AddEntry("?", "\x82\xB6", "\x82\xB6");
  AddEntry("0", "\x82\xB6", "\x82\xB6");
  auto boxes = Preview();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("'?' は整数ではありません."));
  EXPECT_EQ(Document(),
            kOpening + "1" + kHeaderText + "\r\n\x81\x40\x81\x40\x81\x40\x81\x40<br>\r\n");
  EXPECT_FALSE(SaveEnabled());
}

TEST_F(Writer, EmptyLogGivesAnEmptyPage) {
  SetField("Edit_Lines", "bad");
  EXPECT_TRUE(Preview().empty());
  EXPECT_EQ(Document(), kOpening + kClosing);
  EXPECT_TRUE(SaveEnabled());
}

// A Loop or Lines without bound would grow the page until the process is
// killed; the document stops at its limit and what was written stays.
TEST_F(Writer, HugeLinesStopsAtTheSizeLimitAndTheProgramGoesOn) {
  Convert("よみ", QString::fromUtf8("字"));
  SetField("Edit_Lines", "2147483647");
  auto boxes = Preview();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("メモリが不足しています."));
  EXPECT_EQ(Document(), kOpening);
  EXPECT_FALSE(SaveEnabled());

  SetField("Edit_Lines", "1");
  EXPECT_TRUE(Preview().empty());
  EXPECT_TRUE(SaveEnabled());
}

TEST_F(Writer, HugeLoopStopsAtTheSizeLimit) {
  AddEntry("\x87\x87", "\x82\xB6", "\x82\xB6");
  SetField("Edit_pitch", "2147483647");
  SetField("Edit_Lines", "0");
  auto boxes = Preview();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("メモリが不足しています."));
  std::string_view document = form().Memo_Html.Text();
  EXPECT_LE(document.size(), TForm1::kDocumentByteLimit);
  EXPECT_GT(document.size(), TForm1::kDocumentByteLimit - 200);
  // Whole posts only: the last one ends with its body line.
  EXPECT_EQ(document.substr(document.size() - 13), "\x81\x40\x81\x40\x81\x40\n<br>\r\n");
}

// A character that CP932 lacks stands in the preview as the reference that the
// code page wrote for it; a deletion or recede takes that off whole, and from
// any other ending two bytes. Each row is typed on a line of its own.
TEST_F(Writer, DeletionTakesACharacterReferenceOffWhole) {
  struct Row {
    std::string result, code, left;
  };
  const std::vector<Row> rows = {
      {"\x8E\x9A&#x1F600;", kDeletion, "\x8E\x9A"},
      {"&#xE9;", kRecede, ""},
      {"&#x10FFFF;", kDeletion, ""},
      {"&#x1F600;\x8E\x9A", kDeletion, "&#x1F600;"},
      // Not what the code page writes: two bytes go, as from any text.
      {"&#x;", kDeletion, "&#"},
      {"&#x0E9;", kDeletion, "&#x0E"},
      {"&#xe9;", kDeletion, "&#xe"},
      {"&#x110000;", kDeletion, "&#x11000"},
      {"#x1F600;", kDeletion, "#x1F60"},
  };
  SetField("Edit_pitch", "0");
  for (const Row& row : rows) {
    AddEntry(kNewLine, kFiller, kFiller);
    AddEntry("1", "\x82\xA0", row.result);
    AddEntry(row.code, kFiller, kFiller);
  }
  EXPECT_TRUE(Preview().empty());
  ASSERT_EQ(form().Memo_Preview.Count(), static_cast<int32_t>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(form().Memo_Preview.Get(static_cast<int32_t>(i)), "\n" + rows[i].left)
        << rows[i].result;
  }
}

// Through the memo: 😀 goes into the log as its reference, BackSpace takes
// the one character away, and the page shows it gone, not cut.
TEST_F(Writer, BackSpaceAfterAnEmojiLeavesNothingOfIt) {
  Convert(QString::fromUtf8("えがお"), QString::fromUtf8("字😀"));
  Key(Qt::Key_Backspace);
  EXPECT_EQ(memo()->toPlainText(), QString::fromUtf8("字"));
  SetField("Edit_pitch", "1");
  SetField("Edit_Lines", "1");
  EXPECT_TRUE(Preview().empty());
  EXPECT_EQ(form().Memo_Letters.Get(0), "\x8E\x9A&#x1F600;");
  // Post 6, the frame of the deletion, closes the page.
  std::string end = "6" + kHeaderText + "\r\n\x81\x40\x81\x40\x81\x40\x8E\x9A<br>\r\n" + kClosing;
  ASSERT_GE(Document().size(), end.size());
  EXPECT_EQ(Document().substr(Document().size() - end.size()), end);
}

// The page as the plain algorithm writes it, every post built afresh from
// every preview line, beside Preview, which writes a post from the last one
// where the preview is unchanged. Random logs of every kind of entry, random
// Loop and Lines, and two Previews on one form with the preview changed from
// outside between them; results without character references, so that a
// deletion takes two bytes.
class PlainPage {
 public:
  explicit PlainPage(WorkList& preview) : preview_(preview) {}

  std::string Preview(const std::vector<std::vector<std::string>>& log, int32_t loop,
                      int32_t lines) {
    page_ = "<html>\r\n<head>\r\n</head>\r\n<body>\r\n";
    number_ = 1;
    for (const std::vector<std::string>& entry : log) {
      const std::string& code = entry[0];
      if (code == kDeletion || code == kRecede) {
        Cut(2);
        Frame(loop, lines);
      } else if (code == kNewLine) {
        preview_.Add("\n");
        Frame(loop, lines);
      } else if (code == "0") {
        Append("\x81\x40");
        Frame(loop, lines);
      } else {
        size_t chars = entry[1].size() / 2;
        for (size_t i = 0; i < chars; ++i) {
          Append(entry[1].substr(2 * i, 2));
          Frame(loop, lines);
        }
        Cut(2 * chars);
        Append(entry[2]);
        Frame(loop, lines);
        Frame(loop, lines);
      }
    }
    return page_ + "</body>\r\n</html>\r\n";
  }

 private:
  void Append(const std::string& bytes) {
    int32_t last = preview_.Count() - 1;
    preview_.Put(last, preview_.Get(last) + bytes);
  }
  void Cut(size_t bytes) {
    int32_t last = preview_.Count() - 1;
    std::string line = preview_.Get(last);
    preview_.Put(last, line.substr(0, line.size() > bytes ? line.size() - bytes : 0));
  }
  void Frame(int32_t loop, int32_t lines) {
    for (int32_t copy = 0; copy < loop; ++copy) {
      page_ += std::to_string(number_++) + kHeaderText + "\r\n";
      for (int32_t j = 0; j < preview_.Count(); ++j) {
        page_ += "\x81\x40\x81\x40\x81\x40" + preview_.Get(j) + "<br>\r\n";
      }
      for (int32_t j = preview_.Count(); j < lines; ++j) page_ += "<br>\r\n";
    }
  }

  WorkList& preview_;
  std::string page_;
  int32_t number_ = 1;
};

TEST_F(Writer, EveryPostIsWhatThePlainAlgorithmWrites) {
  std::mt19937 random(3);
  auto kana = [&](size_t chars) {
    std::string text;
    for (size_t i = 0; i < chars; ++i) text += {'\x82', static_cast<char>(0xA0 + random() % 80)};
    return text;
  };
  for (int round = 0; round < 60; ++round) {
    TForm1 fresh;
    WorkList model;
    PlainPage plain(model);
    std::string expected;
    for (int preview = 0; preview < 2; ++preview) {
      std::vector<std::vector<std::string>> log;
      for (int entry = static_cast<int>(random() % 40); entry > 0; --entry) {
        switch (random() % 6) {
          case 0: log.push_back({kDeletion, kFiller, kFiller}); break;
          case 1: log.push_back({kRecede, kFiller, kFiller}); break;
          case 2: log.push_back({kNewLine, kFiller, kFiller}); break;
          case 3: log.push_back({"0", kFiller, kFiller}); break;
          default: {
            // An odd byte at the end of a reading is never typed.
            std::string reading = kana(random() % 4) + (random() % 5 == 0 ? "x" : "");
            log.push_back({std::to_string(reading.size() / 2), reading, kana(random() % 3)});
          }
        }
      }
      for (const std::vector<std::string>& entry : log) {
        for (WorkList* column : {&fresh.Memo_Analysed, &fresh.Memo_Code}) column->Add(entry[0]);
        fresh.Memo_Type.Add(entry[1]);
        fresh.Memo_Letters.Add(entry[2]);
      }
      int32_t loop = static_cast<int32_t>(random() % 4);
      int32_t lines = static_cast<int32_t>(random() % 4);
      fresh.Edit_pitch.SetText(std::to_string(loop));
      fresh.Edit_Lines.SetText(std::to_string(lines));
      if (preview == 1 && random() % 2) {
        // A line of the preview rewritten from outside: no post may show it as it was.
        int32_t line = static_cast<int32_t>(random() % (model.Count() + 1)) - 1;
        std::string text = kana(random() % 3);
        model.Put(line, text);
        fresh.Memo_Preview.Put(line, text);
      }
      // The whole log so far, as the second Preview replays it again.
      std::vector<std::vector<std::string>> all;
      for (int32_t k = 0; k < fresh.Memo_Code.Count(); ++k) {
        all.push_back({fresh.Memo_Code.Get(k), fresh.Memo_Type.Get(k), fresh.Memo_Letters.Get(k)});
      }
      expected += plain.Preview(all, loop, lines);
      fresh.Button_PreviewClick(nullptr);
      ASSERT_EQ(fresh.Memo_Preview.Text(), model.Text()) << "round " << round;
      ASSERT_TRUE(fresh.Memo_Html.Text() == expected)
          << "round " << round << ", Preview " << preview << ", Loop " << loop << ", Lines "
          << lines;
    }
  }
}

class Saving : public Writer {
 public:
  void SetUp() override {
    Writer::SetUp();
    folder_ = QString::fromStdString(testing::TempDir()) + "quillreel-saving";
    QDir(folder_).removeRecursively();
    QDir().mkpath(folder_);
    Convert("よみ", QString::fromUtf8("字"));
    ASSERT_TRUE(Preview().empty());
  }
  std::vector<ShownBox> Save(const std::optional<QString>& name, QString* offered = nullptr) {
    return RunAnsweringSaveDialog([&] { Find<QPushButton>("Button_save")->click(); }, name,
                                  offered);
  }
  static std::string Read(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  QString folder_;
};

TEST_F(Saving, WritesTheDocumentAndOffersTheNameAgain) {
  QString path = folder_ + "/page.html";
  QString offered = "unset";
  EXPECT_TRUE(Save(path, &offered).empty());
  EXPECT_EQ(offered, "");
  EXPECT_EQ(Read(path), Document());

  ASSERT_TRUE(Preview().empty());
  EXPECT_TRUE(Save(path, &offered).empty());
  EXPECT_EQ(offered, "page.html");
  EXPECT_EQ(Read(path), Document());
  EXPECT_EQ(Document().substr(Document().size() - kClosing.size()), kClosing);
}

// The dialog offers the first name again; the name typed over it wins.
TEST_F(Saving, SaveThenSaveUnderAnotherName) {
  QString first = folder_ + "/first.html";
  QString second = folder_ + "/second.html";
  EXPECT_TRUE(Save(first).empty());
  std::string firstPage = Document();
  ASSERT_TRUE(Preview().empty());
  QString offered;
  EXPECT_TRUE(Save(second, &offered).empty());
  EXPECT_EQ(offered, "first.html");
  // Whole pages compared, not printed.
  EXPECT_TRUE(Read(first) == firstPage);
  EXPECT_TRUE(Read(second) == Document());
  EXPECT_FALSE(Read(second) == firstPage);
}

TEST_F(Saving, CancelWritesNothing) {
  EXPECT_TRUE(Save(std::nullopt).empty());
  EXPECT_TRUE(QDir(folder_).isEmpty());
}

TEST_F(Saving, ReplacesWithoutAQuestion) {
  QString path = folder_ + "/page.html";
  std::ofstream(path.toStdString()) << "old";
  bool asksFirst = true;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      asksFirst = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    }
  });
  probe.start(1);
  auto boxes = Save(path);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(asksFirst);
  EXPECT_EQ(Read(path), Document());
}

TEST_F(Saving, FolderThatDoesNotExistIsReported) {
  QString path = folder_ + "/missing/page.html";
  auto boxes = Save(path);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("ファイル %1 を作成できません.").arg(path));
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
