/*
 * Exercises values and events that are held by name and reached through table assets, accessors or
 * `DataProvider`. A write by one route is visible through the others, and passes the preprocessors
 * before subscribers hear of it. Further tests bind scene listeners to the same assets, and check
 * two ways of saving: one JSON text per value type, written on focus loss and quit, and one
 * preference key per value, written at each change.
 */
#include "engine/core/application.h"
#include "platform/preferences.h"
#include "sdk/core/scene/data_bank/persistence.h"
#include "sdk/core/scene/data_bank/scriptable_event.h"
#include "tests/sdk/core/scene/scene_block_test.h"

namespace sdk {
namespace {

using platform::GetPreferences;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::Notebook;

// Preference key of the one JSON object that maps the names of all persisted integers to their
// values.
constexpr std::string_view kSavedIntegers = "DB_System.Int32_List";

// Caps values at 10 and sets no lower limit.
class AtMostTen final : public DataPreprocessor<int> {
  int Process(int value) const override { return std::min(value, 10); }
};

// Deriving from `engine::Tracked` lets a counter own a subscription that ends when the counter is
// destroyed.
struct Counter : engine::Tracked {
  void Count() { ++calls; }
  int calls = 0;
};

class DataBankTest : public tests::SceneBlockTest {
 protected:
  DataBankTest() {
    // Registered before any asset is loaded, because the table refers to the preprocessor by this
    // name.
    engine::RegisterType<AtMostTen, DataPreprocessor<int>>("AtMostTen");
    // The type at the top applies to entries without their own, so "Lives" and "Score" are
    // integers.
    files.Write("tables/bank.json", R"({"type": "IntScriptableData", "assets": {
      "Lives": {"_preprocessors": [{"type": "AtMostTen"}],
                "_initialisation": {"type": "DefaultIntInitialisation", "m_initialValue": 3}},
      "Score": {},
      "Alive": {"type": "BoolScriptableData"},
      "Jumped": {"type": "ScriptableEvent"},
      "Moved": {"type": "Vector2ScriptableEvent", "m_eventValue": [1, 2]}}})");
    // Repeats two names from the first table: "Score" shares its value with the other asset, while
    // "Lives" opts out through `UseNameAsKey`.
    files.Write("tables/other.json", R"({"type": "IntScriptableData", "assets": {
      "Score": {}, "Lives": {"UseNameAsKey": false}}})");
  }
};

