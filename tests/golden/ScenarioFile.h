#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The golden scenarios of this folder, shared by every backend's replay.
//
// A scenario is one action a line; blank lines and lines starting with "#" are
// skipped. The actions:
//   convert READING RESULT   an input-method composition in the entry memo
//   enter | backspace        that key in the entry memo
//   type TEXT                ASCII keys in the entry memo, the rest of the line
//   set loop TEXT            the Loop field's text, the rest of the line after
//   set lines TEXT           one blank (so " 5" keeps its blank; may be empty)
//   preview                  click Preview
//   save                     click Save, answer the dialog, compare the file
//                            with NAME.expected.html
//   expect-error TEXT        the action before showed exactly this error box;
//                            any box that no expect-error claims fails the run

struct ScenarioAction {
  int line;
  std::string keyword;
  std::string argument;  // everything after the keyword and one blank
};

std::string ReadBytes(const std::filesystem::path& path);
std::vector<ScenarioAction> ParseScenario(const std::string& text);
// The names of the folder's scenarios, sorted, without ".scenario".
std::vector<std::string> ScenarioNames(const std::filesystem::path& folder);
// A scenario's name as a test name: every character but letters and digits as "_".
std::string TestNameOf(std::string scenario);
// The first line where two pages part, both sides shown as UTF-8.
std::string FirstDifference(const std::string& expected, const std::string& actual);

// The error boxes that actions showed, until an expect-error claims them.
class ErrorBoxes {
 public:
  void Shown(int line, std::string text) { unclaimed_.push_back({line, std::move(text)}); }
  // "" when exactly one box is waiting and it reads text, else what was wrong.
  std::string Claim(const std::string& text);
  // Fails the test at each waiting box's line of file.
  void FailOnUnclaimed(const std::string& file);

 private:
  struct Box {
    int line;
    std::string text;
  };
  std::vector<Box> unclaimed_;
};

// Replays the scenario name of folder through a backend's form: run does one
// action and returns what went wrong ("" when nothing did), with the path of
// the page the scenario expects, and puts the boxes it showed into boxes; a
// box that no expect-error claims fails the test. Stops at the first fault,
// naming its line.
void ReplayScenario(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<std::string(const ScenarioAction&, const std::filesystem::path&)>& run,
    ErrorBoxes& boxes);
