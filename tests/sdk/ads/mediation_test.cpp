/*
 * Runs the mediation providers against the simulated ads of the desktop platform and checks the
 * events, platform calls and analytics that result. A load or show goes from a provider to the
 * platform, whose callbacks come back over later frames and are noted in `heard`. While a
 * full-screen ad is open, a record of it lies in the preferences, and the next StartMediation
 * reports a record that was left behind. Consent, the ad units and the load event settings come
 * from privacy and configuration, so tests set or patch them before the step that reads them.
 */
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "platform/preferences.h"
#include "sdk/ads/mediation/full_screen_providers.h"
#include "sdk/ads/reporting/custom_data.h"
#include "sdk/ads/reporting/game_clock.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/variables/tarvik_config.h"
#include "tests/sdk/ads/ads_test.h"

namespace tests {
namespace {

using namespace sdk::ads;
using platform::desktop::AdBehaviour;

// Preferences key of the record of an open full-screen ad. It is present from the show until the
// ad ends, or until the next start has dealt with it.
constexpr char kKilledKey[] = "zar.uvevarozid.analytics.app_killed_key";

TEST(MediationPolicy, NeedsAnAdultAndFailsWithoutItsTraits) {
  const engine::GlobalScope globals;
  using namespace sdk::privacy;
  using Status = AdsTailoringConsentStatus;
  const MaxSdkPolicyResolver resolver;
  // The ages 15 and 16 lie on either side of the limit. At 15 even granted consent gives neither a
  // start nor consent, while at 16 a denial stops only the consent and an unavailable status
  // counts as consent.
  for (const auto& [age, status, starts, consents] :
       {std::tuple(15, Status::Granted, false, false), std::tuple(16, Status::Denied, true, false),
        std::tuple(16, Status::Unavailable, true, true)}) {
    FlowContext context;
    context.Add(std::make_shared<UserAgeTrait>(age));
    // The context holds just the age here. Both resolvers have to fail on a missing trait instead
    // of assuming an answer.
    EXPECT_THROW(resolver.Resolve(context), std::runtime_error);
    EXPECT_THROW(FacebookAppTrackingPolicyResolver().Resolve(context), std::runtime_error);
    context.Add(std::make_shared<AdsTailoringConsentTrait>(status));
    context.Add(std::make_shared<TrackingConsentTrait>(TrackingConsentStatus::Granted));

    const MaxSdkPolicy policy = resolver.Resolve(context);
    EXPECT_EQ(policy.IsInitializationAllowed, starts);
    EXPECT_EQ(policy.HasUserConsent, consents);
    // Consent granted later helps only where the start was allowed: the user of 15 stays without
    // it.
    EXPECT_EQ(resolver.UpdatePolicy(policy, AdsTailoringConsentTrait(Status::Granted)).HasUserConsent, starts);
    // Tracking consent is granted in all three cases, so age alone makes the difference. The
    // denied tailoring consent at 16 does not switch this off.
    EXPECT_EQ(FacebookAppTrackingPolicyResolver().Resolve(context).AdvertiserTrackingEnabled, starts);
  }
}

TEST(MediationRecords, CustomDataAndRevenueHaveTheirAgreedForms) {
  const engine::GlobalScope globals;
  const AdCustomData data{
      {"Say \"hi\"", std::nullopt, "z", "101"}, 60, 3, "0.14", {{"purchaser", "no"}, {"level", "x"}}};
  // A missing impression id is written as null, and 60 as 60.0. The extra properties come last,
  // sorted by name, and one called "level" stands beside the numeric level without replacing it.
  EXPECT_EQ(data.ToJsonString(),
            R"({"placement":"Say \"hi\"","impression_id":null,"zarvoid":"z","segment_bit_array":"101",)"
            R"("total_playtime":60.0,"level":3,"app_version":"0.14","level":"x","purchaser":"no"})");

