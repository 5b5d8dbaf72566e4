#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/scene/loading/documents.h"
#include "engine/scene/object.h"

namespace engine {

struct DanglingReference : DataError {
  using DataError::DataError;
};

/// What an object offers to a reference: itself, one of its components, or null.
using Picker = std::function<Tracked*(Object&)>;

/// Follows a reference that is written on `from`, by the rules in docs/data-formats.md. `roots` are those of its own
/// tree and then of the others that a leading "/" reaches. Throws `DataError` when it finds nothing, or several equally
/// near.
Tracked& FollowReference(std::string_view reference, Object& from, std::span<Object* const> roots, const Picker& pick);

}  // namespace engine
