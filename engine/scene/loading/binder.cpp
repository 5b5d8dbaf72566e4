/*
 * Takes binding texts apart and connects events to operations that are looked up by name. Parse
 * gives the pieces of the text, FindOperation finds the operation on the target's type, and Bind
 * adds a callback to the event that calls it. SetEnabled is built in for components, and because
 * it works on a Component pointer, Bind gives it a different address than it gives the others.
 */
#include "engine/scene/loading/binder.h"

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/loading/documents.h"

namespace engine {
namespace {

/// What every component offers, whatever its `Describe` lists.
const OperationInfo& SetEnabledOperation() {
  // One static object, because Bind recognizes the operation by its address.
  static const OperationInfo operation{
      "SetEnabled", &ValueTypeOf<bool>(), [](void* component, const void* value) {
        static_cast<Component*>(component)->SetEnabled(*static_cast<const bool*>(value));
      }};
  return operation;
}

}  // namespace

BindingText BindingText::Parse(std::string_view text) {
  BindingText binding;
  std::string_view call = text;
  // The first "(" and a final ")" enclose the argument, which may thus hold brackets itself. An
  // empty pair gives an empty argument, not a missing one.
  if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    binding.argument = text.substr(open + 1, text.size() - open - 2);
    call = text.substr(0, open);
  }
  // Searched after the argument is cut off, so a colon inside that does no harm.
  // "door:Lock.Open(a:b)" gives the target "door", the type "Lock", the operation "Open" and the
  // argument "a:b".
  if (const std::size_t colon = call.rfind(':'); colon != call.npos) {
    binding.target = call.substr(0, colon);
    call.remove_prefix(colon + 1);
  } else {
    binding.target = call.starts_with('/') ? "/*" : "*";
    call.remove_prefix(binding.target.size() - 1);
  }
  const std::size_t dot = call.rfind('.');
  if (dot == call.npos) throw DataError(fmt::format("\"{}\" is not of the form target:Type.Operation", text));
  // Type, operation and argument are views into the text, which must outlive them.
  binding.type = call.substr(0, dot);
  binding.operation = call.substr(dot + 1);
  return binding;
}

const OperationInfo& Binder::FindOperation(Tracked& target, const TypeInfo& type, std::string_view name) {
  // An operation that the type describes itself goes before the built-in one of the same name.
  if (const OperationInfo* own = type.FindOperation(name)) return *own;
  if (name == SetEnabledOperation().name && dynamic_cast<Component*>(&target)) return SetEnabledOperation();
  throw DataError(fmt::format("{} has no operation \"{}\"", type.name, name));
}

void Binder::Bind(EventBase& event, Tracked& target, const OperationInfo& operation, std::shared_ptr<void> argument) {
  void* record = &operation == &SetEnabledOperation() ? static_cast<Component*>(&target) : dynamic_cast<void*>(&target);
  // The operation is held by reference and must outlive the binding, while the argument is shared
  // with the callback.
  event.Add(&target, [&operation, record, argument = std::move(argument)](const void* const* payload) {
    operation.call(record, argument ? argument.get() : payload[0]);
  });
}

}  // namespace engine
