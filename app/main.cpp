/*
 * Starts the program; the main form is made only when StartUp calls the lambda.
 */
#include "app/Form1.h"
#include "app/StartUp.h"

int main() {
  TApplication application;
  return StartUp(application, [&application] { application.CreateForm(Form1); });
}
