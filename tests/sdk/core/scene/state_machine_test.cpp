/*
 * Drives a door's state machine, described in a JSON table, by requests and by a changing number,
 * and checks which transitions are taken and who hears of them. The constructor writes the table,
 * spawns the manager and the listeners, and runs three frames so that the door stands in Shut when
 * a test begins. Listeners write to the shared Notebook, so its list gives the order of the
 * announcements.
 */
#include "sdk/core/scene/data_bank/accessors.h"
#include "sdk/core/scene/state_machine/condition_data.h"
#include "sdk/core/scene/state_machine/state_machine_manager.h"
#include "tests/sdk/core/scene/scene_block_test.h"

namespace sdk::GameState {
namespace {

using testing::ElementsAre;
using tests::Notebook;

class StateMachineTest : public tests::SceneBlockTest {
 protected:
  StateMachineTest() {
    // Order counts among the transitions out of Shut, as the first automatic one that holds is
    // taken. The second entry is automatic but has no conditions, and it does not fire by itself:
    // the door is still Shut after the frames run below. Broken has Open nested inside it, and
    // Gone has no behaviour at all.
    files.Write("tables/door.json", R"({"type": "State", "assets": {
      "Shut": {"stateBehaviours": [{"type": "BasicStateBehaviour"}]},
      "Open": {"like": "Shut"},
      "Gone": {},
      "Broken": {"stateBehaviours": [{"type": "NestedState", "state": "#Open"}]},
      "Hits": {"type": "IntScriptableData"},
      "Startless": {"type": "StateMachineDescription"},
      "Door": {"type": "StateMachineDescription", "_startingState": "#Shut", "_defaultState": "#Shut",
        "_stateTransitions": [
          {"startState": "#Shut", "endState": "#Open", "transitionMode": "Manual", "transitionConditions": [
            {"type": "IntConditionData", "m_comparison": "Less"}]},
          {"startState": "#Shut", "endState": "#Open"},
          {"startState": "#Shut", "endState": "#Broken", "transitionConditions": [
            {"type": "IntConditionData", "m_comparison": "Equals"},
            {"type": "IntConditionData", "m_Data": "#Hits", "m_compareLocal": true, "m_ComparedLocal": 2}]},
          {"startState": "#Shut", "endState": "#Gone", "transitionConditions": [
            {"type": "IntConditionData", "m_Data": "#Hits", "m_compareLocal": true, "m_ComparedLocal": 2}]},
          {"startState": "#Broken", "endState": "#Gone", "transitionConditions": [
            {"type": "IntConditionData", "m_comparison": "NotEqual"}]}]}}})");
    // The json delimiter is needed because Note(left) is followed by a quote, and that pair of
    // characters would end a plain raw string. A binding without an argument, as for onEnterState,
    // receives the name of the state.
    Spawn(R"json({"StateMachineManager": {"description": "tables/door#Door"}, "Notebook": {},
      "MultiStateEventListener": {"states": ["tables/door#Open", "tables/door#Gone"], "onEnterState": "Notebook.Note"},
      "StateEventListener": {"state": "tables/door#Shut", "onExitState": "Notebook.Note(left)"},
      "StateTransitionListener": {"stateMachine": "tables/door#Door", "startState": "tables/door#Shut",
                                  "endState": "tables/door#Open", "onTransition": "Notebook.Note(opening)"}})json");
    RunFrames(3);
  }

  static StateMachineDescription& Door() { return Load<StateMachineDescription>("tables/door#Door"); }
  static void Request(const std::string& state) { Door().StartTransition(&Load<State>("tables/door#" + state)); }
  static std::string Current() { return Door().CurrentState()->Name(); }
};

TEST_F(StateMachineTest, AManualTransitionIsAnnouncedBeforeTheStateIsRecorded) {
  EventProvider<std::string>::RegisterEvent("OnOpenEnter", &owner, [] { Notebook::notes.push_back(Current()); });
  Request("Open");
  // The last note comes from the OnOpenEnter handler, which reads Current() while Open is being
  // entered and still finds Shut.
  EXPECT_THAT(Notebook::notes, ElementsAre("opening", "left", "Open", "Shut"));
  EXPECT_EQ(Current(), "Open");

  Request("Shut");
  EXPECT_EQ(Current(), "Shut") << "The default state needs no transition";
}

TEST_F(StateMachineTest, ImpossibleRequestsAreLoggedAndChangeNothing) {
  // The table does lead from Shut to Broken, but not with a Manual transition, so a request cannot
  // use it.
  Request("Broken");
  Door().StartTransition(nullptr);
  // A second machine, without a starting state, logs its own error and leaves the door alone.
  Spawn(R"({"StateMachineManager": {"description": "tables/door#Startless"}})");
  RunFrames(2);
  EXPECT_EQ(Current(), "Shut");
  EXPECT_THAT(log.Errors(),
              ElementsAre("[ERROR] No manual transitions found for Shut -> Broken in state machine: Door.",
                          "[ERROR] Can't transition to a null state.",
                          "The State Machine \"Startless\" needs a starting state."));
}

TEST_F(StateMachineTest, TheFirstAutomaticTransitionThatHoldsIsTakenOneAFrame) {
  const IntDataAccessor hits{"Hits"};
  // The table gives no comparison for Hits, which acts as "greater than": 2 against 2 does not
  // hold, 3 does.
  hits.SetValue(2);
  RunFrames();
  EXPECT_EQ(Current(), "Shut");

  hits.SetValue(3);
  RunFrames();
  // At 3 the ways to Broken and to Gone both hold, and Broken wins because it is listed first.
  // Gone follows on the next frame, from Broken.
  EXPECT_EQ(Current(), "Broken");
  RunFrames();
  EXPECT_EQ(Current(), "Gone");
  EXPECT_THAT(Notebook::notes, ElementsAre("left", "Open")) << "A nested state is heard, one without behaviour is not";
}

}  // namespace
}  // namespace sdk::GameState
