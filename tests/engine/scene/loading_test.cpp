/*
 * Writes small JSON files into a test folder and checks what the engine builds from them: prefabs
 * with overrides, event bindings, shared assets and their release, and the errors for faulty data.
 * Recipe is an asset, while Lamp, Switch and Menu are components, and their Describe functions
 * give the keys that the JSON uses. The fixture registers these types and writes a room prefab
 * that several tests spawn, then each test adds objects or files of its own. A destroyed object
 * still counts as a user of its assets until frames have run.
 */
#include <vector>

#include "engine/data/data_files.h"
#include "engine/scene/data_check.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "tests/support/engine/engine_test.h"

namespace engine {
namespace {

class Recipe final : public Asset {
 public:
  static void Describe(Type<Recipe>& type) {
    type.Field("price", &Recipe::price);
    // Soup and Tart, written by a test below, give no next, so this reference has to be optional.
    type.Field("next", &Recipe::next).Optional();
  }

  int price = 0;
  Ref<Recipe> next;
};

class Lamp final : public Component {
 public:
  static void Describe(Type<Lamp>& type) {
    type.Field("power", &Lamp::power);
    type.Field("color", &Lamp::color);
    // Bindings in JSON reach the lamp by this name. The int matches what Switch::onTurned carries,
    // so a binding can pass the raised value on or give its own in brackets.
    type.Operation("SetPower", [](Lamp& lamp, int value) { lamp.power = value; });
  }

  int power = 0;
  Color color;
};

class Switch final : public Component {
 public:
  static void Describe(Type<Switch>& type) {
    // Not optional: a Switch without a lamp is reported with "this reference must be set".
    type.Field("lamp", &Switch::lamp);
    type.Field("recipe", &Switch::recipe).Optional();
    type.Field("spare", &Switch::spare).Optional();
    type.Field("onTurned", &Switch::onTurned);
  }

  Ref<Lamp> lamp;
  Ref<Recipe> recipe;
  Ref<Prefab> spare;
  Event<int> onTurned;
};

/// Holds its recipes in a list, which a search for references must also look into.
class Menu final : public Component {
 public:
  static void Describe(Type<Menu>& type) { type.Field("dishes", &Menu::dishes); }

  std::vector<Ref<Recipe>> dishes;
};

class Loading : public tests::EngineTest {
 protected:
  Loading() {
    RegisterType<Recipe>("Recipe");
    RegisterType<Lamp>("Lamp");
    RegisterType<Switch>("Switch");
    RegisterType<Menu>("Menu");
    DataFiles::SetFolders({files.Path()});
    files.Write("layers.json", R"(["Default", "Lit"])");
    files.Write("styles/test.json", R"({"Red": {"Lamp": {"color": "#FF0000", "power": 1}}})");
    // "Large" starts from "Small" through "like", so its price is 3 as well, and it replaces only
    // next. The two entries then point at each other, a cycle that loading and releasing must both
    // cope with.
    files.Write("tables/recipes.json", R"({"type": "Recipe", "assets": {
        "Small": {"price": 3, "next": "#Large"}, "Large": {"like": "Small", "next": "#Small"}}})");
    files.Write("prefabs/room.json", R"({"Switch": {"lamp": "Lamp", "recipe": "tables/recipes#Large"},
        "children": [{"name": "Ceiling", "children": [{"name": "Lamp", "style": "Red"}]}]})");
  }
};

TEST_F(Loading, NestedPrefabsKeepTheirOwnReferencesAndTakeOverrides) {
  // Each room finds "Lamp" within its own copy of the prefab, so the override gives 9 in Den while
  // Hall keeps the 1 from the style. The keys of "overrides" are object names, with component
  // names inside them. The lamp names no layer and takes "Lit" from the house.
  Object& house = Spawn(R"({"layer": "Lit", "children": [
      {"name": "Hall", "prefab": "prefabs/room"},
      {"name": "Den", "prefab": "prefabs/room", "overrides": {"Lamp": {"Lamp": {"power": 9}}},
       "Switch": {"spare": {"style": "Red"}}}]})");
  const Switch& hall = *house.FindChild("Hall")->Get<Switch>();
  const Switch& den = *house.FindChild("Den")->Get<Switch>();

  EXPECT_EQ(hall.lamp->power, 1);
  EXPECT_EQ(den.lamp->power, 9);
  EXPECT_EQ(den.lamp->color, Color::Hex(0xFF0000));
  EXPECT_EQ(den.lamp->GetObject().GetLayer().Name(), "Lit");
  EXPECT_EQ(den.spare->Instantiate<Lamp>()->power, 1);
  // Both rooms hold the same asset, not equal copies. Following next twice leads from Large
  // through Small back to Large.
  EXPECT_EQ(den.recipe, hall.recipe);
  EXPECT_EQ(den.recipe->price, 3);
  EXPECT_EQ(den.recipe->next->next, den.recipe);
}

