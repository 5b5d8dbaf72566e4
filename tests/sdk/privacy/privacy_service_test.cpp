/*
 * Starts the privacy service on a simulated desktop whose region, consent answer, tracking switch
 * and user age the tests choose, then reads the resolved policies back as a string of digits. Boot
 * stands for one start of the app: it builds a new service on the same data folder, so what a
 * second Boot finds was left there by the first or written over it by the test. Recorded metrics
 * and the log tell whether a flow ran, why, and what failed. They gather over all boots of a test,
 * so expected counts are totals.
 */
#include "sdk/privacy/privacy_service.h"

#include <nlohmann/json.hpp>

#include "platform/preferences.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/privacy/module.h"
#include "sdk/privacy/policies.h"
#include "sdk/privacy/traits/provider_registry.h"
#include "tests/support/sdk/config_test.h"
#include "tests/support/sdk/recorded_metrics.h"

namespace sdk::privacy {
namespace {

using platform::desktop::ConsentBehaviour;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kCachePath[] = "Pelko/Privacy/privacy-data-cache.json";
constexpr char kRequirementPath[] = "Pelko/GoogleUmp/consent-management-requirement.json";

class AgeProvider final : public IUserTraitProvider<UserAgeTrait> {
 public:
  // Static because the registry is given only the type, so a test has no instance to set the age
  // on.
  static inline std::optional<int> age;

  // A null trait stands for an age that could not be provided.
  std::shared_ptr<const UserAgeTrait> UserTrait() const override {
    return age ? std::make_shared<UserAgeTrait>(*age) : nullptr;
  }
  engine::Task<> FetchUserTraitAsync(std::shared_ptr<const IFlowContext>) override { return engine::CompletedTask(); }
};

class Privacy : public tests::ConfigTest {
 protected:
  // The common starting point is a region where consent is asked for and a user who accepts, so a
  // test changes only what it is about.
  Privacy() {
    RegisterPrivacyTypes();
    StartConfig(R"({"sdk-privacy": {}})");
    desktop->Profile().region = "FR";
    desktop->Profile().consent = ConsentBehaviour::kAccept;
  }

  /// What the boot does, with a new service on the same files.
  void Boot() {
    service = std::make_shared<PrivacyService>(Configuration::Config::Service(), LoggerFactory::Create("test"),
                                               IFileSystem::Default(), metrics);
    // Subscribed before InitializeAsync, so an update raised while the service loads is counted
    // too. The count runs on over later boots.
    service->PoliciesUpdated.Subscribe(engine::Process(), [this] { ++updates; });
    Await(service->InitializeAsync());
    Await(service->RunFlowIfNeededAsync());
  }

  void SetAge(std::optional<int> age) {
    AgeProvider::age = age;
    DefaultUserTraitProviderRegistry::RegisterProvider<AgeProvider, UserAgeTrait>("Test.AgeProvider");
  }

  /// The flags of the identifiers, Firebase, Facebook and Adjust policies, as digits.
  std::string Flags() const {
    const auto firebase = service->Get<FirebaseAnalyticsPolicy>();
    const auto facebook = service->Get<FacebookAnalyticsPolicy>();
    const auto adjust = service->Get<AdjustAttributionPolicy>();
    // Booleans print as 0 or 1. For example "1 11 011 011" has everything on but
    // IsAdvertiserTrackingEnabled and IsAdPersonalizationGranted, the first digits of the last two
    // groups; that is what a refused consent leaves.
    return fmt::format("{:d} {:d}{:d} {:d}{:d}{:d} {:d}{:d}{:d}", service->Get<IdentifiersPolicy>().CanIdentifyUser,
                       firebase.IsAnalyticsCollectionEnabled, firebase.IsInitializationAllowed,
                       facebook.IsAdvertiserTrackingEnabled, facebook.IsAutoLogAppEventsEnabled,
                       facebook.IsInitializationAllowed, adjust.IsAdPersonalizationGranted, adjust.IsAdUserDataGranted,
                       adjust.IsInitializationAllowed);
  }

