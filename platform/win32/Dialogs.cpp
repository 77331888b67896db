#include "platform/win32/Win32Api.h"

#include <vector>

#include "platform/Dialogs.h"
#include "platform/win32/FileName.h"
#include "platform/win32/NativeControl.h"

TSaveDialog::TSaveDialog(TForm& owner, const std::string& name) : owner_(owner), name_(name) {}

TSaveDialog::~TSaveDialog() = default;

// No filter, no default extension, no title, no initial folder, and no
// question before replacing a file (OFN_OVERWRITEPROMPT is not given).
bool TSaveDialog::Execute() {
  // The name chosen last came from this dialog, so it is a name of the system's.
  std::wstring offered = WideFromFileName(fileName_).value_or(std::wstring());
  // The longest path the system takes, and room for the terminator.
  std::vector<wchar_t> name(std::max<size_t>(offered.size(), 32767) + 1, L'\0');
  std::copy(offered.begin(), offered.end(), name.begin());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = static_cast<HWND>(const_cast<void*>(owner_.Handle()));
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
  if (!GetSaveFileNameW(&dialog)) {
    if (DWORD error = CommDlgExtendedError(); error != 0) {
      throw Exception("GetSaveFileNameW: " + std::to_string(error));
    }
    return false;
  }
  fileName_ = FileNameFromWide(name.data());
  return true;
}
