/*
 * Runs the real boot between fakes and checks the order of its signals, what the services are told
 * and how it copes with parts that are absent, slow or broken. A test prepares its registered
 * types, published values and stored data first, because Boot starts the sequence at once and lets
 * one second pass. The fixture subscribes to the signals in its constructor, so a phase that never
 * completes shows as an absent entry. Many cases also compare the logged errors in full, so an
 * additional error fails them too.
 */
#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "sdk/ads/contracts/ad_provider_selection_config.h"
#include "sdk/core/privacy/data_privacy.h"
#include "sdk/core/privacy/privacy_service.h"
#include "sdk/injection/cross_module_service_provider.h"
#include "sdk/services/contracts/bridge_services.h"
#include "sdk/services/contracts/customer_support.h"
#include "sdk/services/contracts/initialization_semaphore.h"
#include "sdk/services/identity/identifiers.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "tests/sdk/core/boot/boot_fixture.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A game's help desk, which notes what it is asked to open.
class Helpdesk final : public CustomerSupportImplementation {
 public:
  bool SupportsEditor() const override { return true; }
  void Initialize() override { opened.push_back("start"); }
  // Derived from the notes: once a test clears them, the desk counts as not initialised until the
  // next call adds one.
  bool IsInitialised() const override { return !opened.empty(); }
  void ShowFAQs() override { opened.push_back("questions"); }
  void OpenConversationWindowFromSettings() override { opened.push_back("from settings"); }
  void OpenConversationWindowFromRatePopup() override { opened.push_back("from rating"); }
  void OpenConversationWindow() override { opened.push_back("conversation"); }
  engine::Task<int> GetUnreadMessagesAsync() override { co_return 2; }

  // Static, because the SDK creates the desk itself and the test reads the notes without an
  // instance. The list is shared by all desks, so it has to be cleared before checking a sequence.
  static inline tests::Lines opened;
};

class SdkBoot : public tests::BootFixture {
 protected:
  SdkBoot() {
    // Subscribed before the test body starts the boot, so that no early signal is missed.
    Events::PrivacyFlowCompleted.Subscribe(&owner, [this] { signals.push_back("privacy"); });
    bridge.PreInitializationCompleted().Subscribe(&owner, [this] { signals.push_back("first phase"); });
    bridge.Initialized().Subscribe(&owner, [this] { signals.push_back("initialized"); });
  }

  tests::Lines signals;
};

