#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/type.h"
#include "sdk/foundation/shared_slot.h"

namespace sdk {

class ConfigSerializerSettings;
class ContentDownloader;

namespace ExternalConfig {

/// Lets values that are read early reach the downloader, which the service makes last. Any thread may use it.
class ExpandableDownloaderProvider {
 public:
  /// Null until the service has initialized.
  std::shared_ptr<ContentDownloader> Value() const { return value.Get(); }
  void SetValue(std::shared_ptr<ContentDownloader> downloader) { value.Set(std::move(downloader)); }

 private:
  SharedSlot<ContentDownloader> value;
};

struct ExternSource {
  static void Describe(engine::Type<ExternSource>& type);

  std::string Name;
  std::string Path;
};

/// What a "$extern" reference says.
struct Expansion {
  static void Describe(engine::Type<Expansion>& type);

  Expansion() = default;
  explicit Expansion(std::string remoteUrl) : Sources{{"remote", std::move(remoteUrl)}} {}

  std::vector<ExternSource> Sources;
};

/// A reference to further content, with all that it takes to fetch and read it.
struct ExternalContent {
  Expansion expansion;
  /// The member's JSON without the reference.
  std::shared_ptr<const engine::Json> inlineContent;
  std::shared_ptr<const ConfigSerializerSettings> serializer;
  std::shared_ptr<const ExpandableDownloaderProvider> expandableDownloaderProvider;
};

/// The mark by which the converter knows and fills an `Expandable` of any `T`.
struct ExpandableAccess {
  const engine::ValueType* valueType;
  /// Moves the value in.
  void (*setValue)(void* expandable, void* value);
  void (*setExternal)(void* expandable, ExternalContent content);
};

/// A configuration member whose JSON is either a plain `T`, or holds a "$extern" reference to content elsewhere.
/// References are kept, not fetched.
template <class T>
class Expandable {
 public:
  static void Describe(engine::Type<Expandable>& type) {
    type.Mark(ExpandableAccess{
        &engine::ValueTypeOf<T>(),
        [](void* self, void* value) {
          *static_cast<Expandable*>(self) = Expandable(std::move(*static_cast<T*>(value)));
        },
        [](void* self, ExternalContent content) { *static_cast<Expandable*>(self) = Expandable(std::move(content)); }});
  }

  Expandable() = default;
  explicit Expandable(T value) : value(std::move(value)) {}

  /// Set for a value without a reference.
  const std::optional<T>& PlainValue() const { return value; }
  /// Set for a value with a reference.
  const std::optional<ExternalContent>& External() const { return external; }

 private:
  explicit Expandable(ExternalContent content) : external(std::move(content)) {}

  std::optional<T> value;
  std::optional<ExternalContent> external;
};

}  // namespace ExternalConfig
}  // namespace sdk
