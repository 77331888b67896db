// The work list against a model that splits the whole text at every CR LF,
// compared after some of the operations, so that the list's index also
// catches up over several at once.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "worklist/TextLines.h"
#include "worklist/WorkList.h"

namespace {

// Drives a WorkList and a plain-string Model through the same operations, decoded from the
// fuzzer's bytes, and aborts at the first difference. The model keeps nothing but its text: reads
// and line replacements split it afresh here, and a replacement joins the pieces again. A lone CR
// or LF stays inside its segment, and a final CR LF leaves an empty last segment, so "a\r\nb\r\n"
// gives "a", "b" and "".
std::vector<std::string> Segments(const std::string& text) {
  std::vector<std::string> segments(1);
  for (size_t p = 0; p < text.size(); ++p) {
    if (text.compare(p, 2, "\r\n") == 0) {
      segments.emplace_back();
      ++p;
    } else {
      segments.back() += text[p];
    }
  }
  return segments;
}

std::string Joined(const std::vector<std::string>& segments) {
  std::string text = segments[0];
  for (size_t i = 1; i < segments.size(); ++i) text += "\r\n" + segments[i];
  return text;
}

bool EndsWithBreak(const std::string& text) {
  return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

struct Model {
  std::string text;

  int32_t Count() const {
    std::vector<std::string> segments = Segments(text);
    // The empty segment after a final break is not a line: "" counts 0, "a" counts 1 and "\r\n"
    // counts 1.
    return static_cast<int32_t>(segments.size() - (segments.back().empty() ? 1 : 0));
  }
  std::string Get(int32_t i) const {
    std::vector<std::string> segments = Segments(text);
    return i >= 0 && static_cast<size_t>(i) < segments.size() ? segments[size_t(i)] : "";
  }
  void Put(int32_t i, const std::string& s) {
    // Index -1 writes only into an empty text; otherwise the range test below ignores it.
    if (i == -1 && text.empty()) {
      text = s;
      return;
    }
    std::vector<std::string> segments = Segments(text);
    // The bound is the segments, not Count(): on "a\r\n", whose count is 1, Put(1, "b") still
    // gives "a\r\nb".
    if (i < 0 || static_cast<size_t>(i) >= segments.size()) return;
    segments[size_t(i)] = s;
    text = Joined(segments);
  }
  void Add(const std::string& s) {
    // The text keeps its style of ending: "a\r\n" plus "b" becomes "a\r\nb\r\n", but "a" plus "b"
    // becomes "a\r\nb".
    text += text.empty() || EndsWithBreak(text) ? s + "\r\n" : "\r\n" + s;
  }
};

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckSame(const WorkList& list, const Model& model) {
  Check(list.Text() == model.text);
  int32_t count = model.Count();
  Check(list.Count() == count);
  Check(CountLines(list.Text()) == count);
  // Runs past both ends, where the model answers ""; LineAt alone is not asked about count + 1.
  for (int32_t i = -1; i <= count + 1; ++i) {
    std::string line = model.Get(i);
    Check(list.Get(i) == line);
    Check(list.Line(i) == line);
    Check(i == count + 1 || LineAt(list.Text(), i) == line);
  }
}

// Up to three lines, each ended by CR LF, and perhaps the list's own first
// bytes in place of theirs, as the page writer copies a post. AddLines of
// them is Add of them less the last CR LF.
std::string ReadLines(FuzzInput& input, const WorkList& list, size_t& own) {
  std::string joined;
  for (int lines = input.Byte() % 4; lines > 0; --lines) joined += input.LineText(6) + "\r\n";
  // A non-empty joined holds at least one CR LF, so the subtraction cannot wrap, and the copied
  // prefix never reaches that last break.
  own = joined.empty() ? 0 : std::min<size_t>(input.Byte() % 8, joined.size() - 2);
  own = std::min(own, list.Text().size());
  joined.replace(0, own, list.Text().substr(0, own));
  return joined;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  WorkList list;
  Model model;
  model.Put(-1, input.LineText(8));
  list.Put(-1, model.text);
  for (int operations = 0; !input.empty() && operations < 64; ++operations) {
    int32_t index = static_cast<int32_t>(input.Byte() % 6) - 1;
    switch (input.Byte() % 5) {
      case 0: {
        std::string s = input.LineText(8);
        list.Add(s);
        model.Add(s);
        break;
      }
      case 1: {
        std::string s = input.LineText(8);
        list.Put(index, s);
        model.Put(index, s);
        break;
      }
      case 2: {
        std::string s = input.LineText(4);
        list.AppendToLine(index, s);
        // On an empty text, index -1 reads "" and then stores s as the whole text.
        model.Put(index, model.Get(index) + s);
        break;
      }
      case 3: {
        size_t bytes = input.Byte() % 6;
        list.CutLine(index, bytes);
        std::string line = model.Get(index);
        // Cutting more than the line holds empties it: 5 bytes off "abc" leave "".
        model.Put(index, line.substr(0, line.size() > bytes ? line.size() - bytes : 0));
        break;
      }
      default: {
        size_t own = 0;
        std::string joined = ReadLines(input, list, own);
        list.AddLines(joined.size(), [&](char* out) {
          // Reads the list's own text while AddLines is filling the new bytes, so the old first
          // bytes must still be readable then.
          std::copy(list.Text().begin(), list.Text().begin() + own, out);
          std::copy(joined.begin() + own, joined.end(), out + own);
        });
        if (!joined.empty()) model.Add(joined.substr(0, joined.size() - 2));
        break;
      }
    }
    if (input.Byte() % 3 == 0) CheckSame(list, model);
  }
  // Catches differences left by operations after the last comparison in the loop.
  CheckSame(list, model);
  return 0;
}