TEST_F(SdkBoot, RunsBothPhasesOnceTheConsentFormIsAnswered) {
  const engine::CompletionSource<> form;
  // The task stays open until the test completes it, which holds the boot at the consent form.
  privacy->consentForm = form.GetTask();
  auto& consents = privacy->Policy<privacy::ConsentCollectorPolicy>();
  consents.AdsTailoringConsentStatus = privacy::AdsTailoringConsentStatus::Denied;
  consents.TrackingConsentStatus = privacy::TrackingConsentStatus::Unavailable;
  liveOps->Publish(R"({"SPEED": 7})");
  Boot();
  // Eleven seconds in all without an answer: the boot must not give up on the form, and nothing
  // may be fetched before consent.
  RunSeconds(10);
  EXPECT_THAT(signals, IsEmpty());
  EXPECT_THAT(liveOps->fetches, IsEmpty());

  form.TrySetResult();
  RunSeconds(10);
  Await(bridge.InitializeAsync());
  EXPECT_THAT(signals, ElementsAre("privacy", "first phase", "initialized"));
  EXPECT_THAT(liveOps->fetches, ElementsAre(Identifiers::Gaid()));
  EXPECT_EQ(DynamicVariable<int>::Get("SPEED", 3), 7);
  EXPECT_EQ(Ads().starts, 1);
  // The denied ads consent also makes age and terms false, while an unavailable tracking status is
  // passed on as true.
  EXPECT_THAT(analytics->calls, ElementsAre("start", "age false", "terms false", "track true", "ads false"));
  EXPECT_EQ(attribution->calls, analytics->calls);
  EXPECT_THAT(analytics->TakeNames(), ElementsAre("privacy_flow_completed", "game_launched", "session_started",
                                                  "pelko_korvel_initialized", "audio_mute_status"));
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(SdkBoot, WaitsWhileOfflineAndCompletesSoonAfterGoingOnline) {
  desktop->SetOnline(false);
  Boot();
  RunSeconds(30);
  // After 31 seconds offline the variables are ready, but the ads core has not been started and
  // attribution has not been called.
  EXPECT_FALSE(bridge.IsInitialized());
  EXPECT_TRUE(Tarvik::Config::Initialized());
  EXPECT_EQ(Ads().starts, 0);
  EXPECT_THAT(attribution->calls, IsEmpty());

  desktop->SetOnline(true);
  // Going online has to finish the boot without a restart, within 3.1 seconds.
  EXPECT_TRUE(RunUntil([&] { return bridge.IsInitialized(); }, 3.1));
}

// Fails one step earlier than the next type: no instance ever exists, so it is reported as an
// error of creation and not of initialization.
struct UnbuildableAnalytics : AnalyticsBase {
  UnbuildableAnalytics() { throw std::runtime_error("No parts."); }
};

// Has an instance but never calls back, so the boot goes on waiting for it until the grace period
// ends.
struct FailingAnalytics : AnalyticsBase {
  void Initialize(OnInitializedCallback) override { throw std::runtime_error("No start."); }
};

TEST_F(SdkBoot, GoesOnPastFailingServicesAndEndsWithTheGracePeriod) {
  engine::RegisterType<UnbuildableAnalytics, AnalyticsBase>("Test.Unbuildable");
  engine::RegisterType<FailingAnalytics, AnalyticsBase>("Test.Failing");
  engine::RegisterType<tests::RecordingAnalytics, AnalyticsBase>("Test.Sound");
  Boot();
  // At 4.9 seconds the boot still waits for the failing service; by 6.9 it has gone on without it.
  RunSeconds(3.9);
  EXPECT_FALSE(bridge.IsInitialized());
  RunSeconds(2);

  EXPECT_THAT(signals, ElementsAre("privacy", "first phase", "initialized"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Error creating instance of 'Test.Unbuildable'"),
                                        HasSubstr("Exception initializing Test.Failing")));
  // The gap between 3 and 4 is the service that throws on start. The one that could not be built
  // is not part of the total.
  EXPECT_TRUE(log.Contains("after grace period. Initialized: 3 Total: 4"));
}

TEST_F(SdkBoot, WithoutAPrivacyServiceFailsOnceAndLeavesTheFacadeHarmless) {
  // Starts the boot directly, since the Boot helper would register the privacy fake.
  CoreAutomaticInitialize::Initialize();
  RunSeconds(10);
  // Calls from the game after the failed boot must neither throw nor log, which the single error
  // and the empty warnings confirm.
  bridge.ShowRewardedVideoAd("Revive");
  bridge.TrackDesignEvent("Wave");

  // The first phase is announced even though it failed, so its signal is no sign of success.
  EXPECT_THAT(signals, ElementsAre("first phase"));
  EXPECT_EQ(DynamicVariable<int>::Get("SPEED", 3), 3);
  EXPECT_FALSE(DataPrivacy::Manager::IsGdprProtectedRegion());
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Pelko SDK first phase of initialization failed.")));
  EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(SdkBoot, AfterAFailedFetchGivesDefaultsAndNeverInitializes) {
  liveOps->Publish(R"({"SPEED": 7})");
  liveOps->failsToFetch = true;
  Boot();
  RunSeconds(10);

  EXPECT_THAT(signals, ElementsAre("privacy", "first phase"));
  // The published 7 never arrives, so the fallback passed by the caller is returned.
  EXPECT_EQ(DynamicVariable<int>::Get("SPEED", 3), 3);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Pelko SDK second phase of initialization failed.")));
}

TEST_F(SdkBoot, WithoutAnAdsCoreFailsButKeepsTheRemoteVariables) {
  liveOps->Publish(R"({"SPEED": 7})");
  // Only privacy is registered here. The variables are fetched before the absence of an ads core
  // ends the boot, so 7 is still available.
  RegisterPrivacy();
  CoreAutomaticInitialize::Initialize();
  RunSeconds(10);

  EXPECT_FALSE(bridge.IsInitialized());
  EXPECT_EQ(DynamicVariable<int>::Get("SPEED", 3), 7);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("No implementation of IAdverts")));
}

