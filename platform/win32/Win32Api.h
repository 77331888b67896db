#pragma once

// The system's headers, and the core's platform headers beside them. The core
// names its window handle HWND, its input context HIMC and its commit message
// WM_IME_COMPOSITION (0x010E), all of which the system defines otherwise (its
// WM_IME_COMPOSITION is 0x010F). Every backend file that needs both includes
// this header before any platform header: the core's names are read here as
// CoreHwnd and CoreHimc, and its constants replace the system's macros of the
// same names (GCS_RESULTREADSTR and GCS_RESULTSTR have the system's values).

#include <windows.h>
// After windows.h, which they build on.
#include <commdlg.h>
#include <imm.h>

#undef WM_IME_COMPOSITION
#undef GCS_RESULTREADSTR
#undef GCS_RESULTSTR

#define HWND CoreHwnd
#define HIMC CoreHimc
#include "platform/Forms.h"
#include "platform/Imm.h"
#undef HIMC
#undef HWND

// The system's composition message, whose lParam tells what changed in it.
constexpr UINT kSystemImeComposition = 0x010F;
static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's text is UTF-16");
