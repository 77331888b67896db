#pragma once

// The input-method messages that Wine 8 sent a window, as ime_probe_win32
// printed them under ime_probe_wine.sh (each input method reaching Wine
// through XIM, fcitx5 in its on-the-spot style, fresh profiles), and the
// conversions that the Linux build records for the same keys. An update is
// its lParam, GCS_COMPSTR, one GCS_COMPATTR digit a character, GCS_CURSORPOS,
// GCS_RESULTSTR and GCS_RESULTREADSTR.
//
// What Wine sends, measured, the same from all three:
// - Everything is sent to the window, nothing posted.
// - Every composition update comes as 0x0138 (GCS_COMPSTR, GCS_COMPATTR,
//   GCS_COMPCLAUSE, GCS_CURSORPOS) and then once more as 0x0080
//   (GCS_CURSORPOS alone) over the same string; the tables leave the second
//   out and the replay sends it. They leave out the WM_IME_CHAR that the
//   probe's default handling of a result made, too. Every clause is ATTR_INPUT (0), candidates
//   too; the caret stands at the end.
// - A commit: an update 0x0008 with the composition emptied and the result
//   already in the context, then 0x1800 (GCS_RESULTSTR, GCS_RESULTCLAUSE),
//   never a reading, and WM_IME_ENDCOMPOSITION; in some runs the composition
//   is ended, and a new one started, between the emptied update and the
//   result.
// - Ctrl+Down on a sentence: ibus shows the rest first (anthy its kana, then
//   its candidate) and commits the first part after it; fcitx5 commits first
//   and shows the rest after the end. With mozc a second Ctrl+Down commits
//   all of the rest, and Return then passes to the window.
// - A key typed on a candidate shows the next composition (ｗ, ｋ) before
//   the result that ends this one: always with anthy, with mozc after the
//   second candidate; after mozc's first candidate the result comes first.
// - The fourth candidate of かっこ is （） with mozc, 各個 with anthy.
// - Left and Right inside a composition show it once more, unchanged, the
//   caret still at its end: the input methods redraw the whole of it
//   (WINEDEBUG=+xim: X11DRV_ImmSetInternalString(0, 4, ..., 4) for each Left
//   over おさかに) and Wine reports no caret of theirs; a kana typed there
//   shows おおさかに, the caret at 5 again.
// - Tab takes mozc's prediction into the composition (ありが, ありがとう,
//   ありがとうございました; きょうの, 今日の, 今日の天気), marked as input
//   like the rest; anthy predicts nothing, and Tab changes nothing.
// - A candidate beyond the BMP (mozc's 🍣, 😍) is committed after an update
//   that holds its low half alone: the input method redraws it as one
//   character gone (WINEDEBUG=+xim: X11DRV_ImmSetInternalString(0, 1, ...,
//   0) over 🍣), and Wine takes one UTF-16 unit away.

#include <vector>

#include "platform/win32/Win32Api.h"