TEST_F(SdkBoot, LeavesTheSecondPhaseToAGameThatAsksForIt) {
  // Has to be set before the boot starts. The second phase then waits for the game's own call,
  // however much time passes.
  PelkoBridge::UseManualInitialization = true;
  Boot();
  EXPECT_THAT(signals, ElementsAre("privacy", "first phase"));
  Await(bridge.InitializeAsync());
  EXPECT_TRUE(bridge.IsInitialized());
}

struct SlowFailingSemaphore : ISdkInitializationSemaphore {
  engine::Task<> WaitUntilReady() override {
    co_await engine::DelaySeconds(3);
    throw std::runtime_error("Gave up.");
  }
};

TEST_F(SdkBoot, WaitsForSemaphoresAndGoesOnWhenOneFails) {
  engine::RegisterType<SlowFailingSemaphore, ISdkInitializationSemaphore>("Test.Semaphore");
  Boot();
  // One second in, the semaphore is still waiting and privacy is not ready, so semaphores come
  // before the privacy step. The failure at three seconds is logged and then treated as ready.
  EXPECT_FALSE(privacy->isReady);
  RunSeconds(3);
  EXPECT_TRUE(bridge.IsInitialized());
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("One of the semaphores failed")));
}

// A template, because each provider has to be a type of its own to be registered under its own
// name. The origin tells the test which of the two was chosen.
template <bool kIsDummy>
struct Offer : IServiceProvider<ads::IRewardedAdProvider> {
  std::shared_ptr<ads::IRewardedAdProvider> GetService(std::type_identity<ads::IRewardedAdProvider>) override {
    const auto provider = std::make_shared<tests::FakeFullScreenProvider<ads::IRewardedAdProvider>>();
    provider->origin = kIsDummy ? "dummy" : "real";
    return provider;
  }
};

class AdProviderChoice : public tests::BootFixture, public testing::WithParamInterface<bool> {};

TEST_P(AdProviderChoice, IsTheTestAdProviderOnlyWhenForced) {
  using Contract = IServiceProvider<ads::IRewardedAdProvider>;
  // The dummy is registered first, so without the forcing setting the choice cannot simply be the
  // first one found.
  engine::RegisterType<Offer<true>, Contract>(ads::AdProviderSelectionConfig::kDummyProviderName);
  engine::RegisterType<Offer<false>, Contract>("Test.Mediation");
  if (GetParam()) UseCatalog(R"({"sdk-ads-ad-provider-selection": {"ForceDummyAdsOnDevice": true}})");
  Boot();
  EXPECT_EQ(static_cast<tests::FakeFullScreenProvider<ads::IRewardedAdProvider>&>(*Ads().chosenProvider).origin,
            GetParam() ? "dummy" : "real");
}

INSTANTIATE_TEST_SUITE_P(Forced, AdProviderChoice, testing::Bool());

TEST_F(SdkBoot, PassesPausesOnToTheServices) {
  BootQuietly();
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_THAT(analytics->calls, ElementsAre("pause", "resume"));
  EXPECT_THAT(attribution->calls, ElementsAre("pause", "resume"));
}

