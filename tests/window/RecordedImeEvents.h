#pragma once

// QInputMethodEvents as ime_probe printed them from three input methods under
// ime_session.sh, each a composition typed on a fresh profile, and the
// conversions that each must give. A format is its start, length and what it
// sets: "underline N" (QTextCharFormat::UnderlineStyle), "background" and
// "text" colours.
//
// What they send, measured:
// - ibus-mozc: composing text single-underlined (1) with a pending letter in
//   full width (かｎ); the segment being converted dash-underlined (2) on
//   #d1eaff with black text, the other segments single-underlined; digits as
//   ２ in the preedit and the result (２回).
// - fcitx5-mozc: composing text dash-underlined (2); the segment being
//   converted on #308cc6 with white text and no underline, the others dashed.
// - ibus-anthy: composing text single-underlined, a pending letter in ASCII
//   (かn); while converting the whole text single-underlined and the segment
//   being converted on #c8c8f0 with black text; 2回 with an ASCII digit.
// - A commit is the commit string with an empty preedit, and then an empty
//   event. Committing the first segment (Ctrl+Down) gives the commit alone
//   and then the rest as the next preedit; anthy shows the rest's kana
//   unconverted for one event before its candidates.
// - A commit of an unconverted pending n: mozc commits かｎ, anthy かん.
// - Henkan over a selection (mozc's reconversion, after 感じ and て were
//   committed): both mozcs show the candidates at once, the first as the
//   first preedit, the selection still standing as it comes (fcitx5 sends an
//   empty event before it): 感じ selected shows 感じ, then 漢字; 感じて shows
//   感じて, then かんじて; 感 alone shows 缶, then 感. Escape goes back to the
//   kana (かんじ), a second Escape commits the text as it was. ibus-mozc may
//   send an event that shows nothing and deletes the character before the
//   caret first; Qt takes the selection and then that character away.

#include <vector>

