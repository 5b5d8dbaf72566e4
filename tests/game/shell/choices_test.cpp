// A choice of the player lasts from the frame it is made: a kill right after the tap finds it at the next start.

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/files.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using Tutorial = NewOnboardingManager;

// Passed to Launch as JSON, while the test sets the same two values on `options` by hand before
// Start. Change both together, or the last start runs on a different device from the launches
// before it.
constexpr char kProtectedRegion[] = R"({"region": "FR", "journal": true})";
// Ends with a newline so that a case can append its own taps directly; without it the first
// appended tap would run into `wait 1`.
constexpr char kOpenBoosters[] = "wait 5\ntap TurretsTab\nwait 1\ntap OpenBoosters\nwait 1\n";

// The cases fill this by position, so reordering the fields or adding one in the middle shifts
// their values.
struct Choice {
  // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores.
  std::string name;
  /// The save that the launch starts from, past the tutorial unless it says otherwise.
  std::function<void(SaveContainer&)> save;
  /// Ends with the tap that makes the choice; the launch is killed right after it.
  std::string script;
  /// Checks the next start, given its data folder.
  std::function<void(const std::filesystem::path&)> expect;
  bool inProtectedRegion = false;
};

// GoogleTest finds this operator when it prints a parameter, so a failure shows the case's name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Choice& choice) { return out << choice.name; }

void Own(SaveContainer& save, BoosterType kind) {
  save.progression.boostersOwnedDic[kind] = {.type = kind, .quantity = 3};
}

/// What the next start told mediation, Facebook and the attribution's third-party sharing, in one line.
std::string VendorsTold(const std::filesystem::path& data) {
  // Pieces are added in log order, each with a leading space, so repeated or reordered calls
  // change the result. `dump` keeps JSON quotes: the string "0" stays distinct from the number 0.
  std::string told;
  for (const std::string& line : engine::Split(engine::ReadFile(data / "platform-calls.jsonl").value(), '\n')) {
    const std::optional<engine::Json> call = engine::ParseJson(line);
    if (!call) continue;
    const engine::Json& args = (*call)["args"];
    if ((*call)["call"] == "SetHasUserConsent") told += fmt::format(" consent {}", args["hasConsent"].dump());
    if ((*call)["call"] == "SetAdvertiserTrackingEnabled") told += fmt::format(" tracking {}", args["enabled"].dump());
    if ((*call)["call"] == "TrackThirdPartySharing") {
      told += fmt::format(" personalization {}", args["options"]["ad_personalization"].dump());
    }
  }
  return told;
}

class ChoicesTest : public tests::GameTest, public testing::WithParamInterface<Choice> {};

TEST_P(ChoicesTest, AreOnTheDiskInTheFrameOfTheTap) {
  const Choice& choice = GetParam();
  SetRemoteVariables(R"({"SFX_ENABLED": true, "HAPTIC_MOVE_BOX": true})");
  WriteSave(choice.save);
  const std::string device = choice.inProtectedRegion ? kProtectedRegion : "{}";
  // The first launch in a protected region answers the consent form.
  if (choice.inProtectedRegion) Launch("wait 10\ntap Accept\nwait 8\nexpect sdkInitialized == true\nquit", device);
  // The case's script has no trailing newline, hence the one before `kill`. No wait stands between
  // the tap and the kill, so a write put off to a later frame would be lost and the case would
  // fail.
  Launch(choice.script + "\nkill", device);

  // Leaves only the next start's calls for VendorsTold; otherwise those from accepting or refusing
  // earlier could mix in.
  std::filesystem::remove(data.Path() / "platform-calls.jsonl");
  if (choice.inProtectedRegion) {
    options.app.device.region = "FR";
    options.app.device.journal = true;
  }
  Start();
  // Gives the start time to make its vendor calls before `expect` reads their log.
  Do("wait 8");
  choice.expect(data.Path());
}

INSTANTIATE_TEST_SUITE_P(
    Each, ChoicesTest,
    testing::Values(
        Choice{"Sound",
               {},
               "wait 5\ntap Settings\nwait 1\ntap Sound",
               [](const std::filesystem::path&) { EXPECT_FALSE(PlayerSettings().isSoundsOn); }},
        Choice{"Haptics",
               {},
               "wait 5\ntap Settings\nwait 1\ntap Haptics",
               [](const std::filesystem::path&) { EXPECT_FALSE(PlayerSettings().isVibrationsOn); }},
        Choice{"TokenDensity",
               {},
               "wait 5\ntap Settings\nwait 1\ntap Density",
               [](const std::filesystem::path&) { EXPECT_EQ(PlayerSettings().tokenDensity, 10); }},
        Choice{"BoosterEquip", [](SaveContainer& save) { Own(save, BoosterType::FreezeAll); },
               std::string(kOpenBoosters) + "tap FreezeAll/Equip\ntap EquipSlot2",
               [](const std::filesystem::path&) {
                 // Script slots count from 1 and the array from 0, so EquipSlot2 fills index 1.
                 // Index 0 must stay None, which shows that the booster went to the tapped slot
                 // alone.
                 EXPECT_EQ(Progress().boostersEquiped[0], BoosterType::None);
                 EXPECT_EQ(Progress().boostersEquiped[1], BoosterType::FreezeAll);
               }},
        Choice{"BoosterRemove",
               [](SaveContainer& save) {
                 Own(save, BoosterType::FreezeAll);
                 // With the booster already in a slot, the same Equip button takes it out, so the
                 // script needs no slot tap.
                 save.progression.boostersEquiped[0] = BoosterType::FreezeAll;
               },
               std::string(kOpenBoosters) + "tap FreezeAll/Equip",
               [](const std::filesystem::path&) { EXPECT_EQ(Progress().boostersEquiped[0], BoosterType::None); }},
        Choice{"TheTutorialsNuke",
               [](SaveContainer& save) { save.progression.onboardingStep = Tutorial::EndOfSecondRunOfferBooster; },
               "wait 6\ntap FirstBoosterPopup/SafeArea/Panel/Continue\nwait 1\ntap TurretsTab\nwait 1\ntap "
               "OpenBoosters\nwait "
               "1\ntap NukeAll/Equip\ntap EquipSlot1",
               [](const std::filesystem::path&) {
                 // The step and the equipped booster must both survive the kill; keeping just one
                 // would leave the tutorial out of line with the slots.
                 EXPECT_EQ(Progress().onboardingStep, Tutorial::AskToUseBooster);
                 EXPECT_EQ(Progress().boostersEquiped[0], BoosterType::NukeAll);
               }},
        Choice{"ConsentRefusedInTheSettings",
               {},
               "wait 12\nexpect sdkInitialized == true\ntap Settings\nwait 1\ntap ManageData\nwait 1\ntap Refuse",
               [](const std::filesystem::path& data) {
                 // The comparison is exact, so an extra or repeated call fails too. The first
                 // launch accepted consent, so `false` here can only come from the later refusal.
                 EXPECT_EQ(VendorsTold(data), R"( consent false tracking false personalization "0")");
               },
               true}),
    [](const testing::TestParamInfo<Choice>& info) { return info.param.name; });

}  // namespace
}  // namespace game
