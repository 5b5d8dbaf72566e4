#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/asset.h"

namespace sdk {

/// Addresses an entry of the data bank: by a name that anybody can share, or by the identity of one asset.
struct DataKey {
  DataKey(std::string name) : name(std::move(name)) {}
  DataKey(const char* name) : name(name) {}
  explicit DataKey(const engine::Tracked& asset) : identity(asset.GetLifetime().Id()) {}

  auto operator<=>(const DataKey&) const = default;

  std::string name;
  std::uint64_t identity = 0;
};

/// Base of the assets that stand for an entry of the data bank.
class ReferenceBase : public engine::Asset {
 public:
  static void Describe(engine::Type<ReferenceBase>& type) { type.Field("UseNameAsKey", &ReferenceBase::UseNameAsKey); }

  DataKey Key() const { return UseNameAsKey ? DataKey(Name()) : DataKey(*this); }
  const std::string& KeyName() const { return Name(); }

  bool UseNameAsKey = true;
};

}  // namespace sdk