TEST_F(Loading, BindingsCallOperationsUntilTheirTargetIsGone) {
  const Lamp& outside = *Spawn(R"({"name": "Street", "Lamp": {}})").Get<Lamp>();
  // The delimiter json is needed because SetPower(40) is followed by a quote, which would end a
  // plain raw string. The first binding names no argument and takes the raised 7, the second keeps
  // its own 40.
  Object& room = Spawn(R"json({"prefab": "prefabs/room", "Switch": {"onTurned": [
      "Lamp.SetPower", "/Street:Lamp.SetPower(40)", "Lamp.SetEnabled(false)", "Ceiling:Object.SetActive(false)"]}})json");
  const Switch& toggle = *room.Get<Switch>();
  toggle.onTurned.Raise(7);
  EXPECT_EQ(toggle.lamp->power, 7);
  EXPECT_EQ(outside.power, 40);
  EXPECT_FALSE(toggle.lamp->IsEnabled() || toggle.lamp->GetObject().IsActive());

  // The lamp goes with its parent Ceiling. Once Street is gone too, none of the four bindings has
  // a target, though the switch itself lives on.
  room.FindChild("Ceiling")->Destroy();
  outside.GetObject().Destroy();
  RunFrames();
  EXPECT_FALSE(toggle.onTurned.HasSubscribers());
}

TEST_F(Loading, UnusedAssetsAreReleasedAndLoadAgain) {
  files.Write("tables/spare.json", R"({"type": "Recipe", "assets": {"Soup": {"price": 5}, "Tart": {"price": 6}}})");
  Object& room = Spawn(R"({"prefab": "prefabs/room"})");
  Spawn(R"({"active": false, "Menu": {"dishes": ["tables/spare#Tart"]}})");
  // A local Ref does not count as a use, so this one cannot keep Soup loaded and turns null on
  // release.
  const Ref<Recipe> soup = Assets::Load<Recipe>("tables/spare#Soup");
  const Ref<Recipe> large = room.Get<Switch>()->recipe;
  const Ref<Recipe> small = large->next;

  // The small one only through the large one, and the tart from a list on an inactive object.
  EXPECT_EQ(Assets::ReleaseUnused<Recipe>(), 1);
  EXPECT_EQ(soup, nullptr);
  EXPECT_NE(large, nullptr);
  EXPECT_NE(small, nullptr);
  EXPECT_EQ(Assets::Loaded<Recipe>().size(), 3);

  room.Destroy();
  EXPECT_EQ(Assets::ReleaseUnused<Recipe>(), 0) << "an object that is still there refers to them";
  RunFrames();
  // Small and Large still refer to each other, but no object leads to them any more, so the pair
  // is released together.
  EXPECT_EQ(Assets::ReleaseUnused<Recipe>(), 2);
  EXPECT_EQ(large, nullptr);
  EXPECT_EQ(small, nullptr);

  const Recipe* again = Assets::Load<Recipe>("tables/recipes#Large");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->next->price, 3);
  EXPECT_EQ(Assets::ReleaseUnused<Lamp>(), 0) << "no asset is a lamp";
}

TEST_F(Loading, EveryFaultNamesItsFileAndPath) {
  // Each entry pairs the rest of the JSON for an object named "Bad" with text that the error must
  // contain.
  const std::pair<const char*, const char*> faults[] = {
      {R"("Lump": {})", "Bad: there is no component type \"Lump\""},
      {R"("Lamp": {"watts": 1})", "Bad: Lamp.watts: no such field"},
      {R"("Lamp": {"power": "high"})", "Bad: Lamp.power: expected a whole number"},
      {R"("positon": [0, 0, 0])", "Bad: positon: no such field"},
      {R"("layer": "Dark")", "Bad: layer: expected"},
      {R"("Switch": {})", "Bad: Switch.lamp: this reference must be set"},
      {R"("Switch": {"lamp": "Torch"})", "Bad: Switch.lamp: \"Torch\" finds no object"},
      {R"("Switch": {"lamp": "*"}, "children": [{"Lamp": {}}, {"Lamp": {}}])", "Bad: Switch.lamp: \"*\" finds both"},
      {R"("prefab": "prefabs/room", "Switch": {"onTurned": "Lamp.Blink"})", "Lamp has no operation \"Blink\""},
      {R"("prefab": "prefabs/room", "Switch": {"onTurned": "Lamp.SetEnabled"})", "needs an argument"},
      {R"("prefab": "prefabs/room", "Switch": {"recipe": "tables/recipes#Huge"})", "no entry \"Huge\""},
      {R"("prefab": "prefabs/room", "overrides": {"Floor": {}})", "Bad: the override \"Floor\" finds no object"},
      {R"("style": "Blue")", "Bad: there is no style \"Blue\""},
  };
  int number = 0;
  for (const auto& [fault, message] : faults) {
    const std::string scene = "Faulty" + std::to_string(++number);
    files.Write("scenes/" + scene + ".json", std::string(R"({"children": [{"name": "Bad", )") + fault + "}]}");
    EXPECT_FALSE(Scenes::Load(scene).Succeeded()) << fault;
    EXPECT_THAT(log.Errors().back(), testing::AllOf(testing::HasSubstr(message), testing::HasSubstr(scene)));
  }
  // One error per faulty scene: the check goes on past a fault, and the fixture's own files add
  // nothing to the count.
  EXPECT_EQ(std::ssize(CheckAllData()), number);
}

TEST_F(Loading, TheCheckReachesPrefabsThatNoSceneUses) {
  EXPECT_THAT(CheckAllData(), testing::IsEmpty());
  files.Write("prefabs/loop.json", R"({"children": [{"prefab": "prefabs/loop"}]})");
  files.Write("prefabs/unwired.json", R"({"Switch": {"lamp": "/Nowhere"}})");
  // The list is exact, so each prefab must be reported once and in this order.
  EXPECT_THAT(CheckAllData(),
              testing::ElementsAre(testing::HasSubstr("contains itself"), testing::HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace engine
