/*
 * Checks how remote values travel from the LiveOps double to the code that reads them. A test
 * publishes JSON through liveOps, Config::Initialize and later updates take it into the variable
 * database, and DynamicVariable or a subscription reads it back. RunFrames and RunSeconds move the
 * frame loop on, so deferred calls, delayed fetches and throttled pushes happen at points the test
 * chooses.
 */
#include "sdk/liveops/config_group.h"
#include "sdk/services/tracking/analytics.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "sdk/services/variables/tarvik_config.h"
#include "sdk/services/variables/user_attributes.h"
#include "tests/support/services/services_test.h"

namespace sdk::Tarvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RemoteVariables : public tests::ServicesTest {
 protected:
  RemoteVariables() { Config::Expect(); }

  void StartWith(const std::string& cachedVariables) {
    liveOps->Publish(cachedVariables);
    Await(Config::Initialize());
  }
};

TEST_F(RemoteVariables, HoldTheCachedValuesAlthoughTheFetchChangesNothing) {
  liveOps->segmentation = {.VariantIds = {"a", "b"}, .SegmentNames = {"payers"}, .SegmentBitArray = "gA"};
  liveOps->Publish(R"({"SPEED": 7})", "h1");
  // Before initialization a reader gets its own default and a warning is logged. UNSENT later
  // gives its default without one.
  EXPECT_EQ(DynamicVariable<int>::Get("SPEED", 3), 3);
  Await(Config::Initialize());

  EXPECT_EQ(DynamicVariable<int>::Get("SPEED", 3), 7);
  EXPECT_EQ(DynamicVariable<int>::Get("UNSENT", 3), 3);
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("You're trying to access SPEED LiveOps value before")));
  EXPECT_EQ(Config::VariantId().Value(), R"(["a","b"])");
  EXPECT_EQ(Config::SegmentationIdentifiers().PlayerSegmentsId, "gA");
  EXPECT_EQ(Config::SegmentationIdentifiers().ConfigHash, "h1");
  EXPECT_EQ(liveOps->token, "boltrush-sample-token");
  EXPECT_EQ(liveOps->fetches.size(), 1);
}

TEST_F(RemoteVariables, IgnoreCaseAndTypePrefixesAndKeepJsonTypesApart) {
  StartWith(R"({"b_Flag": true, "x_flag": false, "ONE": 1, "half": 0.5, "S_NAME": "Ada", "list": [1], "none": null})");

  // The b_ of b_Flag is dropped and case is ignored, so four spellings reach one value, even
  // S_Flag with its different prefix. The x_ of x_flag stays part of the name.
  for (const char* key : {"flag", "FLAG", "b_flag", "S_Flag"})
    EXPECT_TRUE(DynamicVariable<bool>::Get(key, false)) << key;
  EXPECT_FALSE(DynamicVariable<bool>::Get("X_FLAG", true));
  EXPECT_EQ(DynamicVariable<double>::Get("ONE", 9), 9);
  EXPECT_EQ(DynamicVariable<double>::Get("HALF", 9), 0.5);
  EXPECT_EQ(DynamicVariable<std::string>::Get("name", ""), "Ada");
  EXPECT_EQ(DynamicVariable<std::string>::Get("list", ""), "[\n  1\n]");
  EXPECT_EQ(Config::DvrDatabase().Raw.TryGet("none"), nullptr);
  EXPECT_TRUE(log.Contains("Cannot recognize standard type Null"));

  // As 1, ONE was no double and the reader got 9; as 1.0 it is one. The integer from the first
  // update stays, as does S_NAME, which this update leaves out.
  liveOps->Publish(R"({"ONE": 1.0})");
  EXPECT_EQ(DynamicVariable<double>::Get("ONE", 9), 1);
  EXPECT_EQ(DynamicVariable<int>::Get("ONE", 9), 1);
  EXPECT_EQ(DynamicVariable<std::string>::Get("name", ""), "Ada");
}

TEST_F(RemoteVariables, RefuseATextLongerThanAnyVariableHoldsBeforeItIsKept) {
  const std::string longest(liveops::kLongestVariableText, 'a');
  // As sent, the list is over the limit, with 262144 spaces and three more characters, but
  // reformatted it takes 7 bytes. The limit applies to the text that would be kept.
  const std::string list = "[" + std::string(liveops::kLongestVariableText, ' ') + "1]";
  StartWith(R"({"KEPT": ")" + longest + R"(", "LONG": ")" + longest + R"(b", "LIST": )" + list + "}");
  // Publishing the same values again must not repeat the warning about LONG.
  liveOps->Publish(R"({"KEPT": ")" + longest + R"(", "LONG": ")" + longest + R"(b", "LIST": )" + list + "}");

  EXPECT_EQ(DynamicVariable<std::string>::Get("KEPT", "").size(), liveops::kLongestVariableText);
  EXPECT_EQ(DynamicVariable<std::string>::Get("LONG", "default"), "default");
  EXPECT_EQ(DynamicVariable<std::string>::Get("LIST", "[]"), "[\n  1\n]");
  EXPECT_EQ(Config::DvrDatabase().Raw.TryGet("LONG"), nullptr);
  EXPECT_THAT(log.Warnings(),
              ElementsAre("The remote value LONG is a text of 262145 bytes, longer than the 262144 that a "
                          "variable may hold: it is not used."));
}

