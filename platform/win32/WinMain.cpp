#include "platform/win32/Win32Api.h"

#include "app/Form1.h"
#include "app/StartUp.h"

// The entry of the Windows program (linked with -municode -mwindows); the same
// start-up as the Linux program's main.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  TApplication application;
  return StartUp(application, [&application] { application.CreateForm(Form1); });
}
