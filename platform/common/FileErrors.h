#pragma once

#include <string>

#include "platform/SysUtils.h"

// The two failures of writing a file, in the words of every backend.

// "ファイル %s を作成できません", the file's name given as CP932 bytes.
EFCreateError CannotCreateFile(const std::string& cp932Name, int systemError = 0);
// "ストリームへの書き込みエラー"
EWriteError WriteStoppedShort(int systemError = 0);
