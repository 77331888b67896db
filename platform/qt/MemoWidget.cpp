#include "platform/qt/MemoWidget.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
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
  MeasureAllLines();
  connect(document(), &QTextDocument::contentsChange, this, &MemoWidget::OnContentsChange);
  connect(document(), &QTextDocument::contentsChanged, this, &MemoWidget::OnContentsChanged);
}

void MemoWidget::inputMethodEvent(QInputMethodEvent* event) {
  onlyComposing_ = event->commitString().isEmpty() && event->replacementLength() == 0;
  QPlainTextEdit::inputMethodEvent(event);
  onlyComposing_ = false;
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

void MemoWidget::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QString text = source->text();
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  insertPlainText(text);
}

// The paragraphs from the one at position to the one at position + added are
// new; they stand where the old paragraphs between them were, one for each
// paragraph less the paragraphs the change added.
void MemoWidget::OnContentsChange(int position, int removed, int added) {
  if (onlyComposing_ || IsFormatOfAnEmptyParagraph(position, removed, added)) return;
  changed_ = true;
  QTextDocument* doc = document();
  QTextBlock first = doc->findBlock(position);
  QTextBlock last = doc->findBlock(position + added);
  if (!first.isValid()) first = doc->lastBlock();
  if (!last.isValid()) last = doc->lastBlock();
  int firstNumber = first.blockNumber();
  int newCount = last.blockNumber() - firstNumber + 1;
  int oldCount = newCount - (doc->blockCount() - static_cast<int>(lineBytes_.size()));
  if (oldCount < 1 || firstNumber + oldCount > static_cast<int>(lineBytes_.size())) {
    // A report that does not fit what the memo held: measure it all again.
    MeasureAllLines();
    return;
  }
  std::vector<int32_t> measured;
  measured.reserve(static_cast<size_t>(newCount));
  for (QTextBlock block = first; block.isValid() && block.blockNumber() <= last.blockNumber();
       block = block.next()) {
    measured.push_back(Cp932Bytes(block.text()));
  }
  auto from = lineBytes_.begin() + firstNumber;
  lineBytes_.erase(from, from + oldCount);
  lineBytes_.insert(lineBytes_.begin() + firstNumber, measured.begin(), measured.end());
}

// Before Enter on an empty paragraph, and as a step of its own when that Enter
// is undone or redone, Qt sets the empty paragraph's format and reports it as
// one character replaced: an empty paragraph that was empty before, in a
// document that kept its paragraphs, so the text is the same.
bool MemoWidget::IsFormatOfAnEmptyParagraph(int position, int removed, int added) const {
  if (removed != 1 || added != 1) return false;
  if (document()->blockCount() != static_cast<int>(lineBytes_.size())) return false;
  QTextBlock block = document()->findBlock(position);
  return block.position() == position && block.length() == 1 &&
         lineBytes_[static_cast<size_t>(block.blockNumber())] == 0;
}

// The memo's change is told once the document has finished the edit and its
// cursors stand where the edit left them.
void MemoWidget::OnContentsChanged() {
  if (!changed_) return;
  changed_ = false;
  if (onTextChanged) onTextChanged();
}

void MemoWidget::MeasureAllLines() {
  lineBytes_.clear();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    lineBytes_.push_back(Cp932Bytes(block.text()));
  }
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
  if (index < 0 || index >= static_cast<int32_t>(lineBytes_.size())) return {};
  return Cp932FromQString(PlainText(document()->findBlockByNumber(index).text()));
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
