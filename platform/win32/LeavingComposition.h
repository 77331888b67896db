#pragma once

#include "platform/win32/Win32Api.h"

// A composition left open in an edit when the focus leaves it is committed
// there, where it was typed, as Windows editors do.
//
// 1. WM_KILLFOCUS while the context holds a composition: the input method is
//    told to complete it (CPS_COMPLETE), and sends its commit before the focus
//    has gone.
// 2. Wine sends the messages of that commit to the window that has the focus
//    already (measured: an empty composition, the result and
//    WM_IME_ENDCOMPOSITION, all sent to the control clicked into). While the
//    completion runs, the composition messages that reach another control are
//    handed on to the edit.
// 3. Wine completes its own copy of the composition and leaves the X input
//    method composing, so that the next keys would carry on the old
//    composition in the new control. So the composition is cancelled as well
//    (CPS_CANCEL), which Wine passes on as a reset of the X input context of
//    the context's window; Wine's context names the edit, whose X input
//    context is a new one of its own, so the top-level window stands in for it
//    meanwhile (ImmLockIMC, the context's record).
// 4. The X input method answers the reset later, from the X event queue: ibus
//    with mozc empties its composition, ends it and commits what it held once
//    more; fcitx5 with mozc only empties and ends it (measured). That second
//    commit, the same text again, is dropped where it comes; the first
//    composition shown, or any other commit, ends the wait for it.
void CompleteOnLeaving(HWND edit);

// Steps 2 and 4 for a message that window receives: true when it has been
// handled here, with result as its answer.
bool HandledForLeavingEdit(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           LRESULT& result);
