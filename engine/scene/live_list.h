#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/prefetch.h"
#include "engine/scene/object.h"

namespace engine {

/// Base of what a `LiveList` holds. It can be in one list at a time.
class LiveListItem {
  template <class T>
  friend class LiveList;
  std::size_t liveIndex = 0;
};

/// The live components of a system, in the order they were enabled. Adding and removing take constant time.
template <class T>
class LiveList {
 public:
  void Add(T& item) {
    item.liveIndex = items.size();
    items.push_back(&item);
  }

  void Remove(T& item) {
    items[item.liveIndex] = nullptr;
    ++gaps;
    if (gaps > items.size() / 2 && !visits) CloseGaps();
  }

  /// `visit(T&)` may add and remove items. What it adds is visited too.
  template <class Visitor>
  void ForEach(Visitor visit) {
    ++visits;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i + 2 * kLookAhead < items.size()) {
        Prefetch<sizeof(T)>(items[i + 2 * kLookAhead]);
        if (const T* soon = items[i + kLookAhead]) Prefetch<sizeof(Object)>(&soon->GetObject());
      }
      if (items[i]) visit(*items[i]);
    }
    if (--visits == 0 && gaps > items.size() / 2) CloseGaps();
  }

 private:
  void CloseGaps() {
    std::erase(items, nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->liveIndex = i;
    gaps = 0;
  }

  std::vector<T*> items;
  std::size_t gaps = 0;
  int visits = 0;
};

}  // namespace engine
