#include "platform/qt/MemoWidget.h"

#include <QTextCursor>

#include "platform/qt/QtText.h"

namespace {
std::string Cp932WithLineBreaks(QString text) {
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return Cp932FromQString(text);
}
}  // namespace

MemoWidget::MemoWidget(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, &MemoWidget::OnDocumentChanged);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { snapshot_.reset(); });
  connect(this, &QPlainTextEdit::selectionChanged, this, [this] { snapshot_.reset(); });
}

void MemoWidget::OnDocumentChanged() {
  QString text = toPlainText();
  if (text == lastText_) return;
  lastText_ = std::move(text);
  snapshot_.reset();
  if (onTextChanged) onTextChanged();
}

const MemoWidget::Snapshot& MemoWidget::Measure() const {
  if (!snapshot_) {
    int selStart = textCursor().selectionStart();
    std::string before = Cp932WithLineBreaks(lastText_.left(selStart));
    auto selStartBytes = static_cast<int32_t>(before.size());
    snapshot_ = Snapshot{before + Cp932WithLineBreaks(lastText_.mid(selStart)), selStartBytes};
  }
  return *snapshot_;
}

const std::string& MemoWidget::Cp932Text() const { return Measure().text; }

int32_t MemoWidget::SelStartBytes() const { return Measure().selStartBytes; }