namespace recorded_wine {

enum Kind { kStart, kEnd, kUpdate };

struct Message {
  Kind kind;
  LPARAM parts = 0;
  const wchar_t* composing = L"";
  const char* attributes = "";
  DWORD caret = 0;
  const wchar_t* result = L"";
  const wchar_t* resultReading = L"";
};

struct Conversion {
  const wchar_t* reading;
  const wchar_t* result;
};

struct Composition {
  const char* name;
  const char* keys;
  std::vector<Message> messages;
  std::vector<Conversion> conversions;
};

// Recorded from ibus-mozc.
inline const std::vector<Composition> kIbusMozc = {
    {"KanjiFirstCandidate",
     "k a n j i space Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かｎ", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんｊ", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"感じ", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"感じ", L""},
         {kUpdate, 0x1800, L"", "", 0, L"感じ", L""},
         {kEnd},
     },
     {{L"かんじ", L"感じ"}}},
    {"CommittedInParts",
     "k y o u h a i i t e n k i space Control_L+Down Control_L+Down Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <y>
         {kUpdate, 0x0138, L"ｋｙ", "00", 2, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょ", "00", 2, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"きょう", "000", 3, L"", L""},
         // <h>
         {kUpdate, 0x0138, L"きょうｈ", "0000", 4, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"きょうは", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはい", "00000", 5, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはいい", "000000", 6, L"", L""},
         // <t>
         {kUpdate, 0x0138, L"きょうはいいｔ", "0000000", 7, L"", L""},
         // <e>
         {kUpdate, 0x0138, L"きょうはいいて", "0000000", 7, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"きょうはいいてｎ", "00000000", 8, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"きょうはいいてんｋ", "000000000", 9, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはいいてんき", "000000000", 9, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"今日はいい天気", "0000000", 7, L"", L""},
         // <Control_L+Down>
         {kUpdate, 0x0138, L"いい天気", "0000", 4, L"", L""},
         {kUpdate, 0x0008, L"", "", 0, L"今日は", L""},
         {kUpdate, 0x1800, L"", "", 0, L"今日は", L""},
         {kEnd},
         // <Control_L+Down>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"いい天気", L""},
         {kUpdate, 0x1800, L"", "", 0, L"いい天気", L""},
         {kEnd},
         // <Return>
         // the key passes on: WM_CHAR
     },
     {{L"きょうは", L"今日は"}, {L"いいてんき", L"いい天気"}}},
    {"ImplicitCommitAfterTheSecondCandidate",
     "k a n j i space space w o Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かｎ", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんｊ", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"感じ", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"漢字", "00", 2, L"", L""},
         // <w>
         {kUpdate, 0x0138, L"ｗ", "0", 1, L"", L""},
         {kUpdate, 0x0008, L"", "", 0, L"漢字", L""},
         {kUpdate, 0x1800, L"", "", 0, L"漢字", L""},
         {kEnd},
         // <o>
         {kUpdate, 0x0138, L"を", "0", 1, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"を", L""},
         {kUpdate, 0x1800, L"", "", 0, L"を", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"かんじ", L"漢字"}, {L"を", L"を"}}},
    {"ImplicitCommit",
     "k a n j i space k a Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かｎ", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんｊ", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"漢字", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0008, L"", "", 0, L"漢字", L""},
         {kUpdate, 0x1800, L"", "", 0, L"漢字", L""},
         {kEnd},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"か", L""},
         {kUpdate, 0x1800, L"", "", 0, L"か", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"かんじ", L"漢字"}, {L"か", L"か"}}},
    {"FourthCandidate",
     "k a k k o space space space space Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かｋ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かっｋ", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"カッコ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"括弧", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"（）", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"（）", L""},
         {kUpdate, 0x1800, L"", "", 0, L"（）", L""},
         {kEnd},
     },
     {{L"かっこ", L"（）"}}},
    {"Katakana",
     "k a k k o space F7 Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かｋ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かっｋ", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"（）", "00", 2, L"", L""},
         // <F7>
         {kUpdate, 0x0138, L"カッコ", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"カッコ", L""},
         {kUpdate, 0x1800, L"", "", 0, L"カッコ", L""},
         {kEnd},
     },
     {{L"かっこ", L"カッコ"}}},
    {"PredictionTakenWithTab",
     "a r i g a Tab Tab Return",
     {
         // <a>
         {kStart},
         {kUpdate, 0x0138, L"あ", "0", 1, L"", L""},
         // <r>
         {kUpdate, 0x0138, L"あｒ", "00", 2, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"あり", "00", 2, L"", L""},
         // <g>
         {kUpdate, 0x0138, L"ありｇ", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"ありが", "000", 3, L"", L""},
         // <Tab>
         {kUpdate, 0x0138, L"ありがとう", "00000", 5, L"", L""},
         // <Tab>
         {kUpdate, 0x0138, L"ありがとうございました", "00000000000", 11, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"ありがとうございました", L""},
         {kUpdate, 0x1800, L"", "", 0, L"ありがとうございました", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"ありが", L"ありがとうございました"}}},
    {"PredictionOfTwoWordsTakenWithTab",
     "k y o u n o Tab Tab Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <y>
         {kUpdate, 0x0138, L"ｋｙ", "00", 2, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょ", "00", 2, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"きょう", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"きょうｎ", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょうの", "0000", 4, L"", L""},
         // <Tab>
         {kUpdate, 0x0138, L"今日の", "000", 3, L"", L""},
         // <Tab>
         {kUpdate, 0x0138, L"今日の天気", "00000", 5, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"今日の天気", L""},
         {kUpdate, 0x1800, L"", "", 0, L"今日の天気", L""},
         {kEnd},
     },
     {{L"きょうの", L"今日の天気"}}},
    {"KanaInsertedInside",
     "o s a k a n i Left Left Left o space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おｓ", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさｋ", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかｎ", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"おおさかに", "00000", 5, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"大阪に", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"大阪に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"大阪に", L""},
         {kEnd},
     },
     {{L"おおさかに", L"大阪に"}}},
    {"EmojiCandidates",
     "s u s i space space space space space space space Return h a minus t o space space space space space space space space space space Return",
     {
         // <s>
         {kStart},
         {kUpdate, 0x0138, L"ｓ", "0", 1, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"す", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"すｓ", "00", 2, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"すし", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"寿司", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"すし", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"鮨", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"寿し", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"スシ", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"鮓", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"🍣", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0138, L"\xDF63" L"", "0", 1, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"🍣", L""},
         {kUpdate, 0x1800, L"", "", 0, L"🍣", L""},
         {kEnd},
         // <h>
         {kStart},
         {kUpdate, 0x0138, L"ｈ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"は", "0", 1, L"", L""},
         // <minus>
         {kUpdate, 0x0138, L"はー", "00", 2, L"", L""},
         // <t>
         {kUpdate, 0x0138, L"はーｔ", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"はーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハート", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"はーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"♡", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"♥", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"❤", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"❥", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"❦", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"❧", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"😍", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"😍", L""},
         {kUpdate, 0x1800, L"", "", 0, L"😍", L""},
         {kEnd},
         {kUpdate, 0x0138, L"\xDE0D" L"", "0", 1, L"", L""},
         {kEnd},
     },
     {{L"すし", L"🍣"}, {L"はーと", L"😍"}}},
    {"KanaTypedAtTheStart",
     "o s a k a n i Home o space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おｓ", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさｋ", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかｎ", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Home>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"おおさかに", "00000", 5, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"大阪に", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"大阪に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"大阪に", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"おおさかに", L"大阪に"}}},
    {"KanaDeletedInside",
     "o s a k a n i Left Left Left Delete space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おｓ", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさｋ", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかｎ", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Delete>
         {kUpdate, 0x0138, L"おかに", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"丘に", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"丘に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"丘に", L""},
         {kEnd},
     },
     {{L"おかに", L"丘に"}}},
};

// Recorded from fcitx5-mozc.
inline const std::vector<Composition> kFcitx5Mozc = {
    {"KanjiFirstCandidate",
     "k a n j i space Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かｎ", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんｊ", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"感じ", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"感じ", L""},
         {kUpdate, 0x1800, L"", "", 0, L"感じ", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"かんじ", L"感じ"}}},
    {"CommittedInParts",
     "k y o u h a i i t e n k i space Control_L+Down Control_L+Down Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <y>
         {kUpdate, 0x0138, L"ｋｙ", "00", 2, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょ", "00", 2, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"きょう", "000", 3, L"", L""},
         // <h>
         {kUpdate, 0x0138, L"きょうｈ", "0000", 4, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"きょうは", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはい", "00000", 5, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはいい", "000000", 6, L"", L""},
         // <t>
         {kUpdate, 0x0138, L"きょうはいいｔ", "0000000", 7, L"", L""},
         // <e>
         {kUpdate, 0x0138, L"きょうはいいて", "0000000", 7, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"きょうはいいてｎ", "00000000", 8, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"きょうはいいてんｋ", "000000000", 9, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはいいてんき", "000000000", 9, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"今日はいい天気", "0000000", 7, L"", L""},
         // <Control_L+Down>
         {kUpdate, 0x0008, L"", "", 0, L"今日は", L""},
         {kUpdate, 0x1800, L"", "", 0, L"今日は", L""},
         {kEnd},
         {kUpdate, 0x0138, L"いい天気", "0000", 4, L"", L""},
         // <Control_L+Down>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"いい天気", L""},
         {kUpdate, 0x1800, L"", "", 0, L"いい天気", L""},
         {kEnd},
         // <Return>
         // the key passes on: WM_CHAR
     },
     {{L"きょうは", L"今日は"}, {L"いいてんき", L"いい天気"}}},
    {"ImplicitCommitAfterTheSecondCandidate",
     "k a n j i space space w o Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かｎ", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんｊ", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"感じ", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"漢字", "00", 2, L"", L""},
         // <w>
         {kUpdate, 0x0138, L"ｗ", "0", 1, L"", L""},
         {kUpdate, 0x0008, L"", "", 0, L"漢字", L""},
         {kUpdate, 0x1800, L"", "", 0, L"漢字", L""},
         {kEnd},
         // <o>
         {kUpdate, 0x0138, L"を", "0", 1, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"を", L""},
         {kUpdate, 0x1800, L"", "", 0, L"を", L""},
         {kEnd},
     },
     {{L"かんじ", L"漢字"}, {L"を", L"を"}}},
    {"ImplicitCommit",
     "k a n j i space k a Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かｎ", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんｊ", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"漢字", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0008, L"", "", 0, L"漢字", L""},
         {kUpdate, 0x1800, L"", "", 0, L"漢字", L""},
         {kEnd},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"か", L""},
         {kUpdate, 0x1800, L"", "", 0, L"か", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"かんじ", L"漢字"}, {L"か", L"か"}}},
    {"FourthCandidate",
     "k a k k o space space space space Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かｋ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かっｋ", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"カッコ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"括弧", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"（）", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"（）", L""},
         {kUpdate, 0x1800, L"", "", 0, L"（）", L""},
         {kEnd},
     },
     {{L"かっこ", L"（）"}}},
    {"Katakana",
     "k a k k o space F7 Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かｋ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かっｋ", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"（）", "00", 2, L"", L""},
         // <F7>
         {kUpdate, 0x0138, L"カッコ", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"カッコ", L""},
         {kUpdate, 0x1800, L"", "", 0, L"カッコ", L""},
         {kEnd},
     },
     {{L"かっこ", L"カッコ"}}},
    {"PredictionTakenWithTab",
     "a r i g a Tab Tab Return",
     {
         // <a>
         {kStart},
         {kUpdate, 0x0138, L"あ", "0", 1, L"", L""},
         // <r>
         {kUpdate, 0x0138, L"あｒ", "00", 2, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"あり", "00", 2, L"", L""},
         // <g>
         {kUpdate, 0x0138, L"ありｇ", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"ありが", "000", 3, L"", L""},
         // <Tab>
         {kUpdate, 0x0138, L"ありがとう", "00000", 5, L"", L""},
         // <Tab>
         {kUpdate, 0x0138, L"ありがとうございました", "00000000000", 11, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"ありがとうございました", L""},
         {kUpdate, 0x1800, L"", "", 0, L"ありがとうございました", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"ありが", L"ありがとうございました"}}},
    {"PredictionOfTwoWordsTakenWithTab",
     "k y o u n o Tab Tab Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"ｋ", "0", 1, L"", L""},
         // <y>
         {kUpdate, 0x0138, L"ｋｙ", "00", 2, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょ", "00", 2, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"きょう", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"きょうｎ", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょうの", "0000", 4, L"", L""},
         // <Tab>
         {kUpdate, 0x0138, L"今日の", "000", 3, L"", L""},
         // <Tab>
         {kUpdate, 0x0138, L"今日の天気", "00000", 5, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"今日の天気", L""},
         {kUpdate, 0x1800, L"", "", 0, L"今日の天気", L""},
         {kEnd},
     },
     {{L"きょうの", L"今日の天気"}}},
    {"KanaInsertedInside",
     "o s a k a n i Left Left Left o space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おｓ", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさｋ", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかｎ", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"おおさかに", "00000", 5, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"大阪に", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"大阪に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"大阪に", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"おおさかに", L"大阪に"}}},
    {"EmojiCandidates",
     "s u s i space space space space space space space Return h a minus t o space space space space space space space space space space Return",
     {
         // <s>
         {kStart},
         {kUpdate, 0x0138, L"ｓ", "0", 1, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"す", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"すｓ", "00", 2, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"すし", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"寿司", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"すし", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"鮨", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"寿し", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"スシ", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"鮓", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"🍣", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0138, L"\xDF63" L"", "0", 1, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"🍣", L""},
         {kUpdate, 0x1800, L"", "", 0, L"🍣", L""},
         {kEnd},
         // <h>
         {kStart},
         {kUpdate, 0x0138, L"ｈ", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"は", "0", 1, L"", L""},
         // <minus>
         {kUpdate, 0x0138, L"はー", "00", 2, L"", L""},
         // <t>
         {kUpdate, 0x0138, L"はーｔ", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"はーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハート", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"はーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"♡", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"♥", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"❤", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"❥", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"❦", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"❧", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"😍", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0138, L"\xDE0D" L"", "0", 1, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"😍", L""},
         {kUpdate, 0x1800, L"", "", 0, L"😍", L""},
         {kEnd},
     },
     {{L"すし", L"🍣"}, {L"はーと", L"😍"}}},
    {"KanaTypedAtTheStart",
     "o s a k a n i Home o space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おｓ", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさｋ", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかｎ", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Home>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"おおさかに", "00000", 5, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"大阪に", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"大阪に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"大阪に", L""},
         {kEnd},
     },
     {{L"おおさかに", L"大阪に"}}},
    {"KanaDeletedInside",
     "o s a k a n i Left Left Left Delete space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おｓ", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさｋ", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかｎ", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Delete>
         {kUpdate, 0x0138, L"おかに", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"丘に", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"丘に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"丘に", L""},
         {kEnd},
     },
     {{L"おかに", L"丘に"}}},
};

