#include "sdk/services/contracts/bridge_services.h"

#include <utility>

#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/injection/dependency_activator.h"
#include "sdk/services/sampling/analytics_interface_forwarder.h"
#include "sdk/services/sampling/sampling_wrappers.h"

namespace sdk {
namespace {

std::vector<std::shared_ptr<AnalyticsBase>> analytics;
std::vector<std::shared_ptr<IAttribution>> attributions;
std::shared_ptr<CustomerSupportImplementation> _customerSupport;
bool _servicesCollected = false;

template <class Contract>
void Collect() {
  for (auto& service : DependencyActivator::Instance().InstantiateAllImplementors<Contract>()) {
    PelkoBridgeServices::Inject(std::move(service));
  }
}

template <class Service>
bool CanRunHere(const Service& service) {
  return service.SupportsEditor() || !ApplicationInfo::IsEditor();
}

}  // namespace

const std::vector<std::shared_ptr<AnalyticsBase>>& PelkoBridgeServices::Analytics() { return analytics; }

const std::vector<std::shared_ptr<IAttribution>>& PelkoBridgeServices::Attributions() { return attributions; }

CustomerSupportImplementation* PelkoBridgeServices::CustomerSupport() { return _customerSupport.get(); }

int PelkoBridgeServices::ServiceCount() {
  return static_cast<int>(attributions.size() + analytics.size()) + (_customerSupport ? 1 : 0);
}

std::vector<ICollectedService*> PelkoBridgeServices::AttributionsAndAnalytics() {
  std::vector<ICollectedService*> services;
  for (const auto& service : attributions) services.push_back(service.get());
  for (const auto& service : analytics) services.push_back(service.get());
  return services;
}

void PelkoBridgeServices::CollectServiceImplementations() {
  if (std::exchange(_servicesCollected, true)) return;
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
  attributions.clear();
  analytics.clear();
  _customerSupport = nullptr;
  _servicesCollected = false;
}

void PelkoBridgeServices::Inject(std::shared_ptr<ICollectedService> service) {
  if (!CanRunHere(*service)) return;

  if (auto legacy = std::dynamic_pointer_cast<IAnalytics>(service)) {
    analytics.push_back(std::make_shared<AnalyticsWithSampling>(std::make_shared<AnalyticsInterfaceForwarder>(legacy)));
  } else if (auto current = std::dynamic_pointer_cast<AnalyticsBase>(service)) {
    analytics.push_back(std::make_shared<AnalyticsWithSampling>(current));
  } else if (auto attribution = std::dynamic_pointer_cast<IAttribution>(service)) {
    attributions.push_back(std::make_shared<AttributionWithSampling>(attribution));
  } else {
    LoggerFactory::Create("PelkoGames.PelkoKorvel.PelkoBridgeServices")
        ->LogWarning("Service of type {} could not be injected!", service->ServiceName());
  }
}

void PelkoBridgeServices::Inject(std::shared_ptr<CustomerSupportImplementation> service) {
  if (CanRunHere(*service)) _customerSupport = std::move(service);
}

}  // namespace sdk
