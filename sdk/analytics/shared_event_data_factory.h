#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/analytics/delivery/backend_request.h"

namespace sdk::analytics {

/// A source of the user properties that go along with every request. One of each class that is registered with this
/// base is made at the start. Main thread only.
class IPropertiesProvider {
 public:
  virtual ~IPropertiesProvider() = default;
  /// An object.
  virtual engine::Json Properties() const = 0;

  engine::Event<> PropertiesChanged;
};

/// The properties that the game sets, from the analytics database.
class UserPropertiesProvider final : public IPropertiesProvider, public engine::Tracked {
 public:
  UserPropertiesProvider();
  engine::Json Properties() const override;

 private:
  /// The database is saved for many reasons, and each announced change closes a batch.
  engine::Json announced;
};

/// Gathers what the events of a request share. Main thread only.
class SharedEventDataFactory final : public engine::Tracked {
 public:
  explicit SharedEventDataFactory(std::function<std::string()> sessionIdProvider);

  /// From now on `SharedEventDataChanged` is raised. A new session alone does not raise it.
  void Initialize();
  SharedEventData Create() const;

  engine::Event<> SharedEventDataChanged;

 private:
  std::function<std::string()> _sessionIdProvider;
  std::vector<std::unique_ptr<IPropertiesProvider>> _propertiesProviders;
};

}  // namespace sdk::analytics
