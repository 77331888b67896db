/*
 * Backs labels, edits, buttons and the memo with Qt widgets. Each constructor has MakeChild create
 * the widget inside the parent's and passes it to the base class as a NativeControl, through which
 * later calls reach it. Captions and text are CP932 outside and UTF-16 in Qt. Clicks and memo
 * changes go through Application->Guard, so Application must be set before one arrives.
 */
#include "platform/Controls.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "platform/Forms.h"
#include "platform/qt/MemoWidget.h"
#include "platform/qt/NativeControl.h"
#include "platform/qt/QtText.h"

namespace {
template <typename W>
std::unique_ptr<NativeControl> MakeChild(TWinControl& parent, const std::string& name) {
  auto* widget = new W(WidgetOf(parent));
  widget->setObjectName(QString::fromStdString(name));
  return std::make_unique<NativeControl>(widget);
}
// The window's own font is narrower than its fallbacks; a caption that would be
// cut off is condensed to the label's width instead.
void FitCaption(QLabel* label) {
  // Measuring starts from the parent's font because the label's own may still carry the stretch of
  // an earlier caption.
  QFont font = label->parentWidget()->font();
  int advance = QFontMetrics(font).horizontalAdvance(label->text());
  if (advance > label->width() && label->width() > 0) {
    // A caption 100 pixels wide in an 80-pixel label gets a stretch of 80. One 300 wide would need
    // 26 but stops at 50.
    font.setStretch(std::max(50, 100 * label->width() / advance));
  }
  label->setFont(font);
}

// The language the toolkit's own texts are loaded in, for the first of the
// desktop's languages.
bool DesktopIsJapanese() {
  // An empty list yields an empty string, which counts as not Japanese.
  return QLocale().uiLanguages().value(0).startsWith(QLatin1String("ja"));
}

}  // namespace

TControl::TControl(std::unique_ptr<NativeControl> native) : native_(std::move(native)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  native_->Widget()->setGeometry(left, top, width, height);
  // A new width changes the fit; SetCaption fits too, so bounds and caption may be set in either
  // order.
  if (auto* label = qobject_cast<QLabel*>(native_->Widget())) FitCaption(label);
}

void TWinControl::SetFocus() { Native().Widget()->setFocus(Qt::OtherFocusReason); }

void TWinControl::SetAccessibleText(const AccessibleText& english, const AccessibleText& japanese) {
  const AccessibleText& text = DesktopIsJapanese() ? japanese : english;
  Native().Widget()->setAccessibleName(QStringFromCp932(text.name));
  Native().Widget()->setAccessibleDescription(QStringFromCp932(text.description));
}

TLabel::TLabel(TWinControl& parent, const std::string& name)
    : TControl(MakeChild<QLabel>(parent, name)) {}

void TLabel::SetCaption(const std::string& caption) {
  Native().As<QLabel>()->setText(QStringFromCp932(caption));
  FitCaption(Native().As<QLabel>());
}

// A buddy takes the focus only through a mnemonic ("&Loop"), and no caption
// here has one; what remains is the relation that assistive technology reads.
void TLabel::SetAccessibleLabelFor(TWinControl& control) {
  Native().As<QLabel>()->setBuddy(WidgetOf(control));
}

TEdit::TEdit(TWinControl& parent, const std::string& name)
    : TWinControl(MakeChild<QLineEdit>(parent, name)) {}

std::string TEdit::Text() const { return Cp932FromQString(Native().As<QLineEdit>()->text()); }

void TEdit::SetText(const std::string& text) {
  Native().As<QLineEdit>()->setText(QStringFromCp932(text));
}

TButton::TButton(TWinControl& parent, const std::string& name)
    : TWinControl(MakeChild<QPushButton>(parent, name)) {
  auto* button = Native().As<QPushButton>();
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoDefault(false);
  // OnClick is looked up at each click, so it may be set after construction, and an empty one does
  // nothing.
  QObject::connect(button, &QPushButton::clicked, [this] {
    Application->Guard([this] {
      if (OnClick) OnClick(this);
    });
  });
}

void TButton::SetCaption(const std::string& caption) {
  Native().As<QPushButton>()->setText(QStringFromCp932(caption));
}

bool TButton::Enabled() const { return Native().Widget()->isEnabled(); }

void TButton::SetEnabled(bool enabled) { Native().Widget()->setEnabled(enabled); }

TMemo::TMemo(TWinControl& parent, const std::string& name)
    : TWinControl(MakeChild<MemoWidget>(parent, name)) {
  Native().As<MemoWidget>()->onTextChanged = [this] {
    Application->Guard([this] {
      if (OnChange) OnChange(this);
    });
  };
}

std::string TMemo::Text() const { return Native().As<MemoWidget>()->Cp932Text(); }

// An empty last line is left out: "a" followed by a break counts 1, an empty memo 0.
int32_t TMemo::Count() const { return Native().As<MemoWidget>()->LineCount(); }

std::string TMemo::Get(int32_t i) const { return Native().As<MemoWidget>()->Line(i); }

// Counted in CP932 bytes, two for each line break: with あ alone on the first line, a caret at the
// start of the second is at 4.
int32_t TMemo::SelStart() const { return Native().As<MemoWidget>()->SelStartBytes(); }
