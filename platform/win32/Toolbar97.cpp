/*
 * Builds a dock and a tool window as native child windows and hands each to its TWinControl. The
 * dock is created inside the parent's window and the tool window inside the dock's, so the dock
 * must exist first. The dock follows its parent's width at a fixed height, while the tool window
 * is sized from the client area asked for and draws its own frame.
 */
#include "platform/win32/Win32Api.h"

#include "platform/Toolbar97.h"
#include "platform/win32/NativeControl.h"
#include "platform/win32/WideText.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
// The raised edge around the tool window's client area.
constexpr int kToolWindowBorder = 2;

// Keeps the width of its parent's client area.
class DockWindow : public NativeControl {
 public:
  DockWindow(HWND parent, int height)
      : NativeControl(0, ProgramWindowClass(L"QuillreelDock", COLOR_BTNFACE), kChild, parent),
        height_(height) {
    RECT client{};
    GetClientRect(parent, &client);
    MoveWindow(Window(), 0, 0, client.right, height_, TRUE);
  }

 protected:
  void ParentResized(int width, int) override { MoveWindow(Window(), 0, 0, width, height_, TRUE); }

 private:
  int height_;
};

// A window whose frame is the raised edge; its controls stand in the client area.
class ToolWindow : public NativeControl {
 public:
  ToolWindow(HWND dock, int clientWidth, int clientHeight)
      : NativeControl(0, ProgramWindowClass(L"QuillreelToolWindow", COLOR_BTNFACE), kChild, dock) {
    // The border counts on both sides: a client area of 100 by 20 makes a window of 104 by 24,
    // which WM_NCCALCSIZE shrinks back to 100 by 20.
    MoveWindow(Window(), 0, 0, clientWidth + 2 * kToolWindowBorder,
               clientHeight + 2 * kToolWindowBorder, TRUE);
  }

 protected:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_NCCALCSIZE: {
        // lParam points to NCCALCSIZE_PARAMS when wParam is true and to a lone RECT otherwise;
        // either way the rectangle is changed in place.
        auto* rect = wParam != FALSE ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                     : reinterpret_cast<RECT*>(lParam);
        InflateRect(rect, -kToolWindowBorder, -kToolWindowBorder);
        result = 0;
        return true;
      }
      case WM_NCPAINT: {
        HDC context = GetWindowDC(Window());
        RECT frame{};
        GetWindowRect(Window(), &frame);
        // GetWindowRect gives screen coordinates, but the window's context has its origin at the
        // window's own corner.
        OffsetRect(&frame, -frame.left, -frame.top);
        DrawEdge(context, &frame, EDGE_RAISED, BF_RECT);
        ReleaseDC(Window(), context);
        result = 0;
        return true;
      }
    }
    return false;
  }
};

}  // namespace

TDock97::TDock97(TWinControl& parent, const std::string&, int height)
    : TWinControl(std::make_unique<DockWindow>(WindowOf(parent), height)) {}

TToolWindow97::TToolWindow97(TDock97& dock, const std::string&, int clientWidth, int clientHeight)
    : TWinControl(std::make_unique<ToolWindow>(WindowOf(dock), clientWidth, clientHeight)) {}

// Shown only while the tool window floats, which it never does here.
void TToolWindow97::SetCaption(const std::string& caption) {
  SetWindowTextW(WindowOf(*this), WideFromCp932(caption).c_str());
}
