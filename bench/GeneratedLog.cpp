/*
 * Makes up recording logs of the kind the main window keeps and works out beforehand how large a
 * page they replay to. Each new entry goes through a DocumentSizer, which holds its own copy of
 * the text and adds up the bytes of every post; generators with a target size stop once that sum
 * reaches it. The total and the frame count travel with the log, for the benchmark to compare with
 * the real page. That works only if the form is given the same Loop and Lines. FillRecordingLog
 * finally copies the entries into the form's four columns.
 */
#include "bench/GeneratedLog.h"

#include <algorithm>

#include "app/Form1.h"
#include "platform/CodePage.h"
#include "worklist/LineBreaks.h"
#include "worklist/WorkList.h"

namespace {

// The replay treats this code and the next alike: each takes one two-byte character off the last
// line.
const std::string kDeletion = "\x87\x88";  // ㊧
const std::string kRecede = "\x87\x85";    // ㊤
const std::string kNewLine = "\x87\x87";   // ㊦
// Stands in the reading and result columns of entries that have neither, so that all four columns
// keep one line for each entry.
const std::string kFiller = "\x82\xB6";    // じ
const std::string kArrow = "\x81\xA9";     // ←

// Fixed-size parts of the page, in bytes with their CR LF.
constexpr size_t kPageOpening = 8 + 8 + 9 + 8;  // <html> <head> </head> <body>
constexpr size_t kPageClosing = 9 + 9;          // </body> </html>
// Comes to 67, so a post with a one-digit number and no body lines takes 68 bytes.
constexpr size_t kHeaderAfterNumber = 61 + 4 + 2;
constexpr size_t kBodyLineExtra = 6 + 4 + 2;  // indent, <br>, CR LF
constexpr size_t kSpacerLine = 4 + 2;

// A small xorshift generator, so that a seed gives the same log with every standard library. A
// state of 0 would yield 0 for ever; adding 1 keeps seed 0 away from it.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A value from low to high, both included.
  int Between(int low, int high) {
    // Needs low <= high. Between(20, 60) takes the remainder by 41, from 0 to 40, and adds 20.
    return low + static_cast<int>(Next() % uint32_t(high - low + 1));
  }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

 private:
  uint32_t state_;
};

