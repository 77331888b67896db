#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QTextBlock;

// The entry memo's widget. It reports every change of its text that the user
// makes, one that leaves the text as it was included (a character typed over
// the same character), and none of the input method's preedit updates, which
// Qt reports as changes of the whole paragraph. It keeps the CP932 length of
// every line up to date from the document's change reports, so that measuring
// the memo after a keystroke costs the lines it touched, not the whole text.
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
  void inputMethodEvent(QInputMethodEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void OnContentsChange(int position, int removed, int added);
  bool IsFormatOfAnEmptyParagraph(int position, int removed, int added) const;
  void OnContentsChanged();
  void MeasureAllLines();

  // CP932 bytes of each line, one for each paragraph of the document.
  std::vector<int32_t> lineBytes_;
  // Inside an input-method event that commits nothing and replaces nothing.
  bool onlyComposing_ = false;
  bool changed_ = false;
};