// Recorded from ibus-anthy.
inline const std::vector<Composition> kIbusAnthy = {
    {"KanjiFirstCandidate",
     "k a n j i space Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"k", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かn", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんj", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"感じ", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"感じ", L""},
         {kUpdate, 0x1800, L"", "", 0, L"感じ", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"かんじ", L"感じ"}}},
    {"CommittedInParts",
     "k y o u h a i i t e n k i space Control_L+Down Control_L+Down Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"k", "0", 1, L"", L""},
         // <y>
         {kUpdate, 0x0138, L"ky", "00", 2, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょ", "00", 2, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"きょう", "000", 3, L"", L""},
         // <h>
         {kUpdate, 0x0138, L"きょうh", "0000", 4, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"きょうは", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはい", "00000", 5, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはいい", "000000", 6, L"", L""},
         // <t>
         {kUpdate, 0x0138, L"きょうはいいt", "0000000", 7, L"", L""},
         // <e>
         {kUpdate, 0x0138, L"きょうはいいて", "0000000", 7, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"きょうはいいてn", "00000000", 8, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"きょうはいいてんk", "000000000", 9, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"きょうはいいてんき", "000000000", 9, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"強はいい天気", "000000", 6, L"", L""},
         // <Control_L+Down>
         {kUpdate, 0x0138, L"いいてんき", "00000", 5, L"", L""},
         {kUpdate, 0x0138, L"いい天気", "0000", 4, L"", L""},
         {kUpdate, 0x0008, L"", "", 0, L"強は", L""},
         {kUpdate, 0x1800, L"", "", 0, L"強は", L""},
         {kEnd},
         // <Control_L+Down>
         {kUpdate, 0x0138, L"てんき", "000", 3, L"", L""},
         {kUpdate, 0x0138, L"天気", "00", 2, L"", L""},
         {kUpdate, 0x0008, L"", "", 0, L"いい", L""},
         {kUpdate, 0x1800, L"", "", 0, L"いい", L""},
         {kEnd},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"天気", L""},
         {kUpdate, 0x1800, L"", "", 0, L"天気", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"きょうは", L"強は"}, {L"いい", L"いい"}, {L"てんき", L"天気"}}},
    {"ImplicitCommitAfterTheSecondCandidate",
     "k a n j i space space w o Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"k", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かn", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんj", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"感じ", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"漢字", "00", 2, L"", L""},
         // <w>
         {kUpdate, 0x0138, L"w", "0", 1, L"", L""},
         {kUpdate, 0x0008, L"", "", 0, L"漢字", L""},
         {kUpdate, 0x1800, L"", "", 0, L"漢字", L""},
         {kEnd},
         // <o>
         {kUpdate, 0x0138, L"を", "0", 1, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"を", L""},
         {kUpdate, 0x1800, L"", "", 0, L"を", L""},
         {kEnd},
     },
     {{L"かんじ", L"漢字"}, {L"を", L"を"}}},
    {"ImplicitCommit",
     "k a n j i space k a Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"k", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"かn", "00", 2, L"", L""},
         // <j>
         {kUpdate, 0x0138, L"かんj", "000", 3, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"かんじ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"漢字", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"k", "0", 1, L"", L""},
         {kUpdate, 0x0008, L"", "", 0, L"漢字", L""},
         {kUpdate, 0x1800, L"", "", 0, L"漢字", L""},
         {kEnd},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"か", L""},
         {kUpdate, 0x1800, L"", "", 0, L"か", L""},
         {kEnd},
     },
     {{L"かんじ", L"漢字"}, {L"か", L"か"}}},
    {"FourthCandidate",
     "k a k k o space space space space Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"k", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かk", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かっk", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"確固", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"括弧", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"各個", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"各個", L""},
         {kUpdate, 0x1800, L"", "", 0, L"各個", L""},
         {kEnd},
     },
     {{L"かっこ", L"各個"}}},
    {"Katakana",
     "k a k k o space F7 Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"k", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"か", "0", 1, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かk", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"かっk", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"かっこ", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"各個", "00", 2, L"", L""},
         // <F7>
         {kUpdate, 0x0138, L"カッコ", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"カッコ", L""},
         {kUpdate, 0x1800, L"", "", 0, L"カッコ", L""},
         {kEnd},
     },
     {{L"かっこ", L"カッコ"}}},
    {"PredictionTakenWithTab",
     "a r i g a Tab Tab Return",
     {
         // <a>
         {kStart},
         {kUpdate, 0x0138, L"あ", "0", 1, L"", L""},
         // <r>
         {kUpdate, 0x0138, L"あr", "00", 2, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"あり", "00", 2, L"", L""},
         // <g>
         {kUpdate, 0x0138, L"ありg", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"ありが", "000", 3, L"", L""},
         // <Tab>
         // <Tab>
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"ありが", L""},
         {kUpdate, 0x1800, L"", "", 0, L"ありが", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"ありが", L"ありが"}}},
    {"PredictionOfTwoWordsTakenWithTab",
     "k y o u n o Tab Tab Return",
     {
         // <k>
         {kStart},
         {kUpdate, 0x0138, L"k", "0", 1, L"", L""},
         // <y>
         {kUpdate, 0x0138, L"ky", "00", 2, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょ", "00", 2, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"きょう", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"きょうn", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"きょうの", "0000", 4, L"", L""},
         // <Tab>
         // <Tab>
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"きょうの", L""},
         {kUpdate, 0x1800, L"", "", 0, L"きょうの", L""},
         {kEnd},
     },
     {{L"きょうの", L"きょうの"}}},
    {"KanaInsertedInside",
     "o s a k a n i Left Left Left o space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おs", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさk", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかn", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"おおさかに", "00000", 5, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"大阪に", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         {kStart},
         {kUpdate, 0x0008, L"", "", 0, L"大阪に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"大阪に", L""},
         {kEnd},
     },
     {{L"おおさかに", L"大阪に"}}},
    {"EmojiCandidates",
     "s u s i space space space space space space space Return h a minus t o space space space space space space space space space space Return",
     {
         // <s>
         {kStart},
         {kUpdate, 0x0138, L"s", "0", 1, L"", L""},
         // <u>
         {kUpdate, 0x0138, L"す", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"すs", "00", 2, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"すし", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"寿司", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"すし", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"寿し", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"鮨", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"鮓", "0", 1, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"酢し", "00", 2, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"素し", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"素し", L""},
         {kUpdate, 0x1800, L"", "", 0, L"素し", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
         // <h>
         {kStart},
         {kUpdate, 0x0138, L"h", "0", 1, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"は", "0", 1, L"", L""},
         // <minus>
         {kUpdate, 0x0138, L"はー", "00", 2, L"", L""},
         // <t>
         {kUpdate, 0x0138, L"はーt", "000", 3, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"はーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハート", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"はーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハート", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"はーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハート", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"はーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハーと", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"ハート", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"ハート", L""},
         {kUpdate, 0x1800, L"", "", 0, L"ハート", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"すし", L"素し"}, {L"はーと", L"ハート"}}},
    {"KanaTypedAtTheStart",
     "o s a k a n i Home o space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おs", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさk", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかn", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Home>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <o>
         {kUpdate, 0x0138, L"おおさかに", "00000", 5, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"大阪に", "000", 3, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"大阪に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"大阪に", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"おおさかに", L"大阪に"}}},
    {"KanaDeletedInside",
     "o s a k a n i Left Left Left Delete space Return",
     {
         // <o>
         {kStart},
         {kUpdate, 0x0138, L"お", "0", 1, L"", L""},
         // <s>
         {kUpdate, 0x0138, L"おs", "00", 2, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさ", "00", 2, L"", L""},
         // <k>
         {kUpdate, 0x0138, L"おさk", "000", 3, L"", L""},
         // <a>
         {kUpdate, 0x0138, L"おさか", "000", 3, L"", L""},
         // <n>
         {kUpdate, 0x0138, L"おさかn", "0000", 4, L"", L""},
         // <i>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Left>
         {kUpdate, 0x0138, L"おさかに", "0000", 4, L"", L""},
         // <Delete>
         {kUpdate, 0x0138, L"おかに", "000", 3, L"", L""},
         // <space>
         {kUpdate, 0x0138, L"丘に", "00", 2, L"", L""},
         // <Return>
         {kUpdate, 0x0008, L"", "", 0, L"丘に", L""},
         {kUpdate, 0x1800, L"", "", 0, L"丘に", L""},
         {kEnd},
         {kUpdate, 0x0008, L"", "", 0, L"", L""},
         {kEnd},
     },
     {{L"おかに", L"丘に"}}},
};
}  // namespace recorded_wine
