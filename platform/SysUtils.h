#pragma once

#include <stdexcept>
#include <string>

// Failures of the program. Every message is CP932 bytes, as the user will read it.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Ends a handler silently: the exception display drops it without a box.
class EAbort : public Exception {
 public:
  EAbort() : Exception("") {}
};

// A text that should have been an integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A file that could not be created.
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// A write that stored fewer bytes than it was given.
class EWriteError : public Exception {
 public:
  using Exception::Exception;
};

// The program refused to grow past what it can hold.
class EOutOfMemory : public Exception {
 public:
  EOutOfMemory();
};