  // A negative revenue means that the amount is not known, even if it is not exactly -1. It
  // becomes 0, and the reported "exact" gives way to "error" so that the zero is not taken for a
  // real amount.
  const sdk::AdRevenueData unknown = CreateAdRevenueData({.revenue = -1.00005, .revenuePrecision = "exact"});
  EXPECT_EQ(unknown.Revenue, 0);
  EXPECT_EQ(unknown.Precision, "error");
}

TEST_F(MediationTest, StartsOnceWithEveryUsableAdUnitAndFollowsTheConsent) {
  StartMediation(R"({"sdk-ads-rewarded-waterfall": {"Ads": [{"AdUnitId": "u3"}, {"AdUnitId": "u1"}]},
                     "sdk-ads-interstitial-waterfall": {"Ads": [{"AdUnitId": "u1"}, null, {}, {"AdUnitId": "u2"}]},
                     "sdk-ads-banner-waterfall": {"Ads": null}})");
  // Interstitial units come first, then rewarded ones, each in configured order. The null entry,
  // the one without an id and the null banner list are left out, but u1 stays twice because it is
  // used by two formats.
  EXPECT_THAT(Calls("mediation", "Initialize", "adUnitIds"), ElementsAre(R"(["u1","u2","u3","u1"])"));
  EXPECT_THAT(Calls("mediation", "SetExtraParameter", "value"), ElementsAre("u1,u2,u3,u1"));
  Policy().HasUserConsent = true;
  // A changed policy alone has no effect until this event; then the new consent is passed on to
  // the running mediation.
  privacy->PoliciesUpdated.Raise();
  EXPECT_THAT(Calls("mediation", "SetHasUserConsent", "hasConsent"), ElementsAre("false", "true"));
}

TEST_F(MediationTest, WhenPrivacyRefusesTheStartEveryLoadFailsAtOnce) {
  Policy().IsInitializationAllowed = false;
  StartMediation();
  // No time runs between the calls and the check, so the loads must already be complete when they
  // are returned.
  for (const auto& load : {rewarded->LoadAdAsync("rv"), interstitial->LoadAdAsync("is"), LoadBanner("bn")}) {
    EXPECT_TRUE(load.IsDone() && !load.Get());
  }
  EXPECT_THAT(Heard(), ElementsAre("load failed rv", "load failed is", "load failed bn"));
  EXPECT_THAT(ReadDataFile("platform-calls.jsonl").value_or(""),
              testing::Not(testing::ContainsRegex("mediation|RequestBid")));
}

TEST_F(MediationTest, EachKindOfShowGivesItsEvents) {
  StartMediation();
  const std::pair<AdBehaviour, Lines> kCases[] = {
      {AdBehaviour::kComplete,
       {"loaded rv", "shown rv Idle", "paid 0.012 USD", "reward Reward 1 Idle", "hidden rv Idle"}},
      {AdBehaviour::kSkip, {"loaded rv", "shown rv Idle", "paid 0.012 USD", "hidden rv Idle"}},
      {AdBehaviour::kFailToShow, {"loaded rv", "show failed rv Idle"}},
      {AdBehaviour::kNoFill, {"load failed rv", "show failed rv Idle"}}};
  // Stops game time, as a game may do during an ad. Loads, shows and their events must go on
  // regardless.
  engine::Clock::SetTimeScale(0);
  for (const auto& [behaviour, events] : kCases) {
    desktop->Profile().ads = behaviour;
    const bool isLoaded = Await(rewarded->LoadAdAsync("rv"));
    EXPECT_EQ(rewarded->CanShowAd("rv"), isLoaded);
    rewarded->ShowAd("rv", "Idle");
    // So far only the result of the load has been heard. Even a show that cannot work reports its
    // failure later and not inside ShowAd.
    EXPECT_THAT(heard, SizeIs(1));
    RunSeconds(1);
    EXPECT_EQ(Heard(), events);
    // The record must be gone however the show ended, or the next start would report a kill that
    // did not happen.
    EXPECT_FALSE(platform::GetPreferences().HasKey(kKilledKey));
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MediationTest, ThePageTakesAllInputAndItsTimeInTheForegroundIsReported) {
  GameClock::Init();
  StartMediation();
  // The button is kept across scenes, so the failed tap after the scene change is due to the ad on
  // top and not to a missing button.
  Spawn(R"({"Canvas": {"order": 100}, "children": [{"name": "Game", "Button": {}}]})").KeepAcrossScenes();
  sdk::Analytics::SetUserProperty("purchaser", "yes");
  Await(interstitial->LoadAdAsync("is"));
  interstitial->ShowAd("is", "Break");
  RunSeconds(2);
  LoadAnotherScene();
  EXPECT_FALSE(Tap("Game"));
  // After about two seconds the ad cannot be closed yet; after another 3.1 in the foreground it
  // can.
  EXPECT_FALSE(Tap("CloseAd"));
  EXPECT_TRUE(Tap("Creative"));
  engine::Application::SetPaused(true);
  time->Advance(10);
  engine::Application::SetPaused(false);
  RunSeconds(3.1);
  EXPECT_TRUE(Tap("CloseAd"));
  EXPECT_TRUE(Tap("Game"));

  EXPECT_THAT(Heard(),
              ElementsAre("loaded is", "shown is Break", "paid 0.008 USD", "clicked is Break", "hidden is Break"));
  // 2 + 3.1 seconds in the foreground give a duration of 5 and a fraction. The 10 seconds in the
  // background would have made it more than 15.
  EXPECT_THAT(Tracked("ad_duration"),
              ElementsAre(testing::MatchesRegex(R"(\{"ad_type":"is","ad_unit":"is","duration":5\.[0-9]+,)"
                                                R"("was_clicked":true,"network_name":"Test Network".*)")));
  EXPECT_THAT(Calls("mediation", "Show", "customData"),
              ElementsAre(AllOf(StartsWith(R"({"placement":"Break","impression_id":null,)"),
                                testing::EndsWith(R"("purchaser":"yes"})"))));
}

TEST_F(MediationTest, OverlappingLoadsEachGetTheirOwnUnitsAnswer) {
  StartMediation();
  Mediation().unitsWithoutFill = {"empty"};
  // The loads are all started before any time passes, so their answers have to be matched by unit.
  // The last two ask for the same banner unit, and both must still complete.
  const engine::Task<bool> loads[] = {rewarded->LoadAdAsync("full"), rewarded->LoadAdAsync("empty"),
                                      LoadBanner("empty"), LoadBanner("full"), LoadBanner("full")};
  RunSeconds(1);
  std::vector<bool> results;
  for (const auto& load : loads) results.push_back(Await(load));
  EXPECT_THAT(results, ElementsAre(true, false, false, true, true));
}

TEST_F(MediationTest, AFailingSubscriberIsLoggedAndTheShowGoesOn) {
  desktop->Profile().ads = AdBehaviour::kComplete;
  StartMediation();
  rewarded->AdRevenuePaid.Subscribe(&listener, [] { throw std::runtime_error("subscriber"); });
  Await(rewarded->LoadAdAsync("rv"));
  rewarded->ShowAd("rv", "Idle");
  RunSeconds(1);
  EXPECT_EQ(heard.back(), "hidden rv Idle");
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("subscriber")));
}

