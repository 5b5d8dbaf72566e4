/*
 * Finds the object or component that a reference means by looking outward from the object it is
 * written on. Follow handles the special forms and picks where to look, Search goes through a tree
 * level by level, and the caller's Picker decides what an object offers. An object for which the
 * Picker gives null does not count, so it neither ends the search nor makes it ambiguous.
 */
#include "engine/scene/loading/reference.h"

#include <fmt/format.h>

#include <vector>

namespace engine {
namespace {

bool PathEndsWith(const Object& object, std::string_view ending) {
  const std::size_t slash = ending.rfind('/');
  const std::string_view last = ending.substr(slash + 1);
  if (last != "*" && object.Name() != last) return false;
  return slash == ending.npos || (object.Parent() && PathEndsWith(*object.Parent(), ending.substr(0, slash)));
}

class Search {
 public:
  Search(std::string_view ending, const Picker& pick) : ending(ending), pick(pick) {}

  /// The shallowest match among `tops` and below them, leaving out the branch that was searched before.
  Tracked* Below(std::span<Object* const> tops, const Object* searched = nullptr) {
    level.assign(tops.begin(), tops.end());
    std::erase(level, searched);
    while (!level.empty()) {
      if (Tracked* found = OnlyMatchInLevel()) return found;
      next.clear();
      for (const Object* object : level) {
        for (Object* child : object->Children()) {
          if (child != searched) next.push_back(child);
        }
      }
      level.swap(next);
    }
    return nullptr;
  }

 private:
  Tracked* OnlyMatchInLevel() const {
    Tracked* found = nullptr;
    const Object* foundOn = nullptr;
    for (Object* object : level) {
      Tracked* match = PathEndsWith(*object, ending) ? pick(*object) : nullptr;
      if (!match) continue;
      // Two matches equally near are an error and not a choice by order. This is a plain
      // DataError, so it is reported even where dangling references are let pass.
      if (found) throw DataError(fmt::format("\"{}\" finds both {} and {}", ending, foundOn->Path(), object->Path()));
      found = match;
      foundOn = object;
    }
    return found;
  }

  std::string_view ending;
  const Picker& pick;
  std::vector<Object*> level, next;
};

Tracked* Follow(std::string_view reference, Object& from, std::span<Object* const> roots, const Picker& pick) {
  if (reference == ".") return pick(from);
  if (reference == "..") return from.Parent() ? pick(*from.Parent()) : nullptr;

  if (reference.starts_with('/')) {
    // The path need not start at the top: "/Door" finds the shallowest Door in the tree. Roots are
    // tried in order, and the first with a match ends the search.
    Search search(reference.substr(1), pick);
    for (const Object* root : roots) {
      if (Tracked* found = search.Below(root->Children())) return found;
    }
    return nullptr;
  }

  Search search(reference, pick);
  const Object* searched = nullptr;
  // Each round widens the search to the parent and skips the branch just searched. From Lamp in
  // Room, "Door" is sought in Lamp and below, then on Room itself, then among the rest of Room.
  for (Object* scope = &from; scope; searched = std::exchange(scope, scope->Parent())) {
    if (Tracked* found = search.Below({&scope, 1}, searched)) return found;
  }
  // Last come the other top objects of the reference's own tree, so `roots` must not be empty.
  return search.Below(roots.front()->Children(), searched);
}

}  // namespace

Tracked& FollowReference(std::string_view reference, Object& from, std::span<Object* const> roots, const Picker& pick) {
  Tracked* found = Follow(reference, from, roots, pick);
  if (!found) throw DanglingReference(fmt::format("\"{}\" finds no object that fits", reference));
  return *found;
}

}  // namespace engine
