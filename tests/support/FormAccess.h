/*
 * Forwards calls and reads to the private members of TForm1, which has to name this struct as a
 * friend for it to compile.
 */
#pragma once

#include <string>

#include "app/Form1.h"

// Reaches the form's private state and methods from the tests.
struct TForm1TestAccess {
  static std::string ToFullWidthKana(const TForm1& form, const std::string& text) {
    return form.ToFullWidthKana(text);
  }
  static std::string ToHiragana(const TForm1& form, const std::string& text) {
    return form.ToHiragana(text);
  }
  static void AppMessage(TForm1& form, TMsg& msg) {
    // The caller does not get this value back; a test sees only what the message changed.
    bool handled = false;
    form.AppMessage(msg, handled);
  }
  struct Trackers {
    int32_t lineCount, lastLineChars, caretChars;
    bool operator==(const Trackers& other) const {
      return lineCount == other.lineCount && lastLineChars == other.lastLineChars &&
             caretChars == other.caretChars;
    }
  };
  // Returns a copy, so a test can compare the values before and after an edit. The order has to
  // match the fields of Trackers.
  static Trackers EditTrackers(const TForm1& form) {
    return {form.PrevLineCount, form.PrevLastLineChars, form.PrevCaretChars};
  }
  static const std::string& ReadingText(const TForm1& form) { return form.ReadingText; }
  static const std::string& ResultText(const TForm1& form) { return form.ResultText; }
  static int32_t PostNumber(const TForm1& form) { return form.PostNumber; }
  static int32_t LoopCount(const TForm1& form) { return form.LoopCount; }
};