// For n of 0 or more; 0 has one digit.
size_t DecimalDigits(int32_t n) {
  size_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

// Replays entries on a preview of its own the way Preview does, only to add
// up how many bytes the posts of every frame would take.
class DocumentSizer {
 public:
  DocumentSizer(int32_t loop, int32_t lines) : loop_(loop), lines_(lines) {}

  void Replay(const LogEntry& entry) {
    if (entry.code == kDeletion || entry.code == kRecede) {
      RemoveFromLastLine(2);
      Frame();
    } else if (entry.code == kNewLine) {
      preview_.Add("\n");
      Frame();
    } else if (entry.code == "0") {
      AppendToLastLine("\x81\x40");
      Frame();
    } else {
      // The reading appears one character a frame, then gives way to the result, which is held for
      // two frames. A reading of 2 characters therefore makes 4 frames.
      size_t chars = entry.reading.size() / 2;
      for (size_t i = 0; i < chars; ++i) {
        AppendToLastLine(std::string_view(entry.reading).substr(2 * i, 2));
        Frame();
      }
      RemoveFromLastLine(2 * chars);
      AppendToLastLine(entry.result);
      Frame();
      Frame();
    }
  }

  size_t Bytes() const { return kPageOpening + posts_ + kPageClosing; }
  size_t Frames() const { return frames_; }

 private:
  void AppendToLastLine(std::string_view bytes) {
    int32_t last = preview_.Count() - 1;
    preview_.Put(last, preview_.Get(last) + std::string(bytes));
  }
  void RemoveFromLastLine(size_t bytes) {
    int32_t last = preview_.Count() - 1;
    std::string line = preview_.Get(last);
    // Stops at an empty line: removing more than it holds never reaches into the line before.
    line.resize(line.size() > bytes ? line.size() - bytes : 0);
    preview_.Put(last, line);
  }
  void Frame() {
    size_t p = static_cast<size_t>(preview_.Count());
    std::string_view text = preview_.Text();
    bool lastSegmentEmpty = text.empty() || EndsWithLineBreak(text);
    // Text() puts two bytes of line break between lines, and they are taken off here because
    // kBodyLineExtra counts them again. A text that ends in a break has one break for each line,
    // otherwise one fewer.
    size_t breaksBetween = p == 0 ? 0 : (lastSegmentEmpty ? p : p - 1);
    size_t lineBytes = text.size() - 2 * breaksBetween;
    // Compared before subtracting, so a text longer than Lines gives no spacers instead of a huge
    // unsigned number.
    size_t spacers = lines_ > static_cast<int32_t>(p) ? static_cast<size_t>(lines_) - p : 0;
    // Two lines of 4 bytes with Lines at 10 give 67 + 8 + 2 x 12 + 8 x 6 = 147 bytes, before the
    // post number.
    size_t post = kHeaderAfterNumber + lineBytes + p * kBodyLineExtra + spacers * kSpacerLine;
    // Every copy has a number of its own, so digits are counted each time: post 9 adds one, post
    // 10 adds two. With Loop 0 the frame still counts but adds no bytes.
    for (int32_t copy = 0; copy < loop_; ++copy) posts_ += DecimalDigits(postNumber_++) + post;
    ++frames_;
  }

  int32_t loop_;
  int32_t lines_;
  int32_t postNumber_ = 1;
  size_t posts_ = 0;
  size_t frames_ = 0;
  WorkList preview_;
};

std::string Hiragana(Random& random, int chars) {
  std::string text;
  for (int i = 0; i < chars; ++i) {
    text += '\x82';
    // The second byte runs over 83 values, and each character takes two bytes, which is why
    // readings are halved to count them.
    text += static_cast<char>(0x9F + random.Between(0, 0xF1 - 0x9F));  // ぁ to ん
  }
  return text;
}

LogEntry Conversion(const std::string& reading, const std::string& result) {
  size_t chars = reading.size() / 2;
  std::string arrows;
  for (size_t i = 0; i < chars; ++i) arrows += kArrow;
  // Without a reading the code is "0", which no other conversion can have, and the result is kept
  // in the summary alone.
  if (chars == 0) return {reading + result, "0", kFiller, kFiller};
  return {reading + arrows + result, std::to_string(chars), reading, result};
}

LogEntry EditEntry(const std::string& code) { return {code, code, kFiller, kFiller}; }

}  // namespace

GeneratedLog GenerateLog(size_t targetBytes, int32_t loop, int32_t lines, uint32_t seed) {
  static const std::string kanji = Cp932FromUtf8(
      "日本語文章入力変換漢字記録再生投稿画面表示書式行数頁番号名前時間読込保存終了開始"
      "送信受信検索置換選択削除挿入改行段落句読点記号数字英語平仮片仮名辞書登録単語候補");
  const size_t kanjiCount = kanji.size() / 2;
  Random random(seed);
  DocumentSizer sizer(loop, lines);
  GeneratedLog log;
  auto add = [&](LogEntry entry) {
    // The sizer must see the entry before it is moved into the log.
    sizer.Replay(entry);
    log.entries.push_back(std::move(entry));
  };
  // The replay only ever shortens the last line, so a text cannot be erased
  // and typed afresh: a longer page always comes from a longer text.
  int lineChars = 0;
  int lineLength = random.Between(20, 60);
  // Needs a Loop of at least 1, since without posts the size never grows. The page may pass the
  // target by one round of entries.
  while (sizer.Bytes() < targetBytes) {
    int roll = random.Between(1, 100);
    // About 4 rounds in 100 type a space, 3 take a character back and the rest are conversions.
    if (roll <= 4) {
      add(Conversion("", "\x81\x40"));  // a space typed in the IME: no reading
      ++lineChars;
    } else if (roll <= 7) {
      add(EditEntry(kRecede));
      lineChars = std::max(0, lineChars - 1);
    } else {
      int readingChars = random.Between(1, 6);
      std::string reading = Hiragana(random, readingChars);
      std::string result;
      if (random.Chance(25)) {
        result = reading;  // kept as kana
      } else {
        // The result has half as many characters as the reading, rounded down but at least one: 1
        // gives 1, 5 gives 2.
        int resultChars = std::max(1, readingChars / 2);
        for (int i = 0; i < resultChars; ++i) {
          result +=
              kanji.substr(2 * static_cast<size_t>(random.Between(0, int(kanjiCount) - 1)), 2);
        }
      }
      add(Conversion(reading, result));
      lineChars += static_cast<int>(result.size() / 2);
      if (random.Chance(8)) {  // a wrong conversion taken back by Backspace
        int deleted = random.Between(1, 2);
        for (int i = 0; i < deleted; ++i) add(EditEntry(kDeletion));
        lineChars = std::max(0, lineChars - deleted);
      }
    }
    // lineChars follows the length of the sizer's last line. The conversion that crosses the limit
    // stays whole, so a line can end slightly longer than lineLength.
    if (lineChars >= lineLength) {
      add(EditEntry(kNewLine));
      if (random.Chance(20)) add(EditEntry(kNewLine));  // a blank line between paragraphs
      lineChars = 0;
      lineLength = random.Between(20, 60);
    }
  }
  log.documentBytes = sizer.Bytes();
  log.frames = sizer.Frames();
  return log;
}

