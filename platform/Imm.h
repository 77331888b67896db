#pragma once

#include <cstdint>

#include "platform/Forms.h"

// The input method's view of the composition that was just committed.
struct ImeContext;
using HIMC = ImeContext*;

constexpr uint32_t GCS_RESULTREADSTR = 0x0200;
constexpr uint32_t GCS_RESULTSTR = 0x0800;

HIMC ImmGetContext(HWND window);
// Copies the committed reading or result, as CP932 bytes, into buffer and
// returns the number of bytes copied; with a size of 0, returns the number of
// bytes the whole string needs. A negative value reports an error.
int32_t ImmGetCompositionStringA(HIMC context, uint32_t index, void* buffer, uint32_t bufferSize);
bool ImmReleaseContext(HWND window, HIMC context);
