#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "sdk/services/variables/observable.h"

namespace sdk::Tarvik {

/// The rules for the keys of remote variables: letter case does not count, nor does a type prefix (b_, i_, f_, s_).
struct DvrKey {
  static std::string_view Normalize(std::string_view key);

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const;
  };

  struct Equal {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
  };
};

/// Remote variables of one type. A look-up allocates nothing, and an entry keeps its address until `Clear`.
template <class T>
class DvrCollection {
 public:
  /// Null when the key has no entry.
  const Observable<T>* TryGet(std::string_view key) const {
    const auto entry = entries.find(DvrKey::Normalize(key));
    return entry == entries.end() ? nullptr : &entry->second;
  }

  Observable<T>& GetOrCreate(std::string_view key, T defaultValue) {
    const std::string_view name = DvrKey::Normalize(key);
    auto entry = entries.find(name);
    if (entry == entries.end()) entry = entries.emplace(name, std::move(defaultValue)).first;
    return entry->second;
  }

  /// Returns whether anything changed.
  bool AddOrSet(std::string_view key, T value, bool allowNew) {
    const std::string_view name = DvrKey::Normalize(key);
    if (const auto entry = entries.find(name); entry != entries.end()) return entry->second.SetValue(std::move(value));
    if (allowNew) entries.emplace(name, std::move(value));
    return allowNew;
  }

  void Clear() { entries.clear(); }
  std::size_t Count() const { return entries.size(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::unordered_map<std::string, Observable<T>, DvrKey::Hash, DvrKey::Equal> entries;
};

}  // namespace sdk::Tarvik
