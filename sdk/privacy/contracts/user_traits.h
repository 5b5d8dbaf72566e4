#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/enum_info.h"

namespace sdk::privacy {

// Stored as numbers in the privacy cache.
enum class AdsTailoringConsentStatus { Unavailable, Denied, Granted };
enum class TrackingConsentStatus { Unavailable, Denied, Granted };

inline engine::EnumInfo DescribeEnum(AdsTailoringConsentStatus) {
  return {"AdsTailoringConsentStatus", {"Unavailable", "Denied", "Granted"}};
}
inline engine::EnumInfo DescribeEnum(TrackingConsentStatus) {
  return {"TrackingConsentStatus", {"Unavailable", "Denied", "Granted"}};
}

/// One immutable fact about the user.
class IUserTrait {
 public:
  virtual ~IUserTrait() = default;
};

struct UserAgeTrait final : IUserTrait {
  explicit UserAgeTrait(int years) : Value(years) {}

  /// The one age rule of all providers and resolvers.
  bool IsAdult() const { return Value >= 16; }

  const int Value;
};

struct UserRegionTrait final : IUserTrait {
  explicit UserRegionTrait(std::string countryCode) : Value(std::move(countryCode)) {}

  const std::string Value;  ///< Two letters.
};

struct AdsTailoringConsentTrait final : IUserTrait {
  explicit AdsTailoringConsentTrait(AdsTailoringConsentStatus status) : Status(status) {}

  bool Permits() const { return Status != AdsTailoringConsentStatus::Denied; }

  const AdsTailoringConsentStatus Status;
};

struct TrackingConsentTrait final : IUserTrait {
  explicit TrackingConsentTrait(TrackingConsentStatus status) : Status(status) {}

  bool Permits() const { return Status != TrackingConsentStatus::Denied; }

  const TrackingConsentStatus Status;
};

/// The traits that one privacy flow has collected so far.
class IFlowContext {
 public:
  virtual ~IFlowContext() = default;

  /// The first trait of that type; null when there is none.
  template <class TUserTrait>
  const TUserTrait* Get() const {
    for (const auto& trait : Traits()) {
      if (const auto* match = dynamic_cast<const TUserTrait*>(trait.get())) return match;
    }
    return nullptr;
  }

  /// Throws when a provider has failed to give that trait.
  template <class TUserTrait>
  const TUserTrait& Require() const {
    const TUserTrait* trait = Get<TUserTrait>();
    if (!trait) throw std::runtime_error("A user trait that the policy needs is missing.");
    return *trait;
  }

 private:
  virtual const std::vector<std::shared_ptr<const IUserTrait>>& Traits() const = 0;
};

class FlowContext final : public IFlowContext {
 public:
  void Add(std::shared_ptr<const IUserTrait> userTrait) { _userTraits.push_back(std::move(userTrait)); }

 private:
  const std::vector<std::shared_ptr<const IUserTrait>>& Traits() const override { return _userTraits; }

  std::vector<std::shared_ptr<const IUserTrait>> _userTraits;
};

}  // namespace sdk::privacy
