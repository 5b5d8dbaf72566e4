#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/data/type.h"

namespace engine {

class Component;

/// Follows references and bindings from one component's object, by the rules of docs/data-formats.md.
/// Whatever is wrong counts as a fault of the file that is being loaded.
class Resolver {
 public:
  /// The object, if `type` is that of `Object`, or else its component of that type. Null when there is none.
  virtual Tracked* Find(std::string_view reference, const TypeInfo& type) = 0;
  virtual void Bind(Event<>& event, std::string_view binding) = 0;
  virtual void Refuse(std::string_view problem) = 0;

 protected:
  ~Resolver() = default;
};

/// Implemented by a component whose references are not fields of its own, but lie in an asset that it shares.
class Resolvable {
 public:
  /// After its own fields were read. All objects and components of the file exist, but may lack their data.
  virtual void Resolve(Resolver& resolver) = 0;

 protected:
  ~Resolvable() = default;
};

/// Calls `Resolve` of a component that code has changed since it was loaded, and logs what is wrong.
void ResolveAgain(Component& component);

}  // namespace engine
