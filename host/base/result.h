#pragma once
// Errors as values: a failed step carries one user-facing text, and a kind
// for the few failures that a caller acts on, so no layer has to match the
// text of the one below.
#include <string>
#include <utility>
#include <variant>

enum class ErrorKind {
  Other,
  TooLarge,      // a read stopped at its size limit
  PartlyWritten,  // a change of several files failed and could not all be undone
  NoConnection,   // a server could not be reached: no answer came
  WrongAnswer,    // a server answered, but not with what was asked for
};

struct Error {
  std::string text;
  ErrorKind kind = ErrorKind::Other;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::move(value)) {}
  Result(Error e) : v_(std::move(e)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const std::string& error() const { return std::get<1>(v_).text; }
  ErrorKind errorKind() const { return std::get<1>(v_).kind; }

 private:
  std::variant<T, Error> v_;
};

// A step that returns nothing on success.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error e) : err_(std::move(e)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return err_.text; }
  ErrorKind errorKind() const { return err_.kind; }

 private:
  Error err_;
  bool failed_ = false;
};

inline Error fault(std::string text, ErrorKind kind = ErrorKind::Other) { return Error{std::move(text), kind}; }