TEST_F(DataBankTest, OnlyRealChangesAreAnnouncedAfterThePreprocessors) {
  auto& lives = Load<IntScriptableData>("tables/bank#Lives");
  std::vector<int> heard;
  lives.OnValueChange().Subscribe(&owner, [&](int value) { heard.push_back(value); });
  // Starting from 3, this changes nothing and stays silent. Adding 2 announces 5, multiplying
  // gives 500, capped to 10, and 11 is capped to the same 10, so it is silent again.
  lives.SetValue(3);
  lives.Add(2);
  lives.Multiply(100);
  lives.SetValue(11);
  EXPECT_THAT(heard, ElementsAre(5, 10));

  files.Write("tables/blackboards/main.json", R"({"type": "Blackboard", "dataKeys": ["tables/bank#Lives"]})");
  // Loading the blackboard puts the value back to its initial 3, and must not add the preprocessor
  // a second time.
  Blackboard::LoadAll();
  EXPECT_EQ(lives.Value(), 3);
  EXPECT_EQ(Preprocessors<int>::GetPreprocessors("Lives").size(), 1);
}

TEST_F(DataBankTest, AssetsAndAccessorsShareAValueByName) {
  const IntDataAccessor accessor{"Score"};
  auto& score = Load<IntScriptableData>("tables/bank#Score");
  // Reading the asset yields a default of 0 without storing it, so the accessor still finds no
  // value and throws until `SetValue`.
  EXPECT_EQ(score.Value(), 0);
  EXPECT_THROW(accessor.Value(), std::out_of_range);

  score.SetValue(7);
  EXPECT_EQ(accessor.Value(), 7);
  EXPECT_EQ(Load<IntScriptableData>("tables/other#Score").Value(), 7);
  EXPECT_EQ(Load<IntScriptableData>("tables/bank#Lives").Value(), 3);
  // Empty although the other "Lives" holds 3, because this asset is not keyed by its name.
  EXPECT_EQ(Load<IntScriptableData>("tables/other#Lives").TryGetValue(), std::nullopt);
}

TEST_F(DataBankTest, UntypedReadersSeeTheTypeAndThePayloadAndAHandlerCanLeave) {
  const ScriptableDataBase& lives = Load<IntScriptableData>("tables/bank#Lives");
  const ScriptableDataBase& alive = Load<BoolScriptableData>("tables/bank#Alive");
  EXPECT_EQ(lives.GetValueType(), typeid(int));
  EXPECT_EQ(alive.GetValueType(), typeid(bool));

  auto& moved = Load<Vector2ScriptableEvent>("tables/bank#Moved");
  std::vector<RawData> raw;
  moved.OnRawInvoked().Subscribe(&owner, [&](const RawData& data) { raw.push_back(data); });
  // Without an argument, the payload is the `m_eventValue` from the table, here (1, 2).
  moved.Invoke();
  Load<ScriptableEvent>("tables/bank#Jumped").Invoke();
  EXPECT_THAT(raw, ElementsAre(RawData{engine::Vec2(1, 2)})) << "An event without a payload raises none";

  std::vector<int> heard;
  DataProvider<int>::RegisterOnValueChange("Score", &owner, [&](int value) { heard.push_back(value); });
  DataProvider<int>::SetValue("Score", 1);
  // Only the handler goes; the value stays and can still change to 2 unheard.
  DataProvider<int>::UnregisterOnValueChange("Score", &owner);
  DataProvider<int>::SetValue("Score", 2);
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(DataProvider<int>::GetValue("Score"), 2);
}

TEST_F(DataBankTest, HandlersAreHeldOnceAndChangesCountFromTheNextInvocation) {
  const EventAccessor<> jumped{"Jumped"};
  Counter removed, added;
  auto destroyed = std::make_unique<Counter>();
  // This handler subscribes first, so it alters the list while the same invocation still has
  // handlers to call.
  jumped.OnInvoked().Subscribe(&owner, [&] {
    // Takes effect from the next round, so `removed` is still called in the first and ends at 1.
    jumped.OnInvoked().Unsubscribe(&removed);
    // Runs in all three rounds but is held once: `added` is called in rounds two and three, which
    // makes 2.
    jumped.OnInvoked().Subscribe(&added, &Counter::Count);
    // Unlike unsubscribing, destroying an owner counts at once: its handler must not run even in
    // this round.
    destroyed.reset();
  });
  jumped.OnInvoked().Subscribe(&removed, &Counter::Count);
  jumped.OnInvoked().Subscribe(destroyed.get(), [] { ADD_FAILURE() << "Its owner is gone"; });

  for (int round = 0; round < 3; ++round) Load<ScriptableEvent>("tables/bank#Jumped").Invoke();
  EXPECT_EQ(removed.calls, 1);
  EXPECT_EQ(added.calls, 2);
}

TEST_F(DataBankTest, ListenersCallTheirBindingsWhileEnabled) {
  // In the format, doubled braces stand for literal ones, so 3 becomes "{3.0} lives". "Jumped" is
  // bound to invoke "Moved", whose listeners then note its y value, 2, and "raw".
  engine::Object& listeners = Spawn(R"json({"Notebook": {},
    "TextDataLink": {"data": "tables/bank#Lives", "format": "{{{0:F1}}} lives", "onDataChanged": "Notebook.Note"},
    "BoolScriptableDataListener": {"m_data": "tables/bank#Alive", "raiseOnEnable": true,
                                   "OnTrue": "Notebook.Note(alive)", "OnFalse": "Notebook.Note(dead)"},
    "ScriptableEventListener": {"m_event": "tables/bank#Jumped",
                                "OnInvoked": "@tables/bank#Moved:Vector2ScriptableEvent.Invoke"},
    "Vector2ScriptableEventListener": {"m_event": "tables/bank#Moved", "OnInvokedWithY": "Notebook.NoteNumber"},
    "RawScriptableEventListener": {"m_event": "tables/bank#Moved", "OnInvoked": "Notebook.Note(raw)"}})json");
  const auto changeEverything = [] {
    Load<IntScriptableData>("tables/bank#Lives").Add(1);
    Load<BoolScriptableData>("tables/bank#Alive").Toggle();
    Load<ScriptableEvent>("tables/bank#Jumped").Invoke();
  };
  changeEverything();
  // The text link notes its value on being enabled, hence the 3.0 before any change. No "dead"
  // precedes "alive", as "Alive" had not been set by then.
  EXPECT_THAT(Notebook::notes, ElementsAre("{3.0} lives", "{4.0} lives", "alive", "2", "raw"));

  Notebook::notes.clear();
  listeners.SetActive(false);
  changeEverything();
  EXPECT_THAT(Notebook::notes, IsEmpty());
  listeners.SetActive(true);
  // Enabling reports the current values, 5 and `false`, but does not replay the events invoked
  // meanwhile.
  EXPECT_THAT(Notebook::notes, ElementsAre("{5.0} lives", "dead"));
}

