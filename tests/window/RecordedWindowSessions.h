/*
 * Supplies fixed input and expected results for tests: a constant table of typing sessions, each
 * an ordered list of what reached the window's controls and what that did to the memo's document.
 * The only logic is comparing one change report with another and printing one, so that reports
 * taken from a live document can be checked against the recorded ones. A session is meant to be
 * walked from its first row to its last, starting from an empty memo, because each row's numbers
 * depend on the text, caret and selection that the rows before it left. The rows are filled in by
 * position, so the order of the fields is part of the data format. The description of a preedit,
 * commit or replacement comes from the included header, and this one adds where it went and what
 * followed.
 */
#pragma once

// What the program's own window got from three input methods under
// ime_session.sh, as window_probe printed it: every input-method event with
// the control it was sent to and the control that had the focus then, every
// key that the input method passed on, and under each the change reports
// (position, removed, added) of the entry memo's document.
//
// What they show, measured:
// - A composition started over a selection: the first preedit removes the
//   selection in the same step, reported as one change of the paragraph
//   (感じて with じて selected: {0, 4, 2}, 感 left); every later preedit is
//   reported as the whole paragraph changed, its text as it was.
// - Enter over the one line break between two empty lines, all selected:
//   three reports. Qt first sets the block format of both paragraphs
//   ({0, 2, 2}) and the character format of the selection ({0, 1, 1}), the
//   selection still standing, and then replaces the break by a break
//   ({0, 1, 1}), the caret behind it. The text is the same after each of the
//   three; only the last one is stamped with the edit's revision.
// - A click into Loop while かんじ is composed: fcitx5-mozc commits it into the
//   memo once the focus has gone to Loop; ibus-mozc commits it into the memo
//   while the memo still has the focus, and then into Loop again; ibus-anthy
//   commits it into the memo alone.
// - A click on Preview while か is composed: ibus-mozc commits it into the
//   memo, and then into the push button, which has taken the focus;
//   fcitx5-mozc commits it into the memo alone, the focus on the button.
// - Segments resized, then the first committed (日本語 | 学習): as the
//   input method's own tables give them (RecordedImeEvents.h).
// - Henkan with 感じ of 感じて selected (mozc's reconversion): the first
//   preedit, 感じ as a candidate, removes the selection as a composition
//   typed over it does; Escape shows the kana かんじ, a second Escape commits
//   感じ as it was.
// - The same with the selection made rightwards, the caret at its end
//   (あいう感じ, 感じ selected): ibus-mozc first sends an event that shows
//   nothing and replaces the two characters before the caret, the selection;
//   fcitx5-mozc sends none. Qt alone took the selection and then two more
//   characters away, leaving あ.
// - mozc's undo of a commit, Ctrl+Backspace after 感じ was committed behind
//   あいう: both mozcs send an event that shows nothing and replaces the two
//   characters before the caret, nothing selected, and then show 感じ as the
//   first candidate.
// - v u: both mozcs compose ゔ (U+3094), which CP932 has only as katakana;
//   in the memo it stands as its character reference, 8 bytes.
// - fcitx5-mozc and ibus-anthy gave the same reports as ibus-mozc in the
//   first two sessions, their formats and anthy's ASCII pending letters
//   aside; the ibus sessions begin with an empty event as the memo gets the
//   focus.

#include <ostream>
#include <vector>

#include "tests/window/RecordedImeEvents.h"

