#pragma once

#include "platform/win32/Win32Api.h"

// The application's message loop, one message at a time: the hook sees the
// message first, then, unless it handled it, the message is translated and
// dispatched. An exception on the way ends that message's handling and is
// shown. The hook gets the core's ids: a commit (WM_IME_COMPOSITION 0x010F
// with GCS_RESULTSTR) is the core's composition message 0x010E, and the
// system's own 0x010E (WM_IME_ENDCOMPOSITION) does not reach it, since the
// core would take it for a commit.
void ProcessMessage(const MSG& msg);

// Every message that is waiting, through ProcessMessage; returns when none is
// left. False once the loop has been asked to end (WM_QUIT).
bool ProcessPendingMessages();