TEST_F(SdkBoot, OffersThePrivacySettingsOnlyAfterTheFlowAndAnnouncesTheirOutcome) {
  using DataPrivacy::Manager;
  tests::Lines steps;
  Manager::OnShow.Subscribe(&owner, [&] { steps.push_back("show"); });
  Manager::OnDismiss.Subscribe(&owner, [&] { steps.push_back("dismiss"); });
  privacy->isManagementRequired = true;
  // Before the flow has run this does nothing, though management is required. Neither step is
  // noted, so the single pair checked below comes from the second call.
  Await(Manager::ShowDataPrivacySettings());
  EXPECT_FALSE(Manager::IsGdprProtectedRegion());

  BootQuietly();
  EXPECT_TRUE(Manager::IsGdprProtectedRegion());
  EXPECT_TRUE(Manager::IsTailoredAdsGranted());
  // Takes the place of the player's choice: the policy already holds the new answer when the
  // settings close, and closing them announces it.
  privacy->Policy<privacy::ConsentCollectorPolicy>().AdsTailoringConsentStatus =
      privacy::AdsTailoringConsentStatus::Denied;
  Await(Manager::ShowDataPrivacySettings());

  EXPECT_THAT(steps, ElementsAre("show", "dismiss"));
  EXPECT_FALSE(Manager::IsTailoredAdsGranted());
  EXPECT_TRUE(Manager::IsAnalyticsGranted());
  // The age status follows the ads consent, so denying the one denies the other, while analytics
  // stays granted.
  EXPECT_EQ(DataPrivacy::PrivacyInformation::AnnouncedStatus(DataPrivacy::ConsentKind::AboveRequiredAge),
            DataPrivacy::ConsentStatus::Denied);
  EXPECT_THAT(analytics->TakeNames(), ElementsAre("privacy_flow_completed"));
}

TEST_F(SdkBoot, TheGamesPrivacyQuestionsAreAnsweredFromThePolicies) {
  using DataPrivacy::Manager;
  using Ads = privacy::AdsTailoringConsentStatus;
  using Tracking = privacy::TrackingConsentStatus;
  EXPECT_FALSE(bridge.IsPrivacyFlowCompleted());
  EXPECT_THROW(Manager::IsAboveRequiredAge(), std::logic_error) << "The policies are not ready";
  BootQuietly();
  EXPECT_TRUE(bridge.IsPrivacyFlowCompleted());

  struct Case {
    Ads ads;
    Tracking tracking;
    // Just a grant makes this true; a denial and an unavailable status both give false.
    bool adultAndAccepted;
    // Any answer counts as done, a denial included; only an unavailable status leaves it open.
    bool trackingAnswered;
  };
  auto& consents = privacy->Policy<privacy::ConsentCollectorPolicy>();
  for (const Case answer :
       {Case{Ads::Granted, Tracking::Granted, true, true}, Case{Ads::Denied, Tracking::Denied, false, true},
        Case{Ads::Unavailable, Tracking::Unavailable, false, false}}) {
    consents.AdsTailoringConsentStatus = answer.ads;
    consents.TrackingConsentStatus = answer.tracking;
    EXPECT_EQ(Manager::IsAboveRequiredAge(), answer.adultAndAccepted);
    EXPECT_EQ(Manager::IsTermsAndConditionsAccepted(), answer.adultAndAccepted);
    EXPECT_EQ(Manager::IsIOSIDFAFlowDone(), answer.trackingAnswered);
  }
  EXPECT_FALSE(Manager::IsiOS14_5OrHigher());

  // Asking again runs the module's flow, which announces the policies anew; one kind alone is never asked for.
  tests::Lines announced;
  DataPrivacy::PrivacyService::Instance().ConsentStatusChanged.Subscribe(
      &owner, [&](DataPrivacy::ConsentKind, DataPrivacy::ConsentStatus) { announced.push_back("status"); });
  // Asking for a single kind returns a finished task and announces nothing, so a caller that waits
  // for it goes straight on.
  EXPECT_TRUE(DataPrivacy::PrivacyService::Instance().AskForConsent(DataPrivacy::ConsentKind::Tracking).IsDone());
  EXPECT_THAT(announced, IsEmpty());
  Await(DataPrivacy::PrivacyService::Instance().RequestAllConsents());
  EXPECT_EQ(announced.size(), 4u);
}

