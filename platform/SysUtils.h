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

// A failure of the file system, with the system's own error number (errno
// on Linux; 0 where the system gave none), so that a program that words its
// messages itself can give the system's reason.
class EFileError : public Exception {
 public:
  explicit EFileError(std::string message, int systemError = 0)
      : Exception(std::move(message)), systemError_(systemError) {}
  int SystemError() const { return systemError_; }

 private:
  int systemError_;
};

// A file that could not be created.
class EFCreateError : public EFileError {
 public:
  using EFileError::EFileError;
};

// A write that stored fewer bytes than it was given.
class EWriteError : public EFileError {
 public:
  using EFileError::EFileError;
};

// The program refused to grow past what it can hold.
class EOutOfMemory : public Exception {
 public:
  EOutOfMemory();
};