TEST_F(RemoteVariables, TellSubscribersOfChangesOnlyAndKeepTheirDefaultsFromReaders) {
  StartWith("{}");
  std::vector<int> heard;
  const engine::Tracked owner;
  // Subscribing reports the current value at once, hence the 3 at the head of heard. That default
  // stays with the subscription: a reader still gets its own.
  Config::DvrDatabase()
      .Ints.GetOrCreate("LIVES", 3)
      .Subscribe(
          &owner, [&](int lives) { heard.push_back(lives); }, true);
  EXPECT_EQ(DynamicVariable<int>::Get("LIVES", 1), 1);

  for (const char* variables : {R"({"lives": 5})", R"({"lives": 5})", R"({"lives": 6})"}) liveOps->Publish(variables);
  EXPECT_THAT(heard, ElementsAre(3, 5, 6));
}

TEST_F(RemoteVariables, StopAnUpdateAtAnIntegerThatDoesNotFit) {
  // 2147483648 is one more than a 32-bit int can hold. Members are applied in document order, so
  // BEFORE is in, and HUGE ends the update before AFTER is reached.
  StartWith(R"({"BEFORE": 1, "HUGE": 2147483648, "AFTER": 1})");
  EXPECT_EQ(DynamicVariable<int>::Get("BEFORE", 0), 1);
  EXPECT_FALSE(DynamicVariable<int>::TryGet("HUGE"));
  EXPECT_FALSE(DynamicVariable<int>::TryGet("AFTER"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("There was an error trying to update DVR database")));
}

TEST_F(RemoteVariables, KeepTheirValuesAndStillAnnounceAnUpdateWithoutAGeneralGroup) {
  StartWith(R"({"SPEED": 7})");
  int updates = 0;
  const engine::Tracked owner;
  Config::ConfigUpdated.Subscribe(&owner, [&] { ++updates; });
  // Without the group the update logs an error and the hash is empty, but subscribers are still
  // called and SPEED stays 7.
  liveOps->general.reset();
  liveOps->ConfigUpdated.Raise();

  EXPECT_EQ(updates, 1);
  EXPECT_EQ(DynamicVariable<int>::Get("SPEED", 3), 7);
  EXPECT_EQ(Config::LastConfigHash(), "");
  EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(RemoteVariables, CallEachInitializationHandlerOnceAndLateOnesInALaterFrame) {
  tests::Lines calls;
  const engine::Tracked owner;
  Config::OnInitialized(&owner, [&] { calls.push_back("early"); });
  StartWith("{}");
  // Config is initialized by now, so the handler is put off to a coming frame instead of running
  // inside OnInitialized. The owner below ends before that frame, which cancels its handler.
  Config::OnInitialized(&owner, [&] { calls.push_back("late"); });
  {
    const engine::Tracked gone;
    Config::OnInitialized(&gone, [&] { calls.push_back("gone"); });
  }
  EXPECT_THAT(calls, ElementsAre("early"));
  RunFrames(3);
  EXPECT_THAT(calls, ElementsAre("early", "late"));
}

TEST_F(RemoteVariables, ReportARequestFromThePoolWithItsWholeDuration) {
  StartWith("{}");
  liveOps->application = {"staging"};
  engine::RunOnPool([this] {
    // Raised on a pool thread, the event is not reported until a frame runs. 2.3 s must appear as
    // 2300 ms, not as the 300 ms beyond the whole seconds.
    liveOps->RequestCompleted.Raise({"/config", "user", engine::TimeSpan::FromSeconds(2.3), std::nullopt});
  }).Get();
  EXPECT_THAT(analytics->Take(), IsEmpty());

  RunFrames();
  EXPECT_THAT(analytics->Take(),
              ElementsAre(R"(engine_request_event {"request_path":"/config","success":true,"error":null,)"
                          R"("request_time_milliseconds":2300,"liveops_user_id":"user","liveops_env":"staging"})"));
}

TEST_F(RemoteVariables, FetchOnceAfterABurstOfEventsThatMayChangeTheSegment) {
  liveOps->segmentation.SegmentationEventPredicates = {{"purchase", "design_event"}, {"*", "iap_event"}};
  StartWith("{}");
  Analytics::DesignEvent("other");
  RunSeconds(6);
  // Purchases fall at 6, 10 and 14 s and each restarts a wait of about 5 s, so the fetch comes
  // between 18 and 19.1 s. Counted from the first purchase, it would have come at 11 s.
  for (int i = 0; i < 3; ++i) {
    Analytics::DesignEvent("purchase");
    RunSeconds(4);
  }
  EXPECT_EQ(liveOps->fetches.size(), 1);
  RunSeconds(1.1);
  EXPECT_EQ(liveOps->fetches.size(), 2);
  RunSeconds(10);
  EXPECT_EQ(liveOps->fetches.size(), 2);
}

TEST_F(RemoteVariables, SendAttributesTogetherAndAtMostOnceAMinute) {
  UserAttributes attributes;
  attributes.SetAttribute("level", 1);
  attributes.SetAttributes({{"level", 2}, {"vip", true}});
  // The first push joins the calls made so far, with level 2 replacing 1. Set at 1 s and 59 s, a
  // and b wait for the minute to end and leave together by 61 s.
  RunSeconds(1);
  attributes.SetAttribute("a", 0.1f);
  RunSeconds(58);
  attributes.SetAttribute("b", "text");
  EXPECT_THAT(liveOps->pushes, ElementsAre(R"({"level":2,"vip":true})"));
  RunSeconds(2);
  EXPECT_THAT(liveOps->pushes, ElementsAre(testing::_, R"({"a":0.1,"b":"text"})"));
}

}  // namespace
}  // namespace sdk::Tarvik
