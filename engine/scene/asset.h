#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type.h"

namespace engine {

/// Shared data that is loaded once and lives as long as the world, or until it is released unused: a table, a
/// definition, a material, a sprite.
///
/// A subclass lists its fields in `Describe` and is registered like a component. Data refers to one by its path,
/// "tables/turrets#Sniper_Rare" for an entry of a file or "tables/prices" for a whole file, or writes it in place.
class Asset : public Tracked {
 public:
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  /// The end of the path: the entry's name, or the file's.
  const std::string& Name() const { return name; }
  /// For an asset that is made in code.
  void SetName(std::string value) { name = std::move(value); }
  /// Empty for an asset that was written in place or made in code.
  const std::string& Path() const { return path; }

 private:
  friend class AssetStore;

  /// After its fields were read. Throw a `std::exception` to refuse them: its text is reported with the file's name.
  virtual void OnLoad() {}

  std::string name;
  std::string path;
};

/// Loads assets by path, each once. Main thread only.
class Assets {
 public:
  /// Null, with the reasons in the log, when it is missing, faulty or of another type.
  template <class T>
  static T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, ValueTypeOf<Ref<T>>().template As<ReferenceType>()));
  }
  /// Destroys the loaded assets of a type that nothing in the open scenes or in other assets refers to any more, and
  /// gives their memory back to the system: for a calm moment, such as after a change of scenery. Main thread only.
  template <class T>
  static std::size_t ReleaseUnused() {
    return ReleaseUnused(TypeOf<T>());
  }
  /// Whether a JSON asset or prefab of that path exists, without a word in the log.
  static bool Exists(std::string_view path);

  /// The assets of a type that have been loaded so far, oldest first.
  template <class T>
  static std::vector<T*> Loaded() {
    std::vector<T*> found;
    for (Asset* asset : All()) {
      if (T* match = dynamic_cast<T*>(asset)) found.push_back(match);
    }
    return found;
  }

 private:
  static Asset* Load(std::string_view path, const ReferenceType& wanted);
  static std::span<Asset* const> All();
  static std::size_t ReleaseUnused(const TypeInfo& type);
};

}  // namespace engine
