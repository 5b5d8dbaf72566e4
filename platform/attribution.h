#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace platform {

using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// Which advertisement led to this install.
struct Attribution {
  std::string trackerToken{}, trackerName{}, network{}, campaign{}, adGroup{}, creative{}, clickLabel{};
  std::string adid{}, costType{}, costCurrency{}, fbInstallReferrer{};
  std::optional<double> costAmount{};
};

/// How the sending of an event or a session went. What the service did not say is empty.
struct AttributionReceipt {
  bool succeeded = false;
  std::string message{}, timestamp{}, adid{}, eventToken{}, callbackId{}, jsonResponse{};
  std::optional<bool> willRetry{};
};

struct AdjustConfig {
  std::string appToken;
  bool isSandbox = false;
  bool isVerbose = false;
  bool isSendingInBackgroundEnabled = false;
  bool isDeferredDeeplinkOpeningEnabled = true;
  std::string fbAppId;
  std::string externalDeviceId{};
  /// Each may be empty.
  std::function<void(const AttributionReceipt&)> onEventSent{}, onSessionSent{};
  std::function<void(const Attribution&)> onAttributionChanged{};
};

struct AttributedAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency, network, unit, placement;
  TextParameters partnerParameters{};
};

/// The attribution vendor. Main thread only; each callback comes exactly once, later, on the main thread.
/// What is sent before `InitSdk` waits for it.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void InitSdk(AdjustConfig config) = 0;
  /// Goes along with every later request.
  virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
  virtual void TrackEvent(const std::string& token, const TextParameters& callbackParameters,
                          const TextParameters& partnerParameters) = 0;
  virtual void TrackAdRevenue(const AttributedAdRevenue& revenue) = 0;
  /// Allows sharing with partners, with these options for one of them.
  virtual void TrackThirdPartySharing(const std::string& partner, const TextParameters& granularOptions) = 0;
  /// The vendor's id for the device; empty when it has none.
  virtual void GetAdid(std::function<void(std::string)> onAnswer) = 0;
  virtual void GetAttribution(std::function<void(std::optional<Attribution>)> onAnswer) = 0;
};

inline AttributionSdk& GetAttributionSdk() { return Installed<AttributionSdk>(); }

}  // namespace platform
