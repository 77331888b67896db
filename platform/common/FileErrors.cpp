#include "platform/common/FileErrors.h"

EFCreateError CannotCreateFile(const std::string& cp932Name, int systemError) {
  return EFCreateError("\x83\x74\x83\x40\x83\x43\x83\x8B\x20" + cp932Name +
                       "\x20\x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1",
                       systemError);
}

EWriteError WriteStoppedShort(int systemError) {
  return EWriteError(
      "\x83\x58\x83\x67\x83\x8A\x81\x5B\x83\x80\x82\xD6\x82\xCC\x8F\x91\x82\xAB\x8D\x9E\x82\xDD"
      "\x83\x47\x83\x89\x81\x5B",
      systemError);
}
