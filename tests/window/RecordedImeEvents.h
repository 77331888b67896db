/*
 * Holds recorded input method traffic as plain constant data: three tables, one for each input
 * method, of compositions to replay with the conversions that must come out. A composition pairs
 * the keys typed with the ordered events they produced, and each event carries its text, its
 * formats and the selection that stood as it came. A replay goes through the events from first to
 * last, since an event means little without those before it: a commit takes its reading from the
 * kana shown earlier, and in a reconversion even from an earlier commit. The entries are filled in
 * by position, so the order of the fields is part of the data.
 */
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
// - Segments resized (にほんごがくしゅう, Space, Shift+Left five times, Right,
//   Shift+Right three times, then Ctrl+Down): each segment has formats of its
//   own, the focused one with the background; no segment shows its reading.
//   Each Shift+Left takes the focused segment's last reading character off,
//   and the characters after it are converted afresh, a kana split off
//   showing as itself: 日本語学習, 日本語学酒|う, 日本語学資|ゅ|う,
//   日本語学|酒|う, 日本語が|く手|う, 日本語|学|酒|う; Right focuses 学, and
//   each Shift+Right takes one character back: 学資|ゅ|う, 学酒|う, 学習.
//   anthy resizes the same way, but underlines the whole and gives only the
//   focused segment a format (にほんごがくしゅ|鵜, 日本語学し|ゅ鵜, 日本語学|週,
//   日本語が|句集, 日本語|学習); Shift+Right does nothing on its last segment,
//   and Ctrl+Down commits both segments, one after the other.
// - Henkan over a selection (mozc's reconversion, after 感じ and て were
//   committed): both mozcs show the candidates at once, the first as the
//   first preedit, the selection still standing as it comes (fcitx5 sends an
//   empty event before it): 感じ selected shows 感じ, then 漢字; 感じて shows
//   感じて, then かんじて; 感 alone shows 缶, then 感. Escape goes back to the
//   kana (かんじ), a second Escape commits the text as it was. Where the
//   caret stands at the selection's end, ibus-mozc first sends an event that
//   shows nothing and deletes the selection, as characters before the caret
//   (RecordedWindowSessions.h).

#include <vector>