namespace recorded {

// One change of the document, in the form Qt's text document signals it: where it starts, how many
// characters went and how many came. It describes extent and not content, so {0, 1, 1} can mean
// that nothing but a preedit or a format changed. The net growth is added minus removed: {0, 1, 3}
// is 感じ committed into an empty memo, and {0, 4, 2} is two characters lost from a memo of three.
// It has to stay an aggregate in this field order, as the table writes each report as three bare
// numbers.
struct Report {
  // Counts are in UTF-16 units and include the separator that ends each paragraph, so an empty
  // memo already counts 1 and 感じて counts 4. Positions count the same way: with 感か in the first
  // paragraph, Return inserts at 2 and the second paragraph starts at 3, which is why the next
  // preedit there is reported as {3, 1, 1}. Preedit text is never part of the counts: かんじ being
  // composed in an empty memo still gives {0, 1, 1}, and only its commit raises the size.
  int position, removed, added;
  // Being const, it can compare reports reached through the const table, and it is what lets two
  // whole std::vector<Report> be compared with ==. Such a comparison needs the same number of
  // reports in the same order, so one change of the document signalled in two steps does not equal
  // the same change signalled in one. A field added to the struct has to be added here too, or
  // reports that differ in it would pass as equal.
  bool operator==(const Report& other) const {
    // All three numbers have to match, since looser tests would lose what the sessions
    // distinguish. Comparing only the net change would equate {0, 2, 2} with {0, 1, 1}, two
    // different steps of the same Enter. It would also equate {0, 5, 6}, a paragraph reported
    // whole after か is committed at its end, with {5, 0, 1}, the bare insertion of that character.
    // Leaving out removed would equate {0, 1, 1} with {0, 0, 1}, where the first keeps the size
    // and the second adds a line break.
    return position == other.position && removed == other.removed && added == other.added;
  }
};

// The hook that googletest calls to show a value in a failure message; without it a failed
// comparison would show the struct as raw bytes. It is found by argument-dependent lookup, so it
// has to stay in the namespace of Report and keep this signature, with a pointer to the stream. A
// vector of reports is printed element by element through it, each in the notation of the table,
// such as {0, 4, 2}, so an actual value can be held against a row directly. It is inline because a
// header may be included by several source files.
inline void PrintTo(const Report& r, std::ostream* out) {
  *out << "{" << r.position << ", " << r.removed << ", " << r.added << "}";
}

// One event that reached a control of the window.
struct Delivery {
  // Says whose text the event acts on, which need not be the control with the focus: the commit of
  // かんじ by fcitx5-mozc goes to Memo_Input while Edit_pitch already has the focus. A replay that
  // sent each event to the focused control would put that text into the wrong place. This and the
  // two fields after it have the same type, so values written in the wrong order compile without a
  // warning. They point to string literals, which live as long as the program and are not to be
  // freed; compare them as text, not as pointers.
  const char* to;     // the control it was sent to
  // Taken per row, because the focus can move between two rows that come from a single click. When
  // ibus-mozc is composing and Edit_pitch is clicked, the first row still has Memo_Input here, and
  // the next two have Edit_pitch. For fcitx5-mozc the same click gives Edit_pitch in both rows. A
  // replay therefore has to bring the focus to this control before it delivers the row, and cannot
  // derive it from the click alone or from the field above.
  const char* focus;  // the control that had the focus
  // Decides how the row is to be read, so test it for null before using it as text. A key appears
  // only if the input method let it through: Return that ends a composition shows up as a commit
  // with null here, while Return with nothing composed is passed on as "Return" and breaks the
  // line. The spelling differs from that of the session's key list, where the same stroke is
  // Shift_L+Left and here Shift+Left, or Control_L+a and here Ctrl+A, so the two cannot be matched
  // as strings.
  const char* key;    // a key passed on, as QKeySequence writes it; null for an input-method event
  // Holds the preedit text, then the committed text, then the formats as start, length and look. A
  // commit carries an empty preedit, so the one event both ends the composition and inserts the
  // text. Some rows go on with a text and the pair -2, 2, a replacement that starts two characters
  // before the caret and covers two; it has to be applied before the preedit that follows is
  // shown. In あいう感じ this gives {0, 6, 4}. In rows for a passed-on key this field holds nothing to
  // deliver, and is written either as {} or as empty texts.
  Event event;
  // Counted in UTF-16 units from the start of the preedit. While kana are typed it stands behind
  // the last one, so かんｊ has 3. During conversion it stands at the start of the segment being
  // worked on: 0 for 日本語学習 at first, and 3 once Right has moved on past 日本語. An empty preedit does
  // not settle the value: the empty event after a commit has -1 from the ibus input methods and 0
  // from fcitx5-mozc. A check must therefore take it from the row and not work it out from the
  // text.
  int cursor;  // where the event puts the preedit's cursor; -1 for no cursor
  // In the order in which they were signalled while this one event was handled. Empty means that
  // the memo's document did not change: moving the caret, selecting, and anything delivered to
  // another control, even a commit of かんじ into Edit_pitch. It does not follow that an event
  // showing nothing is silent, as an empty one sent to the memo still reports its paragraph, for
  // example {0, 5, 5}. Input-method events report from the start of the paragraph rather than from
  // the caret, whereas a passed-on Return in the first session reports just the inserted break,
  // {2, 0, 1}.
  std::vector<Report> reports;
};

// One run with one input method, from an empty memo to the last key. Its rows form a chain: the
// size of the document at any point is 1 plus the sum of added minus removed so far. In the first
// session this goes 1, 3, 4, 2, 3, 4, 5, 1, 2, 1, so it ends with an empty memo again. As long as
// the memo has a single paragraph, removed in an input-method row equals the size before it.
// Taking out or altering one row therefore breaks the ones behind it, and the chain gives a quick
// check of a row that has been edited.
struct WindowSession {
  // Names the scenario and not the run, so it is not unique: CommitByAClickIntoLoop stands in the
  // table three times, once for each input method. A lookup by name alone would stop at the first
  // of them. Together with the input method it does identify one entry, and that pair has to stay
  // unique if failures are to be traced to their session.
  const char* name;
  // Explains differences between rows that otherwise belong to the same keys. For typed kana
  // ibus-mozc gives underline 1 and fcitx5-mozc underline 2; a segment being converted is
  // underlined on a light background by the first and only coloured by the second. The value
  // contains a hyphen, which googletest does not accept in the name of a parameterized test, so it
  // has to be rewritten before it is used in one.
  const char* inputMethod;
  // The strokes and clicks of the run in order, with keys separated by spaces and clicks set off
  // by commas. It is one string even where it is written over two lines: the compiler joins the
  // adjacent literals without adding anything, so the space at the end of the first line is
  // needed, or Return and Control_L+a would run together into one word. There is no fixed ratio
  // between its entries and the rows, as a single stroke can give two rows and a click back into
  // the memo may give none, so rows cannot be indexed by stroke.
  const char* keys;
  // In order of arrival, which has to be kept. A commit usually gives two rows, the text and then
  // an empty event; in a commit in parts the second row is instead the rest of the composition.
  // Ctrl+Down first commits 日本語, {0, 1, 4}, and then shows 学習 as the new preedit, {0, 4, 4}, which
  // Return turns into {0, 4, 6}. Swapped, the preedit would be reported against a memo still
  // without 日本語. The vector owns its rows and their reports, while the names in them remain
  // pointers to literals.
  std::vector<Delivery> deliveries;
};

// Inline gives the whole program one table, where a plain const would give each including source
// file its own. The label comments inside name the stroke or click that caused the rows below
// them, up to the next label; rows before the first label come from the memo getting the focus.
// Some ibus rows repeat one format three times, as {0, 2, ...} for 感じ; these repeats belong to the
// recorded event and are not to be merged. Sessions of the same name are written out in full for
// each input method, because their rows differ in number as well as in formats, so neither can be
// derived from the other.
inline const std::vector<WindowSession> kWindowSessions = {
    {"TypedOverASelection",
     "ibus-mozc",
     "k a n j i space Return t e Return Shift_L+Left Shift_L+Left k a Return Return k a Return "
     "Control_L+a k a Return Shift_L+Left k a Escape",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 1, 1}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 1, 3}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 3, 3}}},
         // t
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｔ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 3, 3}}},
         // e
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"て", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 3, 3}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"て", {}}, -1, {{0, 3, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {}, -1, {}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 4, 2}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 2, 2}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 2, 3}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 3, 3}}},
         // Return
         {"Memo_Input", "Memo_Input", "Return", {}, -1, {{2, 0, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{3, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{3, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{3, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{3, 2, 2}}},
         // Control_L+a
         {"Memo_Input", "Memo_Input", "Ctrl+A", {}, -1, {}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 5, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 2, 2}}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {}, -1, {}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 2, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // Escape
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
     }},
    {"EnterOverTheBreakOfTwoEmptyLines",
     "ibus-mozc",
     "Return Control_L+a Return k a Return",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", "Return", {}, -1, {{0, 1, 1}, {0, 0, 1}}},
         // Control_L+a
         {"Memo_Input", "Memo_Input", "Ctrl+A", {}, -1, {}},
         // Return
         {"Memo_Input", "Memo_Input", "Return", {}, -1, {{0, 2, 2}, {0, 1, 1}, {0, 1, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{1, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{1, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{1, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{1, 2, 2}}},
     }},
    {"CommitByAClickIntoLoop",
     "ibus-mozc",
     "k a Return k a n j i, click Edit_pitch, click Memo_Input, k a Return",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 2, 2}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 2, 2}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 2, 2}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 2, 2}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 2, 2}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 2, 2}}},
         // click Edit_pitch
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"かんじ", {}}, -1, {{0, 2, 5}}},
         {"Edit_pitch", "Edit_pitch", nullptr, {u"", u"", {}}, -1, {}},
         {"Edit_pitch", "Edit_pitch", nullptr, {u"", u"かんじ", {}}, -1, {}},
         // click Memo_Input
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 5, 5}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 5, 5}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 5, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 6, 6}}},
     }},
    {"CommitByAClickIntoLoop",
     "fcitx5-mozc",
     "k a Return k a n j i, click Edit_pitch, click Memo_Input, k a Return",
     {
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 2, 2}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 2, 2}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 2, 2}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 2"}}},
          2,
          {{0, 2, 2}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 2, 2}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 2, 2}}},
         // click Edit_pitch
         {"Memo_Input", "Edit_pitch", nullptr, {u"", u"かんじ", {}}, -1, {{0, 2, 5}}},
         {"Edit_pitch", "Edit_pitch", nullptr, {u"", u"", {}}, 0, {}},
         // click Memo_Input
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 5, 5}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 5, 5}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 5, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 6, 6}}},
     }},
    {"CommitByAClickIntoLoop",
     "ibus-anthy",
     "k a Return k a n j i, click Edit_pitch, click Memo_Input, k a Return",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"k", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 2, 2}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"k", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 2, 2}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 2, 2}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かn", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 2, 2}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんj", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 2, 2}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 2, 2}}},
         // click Edit_pitch
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"かんじ", {}}, -1, {{0, 2, 5}}},
         {"Edit_pitch", "Edit_pitch", nullptr, {u"", u"", {}}, -1, {}},
         // click Memo_Input
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 5, 5}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"k", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 5, 5}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 5, 5}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 5, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 6, 6}}},
     }},
    {"CommitByAClickOnPreview",
     "ibus-mozc",
     "t e Return k a, click Button_Preview",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // t
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｔ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // e
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"て", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"て", {}}, -1, {{0, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 2, 2}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 2, 2}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 2, 2}}},
         // click Button_Preview
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"か", {}}, -1, {{0, 2, 3}}},
         {"Button_Preview", "Button_Preview", nullptr, {u"", u"", {}}, -1, {}},
         {"Button_Preview", "Button_Preview", nullptr, {u"", u"か", {}}, -1, {}},
     }},
    {"CommitByAClickOnPreview",
     "fcitx5-mozc",
     "t e Return k a, click Button_Preview",
     {
         // t
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｔ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // e
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"て", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"て", {}}, -1, {{0, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 2, 2}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 2, 2}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 2, 2}}},
         // click Button_Preview
         {"Memo_Input", "Button_Preview", nullptr, {u"", u"か", {}}, -1, {{0, 2, 3}}},
         {"Button_Preview", "Button_Preview", nullptr, {u"", u"", {}}, 0, {}},
     }},
    {"KanaThatCp932Lacks",
     "ibus-mozc",
     "v u Return",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // v
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｖ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ゔ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"ゔ", {}}, -1, {{0, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 2, 2}}},
     }},
    {"KanaThatCp932Lacks",
     "fcitx5-mozc",
     "v u Return",
     {
         // v
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｖ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ゔ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"ゔ", {}}, -1, {{0, 1, 2}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 2, 2}}},
     }},
    {"Reconversion",
     "ibus-mozc",
     "k a n j i space Return t e Return Left Shift_L+Left Shift_L+Left Henkan space Return",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 1, 1}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 1, 3}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 3, 3}}},
         // t
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｔ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 3, 3}}},
         // e
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"て", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 3, 3}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"て", {}}, -1, {{0, 3, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
         // Left
         {"Memo_Input", "Memo_Input", "Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {u"", u"", {}}, -1, {}},
         // Henkan
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 2}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"漢字",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 2, 2}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"漢字", {}}, -1, {{0, 2, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
     }},
    {"Reconversion",
     "fcitx5-mozc",
     "k a n j i space Return t e Return Left Shift_L+Left Shift_L+Left Henkan space Return",
     {
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 2"}}},
          2,
          {{0, 1, 1}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 1, 3}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 3, 3}}},
         // t
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｔ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 3, 3}}},
         // e
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"て", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 3, 3}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"て", {}}, -1, {{0, 3, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 4, 4}}},
         // Left
         {"Memo_Input", "Memo_Input", "Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {u"", u"", {}}, -1, {}},
         // Henkan
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 4, 2}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"漢字", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 2, 2}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"漢字", {}}, -1, {{0, 2, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 4, 4}}},
     }},
    {"ReconversionOfASelectionMadeRightwards",
     "ibus-mozc",
     "a i u Return k a n j i space Return Left Left Shift_L+Right Shift_L+Right Henkan space "
     "Return",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あい", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あいう", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"あいう", {}}, -1, {{0, 1, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 4, 4}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 4, 4}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 4, 4}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 4, 4}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 4, 4}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 4}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 4, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 6, 6}}},
         // Left
         {"Memo_Input", "Memo_Input", "Left", {u"", u"", {}}, -1, {}},
         // Left
         {"Memo_Input", "Memo_Input", "Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Right
         {"Memo_Input", "Memo_Input", "Shift+Right", {u"", u"", {}}, -1, {}},
         // Shift_L+Right
         {"Memo_Input", "Memo_Input", "Shift+Right", {u"", u"", {}}, -1, {}},
         // Henkan
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}, u"感じ", -2, 2}, -1, {{0, 6, 4}}},
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 4}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"漢字",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 4}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"漢字", {}}, -1, {{0, 4, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 6, 6}}},
     }},
    {"CommitTakenBackAndConvertedAgain",
     "ibus-mozc",
     "a i u Return k a n j i space Return Control_L+BackSpace space Return",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あい", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あいう", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"あいう", {}}, -1, {{0, 1, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 4, 4}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 4, 4}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 4, 4}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 4, 4}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 4, 4}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 4}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 4, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 6, 6}}},
         // Control_L+BackSpace
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}, u"", -2, 2}, -1, {{0, 6, 4}}},
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 4}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"漢字",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 4}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"漢字", {}}, -1, {{0, 4, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 6, 6}}},
     }},
    {"CommitTakenBackAndConvertedAgain",
     "fcitx5-mozc",
     "a i u Return k a n j i space Return Control_L+BackSpace space Return",
     {
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あい", u"", {{0, 2, "underline 2"}}},
          2,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"あいう", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"あいう", {}}, -1, {{0, 1, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 4, 4}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 4, 4}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 4, 4}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 2"}}},
          2,
          {{0, 4, 4}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 4, 4}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 4, 4}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 4, 4}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 4, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 6, 6}}},
         // Control_L+BackSpace
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}, u"", -2, 2}, -1, {{0, 6, 4}}},
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 4, 4}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"漢字", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 4, 4}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"漢字", {}}, -1, {{0, 4, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 6, 6}}},
     }},
    {"ReconversionCancelled",
     "ibus-mozc",
     "k a n j i space Return t e Return Left Shift_L+Left Shift_L+Left Henkan Escape Escape",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 1, 1}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 1, 3}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 3, 3}}},
         // t
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｔ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 3, 3}}},
         // e
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"て", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 3, 3}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"て", {}}, -1, {{0, 3, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
         // Left
         {"Memo_Input", "Memo_Input", "Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {u"", u"", {}}, -1, {}},
         // Henkan
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 2}}},
         // Escape
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 2, 2}}},
         // Escape
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 2, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
     }},
    {"ReconversionCancelled",
     "fcitx5-mozc",
     "k a n j i space Return t e Return Left Shift_L+Left Shift_L+Left Henkan Escape Escape",
     {
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｋ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"か", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かｎ", u"", {{0, 2, "underline 2"}}},
          2,
          {{0, 1, 1}}},
         // j
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんｊ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 1, 1}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 1, 3}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 3, 3}}},
         // t
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｔ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 3, 3}}},
         // e
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"て", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 3, 3}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"て", {}}, -1, {{0, 3, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 4, 4}}},
         // Left
         {"Memo_Input", "Memo_Input", "Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {u"", u"", {}}, -1, {}},
         // Shift_L+Left
         {"Memo_Input", "Memo_Input", "Shift+Left", {u"", u"", {}}, -1, {}},
         // Henkan
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 4, 4}}},
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 4, 2}}},
         // Escape
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"かんじ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 2, 2}}},
         // Escape
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"感じ", {}}, -1, {{0, 2, 4}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 4, 4}}},
     }},
    {"SegmentsMovedBeforeACommitInParts",
     "ibus-mozc",
     "n i h o n g o g a k u s y u u space Shift_L+Left Shift_L+Left Shift_L+Left Shift_L+Left "
     "Shift_L+Left Right Shift_L+Right Shift_L+Right Shift_L+Right Control_L+Down Return",
     {
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 1, 1}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｎ", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"に", u"", {{0, 1, "underline 1"}}},
          1,
          {{0, 1, 1}}},
         // h
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にｈ", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 1, 1}}},
         // o
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほ", u"", {{0, 2, "underline 1"}}},
          2,
          {{0, 1, 1}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほｎ", u"", {{0, 3, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // g
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんｇ", u"", {{0, 4, "underline 1"}}},
          4,
          {{0, 1, 1}}},
         // o
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんご", u"", {{0, 4, "underline 1"}}},
          4,
          {{0, 1, 1}}},
         // g
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごｇ", u"", {{0, 5, "underline 1"}}},
          5,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごが", u"", {{0, 5, "underline 1"}}},
          5,
          {{0, 1, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがｋ", u"", {{0, 6, "underline 1"}}},
          6,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがく", u"", {{0, 6, "underline 1"}}},
          6,
          {{0, 1, 1}}},
         // s
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがくｓ", u"", {{0, 7, "underline 1"}}},
          7,
          {{0, 1, 1}}},
         // y
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがくｓｙ", u"", {{0, 8, "underline 1"}}},
          8,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがくしゅ", u"", {{0, 8, "underline 1"}}},
          8,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがくしゅう", u"", {{0, 9, "underline 1"}}},
          9,
          {{0, 1, 1}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学習",
           u"",
           {{0, 5, "underline 2, background #d1eaff, text #000000"},
            {0, 5, "underline 2, background #d1eaff, text #000000"},
            {0, 5, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 5, "underline 2, background #d1eaff, text #000000"},
            {0, 5, "underline 2, background #d1eaff, text #000000"},
            {0, 5, "underline 2, background #d1eaff, text #000000"},
            {5, 1, "underline 1"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学資ゅう",
           u"",
           {{0, 5, "underline 2, background #d1eaff, text #000000"},
            {0, 5, "underline 2, background #d1eaff, text #000000"},
            {0, 5, "underline 2, background #d1eaff, text #000000"},
            {5, 1, "underline 1"},
            {6, 1, "underline 1"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 4, "underline 2, background #d1eaff, text #000000"},
            {0, 4, "underline 2, background #d1eaff, text #000000"},
            {0, 4, "underline 2, background #d1eaff, text #000000"},
            {4, 1, "underline 1"},
            {5, 1, "underline 1"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語がく手う",
           u"",
           {{0, 4, "underline 2, background #d1eaff, text #000000"},
            {0, 4, "underline 2, background #d1eaff, text #000000"},
            {0, 4, "underline 2, background #d1eaff, text #000000"},
            {4, 2, "underline 1"},
            {6, 1, "underline 1"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 3, "underline 2, background #d1eaff, text #000000"},
            {0, 3, "underline 2, background #d1eaff, text #000000"},
            {0, 3, "underline 2, background #d1eaff, text #000000"},
            {3, 1, "underline 1"},
            {4, 1, "underline 1"},
            {5, 1, "underline 1"}}},
          0,
          {{0, 1, 1}}},
         // Right
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 3, "underline 1"},
            {3, 1, "underline 2, background #d1eaff, text #000000"},
            {3, 1, "underline 2, background #d1eaff, text #000000"},
            {3, 1, "underline 2, background #d1eaff, text #000000"},
            {4, 1, "underline 1"},
            {5, 1, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // Shift_L+Right
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学資ゅう",
           u"",
           {{0, 3, "underline 1"},
            {3, 2, "underline 2, background #d1eaff, text #000000"},
            {3, 2, "underline 2, background #d1eaff, text #000000"},
            {3, 2, "underline 2, background #d1eaff, text #000000"},
            {5, 1, "underline 1"},
            {6, 1, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // Shift_L+Right
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 3, "underline 1"},
            {3, 2, "underline 2, background #d1eaff, text #000000"},
            {3, 2, "underline 2, background #d1eaff, text #000000"},
            {3, 2, "underline 2, background #d1eaff, text #000000"},
            {5, 1, "underline 1"}}},
          3,
          {{0, 1, 1}}},
         // Shift_L+Right
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学習",
           u"",
           {{0, 3, "underline 1"},
            {3, 2, "underline 2, background #d1eaff, text #000000"},
            {3, 2, "underline 2, background #d1eaff, text #000000"},
            {3, 2, "underline 2, background #d1eaff, text #000000"}}},
          3,
          {{0, 1, 1}}},
         // Control_L+Down
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"日本語", {}}, -1, {{0, 1, 4}}},
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"学習",
           u"",
           {{0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"},
            {0, 2, "underline 2, background #d1eaff, text #000000"}}},
          0,
          {{0, 4, 4}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"学習", {}}, -1, {{0, 4, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, -1, {{0, 6, 6}}},
     }},
    {"SegmentsMovedBeforeACommitInParts",
     "fcitx5-mozc",
     "n i h o n g o g a k u s y u u space Shift_L+Left Shift_L+Left Shift_L+Left Shift_L+Left "
     "Shift_L+Left Right Shift_L+Right Shift_L+Right Shift_L+Right Control_L+Down Return",
     {
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"ｎ", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // i
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"に", u"", {{0, 1, "underline 2"}}},
          1,
          {{0, 1, 1}}},
         // h
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にｈ", u"", {{0, 2, "underline 2"}}},
          2,
          {{0, 1, 1}}},
         // o
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほ", u"", {{0, 2, "underline 2"}}},
          2,
          {{0, 1, 1}}},
         // n
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほｎ", u"", {{0, 3, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // g
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんｇ", u"", {{0, 4, "underline 2"}}},
          4,
          {{0, 1, 1}}},
         // o
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんご", u"", {{0, 4, "underline 2"}}},
          4,
          {{0, 1, 1}}},
         // g
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごｇ", u"", {{0, 5, "underline 2"}}},
          5,
          {{0, 1, 1}}},
         // a
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごが", u"", {{0, 5, "underline 2"}}},
          5,
          {{0, 1, 1}}},
         // k
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがｋ", u"", {{0, 6, "underline 2"}}},
          6,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがく", u"", {{0, 6, "underline 2"}}},
          6,
          {{0, 1, 1}}},
         // s
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがくｓ", u"", {{0, 7, "underline 2"}}},
          7,
          {{0, 1, 1}}},
         // y
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがくｓｙ", u"", {{0, 8, "underline 2"}}},
          8,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがくしゅ", u"", {{0, 8, "underline 2"}}},
          8,
          {{0, 1, 1}}},
         // u
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"にほんごがくしゅう", u"", {{0, 9, "underline 2"}}},
          9,
          {{0, 1, 1}}},
         // space
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学習", u"", {{0, 5, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 5, "background #308cc6, text #ffffff"}, {5, 1, "underline 2"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学資ゅう",
           u"",
           {{0, 5, "background #308cc6, text #ffffff"},
            {5, 1, "underline 2"},
            {6, 1, "underline 2"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 4, "background #308cc6, text #ffffff"},
            {4, 1, "underline 2"},
            {5, 1, "underline 2"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語がく手う",
           u"",
           {{0, 4, "background #308cc6, text #ffffff"},
            {4, 2, "underline 2"},
            {6, 1, "underline 2"}}},
          0,
          {{0, 1, 1}}},
         // Shift_L+Left
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 3, "background #308cc6, text #ffffff"},
            {3, 1, "underline 2"},
            {4, 1, "underline 2"},
            {5, 1, "underline 2"}}},
          0,
          {{0, 1, 1}}},
         // Right
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 3, "underline 2"},
            {3, 1, "background #308cc6, text #ffffff"},
            {4, 1, "underline 2"},
            {5, 1, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // Shift_L+Right
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学資ゅう",
           u"",
           {{0, 3, "underline 2"},
            {3, 2, "background #308cc6, text #ffffff"},
            {5, 1, "underline 2"},
            {6, 1, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // Shift_L+Right
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学酒う",
           u"",
           {{0, 3, "underline 2"},
            {3, 2, "background #308cc6, text #ffffff"},
            {5, 1, "underline 2"}}},
          3,
          {{0, 1, 1}}},
         // Shift_L+Right
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"日本語学習", u"", {{0, 3, "underline 2"}, {3, 2, "background #308cc6, text #ffffff"}}},
          3,
          {{0, 1, 1}}},
         // Control_L+Down
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"日本語", {}}, -1, {{0, 1, 4}}},
         {"Memo_Input",
          "Memo_Input",
          nullptr,
          {u"学習", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
          0,
          {{0, 4, 4}}},
         // Return
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"学習", {}}, -1, {{0, 4, 6}}},
         {"Memo_Input", "Memo_Input", nullptr, {u"", u"", {}}, 0, {{0, 6, 6}}},
     }},
};

}  // namespace recorded
