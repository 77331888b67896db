#include "platform/Forms.h"

// A trail byte is 40 or above, so a last byte not above "." is always a
// single-byte character of its own.
std::string MessageWithFullStop(const std::string& message) {
  if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
  return message + ".";
}
