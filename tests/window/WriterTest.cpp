#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <random>

#include "recorder/LogCodes.h"
#include "tests/support/FormFixture.h"
#include "tests/support/MemoryCgroup.h"
#include "tests/support/ModalAnswers.h"
#include "writer/PageSize.h"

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

// A Loop or Lines without bound gives a page that the document cannot hold:
// Preview refuses it before it writes a line or changes the preview text.
TEST_F(Writer, PageBeyondTheSizeLimitIsRefusedBeforeAnythingChanges) {
  struct Row {
    const char* loop;
    const char* lines;
  };
  Convert("よみ", QString::fromUtf8("字"));
  ASSERT_TRUE(Preview().empty());
  std::string document = Document();
  std::string preview(form().Memo_Preview.Text());
  for (Row row : {Row{"3", "2147483647"}, Row{"2147483647", "0"}, Row{"0x7FFFFFFF", "$7FFFFFFF"},
                  Row{"16000000", "0"}}) {
    SetField("Edit_pitch", row.loop);
    SetField("Edit_Lines", row.lines);
    auto boxes = Preview();
    ASSERT_EQ(boxes.size(), 1u) << row.loop << " " << row.lines;
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("メモリが不足しています."));
    EXPECT_TRUE(Document() == document) << row.loop << " " << row.lines;
    EXPECT_EQ(form().Memo_Preview.Text(), preview);
  }
}

// Preview's precheck counts exactly what the writer then writes, and its
// cheap bound no less, over
// generated logs: every kind of entry, readings of odd length, results with
// character references, line feeds and carriage returns, and one Preview
// after another on the preview text the last one left; at last a code that
// is no number, where Preview stops without the closing lines.
TEST_F(Writer, MeasuredPageIsTheWrittenPage) {
  const std::vector<std::string> results = {
      "",           "\x8E\x9A",   "\x8A\xBF\x8E\x9A", "&#x1F600;",
      "\n\x8E\xE8", "\x8E\x9A\r", "\r\n\x8E\x9A",     "<&>"};
  const std::vector<std::string> readings = {"", "\x82\xA9", "\x82\xA9\x82\xF1", "\x82\xA9\x82"};
  const std::vector<std::string> codes = {kDeletion, kRecede, kNewLine, "0", "1", "12", "$1"};
  std::mt19937 random(16);
  auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  for (int preview = 0; preview < 40; ++preview) {
    for (int entry = random() % 12; entry > 0; --entry) {
      AddEntry(pick(codes), pick(readings), pick(results));
    }
    if (preview == 35) AddEntry("x", kFiller, kFiller);
    int32_t loop = static_cast<int32_t>(random() % 5) - 1;
    int32_t lines = static_cast<int32_t>(random() % 8) - 2;
    SetField("Edit_pitch", std::to_string(loop).c_str());
    SetField("Edit_Lines", std::to_string(lines).c_str());
    PageSize measured =
        MeasurePage(form().Memo_Code, form().Memo_Type, form().Memo_Letters,
                    form().Memo_Code.Count(), form().Memo_Preview, loop, lines, UINT64_MAX);
    // The bound that lets a small page skip the measure holds it.
    EXPECT_GE(PageBytesBound(form().Memo_Type, form().Memo_Letters, form().Memo_Code.Count(),
                             form().Memo_Preview, loop, lines),
              measured.bytes)
        << "Preview " << preview;
    size_t bytes = Document().size();
    int32_t count = form().Memo_Html.Count();
    EXPECT_EQ(Preview().size(), preview < 35 ? 0u : 1u);
    EXPECT_EQ(Document().size() - bytes, measured.bytes) << "Preview " << preview;
    EXPECT_EQ(static_cast<uint64_t>(form().Memo_Html.Count() - count), measured.lines)
        << "Preview " << preview;
  }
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
    // A folder of each test's own, so that test processes run side by side
    // never meet in it.
    ASSERT_TRUE(folderOwner_.isValid());
    folder_ = folderOwner_.path();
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
  QTemporaryDir folderOwner_;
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

// After a page that cannot fit, the same run previews with sane numbers and
// saves what it made.
TEST_F(Saving, RefusedPageLeavesTheRunToPreviewAndSave) {
  std::string before = Document();
  SetField("Edit_pitch", "2147483647");
  auto boxes = Preview();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("メモリが不足しています."));
  EXPECT_TRUE(Document() == before);

  SetField("Edit_pitch", "1");
  SetField("Edit_Lines", "1");
  EXPECT_TRUE(Preview().empty());
  EXPECT_GT(Document().size(), before.size());
  QString path = folder_ + "/page.html";
  EXPECT_TRUE(Save(path).empty());
  EXPECT_TRUE(Read(path) == Document());
}

// A file-size limit (ulimit -f) stops the write as a full disk does: the
// error box, the old file as it was, and the program goes on.
TEST_F(Saving, FileSizeLimitGivesTheWriteError) {
  QString path = folder_ + "/page.html";
  std::ofstream(path.toStdString()) << "old page";
  SetField("Edit_pitch", "1000");
  ASSERT_TRUE(Preview().empty());
  ASSERT_GT(Document().size(), 65536u);
  rlimit unlimited;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  rlimit limit{65536, unlimited.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  auto boxes = Save(path);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("ストリームへの書き込みエラー."));
  EXPECT_EQ(Read(path), "old page");
  EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"page.html"});
}

// A page far below the document's limit that the cgroup's memory cannot hold
// (240 MB of spacer lines and their index in 200 MiB) gets the error box and
// not the kernel's kill; the run then previews and saves.
TEST_F(Saving, PageBeyondTheCgroupsMemoryIsRefused) {
  MemoryCgroup cgroup(uint64_t{200} << 20);
  if (!cgroup.Made()) GTEST_SKIP() << "no memory cgroup can be made here";
  std::string before = Document();
  SetField("Edit_pitch", "1");
  SetField("Edit_Lines", "10000000");
  auto boxes = Preview();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("メモリが不足しています."));
  EXPECT_TRUE(Document() == before);

  SetField("Edit_Lines", "1000000");
  EXPECT_TRUE(Preview().empty());
  QString path = folder_ + "/page.html";
  EXPECT_TRUE(Save(path).empty());
  EXPECT_TRUE(Read(path) == Document());
}

}  // namespace