TEST_F(MediationTest, LoadEventsFollowTheirSettings) {
  StartMediation();
  Await(rewarded->LoadAdAsync("u"));
  EXPECT_THAT(analytics->Take(), ElementsAre(R"(load_started {"ad_type":"rv","ad_unit":"u"})",
                                             R"(load_succeeded {"ad_type":"rv","ad_unit":"u"})"));

  PatchConfig(R"({"sdk-max-ad-load-event": {"ShouldSendDiagnosticData": true}})");
  Await(interstitial->LoadAdAsync("u"));
  // The pattern accepts load times from 190 to 299 ms, which leaves room for the frames around the
  // simulated latency of 200.
  EXPECT_THAT(Tracked("load_succeeded"),
              ElementsAre(testing::MatchesRegex(
                  R"(.*"load_time_ms":(19|2.).,"wf_name":"Test Waterfall","wf_test":"Control","wf_latency_ms":200,)"
                  R"("networks":\[\{"name":"Empty Network","ad_load_state":"FailedToLoad","latency_ms":50,)"
                  R"("error":"No fill"\},.*)")));
  // Without a network there is no waterfall to describe, so its names are sent as the text "null"
  // and the list of networks is empty.
  desktop->SetOnline(false);
  Await(LoadBanner("u"));
  EXPECT_THAT(Tracked("load_failed"),
              ElementsAre(HasSubstr(R"("wf_name":"null","wf_test":"null","wf_latency_ms":0,"wf_error_code":2,)"
                                    R"("wf_error_message":"No connection","networks":[]})")));

  PatchConfig(R"({"sdk-max-ad-load-event": {"IsSendingAllowed": false}})");
  Await(rewarded->LoadAdAsync("u"));
  // The network is still off, so this load fails too, and with sending disabled neither its start
  // nor its failure is reported.
  EXPECT_THAT(analytics->Take(), IsEmpty());
}

TEST_F(MediationTest, AnOpenAdIsOnTheDiskAtOnceAndIsReportedByTheNextStart) {
  StartMediation();
  Await(interstitial->LoadAdAsync("u1"));
  // No time passes before the show, so this is exactly the timestamp that the record will hold.
  const std::string openedAt = engine::Clock::UtcNow().ToIso();
  interstitial->ShowAd("u1", "Break");
  EXPECT_THAT(ReadDataFile("preferences.json").value_or(""), HasSubstr(kKilledKey));
  // A failure in another format and for another unit must not remove the record of the
  // interstitial that is still open.
  Mediation().Callbacks(platform::AdFormat::kRewarded).onDisplayFailed.Raise({}, {.adUnitId = "another"});
  RunSeconds(1);

  // Stands for the next launch after a kill, since the ad was never closed. Reporting also removes
  // the record, so the start after this one finds nothing.
  StartMediation();
  EXPECT_THAT(Tracked("app_killed_during_ad"),
              ElementsAre(R"({"ad_type":"is","ad_unit":"u1","ad_open_timestamp":")" + openedAt + "Z\"}"));
  StartMediation();
  EXPECT_THAT(Tracked("app_killed_during_ad"), IsEmpty());
}

