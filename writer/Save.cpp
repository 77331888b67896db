/*
 * Writes the whole document to the chosen file, or nothing when Execute returns false.
 */
#include "app/Form1.h"

void TForm1::Button_saveClick(TObject*) {
  if (!SaveDialog.Execute()) return;
  Memo_Html.SaveToFile(SaveDialog.FileName());
}
