#include "platform/qt/MemoWidget.h"

#include <QStringView>
#include <QTextCursor>

#include "platform/qt/QtText.h"

namespace {
// The widget breaks lines with LF; the program's texts break them with CR LF.
// LF is never the second byte of a CP932 character, so every LF byte is a break.
std::string Cp932WithLineBreaks(QStringView text) {
  std::string bytes = Cp932FromQString(text);
  std::string withBreaks;
  withBreaks.reserve(bytes.size() + bytes.size() / 16);
  size_t from = 0;
  for (size_t lf = bytes.find('\n'); lf != std::string::npos; lf = bytes.find('\n', from)) {
    withBreaks.append(bytes, from, lf - from);
    withBreaks += "\r\n";
    from = lf + 1;
  }
  withBreaks.append(bytes, from, std::string::npos);
  return withBreaks;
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
    QStringView text(lastText_);
    std::string bytes = Cp932WithLineBreaks(text.left(selStart));
    auto selStartBytes = static_cast<int32_t>(bytes.size());
    bytes += Cp932WithLineBreaks(text.mid(selStart));
    snapshot_ = Snapshot{std::move(bytes), selStartBytes};
  }
  return *snapshot_;
}

const std::string& MemoWidget::Cp932Text() const { return Measure().text; }

int32_t MemoWidget::SelStartBytes() const { return Measure().selStartBytes; }
