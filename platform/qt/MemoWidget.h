#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QTextBlock;

// The entry memo's widget. It reports every change of its text, one that
// leaves the text as it was included (a character typed over the same
// character, Enter over a selected line break), a selection that the input
// method's composition removes included, and none of the steps that change no
// text: the input method's preedit updates and the formats that Qt sets before
// Enter on an empty line, which Qt reports as changes of whole paragraphs. It
// keeps the text and CP932 length of every line up to date from the document's
// change reports, so that measuring the memo after a keystroke costs the lines
// it touched, not the whole text.
// Each paragraph is one line: a line separator (Shift+Enter, or one in pasted
// text) is entered as a paragraph break.
class MemoWidget : public QPlainTextEdit {
 public:
  explicit MemoWidget(QWidget* parent);

  std::function<void()> onTextChanged;

  // The memo by the work-list rules over its CP932 text with CR LF breaks.
  std::string Cp932Text() const;
  int32_t LineCount() const;
  std::string Line(int32_t index) const;
  int32_t SelStartBytes() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void OnContentsChange(int position, int removed, int added);
  void OnContentsChanged();
  bool ReplaceLines(int firstNumber, int oldCount, const QTextBlock& first, const QTextBlock& last);

  // One of each for each paragraph of the document: its text as the document
  // holds it, and its CP932 bytes, kept apart so that summing the bytes before
  // the caret runs over a dense array.
  std::vector<QString> lineTexts_;
  std::vector<int32_t> lineBytes_;
  bool changed_ = false;
};