GeneratedLog OneSpace(int32_t loop, int32_t lines) {
  DocumentSizer sizer(loop, lines);
  GeneratedLog log;
  log.entries.push_back(Conversion("", "\x81\x40"));
  sizer.Replay(log.entries.back());
  log.documentBytes = sizer.Bytes();
  log.frames = sizer.Frames();
  return log;
}

GeneratedLog GenerateTyping(Typing typing, size_t targetBytes, int32_t loop, int32_t lines) {
  const std::string kKanji = "\x8E\x9A";  // 字
  DocumentSizer sizer(loop, lines);
  GeneratedLog log;
  auto add = [&](LogEntry entry) {
    sizer.Replay(entry);
    log.entries.push_back(std::move(entry));
  };
  // As in GenerateLog, Loop must be at least 1 for this to end.
  for (size_t round = 0; sizer.Bytes() < targetBytes; ++round) {
    switch (typing) {
      case Typing::TwoCharacterCommits:
        add(Conversion("\x82\xA9\x82\xF1", kKanji + kKanji));  // かん
        // Breaks the line after rounds 24, 49 and so on, making lines of 25 x 2 = 50 characters.
        if (round % 25 == 24) add(EditEntry(kNewLine));
        break;
      case Typing::ShortText:
        // Eight characters in and seven out leave one more each round, so the text grows slowly
        // while frames pile up.
        for (int i = 0; i < 8; ++i) add(Conversion("\x82\xA0", kKanji));  // あ
        for (int i = 0; i < 7; ++i) add(EditEntry(kDeletion));
        break;
      case Typing::CharacterAndEnter:
        add(Conversion("\x82\xA0", kKanji));
        add(EditEntry(kNewLine));
        break;
      case Typing::EnterOnly: add(EditEntry(kNewLine)); break;
      // The text stays empty, so with Lines at 0 each post is just its header: 67 bytes and the
      // number, 73 in all for six digits.
      case Typing::DeletionsOfNothing: add(EditEntry(kDeletion)); break;
    }
  }
  log.documentBytes = sizer.Bytes();
  log.frames = sizer.Frames();
  return log;
}

// Appends, so the form's log should be empty. Entries are matched across the columns by position,
// so each one must add a line to all four.
void FillRecordingLog(TForm1& form, const GeneratedLog& log) {
  for (const LogEntry& entry : log.entries) {
    form.Memo_Analysed.Add(entry.summary);
    form.Memo_Code.Add(entry.code);
    form.Memo_Type.Add(entry.reading);
    form.Memo_Letters.Add(entry.result);
  }
}
