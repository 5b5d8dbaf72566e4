#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdk::privacy {

// Stored as numbers in the privacy cache.
enum class AdsTailoringConsentStatus { Unavailable, Denied, Granted };
enum class TrackingConsentStatus { Unavailable, Denied, Granted };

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

  const AdsTailoringConsentStatus Status;
};

struct TrackingConsentTrait final : IUserTrait {
  explicit TrackingConsentTrait(TrackingConsentStatus status) : Status(status) {}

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
