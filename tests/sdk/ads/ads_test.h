/*
 * Fixtures for tests of the ads module on the desktop platform. AdsTest takes the rewarded,
 * interstitial and banner providers from a service provider and turns their events into lines of
 * text, which a test compares after each step. MediationTest adds the signals and privacy policy
 * for the mediation, and reads what reached the platform and the analytics. A test calls
 * StartMediation, or Configure and then UseProvidersOf, before it uses a provider, since the
 * pointers are empty until then.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/motion/module.h"
#include "engine/render/module.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "engine/ui/module.h"
#include "platform/desktop/ads/desktop_ad_mediation.h"
#include "sdk/ads/contracts/ad_providers.h"
#include "sdk/ads/mediation/mediation_policies.h"
#include "sdk/ads/mediation/mediation_service_provider.h"
#include "sdk/ads/module.h"
#include "sdk/configuration/config.h"
#include "sdk/services/boot_signals.h"
#include "tests/support/services/services_test.h"

namespace tests {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// The ads module without a boot, on a device that keeps a journal.
class AdsTest : public ServicesTest {
 protected:
  // The types are registered before a test can load a scene that names them. The journal is
  // switched on because Calls reads its file.
  AdsTest() {
    engine::RegisterMotionTypes();
    engine::RegisterRenderTypes();
    engine::ui::RegisterUiTypes();
    sdk::ads::RegisterAdsTypes();
    Relaunch({.journal = true});
  }

  void Configure(std::string_view catalogJson = "{}") {
    // The configuration is shut down first so that a test can call this again with another
    // catalog.
    sdk::Configuration::Config::Deinitialize();
    StartConfig(catalogJson);
  }

  /// Takes the three providers, and notes their events in `heard`.
  void UseProvidersOf(sdk::ads::AdServiceProvider&& offers) {
    rewarded = offers.GetService(std::type_identity<sdk::ads::IRewardedAdProvider>());
    interstitial = offers.GetService(std::type_identity<sdk::ads::IInterstitialAdProvider>());
    banner = offers.GetService(std::type_identity<sdk::ads::IBannerAdProvider>());
    // The three providers share this base for their events. All three must exist, since they are
    // dereferenced here.
    for (auto* events : std::initializer_list<sdk::ads::IAdProviderEvents*>{&*rewarded, &*interstitial, &*banner}) {
      Note(events->AdLoaded, "loaded");
      Note(events->AdLoadFailed, "load failed");
      Note(events->AdClicked, "clicked");
      events->AdRevenuePaid.Subscribe(&listener, [this](const sdk::AdRevenueData& data) {
        heard.push_back(fmt::format("paid {} {}", data.Revenue, data.Currency));
      });
    }
    NoteShows<sdk::ads::IRewardedAdProviderEvents>(*rewarded);
    NoteShows<sdk::ads::IInterstitialAdProviderEvents>(*interstitial);
    // Initialization comes after the subscriptions, so events raised during it are noted too.
    Await(rewarded->InitializeAsync());
    Await(interstitial->InitializeAsync());
    Await(banner->InitializeAsync());
  }

  // Works for both kinds of full-screen ad. The reward is subscribed to only where the event type
  // has one, which is decided at compile time, so interstitials need no version of their own.
  template <class Events>
  void NoteShows(Events& events) {
    Note(events.AdShown, "shown");
    Note(events.AdShowFailed, "show failed");
    Note(events.AdHidden, "hidden");
    if constexpr (requires { events.AdRewardEarned; }) {
      events.AdRewardEarned.Subscribe(&listener, [this](const sdk::ads::IAdInfo&, const sdk::ads::IAdReward& reward) {
        heard.push_back(fmt::format("reward {} {} {}", reward.Name, reward.Amount, reward.AdPlacementName));
      });
    }
  }

  // A line is the event, the ad unit and, if there is one, the placement: "shown unit Menu" or
  // "loaded unit". The name is captured by value because the subscription outlives this call.
  void Note(engine::Event<sdk::ads::IAdInfo>& event, std::string name) {
    event.Subscribe(&listener, [this, name](const sdk::ads::IAdInfo& ad) {
      heard.push_back(name + " " + ad.AdUnitId + (ad.PlacementName ? " " + *ad.PlacementName : ""));
    });
  }

  /// The events since the last call.
  Lines Heard() { return std::exchange(heard, {}); }

  /// Through the real hit test; false when the object is hidden or covered.
  bool Tap(std::string_view name) {
    // The frames before the search let the layout settle, so the touch point is where the object
    // is now. Those after the release give the tap time to take effect.
    RunFrames();
    engine::Object* target = engine::FindObject(name);
    const auto point = target ? engine::ui::FindTouchPoint(*target) : std::nullopt;
    if (!point) return false;
    engine::Input::PressPointer(*point);
    engine::Input::ReleasePointer(*point);
    RunFrames(4);
    return true;
  }

  // A failed assertion here leaves only this function; the test itself goes on.
  void LoadAnotherScene() {
    files.Write("scenes/Other.json", R"({"children": []})");
    ASSERT_TRUE(engine::Scenes::Load("Other").Succeeded());
  }

  // The owner under which all the subscriptions above are made.
  engine::Tracked listener;
  Lines heard;
  std::shared_ptr<sdk::ads::IRewardedAdProvider> rewarded;
  std::shared_ptr<sdk::ads::IInterstitialAdProvider> interstitial;
  std::shared_ptr<sdk::ads::IBannerAdProvider> banner;
};

/// The mediation's providers over the desktop stand-ins.
class MediationTest : public AdsTest {
 protected:
  // Both conditions are met before a test's body runs. A test of the waiting state has to take
  // them back before StartMediation.
  MediationTest() {
    sdk::BootSignals::IsPreInitializationCompleted = true;
    Policy().IsInitializationAllowed = true;
    PublishPrivacy();
  }

  void StartMediation(std::string_view catalogJson = "{}") {
    Configure(catalogJson);
    UseProvidersOf(sdk::ads::MaxServiceProvider());
  }

  sdk::ads::MaxSdkPolicy& Policy() { return privacy->Policy<sdk::ads::MaxSdkPolicy>(); }

  template <class StandIn, class Service>
  static StandIn& As(Service& service) {
    // The cast is to a reference, so a service of another type throws std::bad_cast instead of
    // giving a null pointer.
    return dynamic_cast<StandIn&>(service);
  }
  static auto& Mediation() { return As<platform::desktop::DesktopAdMediation>(platform::GetAdMediation()); }

  // Returns the task without waiting for it, so a test can act while the banner is loading. The
  // placement is always "Menu".
  engine::Task<bool> LoadBanner(const std::string& id, sdk::ads::IReadOnlyBannerStyle style = {}) {
    return banner->LoadAdAsync(id, "Menu", style);
  }

  /// The arguments of the journal's calls of that name, or one argument of each.
  Lines Calls(std::string_view service, std::string_view call, const char* argument = nullptr) const {
    Lines found;
    // The journal is read from its start on every call and nothing is used up, unlike Heard and
    // Tracked, so calls made earlier in the test are found again.
    std::istringstream journal(ReadDataFile("platform-calls.jsonl").value_or(""));
    for (std::string line; std::getline(journal, line);) {
      engine::Json entry = engine::Json::parse(line);
      if (entry["service"] != service || entry["call"] != call) continue;
      // An argument that the call did not have is created as null by the subscript, and appears as
      // "null".
      const engine::Json& value = argument ? entry["args"][argument] : entry["args"];
      // Strings come without their quotes and other values as JSON text, so a call without
      // arguments gives "{}".
      found.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return found;
  }

  /// The data of the events of that name since the last look at any.
  Lines Tracked(std::string_view name) {
    Lines data;
    // Take empties the whole list, so events of other names are lost here as well. To check two
    // names, a test has to trigger them separately.
    for (const std::string& event : analytics->Take()) {
      // The space belongs to the match: without it "ad" would also find "ad_shown". What follows
      // it is the data.
      if (event.starts_with(std::string(name) + " ")) data.push_back(event.substr(name.size() + 1));
    }
    return data;
  }
};

}  // namespace tests