TEST_F(DataBankTest, TheSaverRestoresGoodEntriesAndWritesOnFocusLossAndQuit) {
  // "Text" is a string and "Huge" exceeds an `int`, so both are skipped while "Kills" is restored.
  GetPreferences().SetString(kSavedIntegers, R"({"Kills": 4, "Text": "4", "Huge": 99999999999, "Other": 1})");
  const IntDataAccessor kills{"Kills"}, text{"Text"}, huge{"Huge"};
  for (const IntDataAccessor& accessor : {kills, text, huge}) RegisterForPersistence(accessor);
  EXPECT_EQ(kills.Value(), 4);
  EXPECT_FALSE(text.TryGetValue() || huge.TryGetValue());

  kills.SetValue(5);
  // A change alone does not write; the saved text is still the original.
  EXPECT_THAT(GetPreferences().GetString(kSavedIntegers), testing::HasSubstr(R"("Kills": 4)"));
  engine::Application::SetFocus(false);
  // The unusable entries are gone, but "Other" is kept although no accessor was registered for it.
  EXPECT_EQ(GetPreferences().GetString(kSavedIntegers), R"({"Kills":5,"Other":1})");
  kills.SetValue(6);
  engine::Application::Quit();
  EXPECT_EQ(GetPreferences().GetString(kSavedIntegers), R"({"Kills":6,"Other":1})");
}

TEST_F(DataBankTest, DamagedSavedTextIsLoggedOnceAndStartsEmpty) {
  // The JSON breaks off in the middle of a value. Two registrations share this text, yet only one
  // error may be logged.
  GetPreferences().SetString("DB_System.Boolean_List", R"({"Claimed": tr)");
  const BoolDataAccessor claimed{"Claimed"}, completed{"Completed"};
  RegisterForPersistence(claimed);
  RegisterForPersistence(completed);
  EXPECT_EQ(log.Errors().size(), 1);

  completed.SetValue(true);
  engine::Application::SetFocus(false);
  // Only values that have been set are written, so "Claimed" is missing.
  EXPECT_EQ(GetPreferences().GetString("DB_System.Boolean_List"), R"({"Completed":true})");
}

TEST_F(DataBankTest, SaveDataKeepsEachValueUnderItsOwnKey) {
  // A stored 2 reads as `false`, and since the key exists the default of `true` is not used.
  GetPreferences().SetInt("Muted", 2);
  const BoolDataAccessor muted{"Muted"};
  auto& score = Load<IntScriptableData>("tables/bank#Score");
  SaveData::RegisterSavedDataBank(muted, true);
  // "Score" has no stored key, so it starts from the default 40; adding 2 saves 42 without waiting
  // for a focus loss.
  SaveData::RegisterSavedDataBank(score, 40);
  EXPECT_FALSE(muted.Value());

  muted.SetValue(true);
  score.Add(2);
  EXPECT_EQ(GetPreferences().GetInt("Muted"), 1);
  EXPECT_EQ(GetPreferences().GetInt("Score"), 42);
}

}  // namespace
}  // namespace sdk
