#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sdk {

/// Base of the SDK's typed failures. Each carries a dotted name that does not depend on the compiler, since logs and
/// metrics send it to servers. Misuse is reported with `std::logic_error` and `std::invalid_argument` instead.
class SdkException : public std::runtime_error {
 public:
  /// `typeName` must be a literal.
  SdkException(std::string_view typeName, const std::string& message, std::exception_ptr inner = nullptr)
      : runtime_error(message), typeName(typeName), inner(std::move(inner)) {}

  std::string_view TypeName() const { return typeName; }
  /// The failure that led to this one, or null.
  const std::exception_ptr& Inner() const { return inner; }

 private:
  std::string_view typeName;
  std::exception_ptr inner;
};

/// What can be told about any exception.
struct ExceptionInfo {
  /// All empty for null.
  static ExceptionInfo Of(const std::exception_ptr& exception);

  /// The last part of `typeName`.
  std::string_view ShortName() const { return typeName.substr(typeName.rfind('.') + 1); }
  /// "Type.Name: message", followed by " ---> " and the same for each inner failure.
  std::string FullText() const;

  std::string_view typeName;
  std::string message{};
  std::exception_ptr inner{};
};

/// The exception as an `Exception`, or null if it is none. The result lives as long as `exception`.
template <class Exception>
const Exception* ExceptionAs(const std::exception_ptr& exception) {
  try {
    if (exception) std::rethrow_exception(exception);
  } catch (const Exception& match) {
    return &match;
  } catch (...) {
  }
  return nullptr;
}

}  // namespace sdk