TEST_F(SdkBoot, CollectsAGamesHelpDeskAndCountsIt) {
  engine::RegisterType<Helpdesk, CustomerSupportImplementation>("Test.Helpdesk");
  BootQuietly();
  auto* desk = PelkoBridgeServices::CustomerSupport();
  // Ends the test here on a null or another desk, since the pointer is used below.
  ASSERT_TRUE(dynamic_cast<Helpdesk*>(desk));
  const auto collected =
      static_cast<int>(PelkoBridgeServices::Analytics().size() + PelkoBridgeServices::Attributions().size());
  // The boot has already collected the services. Calling again must return the same count, with
  // one for the desk, and leave the desk itself in place.
  EXPECT_EQ(PelkoBridgeServices::InstantiateServices(), collected + 1);
  EXPECT_EQ(PelkoBridgeServices::CustomerSupport(), desk) << "Services are collected once";

  Helpdesk::opened.clear();
  desk->ShowFAQs();
  desk->OpenConversationWindowFromSettings();
  desk->OpenConversationWindowFromRatePopup();
  desk->OpenConversationWindow();
  EXPECT_TRUE(desk->IsInitialised());
  EXPECT_EQ(Await(desk->GetUnreadMessagesAsync()), 2);
  EXPECT_THAT(Helpdesk::opened, ElementsAre("questions", "from settings", "from rating", "conversation"));
}

TEST_F(SdkBoot, MovesOnFromThePrivacyScene) {
  files.Write("build_order.json", R"(["Pelko Games DataPrivacy Scene", "Next"])");
  files.Write("scenes/Pelko Games DataPrivacy Scene.json", "{}");
  files.Write("scenes/Next.json", "{}");
  // The old world is destroyed before the new one is built; the assignment alone would build the
  // new one first and have both alive at once. The scene files are written beforehand so that the
  // new world can find them.
  world.reset();
  world = std::make_unique<engine::World>();
  // Index 0 of the build order is the privacy scene. The boot starts there and has to end in the
  // scene that follows.
  ASSERT_TRUE(engine::Scenes::Load(0).Succeeded());
  Boot();
  EXPECT_EQ(engine::Scenes::Active().Name(), "Next");
  EXPECT_TRUE(bridge.IsInitialized());
}

class DamagedStorage : public tests::BootFixture, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedStorage, LeavesTheBootWorking) {
  for (const char* file : {"Pelko/Analytics/analytics-database.json", "Pelko/PlayerMonetizationData.json"}) {
    dataFolder.Write(file, GetParam());
  }
  // Puts text even under the keys that hold numbers, so that both the wrong kind and the broken
  // content are met.
  for (const char* name : {"analytics-database", "current_gameplay_seconds", "current_level", "session_number",
                           "last_application_pause_timestamp", "last_application_resume_timestamp",
                           "attribution_event_counter_data", "attribution_event_counter_install_date"}) {
    preferences.SetString(Key(name), GetParam());
  }
  Boot();
  EXPECT_TRUE(bridge.IsInitialized());
  // With the counters unreadable, the session looks like the very first: number 1, with no time
  // offline.
  EXPECT_THAT(analytics->Take(), testing::Contains(R"(session_started {"session_number":1,"offline_time":0.0})"));
  // What holds no record at all is kept for a version that can read it.
  for (const char* file : {"Pelko/Analytics/analytics-database.json", "Pelko/PlayerMonetizationData.json"}) {
    // The damaged text is moved to a name of its own and must be unchanged there. Empty content
    // has nothing worth keeping, so no such copy may exist.
    EXPECT_EQ(ReadDataFile(std::string(file) + ".unreadable-1"),
              *GetParam() == '\0' ? std::nullopt : std::optional<std::string>(GetParam()))
        << file;
  }
}

// The contents are nothing at all, JSON cut off in the middle, bytes that are no JSON, and a null,
// which is valid JSON but holds no record and is therefore set aside like the broken ones.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedStorage, testing::Values("", R"({"IsPurchaser": tr)", "\x7F\x01?", "null"));

}  // namespace
}  // namespace sdk
