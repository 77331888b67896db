#pragma once

#include "platform/win32/Win32Api.h"

#include <string>
#include <vector>

// Puts a composition into a window's input context, as an input method does,
// and tells the window with WM_IME_COMPOSITION. The route that works under
// Wine 8: ImmLockIMC on the window's context, a complete COMPOSITIONSTRING
// made with ImmCreateIMCC in its hCompStr, then the message, sent or posted;
// ImmSetCompositionStringW would not do, since Wine ignores a reading there.
struct Composition {
  std::wstring composing;        // GCS_COMPSTR
  std::vector<BYTE> attributes;  // GCS_COMPATTR, one for each character of composing
  std::wstring result;           // GCS_RESULTSTR
  std::wstring resultReading;    // GCS_RESULTREADSTR
  LONG caret = -1;               // GCS_CURSORPOS; -1 puts it at the end
};

// The lParam of a commit that carries result, reading and both clause lists.
constexpr LPARAM kCommitParts = 0x1E00;
constexpr LPARAM kComposingParts = GCS_COMPSTR | GCS_COMPATTR | GCS_COMPCLAUSE | GCS_CURSORPOS;

// Stores the composition in the context of window; the parts that stand in it
// are the lParam to send with it. With nothing in it, it is an update that
// shows an empty composition (GCS_COMPSTR).
LPARAM StoreComposition(HWND window, const Composition& composition);

// Stores and sends: the window handles it before this returns.
void SendComposition(HWND window, const Composition& composition);
// Stores and posts: the message loop takes it from the queue.
void PostComposition(HWND window, const Composition& composition);

// The composition as typed: each longer start of the reading shown, unconverted.
void SendTyping(HWND window, const std::wstring& reading);

// A conversion as Wine 8 sends it from ibus-mozc through XIM, all of it sent
// to the window (measured): the reading shown as it grows, then the candidate,
// all with ATTR_INPUT; an empty composition; the result with no reading;
// WM_IME_ENDCOMPOSITION.
void SendConversionAsWineDoes(HWND window, const std::wstring& reading, const std::wstring& result);
