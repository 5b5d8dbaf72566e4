/*
 * Chooses and makes one gesture on the merge board for each call. PlayBoard looks for a merge
 * first, then plans where all boxes should stand and makes one move towards that plan, and only
 * then spends money. Nothing is remembered between calls: the plan is made anew from the boxes as
 * they are, so it has to come out the same while they don't change, or moves would undo each
 * other. Each step returns true once it has made a gesture, which ends the turn.
 */
#include "tools/drive/autoplay/board_moves.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/inspection.h"
#include "game/game_references.h"
#include "game/run/board/boxes/ammo_box_manager.h"
#include "game/run/board/boxes/button_object.h"
#include "game/run/board/boxes/grid_object_unit.h"
#include "game/run/board/grid/grid_blocker.h"
#include "game/run/board/grid/grid_manager.h"
#include "game/run/board/grid/tile.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/slot.h"
#include "game/run/board/tray/spawn_manager.h"
#include "tools/drive/autoplay/finger.h"

namespace drive {
namespace {

using namespace game::ButtonToy;
using engine::Vec3;
using Boxes = std::vector<GridObject*>;
using Tiles = std::vector<const Tile*>;

/// A box lands ahead of the finger, so the finger stops this far short of its aim.
constexpr float kAimSetback = 0.5f;

// One way to lay a box: the tile under its centre and the tiles under its units. It borrows the
// pointers from the board.
struct Placement {
  GridObject* box;
  const Tile* center;
  Tiles covered;
};

GridManager& Grid() { return ToyManager::Instance()->GridManager(); }
SpawnManager& Tray() { return ToyManager::Instance()->SpawnManager(); }

// Counted in steps along rows and columns, so a diagonal neighbour is 2 away.
int Distance(const Tile& a, const Tile& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

bool Overlap(const Tiles& a, const Tiles& b) { return std::ranges::find_first_of(a, b) != a.end(); }

// True when tiles of both share an edge. A shared tile has distance 0 and a shared corner 2, so
// neither counts.
bool Touch(const Tiles& a, const Tiles& b) {
  const auto areNeighbours = [](const Tile* one, const Tile* other) { return Distance(*one, *other) == 1; };
  return std::ranges::find_first_of(a, b, areNeighbours) != a.end();
}

/// The highest tier first.
Boxes AllBoxes() {
  const auto& generated = game::References().ammoBoxManager->GeneratedAmmoBoxes();
  // A copy, so that sorting leaves the manager's own list alone.
  Boxes boxes(generated.begin(), generated.end());
  // Stable, so boxes of one tier keep their order and the plan doesn't flip between calls. Merge
  // also needs equal tiers to be next to each other.
  std::ranges::stable_sort(boxes, std::greater(), &GridObject::Tier);
  return boxes;
}

/// Every way in which the box lies on open tiles, whatever other boxes stand there. The nearest to the exit first.
std::vector<Placement> PlacementsOf(GridObject& box) {
  // The diagonal step holds the tile's width in x and its depth in z. It needs a loaded grid with
  // at least two rows and columns.
  const Vec3 tileStep = Grid().TileAt(1, 1)->GetTileCenter() - Grid().TileAt(0, 0)->GetTileCenter();
  const auto units = box.GetObject().GetAllInChildren<GridObjectUnit>();
  std::vector<Placement> placements;
  for (const Tile* center : Grid().Tiles()) {
    Tiles covered;
    for (const GridObjectUnit* unit : units) {
      // Dividing by the scale gives the offset at full size. In a box at half scale, a unit 0.5
      // from the centre counts as 1, which is one tile over if the tiles are 1 wide.
      const Vec3 offset = (unit->GetUnitCenter() - box.CenterOffset()) / box.GetObject().LocalScale();
      const Tile* tile = Grid().TileAt(center->X + static_cast<int>(std::lround(offset.x / tileStep.x)),
                                       center->Y + static_cast<int>(std::lround(offset.z / tileStep.z)));
      if (tile && !tile->GridBlocker) covered.push_back(tile);
    }
    // Units that fall off the grid or on a blocker were not counted, so a box of three units with
    // only two tiles is dropped here.
    if (covered.size() == units.size()) placements.push_back({&box, center, std::move(covered)});
  }
  std::ranges::stable_sort(placements, {},
                           [](const Placement& place) { return Distance(*place.center, Grid().ExitTile()); });
  return placements;
}

/// Where each box should stand, so that all are connected. Those that find no room are left out.
std::vector<Placement> PlanLayout(const Boxes& boxes) {
  std::vector<Placement> layout;
  Tiles taken;
  // The first box has to cover the exit, and each later one has to touch those placed before
  // without overlapping them. While nothing covers the exit, `taken` stays empty and the next box
  // tries for it.
  const auto fits = [&taken](const Placement& place) {
    if (taken.empty()) return Overlap(place.covered, {&Grid().ExitTile()});
    return !Overlap(place.covered, taken) && Touch(place.covered, taken);
  };
  for (GridObject* box : boxes) {
    const std::vector<Placement> placements = PlacementsOf(*box);
    // Takes the first fit, which is the nearest to the exit, and never goes back on it. A box may
    // thus find no room although another arrangement would hold it.
    const auto best = std::ranges::find_if(placements, fits);
    if (best == placements.end()) continue;
    taken.insert(taken.end(), best->covered.begin(), best->covered.end());
    layout.push_back(*best);
  }
  return layout;
}

// The box itself doesn't count, so it can shift by one tile onto part of its own place.
GridObject* Obstacle(const Placement& place) {
  for (const Tile* tile : place.covered) {
    if (tile->GridObject && tile->GridObject != place.box) return tile->GridObject;
  }
  return nullptr;
}

bool Move(Finger& finger, GridObject& box, Vec3 aim) {
  auto grip = engine::ui::FindTouchPoint(box.GetObject());
  // A box that can't be touched itself is picked up through its slot.
  if (!grip && box.CurrentSlot()) grip = engine::ui::FindTouchPoint(box.CurrentSlot()->GetObject());
  if (grip) finger.Drag(*grip, engine::ui::WorldToScreen(aim - kAimSetback * engine::kForward));
  // Tells that the drag was made, not that the box landed.
  return grip.has_value();
}

bool MoveInto(Finger& finger, GridObject& box, const Slot* slot) {
  return slot && Move(finger, box, slot->GetObject().Position());
}

bool MoveOnto(Finger& finger, const Placement& place) {
  return Move(finger, *place.box, place.center->GetTileCenter());
}

/// Boxes merge only in the tray, so of two on the board one goes there first.
bool Merge(Finger& finger, const Boxes& boxes) {
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    GridObject &first = *boxes[i - 1], &second = *boxes[i];
    // The list is sorted by tier, so comparing neighbours is enough: in tiers 3, 2, 2 the last two
    // are found.
    if (first.Tier() != second.Tier() || Tray().IsMaxTier(first.Tier())) continue;
    // Tries each box into the other's slot. If neither is in the tray, the second goes to a free
    // slot, and a later call finds it there and merges.
    if (MoveInto(finger, first, second.CurrentSlot()) || MoveInto(finger, second, first.CurrentSlot()) ||
        MoveInto(finger, second, Tray().GetAvailableSlot())) {
      return true;
    }
  }
  return false;
}

/// Frees a slot by putting its box anywhere but on `reserved`.
bool ParkTrayBox(Finger& finger, const Tiles& reserved) {
  for (const Slot* slot : Tray().Slots) {
    if (slot->IsAvailable()) continue;
    for (const Placement& place : PlacementsOf(*slot->CurrentObject())) {
      // Keeping off `reserved` matters, since the box would otherwise stand in the way of the very
      // move that the slot is freed for.
      if (!Obstacle(place) && !Overlap(place.covered, reserved)) return MoveOnto(finger, place);
    }
  }
  return false;
}

bool Arrange(Finger& finger, const std::vector<Placement>& layout) {
  // The layout is in order of tier, so the highest boxes are settled first.
  const auto next =
      std::ranges::find_if(layout, [](const Placement& place) { return place.box->CurrentTile() != place.center; });
  if (next == layout.end()) return false;
  GridObject* obstacle = Obstacle(*next);
  if (!obstacle) return MoveOnto(finger, *next);
  // The obstacle goes to the tray. When that is full, a box from the tray is put on the board
  // instead, and the obstacle follows on a later call.
  return MoveInto(finger, *obstacle, Tray().GetAvailableSlot()) || ParkTrayBox(finger, next->covered);
}

bool BuyRoom(Finger& finger) {
  return std::ranges::any_of(Grid().Tiles(), [&finger](const Tile* tile) {
    // Blockers without a price are passed over, and so are those that cost too much or can't be
    // tapped.
    const std::optional<float> price = tile->GridBlocker ? tile->GridBlocker->Price() : std::nullopt;
    return price && ToyManager::Instance()->HasEnoughMoney(*price) && finger.Tap(&tile->GridBlocker->GetObject());
  });
}

}  // namespace

bool PlayBoard(Finger& finger) {
  // Has to come first, because the planning below reads tiles without checking that they exist.
  if (!game::PlayAreaInterraction::m_interraction() || !Grid().GridLoaded()) return false;
  const Boxes boxes = AllBoxes();
  if (Merge(finger, boxes)) return true;
  const std::vector<Placement> layout = PlanLayout(boxes);
  // Room is bought only when the plan left a box out, say four placed of five. Otherwise the money
  // goes into a new box.
  return Arrange(finger, layout) || (layout.size() < boxes.size() && BuyRoom(finger)) || finger.Tap("Buy");
}

}  // namespace drive
