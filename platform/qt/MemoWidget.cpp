#include "platform/qt/MemoWidget.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <iterator>
#include <numeric>

#include "platform/qt/QtText.h"

namespace {

// A paragraph as the program's text holds it: the document keeps a typed
// no-break space as such, plain text has a space.
QString PlainText(const QString& paragraph) {
  QString text = paragraph;
  text.replace(QChar::Nbsp, QLatin1Char(' '));
  return text;
}

int32_t Cp932Bytes(const QString& paragraph) {
  return static_cast<int32_t>(Cp932FromQString(PlainText(paragraph)).size());
}

constexpr int32_t kLineBreakBytes = 2;  // CR LF

}  // namespace

MemoWidget::MemoWidget(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  ReplaceLines(0, 0, document()->begin(), document()->lastBlock());
  connect(document(), &QTextDocument::contentsChange, this, &MemoWidget::OnContentsChange);
  connect(document(), &QTextDocument::contentsChanged, this, &MemoWidget::OnContentsChanged);
}

void MemoWidget::keyPressEvent(QKeyEvent* event) {
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & Qt::ShiftModifier)) {
    QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                    event->text(), event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QPlainTextEdit::keyPressEvent(&plain);
    event->setAccepted(plain.isAccepted());
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// ibus hands on an input method's wish to delete text around the caret as a
// replacement relative to the caret, and ibus-mozc so takes the selected
// text away when it converts a selection again. Qt removes the selection
// first and then counts from where the caret is left, so a selection made
// rightwards would take as many characters before it along. Without the
// selection the replacement removes exactly the text it names.
void MemoWidget::inputMethodEvent(QInputMethodEvent* event) {
  QTextCursor cursor = textCursor();
  int from = cursor.position() + event->replacementStart();
  if (cursor.hasSelection() && event->replacementLength() > 0 && from == cursor.selectionStart() &&
      from + event->replacementLength() == cursor.selectionEnd()) {
    cursor.clearSelection();
    setTextCursor(cursor);
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void MemoWidget::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QString text = source->text();
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  insertPlainText(text);
}

// The paragraphs from the one at position to the one at position + added are
// new; they stand where the old paragraphs between them were, one for each
// paragraph less the paragraphs the change added.
//
// Qt reports steps that change no text in the same way as edits: the input
// method's preedit shown (the whole paragraph, contentsChange(0, 2, 2) while
// か is composed behind か), and the formats that Enter sets on an empty
// paragraph before it breaks it (over the selection's paragraphs:
// contentsChange(0, 2, 2) for Enter over two empty lines, all selected). The
// shape of a report cannot tell them from an edit, which may leave the text as
// it was too (the same Enter then reports its edit as contentsChange(0, 1, 1),
// a break replaced by a break). What tells them apart is the text: a report is
// an edit when its paragraphs read otherwise after it than before, or when Qt
// has stamped one of them with the document's revision, as it does for every
// character put into or taken out of a paragraph and every break put in,
// whatever text comes of it, and never for a format or a preedit.
void MemoWidget::OnContentsChange(int position, int /*removed*/, int added) {
  QTextDocument* doc = document();
  QTextBlock first = doc->findBlock(position);
  QTextBlock last = doc->findBlock(position + added);
  if (!first.isValid()) first = doc->lastBlock();
  if (!last.isValid()) last = doc->lastBlock();
  int firstNumber = first.blockNumber();
  int newCount = last.blockNumber() - firstNumber + 1;
  int oldCount = newCount - (doc->blockCount() - static_cast<int>(lineTexts_.size()));
  if (oldCount < 1 || firstNumber + oldCount > static_cast<int>(lineTexts_.size())) {
    // A report that does not fit what the memo held: take all of it again.
    firstNumber = 0;
    oldCount = static_cast<int>(lineTexts_.size());
    first = doc->begin();
    last = doc->lastBlock();
  }
  if (ReplaceLines(firstNumber, oldCount, first, last)) changed_ = true;
}

// Puts the paragraphs first to last in place of oldCount lines from
// firstNumber on; true when that changed the text or Qt stamped one of them
// as edited.
bool MemoWidget::ReplaceLines(int firstNumber, int oldCount, const QTextBlock& first,
                              const QTextBlock& last) {
  const int revision = document()->revision();
  bool stamped = false;
  std::vector<QString> texts;
  for (QTextBlock block = first; block.isValid() && block.blockNumber() <= last.blockNumber();
       block = block.next()) {
    texts.push_back(block.text());
    stamped = stamped || block.revision() == revision;
  }
  auto from = lineTexts_.begin() + firstNumber;
  auto to = from + oldCount;
  if (std::equal(from, to, texts.begin(), texts.end())) return stamped;
  std::vector<int32_t> bytes;
  bytes.reserve(texts.size());
  for (const QString& text : texts) bytes.push_back(Cp932Bytes(text));
  lineTexts_.erase(from, to);
  lineTexts_.insert(lineTexts_.begin() + firstNumber, std::make_move_iterator(texts.begin()),
                    std::make_move_iterator(texts.end()));
  auto bytesFrom = lineBytes_.begin() + firstNumber;
  lineBytes_.erase(bytesFrom, bytesFrom + oldCount);
  lineBytes_.insert(lineBytes_.begin() + firstNumber, bytes.begin(), bytes.end());
  return true;
}

// The memo's change is told once the document has finished the edit and its
// cursors stand where the edit left them.
void MemoWidget::OnContentsChanged() {
  if (!changed_) return;
  changed_ = false;
  if (onTextChanged) onTextChanged();
}

std::string MemoWidget::Cp932Text() const {
  std::string text;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (block != document()->begin()) text += "\r\n";
    text += Cp932FromQString(PlainText(block.text()));
  }
  return text;
}

// Every paragraph is a segment; an empty last one is not counted.
int32_t MemoWidget::LineCount() const {
  auto segments = static_cast<int32_t>(lineBytes_.size());
  return lineBytes_.back() == 0 ? segments - 1 : segments;
}

std::string MemoWidget::Line(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(lineTexts_.size())) return {};
  return Cp932FromQString(PlainText(lineTexts_[static_cast<size_t>(index)]));
}

int32_t MemoWidget::SelStartBytes() const {
  // While the whole text is being replaced (setPlainText) the cursor stands
  // nowhere, at -1; the text then reads as if the caret were at its start.
  int selStart = std::max(0, textCursor().selectionStart());
  QTextBlock block = document()->findBlock(selStart);
  int number = block.blockNumber();
  int32_t before = std::accumulate(lineBytes_.begin(), lineBytes_.begin() + number, int32_t{0});
  QString head = block.text().left(selStart - block.position());
  return before + kLineBreakBytes * number + Cp932Bytes(head);
}
