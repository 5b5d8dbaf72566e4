#pragma once

#include <memory>
#include <vector>

#include "sdk/services/contracts/analytics_base.h"
#include "sdk/services/contracts/attribution.h"
#include "sdk/services/contracts/customer_support.h"
#include "sdk/services/contracts/legacy_analytics.h"

namespace sdk {

/// The analytics, attribution and customer-support services of the program. Main thread only.
///
/// A module takes part by registering its class with one of the four contracts as a base:
/// `engine::RegisterType<MyService, AnalyticsBase>("Full.Name")`.
class PelkoBridgeServices {
 public:
  /// In the order of collection, each behind a sampling wrapper.
  static const std::vector<std::shared_ptr<AnalyticsBase>>& Analytics();
  static const std::vector<std::shared_ptr<IAttribution>>& Attributions();
  /// Null when the program has none.
  static CustomerSupportImplementation* CustomerSupport();
  static int ServiceCount();
  /// The attribution services, then the analytics services.
  static std::vector<ICollectedService*> AttributionsAndAnalytics();

  /// Creates and injects one object of every registered class, the first time only. One that fails is logged.
  static void CollectServiceImplementations();
  /// Collects, and returns `ServiceCount`.
  static int InstantiateServices();
  /// Forgets the services, so that they can be collected again.
  static void Reset();

  /// In an editor, a service that does not support it is left out.
  static void Inject(std::shared_ptr<ICollectedService> service);
  static void Inject(std::shared_ptr<CustomerSupportImplementation> service);
};

}  // namespace sdk
