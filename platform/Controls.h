#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The controls of a window. Texts are CP932 bytes; positions and sizes are
// pixels in the client area of the parent, at 96 pixels per inch.

class NativeControl;  // the backend's widget behind a control

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// What assistive technology, a screen reader for one, tells of a control.
struct AccessibleText {
  std::string name;
  std::string description;
};

class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  void SetBounds(int left, int top, int width, int height);
  NativeControl& Native() const { return *native_; }

 protected:
  explicit TControl(std::unique_ptr<NativeControl> native);

 private:
  std::unique_ptr<NativeControl> native_;
};

// A control that can hold the keyboard focus and other controls.
class TWinControl : public TControl {
 public:
  void SetFocus();
  // Names and describes the control to assistive technology in the desktop's
  // language: the Japanese texts on a Japanese desktop, the English ones elsewhere.
  void SetAccessibleText(const AccessibleText& english, const AccessibleText& japanese);

 protected:
  using TControl::TControl;
};

class TLabel : public TControl {
 public:
  TLabel(TWinControl& parent, const std::string& name);
  void SetCaption(const std::string& caption);
  // Tells assistive technology that this caption labels control. Nothing else
  // ties them: a click or a key on the label leaves the focus where it is.
  void SetAccessibleLabelFor(TWinControl& control);
};

class TEdit : public TWinControl {
 public:
  TEdit(TWinControl& parent, const std::string& name);
  std::string Text() const;
  void SetText(const std::string& text);
};

class TButton : public TWinControl {
 public:
  TButton(TWinControl& parent, const std::string& name);
  void SetCaption(const std::string& caption);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  TNotifyEvent OnClick;
};

// The multi-line entry memo: wraps long lines for display only, has no scroll
// bars, moves the focus on Tab and breaks the line on Enter.
class TMemo : public TWinControl {
 public:
  TMemo(TWinControl& parent, const std::string& name);
  // The text as CP932 bytes, each line break as CR LF.
  std::string Text() const;
  // The number of lines of Text() by the work-list rule: a final empty line is not counted.
  int32_t Count() const;
  // Line i of Text() as CP932 bytes without its line break; "" outside the lines.
  std::string Get(int32_t i) const;
  // Byte offset in Text() of the lower end of the selection, or of the caret.
  int32_t SelStart() const;
  // Runs once for every change of the text by the user, also one that leaves it as it was;
  // composing, caret moves and selection changes are not changes.
  TNotifyEvent OnChange;
};