namespace recorded {

// One stretch of the preedit and its look. Stretches may repeat and overlap, so their lengths must
// not be added up: for ２回 ibus-mozc gives {0, 1} three times and {1, 1} once, which makes 4 for a
// preedit of 2 characters. fcitx5-mozc gives the same text as {0, 1} and {1, 1}, one for each
// segment. A reader looking for segments has to drop the repeats first, or it finds four segments
// where there are two.
struct Format {
  // Both count UTF-16 units from the start of the event's own preedit, not from the start of the
  // control's text. In 今日はいい天気 the first segment is {0, 3} and the second {3, 4}, so a stretch
  // ends just before start + length, here 3 and 7. The characters in these tables take one unit
  // each, full-width letters too, so the numbers can be checked by counting characters. The two
  // are both int and are given by position: swapped, they still compile and mark another stretch.
  int start, length;
  // The parts are joined by a comma and a space, in the order underline, background, text, and a
  // part that is not set is left out. So fcitx5's focused segment reads "background #308cc6, text
  // #ffffff" with no underline part, and the plain ones only "underline 2". Code that takes the
  // string apart must accept one, two or three parts. The background is what marks the focused
  // segment in all three tables; the underline number does not, as 2 is the focused segment in
  // ibus-mozc but ordinary composing text in fcitx5-mozc.
  const char* sets;
};

// One step of the replay. In the tables below a step shows a preedit, or commits text, or does
// neither; no step does both. The entries name their values by position and may stop early, so
// {u"", u"漢字", {}} leaves the selection and the replacement at their defaults. A new field
// therefore belongs at the end and with a default, or the entries shift or lose their meaning. The
// first two fields have no default: left out, they would be null pointers and not empty strings.
struct Event {
  // The whole composing text after this step, not what the step added, so it replaces the preedit
  // before it. Typing k a n j in ibus-mozc gives ｋ, か, かｎ, かんｊ: the pending ｎ turns into ん only
  // when the next letter comes, which appending could not show. The length can fall or rise too:
  // にほんごがくしゅう has 9 characters and its conversion 日本語学習 has 5, while 感じて with 3 becomes かんじて with
  // 4. Compare the text and not the pointer, since == on two of these compares addresses.
  const char16_t* preedit;
  // The text that goes into the control for good. It need not equal the preedit shown just before:
  // anthy shows かn and commits かん, the second Escape of ReconversionCancelled commits 感じ after a
  // preedit of かんじ, and Control_L+Down commits only 今日は out of 今日はいい天気. So the committed text must
  // be taken from here and not from the last preedit. After a commit in parts the next preedit
  // holds only the rest, with its formats counted from 0 again.
  const char16_t* commit;
  // Empty where there is no preedit. Otherwise the formats can be the only sign of a change: in
  // SegmentsMovedBeforeACommitInParts ibus-mozc shows 日本語学酒う three times during the shrinking,
  // first cut 5+1, then 4+1+1, then 3+1+1+1, and Right changes only which segment has the
  // background. An event with an unchanged preedit must therefore still be read. In anthy the cuts
  // outside the focused segment can't be known: 日本語学しゅ鵜 has {0, 7} underlined and {0, 5} focused,
  // and the last two characters have no cut marked.
  std::vector<Format> formats;
  // Set only on the events that follow Henkan, where it tells which text is being converted again.
  // The point at which it goes differs: fcitx5-mozc still has it on the empty event and on the
  // first candidate, ibus-mozc has it on the first candidate in Reconversion, but in
  // ReconversionOfPartOfACommit only on the empty event, and 缶 comes with nothing selected. So the
  // selection has to be remembered from the first event that shows it; waiting for the first
  // preedit would miss 感 in that case.
  const char16_t* selection = u"";  // selected in the control as the event came
  // The text the event replaces, from the caret: ibus's deletion around it.
  int replaceFrom = 0;
  // With a length of 0 the event takes nothing out of the control, and that holds for the events
  // in this header, as they leave both numbers at their defaults. By position this is the sixth
  // value, so an event that sets it must also write out its formats and its selection, even where
  // these are empty. Characters just before the caret are given by a negative start: the two
  // before it would be -2 and 2.
  int replaceLength = 0;
};

// One expected pair for each commit that carries text. It covers what was committed in one go,
// which can be several segments: in SecondSegmentShrunk the Return commits いい点 and 気 together, so
// there is one pair, いいてんき to いい点気, and not two. Text that was never converted counts as well,
// with reading and result alike, as in 。 to 。 or かんじ to かんじ.
struct Conversion {
  // The kana behind the result, which no single event need give. When a commit takes only part of
  // the preedit, the kana has to be cut where the segments end: five Shift_L+Left bring the first
  // segment from 9 characters of にほんごがくしゅう down to 4, so it reads にほんご and the rest がくしゅう. A
  // pending n counts as ん, even where かｎ itself is committed. A reconversion takes the reading
  // from the earlier commits: 感じて reads かんじ plus て. For 感, only a part of the committed 感じ, the
  // expected reading is 感 itself.
  const char16_t* reading;
  // Equal to the commit string of its event, character for character and in the width the input
  // method used. The same keys can therefore give different results in the three tables: ２かい
  // becomes ２回 with a full-width digit in both mozcs but 2回 with an ASCII one in anthy, and きょうは
  // becomes 今日は in mozc and 強は in anthy. Folding the widths before comparing would hide a
  // difference that the recordings keep.
  const char16_t* result;
};

// One recorded run, complete in itself: its readings come from its own events, and no entry builds
// on the one before it, so a replay has to begin each with an empty control and nothing
// remembered. If readings were kept from one entry to the next, 感 or 感じ could be given a reading
// that its own events do not support. A run need not end with everything committed:
// CommitByTypingOn stops with ｋ still in the preedit.
struct Composition {
  // Unique within a table but not across them: KanjiSecondCandidate stands in all three, with the
  // same keys and other events. A message or a lookup needs the input method as well as this name
  // to point at one entry. The tables also differ in what they hold: the entries on reconversion
  // are in the two mozc tables only, and of the entries that resize segments anthy has just
  // SegmentsMovedBeforeACommitInParts.
  const char* name;
  // Key names parted by single spaces, with + joining keys held together, as in Control_L+Down.
  // Where the list runs over two literals, the first ends in a space; without it the last key of
  // one and the first of the next would run into one name. Keys and events can't be paired by
  // index: in KanjiSecondCandidate 8 keys give 9 events, as Return gives two, while Left and
  // Shift_L+Left before Henkan give none. In the longer entries the comment above an event names
  // its key.
  const char* keys;
  // In the order they came, which must be kept. Some lists begin with one or two empty events from
  // before the first key, and fcitx5-mozc sends one after Henkan while the selection stands, so an
  // empty event alone is no sign that something was committed or cancelled. Nor does each commit
  // have an empty event after it: after 今日は the next is the preedit いい天気, in CommitByTypingOn it
  // is ｋ, and in anthy's resized entry 日本語 is followed at once by the commit of 学習.
  std::vector<Event> events;
  // In the order of the commits, one for each event whose commit has text, so the results read off
  // the events in turn must give this list and no more. SegmentShrunkThenAnotherCandidate has
  // three: ニホンゴ and 学 from the two Control_L+Down and 酒う from Return, and their readings にほんご, がく
  // and しゅう put together are the 9 characters typed. The list is empty for CancelledByBackSpace,
  // where あ was shown but never committed, so a preedit that just vanishes must add nothing. A
  // reconversion adds a pair and leaves the earlier ones standing.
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
    {"SegmentsMovedBeforeACommitInParts",
     "n i h o n g o g a k u s y u u space Shift_L+Left Shift_L+Left Shift_L+Left Shift_L+Left "
     "Shift_L+Left Right Shift_L+Right Shift_L+Right Shift_L+Right Control_L+Down Return",
     {
         {u"", u"", {}},
         // n
         {u"ｎ", u"", {{0, 1, "underline 1"}}},
         // i
         {u"に", u"", {{0, 1, "underline 1"}}},
         // h
         {u"にｈ", u"", {{0, 2, "underline 1"}}},
         // o
         {u"にほ", u"", {{0, 2, "underline 1"}}},
         // n
         {u"にほｎ", u"", {{0, 3, "underline 1"}}},
         // g
         {u"にほんｇ", u"", {{0, 4, "underline 1"}}},
         // o
         {u"にほんご", u"", {{0, 4, "underline 1"}}},
         // g
         {u"にほんごｇ", u"", {{0, 5, "underline 1"}}},
         // a
         {u"にほんごが", u"", {{0, 5, "underline 1"}}},
         // k
         {u"にほんごがｋ", u"", {{0, 6, "underline 1"}}},
         // u
         {u"にほんごがく", u"", {{0, 6, "underline 1"}}},
         // s
         {u"にほんごがくｓ", u"", {{0, 7, "underline 1"}}},
         // y
         {u"にほんごがくｓｙ", u"", {{0, 8, "underline 1"}}},
         // u
         {u"にほんごがくしゅ", u"", {{0, 8, "underline 1"}}},
         // u
         {u"にほんごがくしゅう", u"", {{0, 9, "underline 1"}}},
         // space
         {u"日本語学習",
          u"",
          {{0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {5, 1, "underline 1"}}},
         // Shift_L+Left
         {u"日本語学資ゅう",
          u"",
          {{0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {5, 1, "underline 1"},
           {6, 1, "underline 1"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {4, 1, "underline 1"},
           {5, 1, "underline 1"}}},
         // Shift_L+Left
         {u"日本語がく手う",
          u"",
          {{0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {4, 2, "underline 1"},
           {6, 1, "underline 1"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {3, 1, "underline 1"},
           {4, 1, "underline 1"},
           {5, 1, "underline 1"}}},
         // Right
         {u"日本語学酒う",
          u"",
          {{0, 3, "underline 1"},
           {3, 1, "underline 2, background #d1eaff, text #000000"},
           {3, 1, "underline 2, background #d1eaff, text #000000"},
           {3, 1, "underline 2, background #d1eaff, text #000000"},
           {4, 1, "underline 1"},
           {5, 1, "underline 1"}}},
         // Shift_L+Right
         {u"日本語学資ゅう",
          u"",
          {{0, 3, "underline 1"},
           {3, 2, "underline 2, background #d1eaff, text #000000"},
           {3, 2, "underline 2, background #d1eaff, text #000000"},
           {3, 2, "underline 2, background #d1eaff, text #000000"},
           {5, 1, "underline 1"},
           {6, 1, "underline 1"}}},
         // Shift_L+Right
         {u"日本語学酒う",
          u"",
          {{0, 3, "underline 1"},
           {3, 2, "underline 2, background #d1eaff, text #000000"},
           {3, 2, "underline 2, background #d1eaff, text #000000"},
           {3, 2, "underline 2, background #d1eaff, text #000000"},
           {5, 1, "underline 1"}}},
         // Shift_L+Right
         {u"日本語学習",
          u"",
          {{0, 3, "underline 1"},
           {3, 2, "underline 2, background #d1eaff, text #000000"},
           {3, 2, "underline 2, background #d1eaff, text #000000"},
           {3, 2, "underline 2, background #d1eaff, text #000000"}}},
         // Control_L+Down
         {u"", u"日本語", {}},
         {u"学習",
          u"",
          {{0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"},
           {0, 2, "underline 2, background #d1eaff, text #000000"}}},
         // Return
         {u"", u"学習", {}},
         {u"", u"", {}},
     },
     {{u"にほんご", u"日本語"}, {u"がくしゅう", u"学習"}}},
    {"SegmentShrunkThenAnotherCandidate",
     "n i h o n g o g a k u s y u u space Shift_L+Left Shift_L+Left Shift_L+Left Shift_L+Left "
     "Shift_L+Left space Control_L+Down Control_L+Down Return",
     {
         {u"", u"", {}},
         // n
         {u"ｎ", u"", {{0, 1, "underline 1"}}},
         // i
         {u"に", u"", {{0, 1, "underline 1"}}},
         // h
         {u"にｈ", u"", {{0, 2, "underline 1"}}},
         // o
         {u"にほ", u"", {{0, 2, "underline 1"}}},
         // n
         {u"にほｎ", u"", {{0, 3, "underline 1"}}},
         // g
         {u"にほんｇ", u"", {{0, 4, "underline 1"}}},
         // o
         {u"にほんご", u"", {{0, 4, "underline 1"}}},
         // g
         {u"にほんごｇ", u"", {{0, 5, "underline 1"}}},
         // a
         {u"にほんごが", u"", {{0, 5, "underline 1"}}},
         // k
         {u"にほんごがｋ", u"", {{0, 6, "underline 1"}}},
         // u
         {u"にほんごがく", u"", {{0, 6, "underline 1"}}},
         // s
         {u"にほんごがくｓ", u"", {{0, 7, "underline 1"}}},
         // y
         {u"にほんごがくｓｙ", u"", {{0, 8, "underline 1"}}},
         // u
         {u"にほんごがくしゅ", u"", {{0, 8, "underline 1"}}},
         // u
         {u"にほんごがくしゅう", u"", {{0, 9, "underline 1"}}},
         // space
         {u"日本語学習",
          u"",
          {{0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {5, 1, "underline 1"}}},
         // Shift_L+Left
         {u"日本語学資ゅう",
          u"",
          {{0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {5, 1, "underline 1"},
           {6, 1, "underline 1"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {4, 1, "underline 1"},
           {5, 1, "underline 1"}}},
         // Shift_L+Left
         {u"日本語がく手う",
          u"",
          {{0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {4, 2, "underline 1"},
           {6, 1, "underline 1"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {3, 1, "underline 1"},
           {4, 1, "underline 1"},
           {5, 1, "underline 1"}}},
         // space
         {u"ニホンゴ学酒う",
          u"",
          {{0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {4, 1, "underline 1"},
           {5, 1, "underline 1"},
           {6, 1, "underline 1"}}},
         // Control_L+Down
         {u"", u"ニホンゴ", {}},
         {u"学酒う",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {1, 1, "underline 1"},
           {2, 1, "underline 1"}}},
         // Control_L+Down
         {u"", u"学", {}},
         {u"酒う",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {1, 1, "underline 1"}}},
         // Return
         {u"", u"酒う", {}},
         {u"", u"", {}},
     },
     {{u"にほんご", u"ニホンゴ"}, {u"がく", u"学"}, {u"しゅう", u"酒う"}}},
    {"SecondSegmentShrunk",
     "k y o u h a i i t e n k i space Right Shift_L+Left Control_L+Down Return",
     {
         {u"", u"", {}},
         // k
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         // y
         {u"ｋｙ", u"", {{0, 2, "underline 1"}}},
         // o
         {u"きょ", u"", {{0, 2, "underline 1"}}},
         // u
         {u"きょう", u"", {{0, 3, "underline 1"}}},
         // h
         {u"きょうｈ", u"", {{0, 4, "underline 1"}}},
         // a
         {u"きょうは", u"", {{0, 4, "underline 1"}}},
         // i
         {u"きょうはい", u"", {{0, 5, "underline 1"}}},
         // i
         {u"きょうはいい", u"", {{0, 6, "underline 1"}}},
         // t
         {u"きょうはいいｔ", u"", {{0, 7, "underline 1"}}},
         // e
         {u"きょうはいいて", u"", {{0, 7, "underline 1"}}},
         // n
         {u"きょうはいいてｎ", u"", {{0, 8, "underline 1"}}},
         // k
         {u"きょうはいいてんｋ", u"", {{0, 9, "underline 1"}}},
         // i
         {u"きょうはいいてんき", u"", {{0, 9, "underline 1"}}},
         // space
         {u"今日はいい天気",
          u"",
          {{0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {3, 4, "underline 1"}}},
         // Right
         {u"今日はいい天気",
          u"",
          {{0, 3, "underline 1"},
           {3, 4, "underline 2, background #d1eaff, text #000000"},
           {3, 4, "underline 2, background #d1eaff, text #000000"},
           {3, 4, "underline 2, background #d1eaff, text #000000"}}},
         // Shift_L+Left
         {u"今日はいい点気",
          u"",
          {{0, 3, "underline 1"},
           {3, 3, "underline 2, background #d1eaff, text #000000"},
           {3, 3, "underline 2, background #d1eaff, text #000000"},
           {3, 3, "underline 2, background #d1eaff, text #000000"},
           {6, 1, "underline 1"}}},
         // Control_L+Down
         {u"", u"今日は", {}},
         {u"いい点気",
          u"",
          {{0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {0, 3, "underline 2, background #d1eaff, text #000000"},
           {3, 1, "underline 1"}}},
         // Return
         {u"", u"いい点気", {}},
         {u"", u"", {}},
     },
     {{u"きょうは", u"今日は"}, {u"いいてんき", u"いい点気"}}},
    {"SegmentsGrownAndShrunk",
     "k o k o d e h a k i m o n o w o n u g u space Shift_L+Right Shift_L+Right Right Shift_L+Left "
     "Control_L+Down Control_L+Down Return",
     {
         {u"", u"", {}},
         // k
         {u"ｋ", u"", {{0, 1, "underline 1"}}},
         // o
         {u"こ", u"", {{0, 1, "underline 1"}}},
         // k
         {u"こｋ", u"", {{0, 2, "underline 1"}}},
         // o
         {u"ここ", u"", {{0, 2, "underline 1"}}},
         // d
         {u"ここｄ", u"", {{0, 3, "underline 1"}}},
         // e
         {u"ここで", u"", {{0, 3, "underline 1"}}},
         // h
         {u"ここでｈ", u"", {{0, 4, "underline 1"}}},
         // a
         {u"ここでは", u"", {{0, 4, "underline 1"}}},
         // k
         {u"ここではｋ", u"", {{0, 5, "underline 1"}}},
         // i
         {u"ここではき", u"", {{0, 5, "underline 1"}}},
         // m
         {u"ここではきｍ", u"", {{0, 6, "underline 1"}}},
         // o
         {u"ここではきも", u"", {{0, 6, "underline 1"}}},
         // n
         {u"ここではきもｎ", u"", {{0, 7, "underline 1"}}},
         // o
         {u"ここではきもの", u"", {{0, 7, "underline 1"}}},
         // w
         {u"ここではきものｗ", u"", {{0, 8, "underline 1"}}},
         // o
         {u"ここではきものを", u"", {{0, 8, "underline 1"}}},
         // n
         {u"ここではきものをｎ", u"", {{0, 9, "underline 1"}}},
         // u
         {u"ここではきものをぬ", u"", {{0, 9, "underline 1"}}},
         // g
         {u"ここではきものをぬｇ", u"", {{0, 10, "underline 1"}}},
         // u
         {u"ここではきものをぬぐ", u"", {{0, 10, "underline 1"}}},
         // space
         {u"ここでは着物を脱ぐ",
          u"",
          {{0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {0, 4, "underline 2, background #d1eaff, text #000000"},
           {4, 3, "underline 1"},
           {7, 2, "underline 1"}}},
         // Shift_L+Right
         {u"ここで履きものを脱ぐ",
          u"",
          {{0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {0, 5, "underline 2, background #d1eaff, text #000000"},
           {5, 3, "underline 1"},
           {8, 2, "underline 1"}}},
         // Shift_L+Right
         {u"ここではきものを脱ぐ",
          u"",
          {{0, 6, "underline 2, background #d1eaff, text #000000"},
           {0, 6, "underline 2, background #d1eaff, text #000000"},
           {0, 6, "underline 2, background #d1eaff, text #000000"},
           {6, 2, "underline 1"},
           {8, 2, "underline 1"}}},
         // Right
         {u"ここではきものを脱ぐ",
          u"",
          {{0, 6, "underline 1"},
           {6, 2, "underline 2, background #d1eaff, text #000000"},
           {6, 2, "underline 2, background #d1eaff, text #000000"},
           {6, 2, "underline 2, background #d1eaff, text #000000"},
           {8, 2, "underline 1"}}},
         // Shift_L+Left
         {u"ここではきものを脱ぐ",
          u"",
          {{0, 6, "underline 1"},
           {6, 1, "underline 2, background #d1eaff, text #000000"},
           {6, 1, "underline 2, background #d1eaff, text #000000"},
           {6, 1, "underline 2, background #d1eaff, text #000000"},
           {7, 1, "underline 1"},
           {8, 2, "underline 1"}}},
         // Control_L+Down
         {u"", u"ここではきも", {}},
         {u"のを脱ぐ",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {1, 1, "underline 1"},
           {2, 2, "underline 1"}}},
         // Control_L+Down
         {u"", u"の", {}},
         {u"を脱ぐ",
          u"",
          {{0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {0, 1, "underline 2, background #d1eaff, text #000000"},
           {1, 2, "underline 1"}}},
         // Return
         {u"", u"を脱ぐ", {}},
         {u"", u"", {}},
     },
     {{u"ここではきも", u"ここではきも"}, {u"の", u"の"}, {u"をぬぐ", u"を脱ぐ"}}},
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
    {"SegmentsMovedBeforeACommitInParts",
     "n i h o n g o g a k u s y u u space Shift_L+Left Shift_L+Left Shift_L+Left Shift_L+Left "
     "Shift_L+Left Right Shift_L+Right Shift_L+Right Shift_L+Right Control_L+Down Return",
     {
         // n
         {u"ｎ", u"", {{0, 1, "underline 2"}}},
         // i
         {u"に", u"", {{0, 1, "underline 2"}}},
         // h
         {u"にｈ", u"", {{0, 2, "underline 2"}}},
         // o
         {u"にほ", u"", {{0, 2, "underline 2"}}},
         // n
         {u"にほｎ", u"", {{0, 3, "underline 2"}}},
         // g
         {u"にほんｇ", u"", {{0, 4, "underline 2"}}},
         // o
         {u"にほんご", u"", {{0, 4, "underline 2"}}},
         // g
         {u"にほんごｇ", u"", {{0, 5, "underline 2"}}},
         // a
         {u"にほんごが", u"", {{0, 5, "underline 2"}}},
         // k
         {u"にほんごがｋ", u"", {{0, 6, "underline 2"}}},
         // u
         {u"にほんごがく", u"", {{0, 6, "underline 2"}}},
         // s
         {u"にほんごがくｓ", u"", {{0, 7, "underline 2"}}},
         // y
         {u"にほんごがくｓｙ", u"", {{0, 8, "underline 2"}}},
         // u
         {u"にほんごがくしゅ", u"", {{0, 8, "underline 2"}}},
         // u
         {u"にほんごがくしゅう", u"", {{0, 9, "underline 2"}}},
         // space
         {u"日本語学習", u"", {{0, 5, "background #308cc6, text #ffffff"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 5, "background #308cc6, text #ffffff"}, {5, 1, "underline 2"}}},
         // Shift_L+Left
         {u"日本語学資ゅう",
          u"",
          {{0, 5, "background #308cc6, text #ffffff"},
           {5, 1, "underline 2"},
           {6, 1, "underline 2"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 4, "background #308cc6, text #ffffff"},
           {4, 1, "underline 2"},
           {5, 1, "underline 2"}}},
         // Shift_L+Left
         {u"日本語がく手う",
          u"",
          {{0, 4, "background #308cc6, text #ffffff"},
           {4, 2, "underline 2"},
           {6, 1, "underline 2"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 3, "background #308cc6, text #ffffff"},
           {3, 1, "underline 2"},
           {4, 1, "underline 2"},
           {5, 1, "underline 2"}}},
         // Right
         {u"日本語学酒う",
          u"",
          {{0, 3, "underline 2"},
           {3, 1, "background #308cc6, text #ffffff"},
           {4, 1, "underline 2"},
           {5, 1, "underline 2"}}},
         // Shift_L+Right
         {u"日本語学資ゅう",
          u"",
          {{0, 3, "underline 2"},
           {3, 2, "background #308cc6, text #ffffff"},
           {5, 1, "underline 2"},
           {6, 1, "underline 2"}}},
         // Shift_L+Right
         {u"日本語学酒う",
          u"",
          {{0, 3, "underline 2"},
           {3, 2, "background #308cc6, text #ffffff"},
           {5, 1, "underline 2"}}},
         // Shift_L+Right
         {u"日本語学習", u"", {{0, 3, "underline 2"}, {3, 2, "background #308cc6, text #ffffff"}}},
         // Control_L+Down
         {u"", u"日本語", {}},
         {u"学習", u"", {{0, 2, "background #308cc6, text #ffffff"}}},
         // Return
         {u"", u"学習", {}},
         {u"", u"", {}},
     },
     {{u"にほんご", u"日本語"}, {u"がくしゅう", u"学習"}}},
    {"SegmentShrunkThenAnotherCandidate",
     "n i h o n g o g a k u s y u u space Shift_L+Left Shift_L+Left Shift_L+Left Shift_L+Left "
     "Shift_L+Left space Control_L+Down Control_L+Down Return",
     {
         // n
         {u"ｎ", u"", {{0, 1, "underline 2"}}},
         // i
         {u"に", u"", {{0, 1, "underline 2"}}},
         // h
         {u"にｈ", u"", {{0, 2, "underline 2"}}},
         // o
         {u"にほ", u"", {{0, 2, "underline 2"}}},
         // n
         {u"にほｎ", u"", {{0, 3, "underline 2"}}},
         // g
         {u"にほんｇ", u"", {{0, 4, "underline 2"}}},
         // o
         {u"にほんご", u"", {{0, 4, "underline 2"}}},
         // g
         {u"にほんごｇ", u"", {{0, 5, "underline 2"}}},
         // a
         {u"にほんごが", u"", {{0, 5, "underline 2"}}},
         // k
         {u"にほんごがｋ", u"", {{0, 6, "underline 2"}}},
         // u
         {u"にほんごがく", u"", {{0, 6, "underline 2"}}},
         // s
         {u"にほんごがくｓ", u"", {{0, 7, "underline 2"}}},
         // y
         {u"にほんごがくｓｙ", u"", {{0, 8, "underline 2"}}},
         // u
         {u"にほんごがくしゅ", u"", {{0, 8, "underline 2"}}},
         // u
         {u"にほんごがくしゅう", u"", {{0, 9, "underline 2"}}},
         // space
         {u"日本語学習", u"", {{0, 5, "background #308cc6, text #ffffff"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 5, "background #308cc6, text #ffffff"}, {5, 1, "underline 2"}}},
         // Shift_L+Left
         {u"日本語学資ゅう",
          u"",
          {{0, 5, "background #308cc6, text #ffffff"},
           {5, 1, "underline 2"},
           {6, 1, "underline 2"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 4, "background #308cc6, text #ffffff"},
           {4, 1, "underline 2"},
           {5, 1, "underline 2"}}},
         // Shift_L+Left
         {u"日本語がく手う",
          u"",
          {{0, 4, "background #308cc6, text #ffffff"},
           {4, 2, "underline 2"},
           {6, 1, "underline 2"}}},
         // Shift_L+Left
         {u"日本語学酒う",
          u"",
          {{0, 3, "background #308cc6, text #ffffff"},
           {3, 1, "underline 2"},
           {4, 1, "underline 2"},
           {5, 1, "underline 2"}}},
         // space
         {u"ニホンゴ学酒う",
          u"",
          {{0, 4, "background #308cc6, text #ffffff"},
           {4, 1, "underline 2"},
           {5, 1, "underline 2"},
           {6, 1, "underline 2"}}},
         // Control_L+Down
         {u"", u"ニホンゴ", {}},
         {u"学酒う",
          u"",
          {{0, 1, "background #308cc6, text #ffffff"},
           {1, 1, "underline 2"},
           {2, 1, "underline 2"}}},
         // Control_L+Down
         {u"", u"学", {}},
         {u"酒う", u"", {{0, 1, "background #308cc6, text #ffffff"}, {1, 1, "underline 2"}}},
         // Return
         {u"", u"酒う", {}},
         {u"", u"", {}},
     },
     {{u"にほんご", u"ニホンゴ"}, {u"がく", u"学"}, {u"しゅう", u"酒う"}}},
    {"SecondSegmentShrunk",
     "k y o u h a i i t e n k i space Right Shift_L+Left Control_L+Down Return",
     {
         // k
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         // y
         {u"ｋｙ", u"", {{0, 2, "underline 2"}}},
         // o
         {u"きょ", u"", {{0, 2, "underline 2"}}},
         // u
         {u"きょう", u"", {{0, 3, "underline 2"}}},
         // h
         {u"きょうｈ", u"", {{0, 4, "underline 2"}}},
         // a
         {u"きょうは", u"", {{0, 4, "underline 2"}}},
         // i
         {u"きょうはい", u"", {{0, 5, "underline 2"}}},
         // i
         {u"きょうはいい", u"", {{0, 6, "underline 2"}}},
         // t
         {u"きょうはいいｔ", u"", {{0, 7, "underline 2"}}},
         // e
         {u"きょうはいいて", u"", {{0, 7, "underline 2"}}},
         // n
         {u"きょうはいいてｎ", u"", {{0, 8, "underline 2"}}},
         // k
         {u"きょうはいいてんｋ", u"", {{0, 9, "underline 2"}}},
         // i
         {u"きょうはいいてんき", u"", {{0, 9, "underline 2"}}},
         // space
         {u"今日はいい天気",
          u"",
          {{0, 3, "background #308cc6, text #ffffff"}, {3, 4, "underline 2"}}},
         // Right
         {u"今日はいい天気",
          u"",
          {{0, 3, "underline 2"}, {3, 4, "background #308cc6, text #ffffff"}}},
         // Shift_L+Left
         {u"今日はいい点気",
          u"",
          {{0, 3, "underline 2"},
           {3, 3, "background #308cc6, text #ffffff"},
           {6, 1, "underline 2"}}},
         // Control_L+Down
         {u"", u"今日は", {}},
         {u"いい点気", u"", {{0, 3, "background #308cc6, text #ffffff"}, {3, 1, "underline 2"}}},
         // Return
         {u"", u"いい点気", {}},
         {u"", u"", {}},
     },
     {{u"きょうは", u"今日は"}, {u"いいてんき", u"いい点気"}}},
    {"SegmentsGrownAndShrunk",
     "k o k o d e h a k i m o n o w o n u g u space Shift_L+Right Shift_L+Right Right Shift_L+Left "
     "Control_L+Down Control_L+Down Return",
     {
         // k
         {u"ｋ", u"", {{0, 1, "underline 2"}}},
         // o
         {u"こ", u"", {{0, 1, "underline 2"}}},
         // k
         {u"こｋ", u"", {{0, 2, "underline 2"}}},
         // o
         {u"ここ", u"", {{0, 2, "underline 2"}}},
         // d
         {u"ここｄ", u"", {{0, 3, "underline 2"}}},
         // e
         {u"ここで", u"", {{0, 3, "underline 2"}}},
         // h
         {u"ここでｈ", u"", {{0, 4, "underline 2"}}},
         // a
         {u"ここでは", u"", {{0, 4, "underline 2"}}},
         // k
         {u"ここではｋ", u"", {{0, 5, "underline 2"}}},
         // i
         {u"ここではき", u"", {{0, 5, "underline 2"}}},
         // m
         {u"ここではきｍ", u"", {{0, 6, "underline 2"}}},
         // o
         {u"ここではきも", u"", {{0, 6, "underline 2"}}},
         // n
         {u"ここではきもｎ", u"", {{0, 7, "underline 2"}}},
         // o
         {u"ここではきもの", u"", {{0, 7, "underline 2"}}},
         // w
         {u"ここではきものｗ", u"", {{0, 8, "underline 2"}}},
         // o
         {u"ここではきものを", u"", {{0, 8, "underline 2"}}},
         // n
         {u"ここではきものをｎ", u"", {{0, 9, "underline 2"}}},
         // u
         {u"ここではきものをぬ", u"", {{0, 9, "underline 2"}}},
         // g
         {u"ここではきものをぬｇ", u"", {{0, 10, "underline 2"}}},
         // u
         {u"ここではきものをぬぐ", u"", {{0, 10, "underline 2"}}},
         // space
         {u"ここでは着物を脱ぐ",
          u"",
          {{0, 4, "background #308cc6, text #ffffff"},
           {4, 3, "underline 2"},
           {7, 2, "underline 2"}}},
         // Shift_L+Right
         {u"ここで履きものを脱ぐ",
          u"",
          {{0, 5, "background #308cc6, text #ffffff"},
           {5, 3, "underline 2"},
           {8, 2, "underline 2"}}},
         // Shift_L+Right
         {u"ここではきものを脱ぐ",
          u"",
          {{0, 6, "background #308cc6, text #ffffff"},
           {6, 2, "underline 2"},
           {8, 2, "underline 2"}}},
         // Right
         {u"ここではきものを脱ぐ",
          u"",
          {{0, 6, "underline 2"},
           {6, 2, "background #308cc6, text #ffffff"},
           {8, 2, "underline 2"}}},
         // Shift_L+Left
         {u"ここではきものを脱ぐ",
          u"",
          {{0, 6, "underline 2"},
           {6, 1, "background #308cc6, text #ffffff"},
           {7, 1, "underline 2"},
           {8, 2, "underline 2"}}},
         // Control_L+Down
         {u"", u"ここではきも", {}},
         {u"のを脱ぐ",
          u"",
          {{0, 1, "background #308cc6, text #ffffff"},
           {1, 1, "underline 2"},
           {2, 2, "underline 2"}}},
         // Control_L+Down
         {u"", u"の", {}},
         {u"を脱ぐ", u"", {{0, 1, "background #308cc6, text #ffffff"}, {1, 2, "underline 2"}}},
         // Return
         {u"", u"を脱ぐ", {}},
         {u"", u"", {}},
     },
     {{u"ここではきも", u"ここではきも"}, {u"の", u"の"}, {u"をぬぐ", u"を脱ぐ"}}},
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
    {"SegmentsMovedBeforeACommitInParts",
     "n i h o n g o g a k u s y u u space Shift_L+Left Shift_L+Left Shift_L+Left Shift_L+Left "
     "Shift_L+Left Right Shift_L+Right Shift_L+Right Shift_L+Right Control_L+Down Return",
     {
         {u"", u"", {}},
         {u"", u"", {}},
         // n
         {u"n", u"", {{0, 1, "underline 1"}}},
         // i
         {u"に", u"", {{0, 1, "underline 1"}}},
         // h
         {u"にh", u"", {{0, 2, "underline 1"}}},
         // o
         {u"にほ", u"", {{0, 2, "underline 1"}}},
         // n
         {u"にほn", u"", {{0, 3, "underline 1"}}},
         // g
         {u"にほんg", u"", {{0, 4, "underline 1"}}},
         // o
         {u"にほんご", u"", {{0, 4, "underline 1"}}},
         // g
         {u"にほんごg", u"", {{0, 5, "underline 1"}}},
         // a
         {u"にほんごが", u"", {{0, 5, "underline 1"}}},
         // k
         {u"にほんごがk", u"", {{0, 6, "underline 1"}}},
         // u
         {u"にほんごがく", u"", {{0, 6, "underline 1"}}},
         // s
         {u"にほんごがくs", u"", {{0, 7, "underline 1"}}},
         // y
         {u"にほんごがくsy", u"", {{0, 8, "underline 1"}}},
         // u
         {u"にほんごがくしゅ", u"", {{0, 8, "underline 1"}}},
         // u
         {u"にほんごがくしゅう", u"", {{0, 9, "underline 1"}}},
         // space
         {u"日本語学習",
          u"",
          {{0, 5, "underline 1, background #c8c8f0, text #000000"},
           {0, 5, "underline 1, background #c8c8f0, text #000000"},
           {0, 5, "underline 1, background #c8c8f0, text #000000"}}},
         // Shift_L+Left
         {u"にほんごがくしゅ鵜",
          u"",
          {{0, 9, "underline 1"},
           {0, 8, "background #c8c8f0, text #000000"},
           {0, 8, "background #c8c8f0, text #000000"}}},
         // Shift_L+Left
         {u"日本語学しゅ鵜",
          u"",
          {{0, 7, "underline 1"},
           {0, 5, "background #c8c8f0, text #000000"},
           {0, 5, "background #c8c8f0, text #000000"}}},
         // Shift_L+Left
         {u"日本語学週",
          u"",
          {{0, 5, "underline 1"},
           {0, 4, "background #c8c8f0, text #000000"},
           {0, 4, "background #c8c8f0, text #000000"}}},
         // Shift_L+Left
         {u"日本語が句集",
          u"",
          {{0, 6, "underline 1"},
           {0, 4, "background #c8c8f0, text #000000"},
           {0, 4, "background #c8c8f0, text #000000"}}},
         // Shift_L+Left
         {u"日本語学習",
          u"",
          {{0, 5, "underline 1"},
           {0, 3, "background #c8c8f0, text #000000"},
           {0, 3, "background #c8c8f0, text #000000"}}},
         // Right
         {u"日本語学習",
          u"",
          {{0, 5, "underline 1"},
           {3, 2, "background #c8c8f0, text #000000"},
           {3, 2, "background #c8c8f0, text #000000"}}},
         // Shift_L+Right
         {u"日本語学習",
          u"",
          {{0, 5, "underline 1"},
           {3, 2, "background #c8c8f0, text #000000"},
           {3, 2, "background #c8c8f0, text #000000"}}},
         // Shift_L+Right
         {u"日本語学習",
          u"",
          {{0, 5, "underline 1"},
           {3, 2, "background #c8c8f0, text #000000"},
           {3, 2, "background #c8c8f0, text #000000"}}},
         // Shift_L+Right
         {u"日本語学習",
          u"",
          {{0, 5, "underline 1"},
           {3, 2, "background #c8c8f0, text #000000"},
           {3, 2, "background #c8c8f0, text #000000"}}},
         // Control_L+Down
         {u"", u"日本語", {}},
         {u"", u"学習", {}},
         {u"", u"", {}},
         {u"", u"", {}},
         // Return
     },
     {{u"にほんご", u"日本語"}, {u"がくしゅう", u"学習"}}},
};

}  // namespace recorded
