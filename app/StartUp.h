#pragma once

#include <functional>

#include "platform/Forms.h"

// Initialises the application, titles it, lets createForms make the main
// window and runs the loop until that window closes. An exception that escapes
// is shown in the error box. The exit status is always 0.
int StartUp(TApplication& application, const std::function<void()>& createForms);