  std::vector<std::string> FlowReasons() const {
    std::vector<std::string> reasons;
    for (const auto& sample : metrics->Samples("sdk.privacy.privacy_flow_started")) {
      // Relies on the reason being the first label of the sample and a string.
      reasons.push_back(*sample.labels.at(0).StringValue());
    }
    return reasons;
  }

  // Member initializers run before the constructor's body, so the recorder is installed before
  // StartConfig.
  std::shared_ptr<tests::RecordedMetrics> metrics = tests::RecordedMetrics::Install();
  std::shared_ptr<PrivacyService> service;
  int updates = 0;
};

TEST_F(Privacy, PoliciesFollowRegionConsentTrackingAndAge) {
  struct Case {
    const char* region;
    ConsentBehaviour consent;
    bool tracking;
    int age;
    const char* flags;
    bool canManage;
  };
  // In the US a refusal changes nothing, as consent is not managed there. In FR it costs the two
  // advertising flags, while tracking switched off costs the identifiers, Firebase collection,
  // Facebook auto logging and Adjust user data instead. Ages 16 and 15 sit on both sides of the
  // limit: below it every flag is off and there is no consent to manage.
  for (const Case& test : {Case{"US", ConsentBehaviour::kRefuse, true, 30, "1 11 111 111", false},
                           Case{"FR", ConsentBehaviour::kAccept, true, 16, "1 11 111 111", true},
                           Case{"FR", ConsentBehaviour::kRefuse, true, 30, "1 11 011 011", true},
                           Case{"FR", ConsentBehaviour::kAccept, false, 30, "0 01 101 101", true},
                           Case{"FR", ConsentBehaviour::kAccept, true, 15, "0 00 000 000", false}}) {
    // Each case must be a first run. Policies cached by the case before would otherwise be found
    // again and the new profile would not be asked.
    std::filesystem::remove_all(dataFolder.Path() / "Pelko");
    platform::GetPreferences().DeleteAll();
    desktop->Profile().region = test.region;
    desktop->Profile().consent = test.consent;
    desktop->Profile().trackingEnabled = test.tracking;
    SetAge(test.age);
    Boot();
    EXPECT_EQ(Flags(), test.flags);
    EXPECT_EQ(service->IsAdsTailoringConsentManagementRequired(), test.canManage) << test.flags;
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Privacy, APolicyIsNamedForAnalyticsByItsTypeExceptTheConsentCollector) {
  Boot();
  EXPECT_EQ(AdjustAttributionPolicy().AnalyticsIdentifier(), "AdjustAttributionPolicy");
  EXPECT_EQ(IdentifiersPolicy().AnalyticsIdentifier(), "IdentifiersPolicy");
  EXPECT_EQ(ConsentCollectorPolicy().AnalyticsIdentifier(), std::nullopt);
}

TEST_F(Privacy, TheFlowRunsOnceAndAgainOnlyForANewPolicy) {
  Boot();
  engine::Json stored = *engine::ParseJson(*ReadDataFile(kCachePath));
  // The exact text matters because a later start finds the policy's type by this stored name,
  // which is not the C++ one. Changing it would make existing caches look as if the policy were
  // new.
  EXPECT_EQ(engine::DumpJson(stored["Policies"][1]),
            R"({"$type":"PelkoGames.PelkoKorvel.Privacy.ConsentCollectorPolicy, PelkoGames.PelkoKorvel",)"
            R"("AdsTailoringConsentStatus":2,"TrackingConsentStatus":2})");
  EXPECT_EQ(ReadDataFile(kRequirementPath), R"({"ConsentManagementRequired":true})");

  Boot();
  // Two boots give two updates but one flow: the second start takes its policies from the cache.
  EXPECT_EQ(updates, 2);
  EXPECT_THAT(FlowReasons(), testing::ElementsAre("FirstRun"));

  // With a type name that no longer resolves, the entry cannot be matched, so its policy counts as
  // missing and the flow runs again.
  stored["Policies"][0]["$type"] = "Gone.Policy, Gone";
  dataFolder.Write(kCachePath, engine::DumpJson(stored));
  Boot();
  EXPECT_THAT(FlowReasons(), testing::ElementsAre("FirstRun", "NewPolicy"));
}

TEST_F(Privacy, ARepeatedPolicyInTheCacheIsLeftOutAndTheFirstOfItsTypeKept) {
  Boot();
  engine::Json stored = *engine::ParseJson(*ReadDataFile(kCachePath));
  // A copy, since the loop below appends to the very array that it would otherwise be reading.
  engine::Json repeated = stored["Policies"];
  // Makes the repeats differ from the first entry, so the check on CanIdentifyUser shows which one
  // was kept.
  repeated[0]["CanIdentifyUser"] = false;
  for (int copy = 0; copy < 3; ++copy) {
    for (const engine::Json& policy : repeated) stored["Policies"].push_back(policy);
  }
  dataFolder.Write(kCachePath, engine::DumpJson(stored));
  Boot();
  EXPECT_THAT(FlowReasons(), testing::ElementsAre("FirstRun"));
  EXPECT_TRUE(service->Get<IdentifiersPolicy>().CanIdentifyUser);
  // One warning covers all the repeats and gives their number, three times the length of the
  // original list.
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_THAT(log.Warnings()[0], testing::AllOf(HasSubstr("privacy-data-cache.json"),
                                                HasSubstr(fmt::format("{} policies", 3 * repeated.size()))));
}

TEST_F(Privacy, TheLastOfTwoOverlappingWindowsIsWhatARestartFinds) {
  Boot();
  // The task is held and not awaited, so the second window opens with the other answer before the
  // first is known to be done.
  const engine::Task<> first = service->ShowAdsTailoringConsentManagementWindowAsync();
  desktop->Profile().consent = ConsentBehaviour::kRefuse;
  Await(engine::WhenAll(first, service->ShowAdsTailoringConsentManagementWindowAsync()));
  EXPECT_EQ(Flags(), "1 11 011 011");
  // The flags must be the same after a restart: the refusal has to be last in the cache as well as
  // in memory.
  Boot();
  EXPECT_EQ(Flags(), "1 11 011 011");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Privacy, AMissingTraitGivesTheDefaultPolicies) {
  SetAge(std::nullopt);
  Boot();
  // The three groups that cannot be resolved stay at all zeros, while CanIdentifyUser is still on.
  EXPECT_EQ(Flags(), "1 00 000 000");
  EXPECT_THAT(metrics->Samples("sdk.privacy.user_trait_providing_failure"), SizeIs(1));
  EXPECT_THAT(metrics->Samples("sdk.privacy.policy_resolving_failure"), SizeIs(3));
  EXPECT_TRUE(log.Contains("UserAgeTrait must be fetched before TrackingConsentTrait."));
}

TEST_F(Privacy, ConfiguredProvidersComeFirstAndDefaultsFillTheRest) {
  const auto named = [](const char* name) {
    return TypeReference{engine::FindType(std::string("Pelko.Sdk.Privacy.") + name)};
  };
  // Of the four configured entries, the empty one, the type that is no provider and the repeat are
  // dropped. The one left covers ads tailoring, and defaults are added for age, region and
  // tracking.
  const auto types = DefaultUserTraitProviderRegistry(LoggerFactory::Create("test"))
                         .SanitizeProviderList({{},
                                                named("PrivacyService"),
                                                named("FallbackAdsTailoringConsentProvider"),
                                                named("FallbackAdsTailoringConsentProvider")});
  EXPECT_THAT(types, testing::ElementsAre(
                         named("FallbackAdsTailoringConsentProvider").type, named("FallbackUserAgeTraitProvider").type,
                         named("UserRegionTraitProvider").type, named("TrackingConsentTraitProvider").type));
}

TEST_F(Privacy, APlatformThatIsLateOrFailsLeavesTailoringDenied) {
  // Longer than the boot waits, so the start goes on without an answer and ends with the same
  // flags as a refusal.
  desktop->Profile().consentDelay = 60;
  Boot();
  EXPECT_EQ(Flags(), "1 11 011 011");
  EXPECT_THAT(metrics->Samples("sdk.google-ump.init-timeout"), SizeIs(2));
  EXPECT_EQ(ReadDataFile(kRequirementPath), std::nullopt);
  // The window cannot be shown while the consent platform has not come up; the caller gets an
  // exception instead of an endless wait.
  EXPECT_THROW(Await(service->ShowAdsTailoringConsentManagementWindowAsync()), std::logic_error);

  // Without its cache the next boot runs the flow again, this time against a form that fails.
  std::filesystem::remove(dataFolder.Path() / kCachePath);
  desktop->Profile().consentDelay = 0;
  desktop->Profile().consent = ConsentBehaviour::kError;
  Boot();
  EXPECT_EQ(Flags(), "1 11 011 011");
  EXPECT_TRUE(
      log.Contains("Failed to show consent form: Pelko.Sdk.GoogleUmp.ConsentException: Told to fail. Error Code: 1"));
  RunSeconds(60);
}

TEST_F(Privacy, DamagedFilesCostOneMoreFlow) {
  for (const char* damage : {"", "{\"Poli", "[1]", R"({"Policies": [null, 3], "FirstRunCompleted": true})"}) {
    dataFolder.Write(kCachePath, damage);
    // The last damage is valid JSON, so every text that opens an object is cut to a single brace
    // to keep the requirement file unreadable.
    dataFolder.Write(kRequirementPath, damage[0] == '{' ? "{" : damage);
    Boot();
    EXPECT_EQ(Flags(), "1 11 111 111") << damage;
    EXPECT_TRUE(service->IsAdsTailoringConsentManagementRequired());
  }
  // One flow for each damaged start, even for the last cache, which claims that the first run was
  // completed.
  EXPECT_THAT(FlowReasons(), SizeIs(4));
  EXPECT_TRUE(log.Contains("GoogleUmp/consent-management-requirement.json cannot be read"));
  EXPECT_THAT(metrics->Samples("sdk.privacy.persistence_error"), SizeIs(2));
  // The two caches that held no privacy data at all are kept; the empty one and the partly read one are not.
  const std::string kept = std::string(kCachePath) + ".unreadable-";
  EXPECT_EQ(ReadDataFile(kept + "1"), "{\"Poli");
  EXPECT_EQ(ReadDataFile(kept + "2"), "[1]");
  EXPECT_FALSE(ReadDataFile(kept + "3"));
}

TEST_F(Privacy, ACacheWithoutRecordOrPolicyListIsAFirstRunAndNoFault) {
  // FirstRunCompleted does not count without a list of policies: the flow runs as on a new
  // install, with no error recorded and no copy set aside.
  for (const char* empty :
       {"null", R"({"FirstRunCompleted": true})", R"({"Policies": null, "FirstRunCompleted": true})"}) {
    dataFolder.Write(kCachePath, empty);
    Boot();
    // The last reason belongs to this boot, as the earlier ones stay in the list.
    EXPECT_EQ(FlowReasons().back(), "FirstRun") << empty;
    EXPECT_EQ(Flags(), "1 11 111 111") << empty;
  }
  EXPECT_THAT(metrics->Samples("sdk.privacy.persistence_error"), IsEmpty());
  EXPECT_FALSE(log.Contains("Error deserializing privacy data."));
  EXPECT_FALSE(ReadDataFile(std::string(kCachePath) + ".unreadable-1"));
}

}  // namespace
}  // namespace sdk::privacy
