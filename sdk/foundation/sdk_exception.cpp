#include "sdk/foundation/sdk_exception.h"

#include <fmt/format.h>

#include <new>
#include <system_error>

#include "engine/core/tasks/cancellation.h"

namespace sdk {
namespace {

template <class Exception>
bool Is(const std::exception& exception) {
  return dynamic_cast<const Exception*>(&exception) != nullptr;
}

std::string_view StandardName(const std::exception& exception) {
  if (Is<engine::OperationCancelled>(exception)) return "Engine.OperationCancelled";
  if (Is<std::invalid_argument>(exception)) return "Standard.InvalidArgument";
  if (Is<std::out_of_range>(exception)) return "Standard.OutOfRange";
  if (Is<std::logic_error>(exception)) return "Standard.LogicError";
  if (Is<std::system_error>(exception)) return "Standard.SystemError";
  if (Is<std::runtime_error>(exception)) return "Standard.RuntimeError";
  if (Is<std::bad_alloc>(exception)) return "Standard.OutOfMemory";
  return "Standard.Exception";
}

}  // namespace

ExceptionInfo ExceptionInfo::Of(const std::exception_ptr& exception) {
  if (!exception) return {};
  if (const auto* own = ExceptionAs<SdkException>(exception)) return {own->TypeName(), own->what(), own->Inner()};
  if (const auto* other = ExceptionAs<std::exception>(exception)) return {StandardName(*other), other->what()};
  return {"Standard.Unknown"};
}

std::string ExceptionInfo::FullText() const {
  const std::string text = fmt::format("{}: {}", typeName, message);
  return inner ? text + " ---> " + Of(inner).FullText() : text;
}

}  // namespace sdk
