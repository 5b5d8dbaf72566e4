/*
 * Keeps one shared set of services for the app, fills it from the registered classes and hands it
 * out. Each object created during collection passes through `Inject`, which drops it if it cannot
 * run here and puts analytics and attribution services behind a sampling wrapper. `Reset` empties
 * the set and reopens collection. There is no lock, so all calls belong on one thread.
 */
#include "sdk/services/contracts/bridge_services.h"

#include "engine/core/global.h"

#include <utility>

#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/injection/dependency_activator.h"
#include "sdk/services/sampling/analytics_interface_forwarder.h"
#include "sdk/services/sampling/sampling_wrappers.h"

namespace sdk {
namespace {

/// The services that the running app collected.
struct BridgeServices {
  std::vector<std::shared_ptr<AnalyticsBase>> analytics;
  std::vector<std::shared_ptr<IAttribution>> attributions;
  std::shared_ptr<CustomerSupportImplementation> _customerSupport;
  bool _servicesCollected = false;
};

BridgeServices& Collected() { return engine::Global<BridgeServices>(); }

template <class Contract>
void Collect() {
  for (auto& service : DependencyActivator::Instance().InstantiateAllImplementors<Contract>()) {
    // The pointer's static type picks the overload: customer support matches its own exactly,
    // while the other contracts convert to `ICollectedService`.
    PelkoBridgeServices::Inject(std::move(service));
  }
}

template <class Service>
bool CanRunHere(const Service& service) {
  return service.SupportsEditor() || !ApplicationInfo::IsEditor();
}

}  // namespace

const std::vector<std::shared_ptr<AnalyticsBase>>& PelkoBridgeServices::Analytics() { return Collected().analytics; }

const std::vector<std::shared_ptr<IAttribution>>& PelkoBridgeServices::Attributions() {
  return Collected().attributions;
}

CustomerSupportImplementation* PelkoBridgeServices::CustomerSupport() { return Collected()._customerSupport.get(); }

// Two attributions, three analytics and a help desk give 2 + 3 + 1 = 6.
int PelkoBridgeServices::ServiceCount() {
  return static_cast<int>(Collected().attributions.size() + Collected().analytics.size()) +
         (Collected()._customerSupport ? 1 : 0);
}

// The pointers are borrowed from the shared set, so do not keep them across a `Reset`.
std::vector<ICollectedService*> PelkoBridgeServices::AttributionsAndAnalytics() {
  std::vector<ICollectedService*> services;
  for (const auto& service : Collected().attributions) services.push_back(service.get());
  for (const auto& service : Collected().analytics) services.push_back(service.get());
  return services;
}

void PelkoBridgeServices::CollectServiceImplementations() {
  // The flag is set before anything is created, so a call made from a service's own constructor
  // returns at once instead of collecting everything twice.
  if (std::exchange(Collected()._servicesCollected, true)) return;
  // This order puts the `AnalyticsBase` services ahead of the adapted `IAnalytics` ones in
  // `Analytics()`.
  Collect<AnalyticsBase>();
  Collect<IAttribution>();
  Collect<IAnalytics>();
  Collect<CustomerSupportImplementation>();
}

int PelkoBridgeServices::InstantiateServices() {
  CollectServiceImplementations();
  return ServiceCount();
}

void PelkoBridgeServices::Reset() {
  Collected().attributions.clear();
  Collected().analytics.clear();
  Collected()._customerSupport = nullptr;
  Collected()._servicesCollected = false;
}

void PelkoBridgeServices::Inject(std::shared_ptr<ICollectedService> service) {
  if (!CanRunHere(*service)) return;

  if (auto legacy = std::dynamic_pointer_cast<IAnalytics>(service)) {
    Collected().analytics.push_back(
        std::make_shared<AnalyticsWithSampling>(std::make_shared<AnalyticsInterfaceForwarder>(legacy)));
  } else if (auto current = std::dynamic_pointer_cast<AnalyticsBase>(service)) {
    Collected().analytics.push_back(std::make_shared<AnalyticsWithSampling>(current));
  } else if (auto attribution = std::dynamic_pointer_cast<IAttribution>(service)) {
    Collected().attributions.push_back(std::make_shared<AttributionWithSampling>(attribution));
  } else {
    LoggerFactory::Create("PelkoGames.PelkoKorvel.PelkoBridgeServices")
        ->LogWarning("Service of type {} could not be injected!", service->ServiceName());
  }
}

void PelkoBridgeServices::Inject(std::shared_ptr<CustomerSupportImplementation> service) {
  // A later service replaces an earlier one; one that cannot run here leaves the current one in
  // place.
  if (CanRunHere(*service)) Collected()._customerSupport = std::move(service);
}

}  // namespace sdk
