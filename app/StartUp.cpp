/*
 * Puts every step in one try block, so that a failure in one skips the rest.
 */
#include "app/StartUp.h"

int StartUp(TApplication& application, const std::function<void()>& createForms) {
  try {
    application.Initialize();
    application.SetTitle("Quillreel");
    createForms();
    application.Run();
  } catch (...) {
    application.HandleCurrentException();
  }
  return 0;
}
