#include <new>

#include "platform/Forms.h"

// How every backend's loop ends one message's handling: the backend's
// ShowException draws the box.
void TApplication::Guard(const std::function<void()>& handling) {
  try {
    handling();
  } catch (...) {
    HandleCurrentException();
  }
}

void TApplication::HandleCurrentException() {
  try {
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& exception) {
    ShowException(exception);
  } catch (const std::bad_alloc&) {
    ShowException(EOutOfMemory());
  } catch (const std::exception& exception) {
    ShowException(Exception(exception.what()));
  } catch (...) {
    ShowException(Exception(""));
  }
}