namespace recorded {

struct Format {
  int start, length;
  const char* sets;
};

struct Event {
  const char16_t* preedit;
  const char16_t* commit;
  std::vector<Format> formats;
  const char16_t* selection = u"";  // selected in the control as the event came
};

struct Conversion {
  const char16_t* reading;
  const char16_t* result;
};

struct Composition {
  const char* name;
  const char* keys;
  std::vector<Event> events;
  std::vector<Conversion> conversions;
};

// Recorded from ibus-mozc.
inline const std::vector<Composition> kIbusMozc = {
    {"KanjiSecondCandidate",
     "k a n j i space space Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         {u"かんｊ", u"", {{0, 3, "underline 1"}}},
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         {u"感じ",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         {u"漢字",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         {u"", u"漢字", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"漢字"}}},
    {"DigitAndKanji",
     "2 k a i space Return",
     {
         {u"２", u"", {{0, 1, "underline 1"}}},
         {u"２ｋ", u"", {{0, 2, "underline 1"}}},
         {u"２か", u"", {{0, 2, "underline 1"}}},
         {u"２かい", u"", {{0, 3, "underline 1"}}},
         {u"２回",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {1, 1, "underline 1"}}},
         {u"", u"２回", {}},
         {u"", u"", {}},
     },
     {{u"２かい", u"２回"}}},
    {"FullStop",
     "period Return",
     {
         {u"。", u"", {{0, 1, "underline 1"}}},
         {u"", u"。", {}},
         {u"", u"", {}},
     },
     {{u"。", u"。"}}},
    {"KanaAndComma",
     "k a n a comma Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         {u"かな", u"", {{0, 2, "underline 1"}}},
         {u"かな、", u"", {{0, 3, "underline 1"}}},
         {u"", u"かな、", {}},
         {u"", u"", {}},
     },
     {{u"かな、", u"かな、"}}},
    {"MiddleDot",
     "slash Return",
     {
         {u"・", u"", {{0, 1, "underline 1"}}},
         {u"", u"・", {}},
         {u"", u"", {}},
     },
     {{u"・", u"・"}}},
    {"CommittedInTwoParts",
     "k y o u h a i i t e n k i space Control_L+Down Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         {u"ｋｙ", u"", {{0, 2, "underline 1"}}},
         {u"きょ", u"", {{0, 2, "underline 1"}}},
         {u"きょう", u"", {{0, 3, "underline 1"}}},
         {u"きょうｈ", u"", {{0, 4, "underline 1"}}},
         {u"きょうは", u"", {{0, 4, "underline 1"}}},
         {u"きょうはい", u"", {{0, 5, "underline 1"}}},
         {u"きょうはいい", u"", {{0, 6, "underline 1"}}},
         {u"きょうはいいｔ", u"", {{0, 7, "underline 1"}}},
         {u"きょうはいいて", u"", {{0, 7, "underline 1"}}},
         {u"きょうはいいてｎ", u"", {{0, 8, "underline 1"}}},
         {u"きょうはいいてんｋ", u"", {{0, 9, "underline 1"}}},
         {u"きょうはいいてんき", u"", {{0, 9, "underline 1"}}},
         {u"今日はいい天気",
          u"",
          {{0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {3, 4, "underline 1"}}},
         {u"", u"今日は", {}},
         {u"いい天気",
          u"",
          {{0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"}}},
         {u"", u"いい天気", {}},
         {u"", u"", {}},
     },
     {{u"きょうは", u"今日は"}, {u"いいてんき", u"いい天気"}}},
    {"PendingNConverted",
     "k a n space Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         {u"缶",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"}}},
         {u"", u"缶", {}},
         {u"", u"", {}},
     },
     {{u"かん", u"缶"}}},
    {"PendingNCommitted",
     "k a n Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         {u"", u"かｎ", {}},
         {u"", u"", {}},
     },
     {{u"かん", u"かｎ"}}},
    {"CancelledByBackSpace",
     "a BackSpace",
     {
         {u"あ", u"", {{0, 1, "underline 1"}}},
         {u"", u"", {}},
     },
     {}},
    {"BackSpaceOutOfConversion",
     "k a n j i space BackSpace Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         {u"かんｊ", u"", {{0, 3, "underline 1"}}},
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         {u"漢字",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         {u"", u"かんじ", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"かんじ"}}},
    {"CommitByTypingOn",
     "k a n space k",
     {
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         {u"缶",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"}}},
         {u"", u"缶", {}},
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
     },
     {{u"かん", u"缶"}}},
    {"Reconversion",
     "k a n j i space Return t e Return Left Shift_L+Left Shift_L+Left Henkan space Return",
     {
         {u"", u"", {}},
         // k
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         // a
         {u"か", u"", {{0, 1, "underline 1"}}},
         // n
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         // j
         {u"かんｊ", u"", {{0, 3, "underline 1"}}},
         // i
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         // space
         {u"感じ",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         // Return
         {u"", u"感じ", {}},
         {u"", u"", {}},
         // t
         {u"ｔ", u"", {{0, 1, "underline 1"}}},
         // e
         {u"て", u"", {{0, 1, "underline 1"}}},
         // Return
         {u"", u"て", {}},
         {u"", u"", {}},
         // Left
         // Shift_L+Left
         // Shift_L+Left
         // Henkan
         {u"感じ",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}},
          u"感じ"},
         // space
         {u"漢字",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         // Return
         {u"", u"漢字", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"感じ"}, {u"て", u"て"}, {u"かんじ", u"漢字"}}},
    {"ReconversionCancelled",
     "k a n j i space Return t e Return Left Shift_L+Left Shift_L+Left Henkan Escape Escape",
     {
         {u"", u"", {}},
         // k
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         // a
         {u"か", u"", {{0, 1, "underline 1"}}},
         // n
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         // j
         {u"かんｊ", u"", {{0, 3, "underline 1"}}},
         // i
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         // space
         {u"感じ",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         // Return
         {u"", u"感じ", {}},
         {u"", u"", {}},
         // t
         {u"ｔ", u"", {{0, 1, "underline 1"}}},
         // e
         {u"て", u"", {{0, 1, "underline 1"}}},
         // Return
         {u"", u"て", {}},
         {u"", u"", {}},
         // Left
         // Shift_L+Left
         // Shift_L+Left
         // Henkan
         {u"感じ",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}},
          u"感じ"},
         // Escape
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         // Escape
         {u"", u"感じ", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"感じ"}, {u"て", u"て"}, {u"かんじ", u"感じ"}}},
    {"ReconversionOfTwoCommits",
     "k a n j i space Return t e Return Shift_L+Left Shift_L+Left Shift_L+Left Henkan space Return",
     {
         {u"", u"", {}},
         // k
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         // a
         {u"か", u"", {{0, 1, "underline 1"}}},
         // n
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         // j
         {u"かんｊ", u"", {{0, 3, "underline 1"}}},
         // i
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         // space
         {u"感じ",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         // Return
         {u"", u"感じ", {}},
         {u"", u"", {}},
         // t
         {u"ｔ", u"", {{0, 1, "underline 1"}}},
         // e
         {u"て", u"", {{0, 1, "underline 1"}}},
         // Return
         {u"", u"て", {}},
         {u"", u"", {}},
         // Shift_L+Left
         // Shift_L+Left
         // Shift_L+Left
         // Henkan
         {u"感じて",
          u"",
          {{0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"}},
          u"感じて"},
         // space
         {u"かんじて",
          u"",
          {{0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"}}},
         // Return
         {u"", u"かんじて", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"感じ"}, {u"て", u"て"}, {u"かんじて", u"かんじて"}}},
    {"ReconversionOfPartOfACommit",
     "k a n j i space Return t e Return Home Shift_L+Right Henkan space Return",
     {
         {u"", u"", {}},
         // k
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         // a
         {u"か", u"", {{0, 1, "underline 1"}}},
         // n
         {u"かｎ", u"", {{0, 2, "underline 1"}}},
         // j
         {u"かんｊ", u"", {{0, 3, "underline 1"}}},
         // i
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         // space
         {u"感じ",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         // Return
         {u"", u"感じ", {}},
         {u"", u"", {}},
         // t
         {u"ｔ", u"", {{0, 1, "underline 1"}}},
         // e
         {u"て", u"", {{0, 1, "underline 1"}}},
         // Return
         {u"", u"て", {}},
         {u"", u"", {}},
         // Home
         // Shift_L+Right
         // Henkan
         {u"", u"", {}, u"感"},
         {u"缶",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"}}},
         // space
         {u"感",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"}}},
         // Return
         {u"", u"感", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"感じ"}, {u"て", u"て"}, {u"感", u"感"}}},
};

// Recorded from fcitx5-mozc.
inline const std::vector<Composition> kFcitx5Mozc = {
    {"KanjiSecondCandidate",
     "k a n j i space space Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         {u"か", u"", {{0, 1, "underline 2"}}},
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         {u"かんｊ", u"", {{0, 3, "underline 2"}}},
         {u"かんじ", u"", {{0, 3, "underline 2"}}},
         {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         {u"漢字", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         {u"", u"漢字", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"漢字"}}},
    {"DigitAndKanji",
     "2 k a i space Return",
     {
         {u"２", u"", {{0, 1, "underline 2"}}},
         {u"２ｋ", u"", {{0, 2, "underline 2"}}},
         {u"２か", u"", {{0, 2, "underline 2"}}},
         {u"２かい", u"", {{0, 3, "underline 2"}}},
         {u"２回", u"", {{0, 1, "background #308cc6, text #ffffff"}, {1, 1, "underline 2"}}},
         {u"", u"２回", {}},
         {u"", u"", {}},
     },
     {{u"２かい", u"２回"}}},
    {"FullStop",
     "period Return",
     {
         {u"。", u"", {{0, 1, "underline 2"}}},
         {u"", u"。", {}},
         {u"", u"", {}},
     },
     {{u"。", u"。"}}},
    {"KanaAndComma",
     "k a n a comma Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         {u"か", u"", {{0, 1, "underline 2"}}},
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         {u"かな", u"", {{0, 2, "underline 2"}}},
         {u"かな、", u"", {{0, 3, "underline 2"}}},
         {u"", u"かな、", {}},
         {u"", u"", {}},
     },
     {{u"かな、", u"かな、"}}},
    {"MiddleDot",
     "slash Return",
     {
         {u"・", u"", {{0, 1, "underline 2"}}},
         {u"", u"・", {}},
         {u"", u"", {}},
     },
     {{u"・", u"・"}}},
    {"CommittedInTwoParts",
     "k y o u h a i i t e n k i space Control_L+Down Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         {u"ｋｙ", u"", {{0, 2, "underline 2"}}},
         {u"きょ", u"", {{0, 2, "underline 2"}}},
         {u"きょう", u"", {{0, 3, "underline 2"}}},
         {u"きょうｈ", u"", {{0, 4, "underline 2"}}},
         {u"きょうは", u"", {{0, 4, "underline 2"}}},
         {u"きょうはい", u"", {{0, 5, "underline 2"}}},
         {u"きょうはいい", u"", {{0, 6, "underline 2"}}},
         {u"きょうはいいｔ", u"", {{0, 7, "underline 2"}}},
         {u"きょうはいいて", u"", {{0, 7, "underline 2"}}},
         {u"きょうはいいてｎ", u"", {{0, 8, "underline 2"}}},
         {u"きょうはいいてんｋ", u"", {{0, 9, "underline 2"}}},
         {u"きょうはいいてんき", u"", {{0, 9, "underline 2"}}},
         {u"今日はいい天気",
          u"",
          {{0, 3, "background #308cc6, text #ffffff"}, {3, 4, "underline 2"}}},
         {u"", u"今日は", {}},
         {u"いい天気", u"", {{0, 4, "background #308cc6, text #ffffff"}}},
         {u"", u"いい天気", {}},
         {u"", u"", {}},
     },
     {{u"きょうは", u"今日は"}, {u"いいてんき", u"いい天気"}}},
    {"PendingNConverted",
     "k a n space Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         {u"か", u"", {{0, 1, "underline 2"}}},
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         {u"缶", u"", {{0, 1, "background #308cc6, text #ffffff"}}},
         {u"", u"缶", {}},
         {u"", u"", {}},
     },
     {{u"かん", u"缶"}}},
    {"PendingNCommitted",
     "k a n Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         {u"か", u"", {{0, 1, "underline 2"}}},
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         {u"", u"かｎ", {}},
         {u"", u"", {}},
     },
     {{u"かん", u"かｎ"}}},
    {"CancelledByBackSpace",
     "a BackSpace",
     {
         {u"あ", u"", {{0, 1, "underline 2"}}},
         {u"", u"", {}},
     },
     {}},
    {"BackSpaceOutOfConversion",
     "k a n j i space BackSpace Return",
     {
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         {u"か", u"", {{0, 1, "underline 2"}}},
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         {u"かんｊ", u"", {{0, 3, "underline 2"}}},
         {u"かんじ", u"", {{0, 3, "underline 2"}}},
         {u"漢字", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         {u"かんじ", u"", {{0, 3, "underline 2"}}},
         {u"", u"かんじ", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"かんじ"}}},
    {"CommitByTypingOn",
     "k a n space k",
     {
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         {u"か", u"", {{0, 1, "underline 2"}}},
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         {u"缶", u"", {{0, 1, "background #308cc6, text #ffffff"}}},
         {u"", u"缶", {}},
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
     },
     {{u"かん", u"缶"}}},
    {"Reconversion",
     "k a n j i space Return t e Return Left Shift_L+Left Shift_L+Left Henkan space Return",
     {
         // k
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         // a
         {u"か", u"", {{0, 1, "underline 2"}}},
         // n
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         // j
         {u"かんｊ", u"", {{0, 3, "underline 2"}}},
         // i
         {u"かんじ", u"", {{0, 3, "underline 2"}}},
         // space
         {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         // Return
         {u"", u"感じ", {}},
         {u"", u"", {}},
         // t
         {u"ｔ", u"", {{0, 1, "underline 2"}}},
         // e
         {u"て", u"", {{0, 1, "underline 2"}}},
         // Return
         {u"", u"て", {}},
         {u"", u"", {}},
         // Left
         // Shift_L+Left
         // Shift_L+Left
         // Henkan
         {u"", u"", {}, u"感じ"},
         {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}, u"感じ"},
         // space
         {u"漢字", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         // Return
         {u"", u"漢字", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"感じ"}, {u"て", u"て"}, {u"かんじ", u"漢字"}}},
    {"ReconversionCancelled",
     "k a n j i space Return t e Return Left Shift_L+Left Shift_L+Left Henkan Escape Escape",
     {
         // k
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         // a
         {u"か", u"", {{0, 1, "underline 2"}}},
         // n
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         // j
         {u"かんｊ", u"", {{0, 3, "underline 2"}}},
         // i
         {u"かんじ", u"", {{0, 3, "underline 2"}}},
         // space
         {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         // Return
         {u"", u"感じ", {}},
         {u"", u"", {}},
         // t
         {u"ｔ", u"", {{0, 1, "underline 2"}}},
         // e
         {u"て", u"", {{0, 1, "underline 2"}}},
         // Return
         {u"", u"て", {}},
         {u"", u"", {}},
         // Left
         // Shift_L+Left
         // Shift_L+Left
         // Henkan
         {u"", u"", {}, u"感じ"},
         {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}, u"感じ"},
         // Escape
         {u"かんじ", u"", {{0, 3, "underline 2"}}},
         // Escape
         {u"", u"感じ", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"感じ"}, {u"て", u"て"}, {u"かんじ", u"感じ"}}},
    {"ReconversionOfTwoCommits",
     "k a n j i space Return t e Return Shift_L+Left Shift_L+Left Shift_L+Left Henkan space Return",
     {
         // k
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         // a
         {u"か", u"", {{0, 1, "underline 2"}}},
         // n
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         // j
         {u"かんｊ", u"", {{0, 3, "underline 2"}}},
         // i
         {u"かんじ", u"", {{0, 3, "underline 2"}}},
         // space
         {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         // Return
         {u"", u"感じ", {}},
         {u"", u"", {}},
         // t
         {u"ｔ", u"", {{0, 1, "underline 2"}}},
         // e
         {u"て", u"", {{0, 1, "underline 2"}}},
         // Return
         {u"", u"て", {}},
         {u"", u"", {}},
         // Shift_L+Left
         // Shift_L+Left
         // Shift_L+Left
         // Henkan
         {u"", u"", {}, u"感じて"},
         {u"感じて", u"", {{0, 3, "background #308cc6, text #ffffff"}}, u"感じて"},
         // space
         {u"かんじて", u"", {{0, 4, "background #308cc6, text #ffffff"}}},
         // Return
         {u"", u"かんじて", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"感じ"}, {u"て", u"て"}, {u"かんじて", u"かんじて"}}},
    {"ReconversionOfPartOfACommit",
     "k a n j i space Return t e Return Home Shift_L+Right Henkan space Return",
     {
         // k
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         // a
         {u"か", u"", {{0, 1, "underline 2"}}},
         // n
         {u"かｎ", u"", {{0, 2, "underline 2"}}},
         // j
         {u"かんｊ", u"", {{0, 3, "underline 2"}}},
         // i
         {u"かんじ", u"", {{0, 3, "underline 2"}}},
         // space
         {u"感じ", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         // Return
         {u"", u"感じ", {}},
         {u"", u"", {}},
         // t
         {u"ｔ", u"", {{0, 1, "underline 2"}}},
         // e
         {u"て", u"", {{0, 1, "underline 2"}}},
         // Return
         {u"", u"て", {}},
         {u"", u"", {}},
         // Home
         // Shift_L+Right
         // Henkan
         {u"", u"", {}, u"感"},
         {u"缶", u"", {{0, 1, "background #308cc6, text #ffffff"}}, u"感"},
         // space
         {u"感", u"", {{0, 1, "background #308cc6, text #ffffff"}}},
         // Return
         {u"", u"感", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"感じ"}, {u"て", u"て"}, {u"感", u"感"}}},
};

// Recorded from ibus-anthy.
inline const std::vector<Composition> kIbusAnthy = {
    {"KanjiSecondCandidate",
     "k a n j i space space Return",
     {
         {u"k", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かn", u"", {{0, 2, "underline 1"}}},
         {u"かんj", u"", {{0, 3, "underline 1"}}},
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         {u"感じ",
          u"",
          {{0, 2, "underline 1, background #c8c8f0, text #000000"},
           {0, 2, "underline 1, background #c8c8f0, text #000000"},
           {0, 2, "underline 1, background #c8c8f0, text #000000"}}},
         {u"漢字",
          u"",
          {{0, 2, "underline 1, background #c8c8f0, text #000000"},
           {0, 2, "underline 1, background #c8c8f0, text #000000"},
           {0, 2, "underline 1, background #c8c8f0, text #000000"}}},
         {u"", u"漢字", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"漢字"}}},
    {"DigitAndKanji",
     "2 k a i space Return",
     {
         {u"２", u"", {{0, 1, "underline 1"}}},
         {u"２k", u"", {{0, 2, "underline 1"}}},
         {u"２か", u"", {{0, 2, "underline 1"}}},
         {u"２かい", u"", {{0, 3, "underline 1"}}},
         {u"2回",
          u"",
          {{0, 2, "underline 1, background #c8c8f0, text #000000"},
           {0, 2, "underline 1, background #c8c8f0, text #000000"},
           {0, 2, "underline 1, background #c8c8f0, text #000000"}}},
         {u"", u"2回", {}},
         {u"", u"", {}},
     },
     {{u"２かい", u"2回"}}},
    {"FullStop",
     "period Return",
     {
         {u"。", u"", {{0, 1, "underline 1"}}},
         {u"", u"。", {}},
         {u"", u"", {}},
     },
     {{u"。", u"。"}}},
    {"KanaAndComma",
     "k a n a comma Return",
     {
         {u"k", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かn", u"", {{0, 2, "underline 1"}}},
         {u"かな", u"", {{0, 2, "underline 1"}}},
         {u"かな、", u"", {{0, 3, "underline 1"}}},
         {u"", u"かな、", {}},
         {u"", u"", {}},
     },
     {{u"かな、", u"かな、"}}},
    {"MiddleDot",
     "slash Return",
     {
         {u"・", u"", {{0, 1, "underline 1"}}},
         {u"", u"・", {}},
         {u"", u"", {}},
     },
     {{u"・", u"・"}}},
    {"CommittedInTwoParts",
     "k y o u h a i i t e n k i space Control_L+Down Return",
     {
         {u"k", u"", {{0, 1, "underline 1"}}},
         {u"ky", u"", {{0, 2, "underline 1"}}},
         {u"きょ", u"", {{0, 2, "underline 1"}}},
         {u"きょう", u"", {{0, 3, "underline 1"}}},
         {u"きょうh", u"", {{0, 4, "underline 1"}}},
         {u"きょうは", u"", {{0, 4, "underline 1"}}},
         {u"きょうはい", u"", {{0, 5, "underline 1"}}},
         {u"きょうはいい", u"", {{0, 6, "underline 1"}}},
         {u"きょうはいいt", u"", {{0, 7, "underline 1"}}},
         {u"きょうはいいて", u"", {{0, 7, "underline 1"}}},
         {u"きょうはいいてn", u"", {{0, 8, "underline 1"}}},
         {u"きょうはいいてんk", u"", {{0, 9, "underline 1"}}},
         {u"きょうはいいてんき", u"", {{0, 9, "underline 1"}}},
         {u"強はいい天気",
          u"",
          {{0, 6, "underline 1"},
           {0, 2, "background #c8c8f0, text #000000"},
           {0, 2, "background #c8c8f0, text #000000"}}},
         {u"", u"強は", {}},
         {u"いいてんき", u"", {{0, 5, "underline 1"}}},
         {u"いい天気",
          u"",
          {{0, 4, "underline 1"},
           {0, 2, "background #c8c8f0, text #000000"},
           {0, 2, "background #c8c8f0, text #000000"}}},
         {u"", u"いい天気", {}},
         {u"", u"", {}},
     },
     {{u"きょうは", u"強は"}, {u"いいてんき", u"いい天気"}}},
    {"PendingNConverted",
     "k a n space Return",
     {
         {u"k", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かn", u"", {{0, 2, "underline 1"}}},
         {u"冠",
          u"",
          {{0, 1, "underline 1, background #c8c8f0, text #000000"},
           {0, 1, "underline 1, background #c8c8f0, text #000000"},
           {0, 1, "underline 1, background #c8c8f0, text #000000"}}},
         {u"", u"冠", {}},
         {u"", u"", {}},
     },
     {{u"かん", u"冠"}}},
    {"PendingNCommitted",
     "k a n Return",
     {
         {u"k", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かn", u"", {{0, 2, "underline 1"}}},
         {u"", u"かん", {}},
         {u"", u"", {}},
     },
     {{u"かん", u"かん"}}},
    {"CancelledByBackSpace",
     "a BackSpace",
     {
         {u"あ", u"", {{0, 1, "underline 1"}}},
         {u"", u"", {}},
     },
     {}},
    {"BackSpaceOutOfConversion",
     "k a n j i space BackSpace Return",
     {
         {u"k", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かn", u"", {{0, 2, "underline 1"}}},
         {u"かんj", u"", {{0, 3, "underline 1"}}},
         {u"かんじ", u"", {{0, 3, "underline 1"}}},
         {u"漢字",
          u"",
          {{0, 2, "underline 1, background #c8c8f0, text #000000"},
           {0, 2, "underline 1, background #c8c8f0, text #000000"},
           {0, 2, "underline 1, background #c8c8f0, text #000000"}}},
         {u"かんじ",
          u"",
          {{0, 3, "underline 1, background #c8c8f0, text #000000"},
           {0, 3, "underline 1, background #c8c8f0, text #000000"},
           {0, 3, "underline 1, background #c8c8f0, text #000000"}}},
         {u"", u"かんじ", {}},
         {u"", u"", {}},
     },
     {{u"かんじ", u"かんじ"}}},
    {"CommitByTypingOn",
     "k a n space k",
     {
         {u"k", u"", {{0, 1, "underline 1"}}},
         {u"か", u"", {{0, 1, "underline 1"}}},
         {u"かn", u"", {{0, 2, "underline 1"}}},
         {u"冠",
          u"",
          {{0, 1, "underline 1, background #c8c8f0, text #000000"},
           {0, 1, "underline 1, background #c8c8f0, text #000000"},
           {0, 1, "underline 1, background #c8c8f0, text #000000"}}},
         {u"", u"冠", {}},
         {u"k", u"", {{0, 1, "underline 1"}}},
     },
     {{u"かん", u"冠"}}},
};

}  // namespace recorded
