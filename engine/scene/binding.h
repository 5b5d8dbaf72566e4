#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace engine {

class Object;

/// Connects an event to a binding as if data had written it on `from`, for bindings that live in a shared asset.
/// False, with the reason in the log, when the binding is faulty.
bool BindEvent(Event<>& event, std::string_view binding, Object& from);

}  // namespace engine