TEST_F(MediationTest, ARecordOfAnyAdTypeIsReportedOnceAndOneThatIsNoJsonIsDropped) {
  // Of an ad type that the SDK does not have, then with no type at all: each is a kill during an ad.
  for (const char* record : {R"({"AdType": 9, "PlacementId": "u1", "Timestamp": "2026-01-05T10:00:00Z"})",
                             R"({"PlacementId": "u2", "Timestamp": "2026-01-05T10:00:00Z"})"}) {
    platform::GetPreferences().SetString(kKilledKey, record);
    StartMediation();
    EXPECT_THAT(Tracked("app_killed_during_ad"), ElementsAre(HasSubstr(R"("ad_type":"unknown","ad_unit":"u)")))
        << record;
    EXPECT_FALSE(platform::GetPreferences().HasKey(kKilledKey));
  }
  EXPECT_THAT(log.Errors(), IsEmpty());

  // Cut off in the middle, so it cannot be parsed. The key is removed all the same, or every later
  // start would log the same error again.
  platform::GetPreferences().SetString(kKilledKey, R"({"AdType":)");
  StartMediation();
  ASSERT_THAT(log.Errors(), SizeIs(1));
  EXPECT_THAT(log.Errors().back(), HasSubstr(kKilledKey));
  EXPECT_FALSE(platform::GetPreferences().HasKey(kKilledKey));
  EXPECT_THAT(Tracked("app_killed_during_ad"), IsEmpty());
  StartMediation();
  EXPECT_THAT(log.Errors(), SizeIs(1));
}

TEST_F(MediationTest, ABannerIsPlacedMeasuredAndKeptCurrent) {
  desktop->Profile().bannerHeight = 250;
  StartMediation();
  ASSERT_TRUE(Await(LoadBanner("bn", {BannerPosition::Top})));
  EXPECT_EQ(banner->GetAdRect("bn"), AdRect());
  banner->ShowAd("bn");
  const auto expectAt = [this](int y) {
    // The layout needs a frame before the new position can be measured.
    RunFrames();
    EXPECT_EQ(banner->GetAdRect("bn"), (AdRect{0, y, 540, 125}));
    EXPECT_EQ(AdRect::Nearest(*engine::ui::ScreenBounds(*engine::FindObject("Strip"))), banner->GetAdRect("bn"));
  };
  // y counts from the lower edge: the banner at the top covers 1045 to 1045 + 125 = 1170, and the
  // one at the bottom starts at 0.
  expectAt(1045);
  banner->SetAdStyle("bn", {BannerPosition::Bottom});
  expectAt(0);
  EXPECT_TRUE(Tap("Creative"));
  EXPECT_THAT(Heard(), ElementsAre("loaded bn", "clicked bn Menu"));

  // Changing the id while the banner is live sends its custom data again, so the first call comes
  // from the load and the second from here.
  sdk::Tarvik::Config::ZARVOING_ID().SetValue("B");
  EXPECT_THAT(
      Calls("mediation", "SetBannerCustomData", "customData"),
      ElementsAre(testing::_, R"({"placement":"Menu","impression_id":null,"zarvoid":"B","segment_bit_array":""})"));
  banner->HideAd("bn");
  EXPECT_FALSE(Tap("Creative"));
}

TEST_F(MediationTest, ABannerLoadReplacesAFailedOrALiveBanner) {
  StartMediation();
  Mediation().unitsWithoutFill = {"bn"};
  EXPECT_FALSE(Await(LoadBanner("bn")));
  Mediation().unitsWithoutFill.clear();
  EXPECT_TRUE(Await(LoadBanner("bn")));
  banner->ShowAd("bn");
  EXPECT_TRUE(Await(LoadBanner("bn")));
  EXPECT_FALSE(engine::FindObject("TestBanner"));
  // One call for the banner whose load failed and one for the live banner. A failed load also
  // leaves something behind that has to be removed before the unit is used again.
  EXPECT_THAT(Calls("mediation", "DestroyBanner"), SizeIs(2));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MediationTest, CallsAboutAUnitWithoutABannerDoNothing) {
  StartMediation();
  banner->ShowAd("none");
  banner->HideAd("none");
  banner->SetAdStyle("none", {});
  EXPECT_FALSE(banner->CanShowAd("none"));
  // The unit's name must not appear in any recorded platform call, so the provider drops these
  // requests itself.
  EXPECT_THAT(ReadDataFile("platform-calls.jsonl").value_or(""), testing::Not(HasSubstr("none")));
}

}  // namespace
}  // namespace tests
