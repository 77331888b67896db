#pragma once

#include <string>

#include "platform/Controls.h"

class TForm;

// The save-file dialog, with the toolkit's defaults: no filter, no default
// extension, no title, no initial folder, and no question before replacing.
class TSaveDialog : public TObject {
 public:
  TSaveDialog(TForm& owner, const std::string& name);
  ~TSaveDialog() override;
  // Shows the dialog; false when the user cancels it.
  bool Execute();
  // The name chosen last, as the system names files; offered again next time.
  const std::string& FileName() const { return fileName_; }

 private:
  TForm& owner_;
  std::string name_;
  std::string fileName_;
};
