/*
 * Tests the command driver that plays the game from text: taps, expectations, error messages,
 * repeatable output and the programs' command-line options. Most tests run commands inside this
 * process; the last starts the built programs through a shell.
 */
#include "tests/support/game/game_test.h"

namespace drive {
namespace {

using testing::HasSubstr;

class DriverTest : public tests::GameTest {
 protected:
  /// A scene of its own, so that these tests do not depend on the game's screens.
  void StartOnTwoButtons() {
    // The scene has a button that shows `Cover` and a later sibling, `Cover`, that hides itself
    // when pressed. The files must be written before the driver is made.
    assets.Write("build_order.json", R"(["Buttons"])");
    assets.Write("scenes/Buttons.json", R"json({"children": [{"name": "Screen", "Canvas": {}, "children": [
        {"name": "Open it", "Rect": {"size": [400, 200]}, "Image": {},
         "Button": {"onClick": "Cover:Object.SetActive(true)"}},
        {"name": "Cover", "active": false, "Image": {}, "Button": {"onClick": ".:Object.SetActive(false)"},
         "children": [{"name": "Label", "Text": {"text": "<color=#FF0000>Covered</color>"}}]}]}]})json");
    driver = std::make_unique<Driver>(options);
    Do("frames 2");
  }

  // Empty when the command succeeds.
  std::string ErrorOf(std::string_view command) { return driver->Execute(command).value("error", ""); }
};

TEST_F(DriverTest, TouchesGoThroughTheRealHitTest) {
  StartOnTwoButtons();
  EXPECT_THAT(ErrorOf("tap Cover"), HasSubstr("hidden"));
  Do(R"(tap "Open it"  # a comment)");
  // The first tap has opened `Cover`, so the same button is now refused. The screen then lists one
  // control, and its text comes without the colour tags.
  EXPECT_THAT(ErrorOf("tap 'Screen/Open it'"), HasSubstr("covered by Screen/Cover"));
  const engine::Json screen = Do("screen");
  EXPECT_EQ(screen["texts"][0]["text"], "Covered");
  EXPECT_EQ(screen["controls"].size(), 1u);
  // A point is given in fractions of the screen. This one lands on `Cover`, which closes itself.
  Do("tap 0.1,0.1");
  EXPECT_FALSE(Shows("Covered"));
}

TEST_F(DriverTest, ExplainsMistakes) {
  StartOnTwoButtons();
  Do("expect scene == Buttons\nexpect timeScale >= 1\nexpect save.progression.turretsEquiped[0].model == None");
  // Each command is paired with a part of the error it must give. The parts are not empty, so a
  // command that wrongly succeeds fails the test.
  const std::pair<const char*, const char*> mistakes[] = {
      {"dance", "no command"},           {"wait", "usage: wait SECONDS"}, {"wait soon", "not an amount"},
      {"tap Nothing", "no object"},      {"tap 2,0", "within 0..1"},      {"online maybe", "on or off"},
      {"expect timeScale < 1", "it is"}, {"expect x == 1", "no member"},  {"expect errors ~ 1", "none of"},
  };
  for (const auto& [command, error] : mistakes) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
}

TEST_F(DriverTest, OneScriptAndSeedGiveOneOutput) {
  const std::string script = "wait 6\nmonkey 30\nstate\nscreen";
  options.app.seed = 7;
  const std::vector<engine::Json> first = Launch(script);
  // Without this the second launch would start from the first one's save and could differ.
  std::filesystem::remove_all(data.Path());
  EXPECT_EQ(Launch(script), first);
}

TEST_F(DriverTest, ABadOptionGetsOneLineAndStatusTwo) {
  assets.Write("device.json", R"({"ads": "sometimes"})");
  assets.Write("served.json", R"({"endpoints": {"liveOps": "http://127.0.0.1:7"}})");
  const std::string file = (assets.Path() / "device.json").string();
  const std::string served = "--device=" + (assets.Path() / "served.json").string();
  // A data folder that is a file, or lies inside one, could hold no save: the game would play and keep nothing.
  const std::pair<std::vector<std::string>, std::string> bad[] = {
      {{"--size=wide"}, "--size"},
      {{"--seed=-1"}, "--seed"},
      {{"--nonsense"}, "--nonsense"},
      {{"--device=" + file}, file + ": \"ads\""},
      {{served, "--device=" + file}, file + ": \"ads\""},
      {{"--data-dir=" + file}, file + " is not a folder"},
      {{"--data-dir=" + file + "/saves"}, "since " + file + " is not a folder"},
  };
  for (const char* program : {"boltrush", "boltrush-drive"}) {
    for (const auto& [options, problem] : bad) {
      // The shell gets the program as `$0` and the options as `$@`, and joins the error stream to
      // the output, so the line count below covers both.
      std::vector<std::string> words = {"sh", "-c", R"("$0" "$@" 2>&1)", tests::ProgramPath(program)};
      words.insert(words.end(), options.begin(), options.end());
      const auto result = tests::RunProgram(words);
      EXPECT_EQ(result.status, 2) << options.back();
      EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
      EXPECT_THAT(result.output, HasSubstr(problem)) << options.back();
    }
  }
}

}  // namespace
}  // namespace drive
