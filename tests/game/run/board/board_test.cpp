/*
 * Plays the board through taps and drags on named targets, then checks boxes, tray, money and
 * save. A test prepares its save, preferences or options before the game starts, acts through the
 * driver and reads the live managers or Progress. The restart tests first launch the app with a
 * script that ends in a quit or a kill, then start again on the same data, so the state they check
 * has to come from disk.
 */
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/input.h"
#include "game/run/board/boxes/ammo_box_manager.h"
#include "game/run/board/feedback/bill.h"
#include "game/run/board/feedback/end_animator.h"
#include "game/run/board/grid/hover_effect.h"
#include "game/run/flow/speed_manager.h"
#include "platform/preferences.h"
#include "tests/game/run/board/board_fixture.h"
#include "tools/drive/target.h"

namespace tests {
namespace {

using game::Progress;
using game::SaveContainer;
using game::ButtonToy::EndAnimator;
using game::ButtonToy::State;
using Tiers = std::vector<int>;

// Sets the flag directly, with no purchase. The running game must exist, as the flag belongs to
// it.
void MakeVip() { game::Purchases().VIPActive = true; }

TEST_F(BoardTest, PricesRiseUntilTheTrayIsFull) {
  // The first two boxes cost 6 together, 18.5 down to 12.5, so the third at $13 is just out of
  // reach.
  StartWith({}, {}, [](SaveContainer& save) { save.progression.money = 18.5f; });
  Do("tap Buy\ntap Buy");
  EXPECT_TRUE(Shows("$13"));
  EXPECT_EQ(Toys().Money(), 12.5f);
  Can("tap Buy");
  EXPECT_EQ(TrayTiers(), (Tiers{0, 0, -1}));

  Toys().ForceMoneyAmount(100);
  Do("frames 2\ntap Buy");
  // Money is no obstacle here, with 87 left and a price of 29, but no slot is free for a fourth
  // box.
  Can("tap Buy");
  EXPECT_EQ(TrayTiers(), (Tiers{0, 0, 0}));
  EXPECT_EQ(Toys().Money(), 87);
  EXPECT_EQ(Toys().CurrentPrice(), 29);
}

// A saved price that no run reaches, as a save edited by hand may hold, is worked out from the boxes bought, and grows.
TEST_F(BoardTest, ASavedPriceThatNoRunReachesIsTakenFromTheBoxesBought) {
  for (const float saved : {0.0f, 1.0f, 4.99f}) {
    // The session of the previous pass has to end before its files are removed, and the next one
    // must not find its save.
    driver.reset();
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
    StartWith({}, {}, [&](SaveContainer& save) {
      save.progression.money = 100;
      // Three boxes bought put the price at 29, whatever was saved. Buying then takes the money
      // from 100 to 71 and the price to 53.
      save.progression.currentSpawnIndex = 3;
      save.progression.currentAmmoBoxPrice = saved;
    });
    EXPECT_EQ(Toys().CurrentPrice(), 29) << saved;
    Do("tap Buy");
    EXPECT_EQ(Toys().CurrentPrice(), 53) << saved;
    EXPECT_EQ(Toys().Money(), 71) << saved;
  }
}

TEST_F(BoardTest, TheHighestRollStillDrawsABox) {
  struct HighestRoll final : engine::RandomGenerator {
    // The very end of the range is the edge case: a draw that only picks below a running total
    // would find no box at 1.
    float Value() override { return 1; }
  };
  StartWith({});
  engine::Random::Replace(std::make_unique<HighestRoll>());
  Do("tap Buy");
  EXPECT_EQ(TrayTiers(), (Tiers{0, -1, -1}));
}

TEST_F(BoardTest, OnlyEdgesConnectToTheExit) {
  // The tier 1 box covers (3, 1) and (2, 1). The box on (4, 1) touches the exit (5, 0) only at a
  // corner, which does not count.
  StartWith({Saved(4, 1), Saved(3, 1, 1)}, {0, 0});
  EXPECT_EQ(At(4, 1)->State(), State::Disconnected);

  DragAndLand(Slot(0), Tile(5, 0));
  ASSERT_TRUE(At(5, 0));
  EXPECT_EQ(At(5, 0)->State(), State::Connected);
  EXPECT_EQ(At(4, 1)->State(), State::Disconnected);

  // Filling (5, 1) closes the chain from (5, 0) over (4, 1) and (3, 1) to the far end of the long
  // box at (2, 1).
  DragAndLand(Slot(1), Tile(5, 1));
  EXPECT_EQ(At(2, 1)->State(), State::Connected);

  // With the exit tile empty, the remaining boxes still touch each other but none counts as
  // connected.
  DragAndLand(Tile(5, 0), Slot(2));
  EXPECT_EQ(InSlot(2)->State(), State::Slot);
  EXPECT_FALSE(Grid().IsConnectedObjectOnGrid());
}

TEST_F(BoardTest, EveryShapeLandsWithItsCentreUnderTheFinger) {
  StartWith({});
  const int unitCounts[] = {1, 2, 3, 3, 4, 4, 4, 5, 5};
  for (int tier = 0; tier < std::ssize(unitCounts); ++tier) {
    Box* box = Tray().SpawnObjectByTier(game::ButtonToyType::BaseButton, tier, Tray().Slots[1], 0);
    DragAndLand(Slot(1), Tile(4, 1));
    EXPECT_EQ(box->CurrentTile(), Grid().TileAt(4, 1)) << tier;
    // Counts the tiles that point to this box, so a shape that lost a unit at an edge or a locked
    // tile would show.
    EXPECT_EQ(std::ranges::count_if(Grid().Tiles(), [box](auto tile) { return tile->GridObject == box; }),
              unitCounts[tier]);
    // Each tier is dropped on the same tile, so the board has to be empty again for the next one.
    Grid().ClearGrid();
  }
}

TEST_F(BoardTest, OnlyEqualBoxesBelowTheTopTierMergeAndOnlyInTheTray) {
  StartWith({Saved(5, 0), Saved(5, 1), Saved(3, 1, 8)}, {0, 1, 8});
  // Both are tier 0, but boxes on the board do not merge. The two drops after it fail because 8 is
  // the top tier and because 0 and 1 differ.
  DragAndLand(Tile(5, 1), Tile(5, 0));
  EXPECT_EQ(At(5, 0)->Tier(), 0);
  DragAndLand(Tile(3, 1), Slot(2));
  DragAndLand(Slot(0), Slot(1));
  EXPECT_EQ(TrayTiers(), (Tiers{0, 1, 8}));

  // Tiers 0 and 0 become 1 in the first slot, then 1 and 1 become 2 in the second. Six boxes less
  // two merges leave the 4 counted below.
  DragAndLand(Tile(5, 0), Slot(0));
  EXPECT_FALSE(At(5, 0));
  DragAndLand(Slot(0), Slot(1));
  EXPECT_EQ(TrayTiers(), (Tiers{-1, 2, 8}));
  EXPECT_EQ(Progress().maxTier, 2);
  EXPECT_EQ(game::References().ammoBoxManager->currentAmmoBoxCount(), 4);
  EXPECT_FALSE(Toys().IsDraggingObject);
}

TEST_F(BoardTest, ADropWithoutRoomGoesToTheLastValidPlace) {
  using engine::Input;
  StartWith({Saved(4, 0), Saved(4, 1)}, {-1, 1});
  const auto moveTo = [this](std::string_view target) {
    Input::MovePointer(drive::DropPoint(target));
    // Frames run at each stop, so that the game handles it as a place hovered over and not just
    // the end of the path.
    Session().RunFrames(2);
  };
  const auto release = [this] {
    Input::ReleasePointer(Input::PointerPosition());
    Do("wait 0.3");
  };

  // Never over a valid place: back into the slot in which it was spawned.
  Input::PressPointer(drive::DropPoint("TraySlot2"));
  Session().RunFrames(2);
  // The box is two tiles wide and reaches to the left, so here it would need the locked tile (1,
  // 1).
  moveTo("X:2, Y:1");
  release();
  EXPECT_EQ(TrayTiers(), (Tiers{-1, 1, -1}));

  Input::PressPointer(drive::DropPoint("TraySlot2"));
  Session().RunFrames(2);
  // (3, 2) and (4, 2) are free and become the last valid place. At (5, 0) the box would also need
  // (4, 0), which is taken, so it returns here.
  moveTo("X:4, Y:2");
  EXPECT_EQ(game::ButtonToy::HoverEffect::Instance()->CurrentTiles.size(), 2);
  moveTo("X:5, Y:0");
  release();
  EXPECT_TRUE(At(3, 2) && At(3, 2) == At(4, 2));
  EXPECT_TRUE(game::ButtonToy::HoverEffect::Instance()->CurrentTiles.empty());
}

TEST_F(BoardTest, TapsLeaveBoxesInPlaceAndSpeedUpElsewhereUnlessPaused) {
  StartWith({Saved(4, 0, 1)}, {0});
  // This is the left half of the box anchored at (4, 0), so the tap counts as one on a box and the
  // speed stays at 1.
  Session().Tap(drive::DropPoint("X:3, Y:0"));
  EXPECT_EQ(engine::Clock::TimeScale(), 1);
  Do("wait 0.3");
  EXPECT_TRUE(At(3, 0) && At(4, 0));

  Do("tap 0.5,0.3");
  EXPECT_EQ(engine::Clock::TimeScale(), 3);

  game::References().speedManager->Pause();
  Do("tap 0.5,0.3");
  EXPECT_EQ(engine::Clock::TimeScale(), 0);
  // A pause holds the boxes as well: the exit is free, yet the drop does not place anything.
  DragAndLand(Slot(0), Tile(5, 0));
  EXPECT_FALSE(At(5, 0));
}

TEST_F(BoardTest, ProductionDoesNotPullBackALandingBox) {
  StartWith({Saved(5, 0)});
  Drag(Tile(5, 0), Tile(3, 2));
  // Raises Tap on every frame until the landing is over. If that moved the box, it would end up
  // away from the tile's centre.
  while (Toys().IsDraggingObject) {
    Toys().Tap.Raise();
    Session().RunFrames();
  }
  Do("wait 0.2");
  ASSERT_TRUE(At(3, 2));
  EXPECT_NEAR(glm::distance(At(3, 2)->GetObject().Position(), Grid().TileAt(3, 2)->GetTileCenter()), 0, 1e-3);
}

TEST_F(BoardTest, OnlyVipsRotateAndTheTurnIsSavedButNotReused) {
  StartWith({}, {1});
  Do("tap Rotate\nwait 0.3");
  EXPECT_TRUE(Shows("Only VIPs"));
  EXPECT_EQ(InSlot(0)->Rotation(), 0);

  MakeVip();
  // Four turns lead back to 0, so the fifth gives 1 again.
  for (const int expected : {1, 2, 3, 0, 1}) {
    Do("tap Rotate");
    EXPECT_EQ(Progress().slotDatas[0].rotation, expected);
  }
  Box* box = InSlot(0);
  DragAndLand(Slot(0), Tile(5, 0));
  // Turned once, the box covers (5, 0) and (5, 1), where an unturned one would need (4, 0).
  EXPECT_EQ(At(5, 1), box);

  Grid().ClearGrid();
  // The pointer is still good after the board is cleared, and the object must not carry its old
  // turn into its next use.
  EXPECT_EQ(box->Rotation(), 0);
}

TEST_F(BoardTest, ARestartResumesBoardTrayAndPrice) {
  WriteSave([](SaveContainer& save) {
    save.progression.currentWaveTimer = 0.01f;
    save.progression.money = 20;
  });
  // The last box is still landing at the quit.
  Launch("wait 2\ntap Buy\ntap Buy\ntap Buy\ndrag TraySlot1 TraySlot2\ndrag TraySlot3 \"X:5, Y:0\"\nquit");
  // Of the 20, two boxes took 6 and the third 13, which leaves 1. The first two merged to tier 1
  // in the second slot.
  Start();
  EXPECT_EQ(TrayTiers(), (Tiers{-1, 1, -1}));
  ASSERT_TRUE(At(5, 0));
  EXPECT_EQ(At(5, 0)->State(), State::Connected);
  EXPECT_EQ(Toys().Money(), 1);
  EXPECT_EQ(Toys().CurrentPrice(), 29);
}

TEST_F(BoardTest, ABoxBoughtAndPlacedOutlivesAKillWithTheMoneyItCost) {
  WriteSave([](SaveContainer& save) {
    save.progression.currentWaveTimer = 0.01f;
    save.progression.money = 18.5f;
  });
  // A kill is no orderly quit, so purchase and placement must have been saved while the run went
  // on.
  Launch("wait 2\ntap Buy\ndrag TraySlot1 " + Tile(5, 0) + "\nwait 4\nkill");
  Start();
  ASSERT_TRUE(At(5, 0)) << "the box is lost";
  EXPECT_EQ(At(5, 0)->Tier(), 0);
  EXPECT_EQ(TrayTiers(), (Tiers{-1, -1, -1}));
  EXPECT_LT(Toys().Money(), 18.5f);
}

TEST_F(BoardTest, SavingBeforeTheBoardHasLoadedKeepsIt) {
  WriteSave([](SaveContainer& save) { save.progression.gridData.GridObjectDatas = {Saved(5, 0)}; });
  // Builds the driver by hand to stop in the short time when ToyManager exists but the grid is not
  // loaded. A save made then must not replace the stored board with an empty one.
  driver = std::make_unique<drive::Driver>(options);
  ASSERT_TRUE(Session().RunUntil([] { return game::ButtonToy::ToyManager::Instance() != nullptr; }, 10));
  ASSERT_FALSE(Grid().GridLoaded());
  Toys().SaveData();
  EXPECT_EQ(Progress().gridData.GridObjectDatas.size(), 1);
}

TEST_F(BoardTest, FaultySavedEntriesAreSkippedOrReduced) {
  const game::GridObjectData noKind{3, 0, game::ButtonToyType::None};
  // Only the last box survives, its turn of -3 brought to 1, so it covers (5, 0) and (5, 1). Tiers
  // 9 and -1 lie outside 0 to 8. In the tray, the turn of 6 becomes 2.
  StartWith({Saved(-1, 0), Saved(2, 4), Saved(2, 0, 9), Saved(2, 1, -1), noKind, Saved(5, 0, 1, -3)}, {9, 0, 1},
            [](SaveContainer& save) {
              save.progression.slotDatas[1].Type = game::ButtonToyType::None;
              save.progression.slotDatas[2].rotation = 6;
              save.progression.numberOfBillsInSuitcase = 2'000'000'000;
            });
  Do("wait 2");
  Toys().SaveData();
  ASSERT_EQ(Progress().gridData.GridObjectDatas.size(), 1);
  EXPECT_EQ(Progress().gridData.GridObjectDatas[0].rotation, 1);
  EXPECT_EQ(At(5, 1), At(5, 0));
  EXPECT_EQ(TrayTiers(), (Tiers{-1, -1, 1}));
  EXPECT_EQ(Progress().slotDatas[2].rotation, 2);
  EXPECT_EQ(Progress().numberOfBillsInSuitcase, 701);
}

TEST_F(BoardTest, BillsPileUpOnlyWhileABoxIsConnected) {
  StartWith({Saved(4, 0)}, {0}, [](SaveContainer& save) { save.progression.numberOfBillsInSuitcase = 14; });
  const auto bills = [] { return drive::FindTarget("Bills").GetAllInChildren<game::Bill>(); };
  Do("wait 2");
  EXPECT_EQ(bills().size(), 14);

  DragAndLand(Slot(0), Tile(5, 0));
  Do("wait 2");
  ASSERT_GT(bills().size(), 14);
  // A layer holds 14 bills, so the bill at index 14 lies straight above the one at index 0.
  const engine::Vec3 step = bills()[14]->GetObject().LocalPosition() - bills()[0]->GetObject().LocalPosition();
  EXPECT_NEAR(glm::distance(step, {0, 0.24f, 0}), 0, 1e-3);
}

TEST_F(BoardTest, APaidBlockerNeedsItsPrice) {
  StartWith({}, {0}, [](SaveContainer& save) { save.progression.money = 49; });
  // At the check the first tap is 1.4 seconds old and the second 0.7, and the message is gone by
  // 1.2. The second tap must therefore have shown it anew.
  Do("tap AreaWest\nwait 0.7\ntap AreaWest\nwait 0.7");
  EXPECT_TRUE(Shows("Not enough money"));
  Do("wait 0.5");
  EXPECT_FALSE(Shows("Not enough money"));
  EXPECT_FALSE(Grid().TileAt(0, 0)->IsAvailableAndNotBlocked());

  Toys().ForceMoneyAmount(60);
  Do("tap AreaWest");
  // The area costs 50, so 49 was one short.
  EXPECT_EQ(Toys().Money(), 10);
  EXPECT_TRUE(platform::GetPreferences().HasKey("AreaWest"));
  DragAndLand(Slot(0), Tile(0, 0));
  EXPECT_TRUE(At(0, 0));
  EXPECT_FALSE(Grid().TileAt(0, 2)->IsAvailableAndNotBlocked());
}

TEST_F(BoardTest, AnUnlockOutlastsTheApp) {
  // Stands in for an unlock from an earlier session and has to be there before the start. The
  // blocker is then gone, so its target cannot be tapped.
  data.Write("preferences.json", R"({"AreaNorth": 1})");
  StartWith({});
  EXPECT_TRUE(Grid().TileAt(5, 3)->IsAvailableAndNotBlocked());
  EXPECT_FALSE(Can("tap AreaNorth"));
}

TEST_F(BoardTest, EachVideoGivesItsOwnReward) {
  options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
  SetRemoteVariables(R"({"RV_AMMO_BOX_TIER": 8})");
  StartWith({});
  Do("wait 10\ntap FreeBox\nwait 10");
  // The remote value is 8, yet the box given is of tier 5. The area stays locked until its own
  // video has played.
  EXPECT_EQ(TrayTiers(), (Tiers{5, -1, -1}));
  EXPECT_FALSE(Grid().TileAt(0, 3)->IsAvailableAndNotBlocked());

  Do("tap UnlockArea\nwait 2");
  EXPECT_TRUE(Grid().TileAt(0, 3)->IsAvailableAndNotBlocked());
  EXPECT_EQ(Toys().Money(), 1);
}

}  // namespace
}  // namespace tests
