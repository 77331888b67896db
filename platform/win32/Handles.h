#pragma once

#include "platform/win32/Win32Api.h"

#include <utility>

// A font that the program made; deleted with the holder.
class ScopedFont {
 public:
  ScopedFont() = default;
  explicit ScopedFont(HFONT font) : font_(font) {}
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(ScopedFont&& other) noexcept {
    std::swap(font_, other.font_);
    return *this;
  }
  ~ScopedFont() {
    if (font_ != nullptr) DeleteObject(font_);
  }
  HFONT Get() const { return font_; }

 private:
  HFONT font_ = nullptr;
};

// A window's input context, given back with the holder.
class ScopedInputContext {
 public:
  explicit ScopedInputContext(HWND window) : window_(window), context_(ImmGetContext(window)) {}
  ScopedInputContext(const ScopedInputContext&) = delete;
  ScopedInputContext& operator=(const ScopedInputContext&) = delete;
  ~ScopedInputContext() {
    if (context_ != nullptr) ImmReleaseContext(window_, context_);
  }
  HIMC Get() const { return context_; }

 private:
  HWND window_;
  HIMC context_;
};
