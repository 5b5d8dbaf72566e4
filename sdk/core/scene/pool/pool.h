#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace sdk {

/// Something that a `Pool` hands out again and again.
class IPoolable {
 public:
  virtual void OnSpawned() = 0;
  /// Also called on an item that is released twice.
  virtual void OnReleased() = 0;

 protected:
  ~IPoolable() = default;

 private:
  template <class T>
  friend class Pool;

  bool isSpawned = false;
};

/// Recycles items that are `IPoolable` and `engine::Tracked`, without owning them: one that is destroyed while it waits
/// is passed over. Spawning and releasing take constant time, and allocate only while the pool grows.
template <class T>
class Pool {
 public:
  /// May return null when it cannot make an item.
  using Factory = std::function<T*(const Pool& pool)>;

  /// Makes `preload` released items at once. A `capacity` of 0 sets no limit.
  Pool(Factory factory, int preload, int capacity)
      : _factory(std::move(factory)), _preload(preload), _capacity(capacity) {
    for (int left = capacity == 0 ? preload : std::min(preload, capacity); left > 0; --left) {
      T* item = _factory(*this);
      if (!item) return;
      released.push_back(item);
      item->OnReleased();
    }
  }

  /// Null when `Capacity` items are out.
  T* Spawn() {
    T* item = TakeReleased();
    if (!item && (_capacity == 0 || spawnedCount < _capacity)) item = _factory(*this);
    if (!item) return nullptr;
    item->isSpawned = true;
    ++spawnedCount;
    item->OnSpawned();
    return item;
  }

  /// `item` came from this pool.
  void Release(T& item) {
    if (std::exchange(item.isSpawned, false)) {
      --spawnedCount;
      released.push_back(&item);
    }
    item.OnReleased();
  }

  int Capacity() const { return _capacity; }
  int Preload() const { return _preload; }
  int SpawnedCount() const { return spawnedCount; }
  int ReleasedCount() const { return static_cast<int>(released.size()); }
  int TotalCount() const { return SpawnedCount() + ReleasedCount(); }

 private:
  T* TakeReleased() {
    T* item = nullptr;
    for (; !item && !released.empty(); released.pop_back()) item = released.back();
    return item;
  }

  int spawnedCount = 0;
  std::vector<engine::Ref<T>> released;
  Factory _factory;
  int _preload;
  int _capacity;
};

}  // namespace sdk
