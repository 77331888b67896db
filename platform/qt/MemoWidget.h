#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The entry memo's widget. Qt reports a text change for every input-method
// event, preedit updates and the empty event after a commit included, while
// the text stays the same; this widget reports only real changes of its text.
class MemoWidget : public QPlainTextEdit {
 public:
  explicit MemoWidget(QWidget* parent);

  std::function<void()> onTextChanged;

  // The text with CR LF line breaks, and the selection start as a byte offset
  // into it, measured once per change of either.
  const std::string& Cp932Text() const;
  int32_t SelStartBytes() const;

 private:
  struct Snapshot {
    std::string text;
    int32_t selStartBytes;
  };
  const Snapshot& Measure() const;
  void OnDocumentChanged();

  QString lastText_;
  mutable std::optional<Snapshot> snapshot_;
};
