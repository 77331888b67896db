/*
 * Replays golden scenarios: a scenario's bytes become a list of actions, and a backend's callback
 * performs them one after another. ReplayScenario drives this through ReadBytes and ParseScenario,
 * and checks the shared ErrorBoxes before an action runs, so a box must be claimed by the action
 * that directly follows the one that showed it. Failures are placed at the scenario's own line,
 * which is why actions carry line numbers. FirstDifference stands apart and only words the message
 * for two unequal pages.
 */
#include "tests/golden/ScenarioFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/CodePage.h"

namespace {

// One document line as readable text for failure messages: CP932 shown as
// UTF-8, an LF byte inside the line made visible.
std::string Readable(const std::string& cp932) {
  std::string text = Utf8FromCp932(cp932);
  // The replacement text holds no LF, so each pass removes one and the search ends.
  for (size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "<LF>");
  return text;
}

// Only the CR LF pair parts lines; a lone LF stays inside its line for Readable to show. A closing
// CR LF adds no empty line, so "a\r\nb" and "a\r\nb\r\n" both give two lines.
std::vector<std::string> SplitAtCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(bytes.substr(from, at - from));
  }
  if (from < bytes.size()) lines.push_back(bytes.substr(from));
  return lines;
}

}  // namespace

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<ScenarioAction> ParseScenario(const std::string& text) {
  std::vector<ScenarioAction> actions;
  std::istringstream in(text);
  std::string raw;
  // Skipped lines are counted too, so the number matches the file as an editor shows it.
  for (int line = 1; std::getline(in, raw); ++line) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    size_t start = raw.find_first_not_of(' ');
    if (start == std::string::npos || raw[start] == '#') continue;
    size_t blank = raw.find(' ', start);
    // Without a blank, npos - start still reaches past the end, and substr takes the rest as the
    // keyword.
    ScenarioAction action{line, raw.substr(start, blank - start), ""};
    // Only one blank is dropped: "type  a" with two blanks gives the argument " a".
    if (blank != std::string::npos) action.argument = raw.substr(blank + 1);
    actions.push_back(action);
  }
  return actions;
}

std::vector<std::string> ScenarioNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".scenario") names.push_back(entry.path().stem().string());
  }
  // A directory iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string TestNameOf(std::string scenario) {
  std::replace_if(
      scenario.begin(), scenario.end(),
      [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return scenario;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::vector<std::string> want = SplitAtCrLf(expected), got = SplitAtCrLf(actual);
  // Ends at the first unequal line, or at the shorter page's length when one page begins with the
  // whole of the other.
  size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  std::ostringstream out;
  out << "the pages part at document line " << i + 1 << " (expected " << want.size()
      << " lines, saved " << got.size()
      << ")\n  expected: " << (i < want.size() ? Readable(want[i]) : "<no line>")
      << "\n  saved:    " << (i < got.size() ? Readable(got[i]) : "<no line>");
  if (want.size() == got.size() && i == want.size()) out << "\n  (only the final line end differs)";
  return out.str();
}

void ReplayScenario(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<std::string(const ScenarioAction&, const std::filesystem::path&)>& run,
    ErrorBoxes& boxes) {
  std::filesystem::path scenario = folder / (name + ".scenario");
  std::filesystem::path expectedPage = folder / (name + ".expected.html");
  const std::string file = scenario.string();
  std::vector<ScenarioAction> actions = ParseScenario(ReadBytes(scenario));
  ASSERT_FALSE(actions.empty()) << file << " holds no actions";
  bool saved = false;
  for (const ScenarioAction& action : actions) {
    // An expect-error has to find the boxes still waiting; before another action, a waiting box is
    // already a failure.
    if (action.keyword != "expect-error") boxes.FailOnUnclaimed(file);
    std::string fault = run(action, expectedPage);
    if (!fault.empty()) {
      ADD_FAILURE_AT(file.c_str(), action.line) << action.keyword << ": " << fault;
      return;
    }
    saved = saved || action.keyword == "save";
  }
  // The last action has no successor to check its boxes.
  boxes.FailOnUnclaimed(file);
  EXPECT_TRUE(saved) << file << " never saves, so its expected page is never compared";
}

std::string ErrorBoxes::Claim(const std::string& text) {
  if (unclaimed_.size() != 1) {
    return "expected one error box, the action before showed " + std::to_string(unclaimed_.size());
  }
  std::string shown = unclaimed_.front().text;
  // Claimed even when the text differs, so the mismatch is reported once.
  unclaimed_.clear();
  if (shown != text) return "the error box read '" + shown + "'";
  return "";
}

void ErrorBoxes::FailOnUnclaimed(const std::string& file) {
  for (const Box& box : unclaimed_) {
    ADD_FAILURE_AT(file.c_str(), box.line) << "unexpected error box: " << box.text;
  }
  unclaimed_.clear();
}
