#include "game/meta/onboarding/guide_box.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/layer_walk.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/follower.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/meta/onboarding/onboarding_hand.h"
#include "game/shell/hud/fit_to_area.h"

namespace game {
namespace {

using engine::ui::Grown;
using engine::ui::Overlap;

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 low = glm::min(a.Min(), b.Min()), high = glm::max(a.Max(), b.Max());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// What a hand asks for: a drag's whole way, or the hand with the control that it points at.
std::optional<engine::Rect> AreaOf(engine::Object& hand) {
  if (const auto* drag = hand.GetInParents<OnboardingHand>()) return drag->Reach();
  std::optional<engine::Rect> area = engine::ui::ScreenBounds(hand);
  if (!area) return std::nullopt;
  // At its full size, whatever its tapping has made of its scale, about the fingertip: the room that it takes does not
  // change as it taps.
  const engine::Vec2 fingertip = engine::ui::Rectangle::Of(hand)->LocalToScreen({0, 0});
  if (const float tapping = hand.LocalScale().x; tapping > 0 && tapping < 1) {
    area = engine::Rect{fingertip.x + (area->x - fingertip.x) / tapping,
                        fingertip.y + (area->y - fingertip.y) / tapping, area->width / tapping, area->height / tapping};
  }
  const auto* follower = hand.Get<engine::ui::Follower>();
  engine::Object* target = follower ? follower->Target() : nullptr;
  // A hand placed by its anchors: what a press at its fingertip reaches.
  if (!target) target = engine::ui::PressTarget(fingertip);
  const std::optional<engine::Rect> targetArea = target ? engine::ui::ScreenBounds(*target) : std::nullopt;
  // The world's play area lies under everything; a hand on the field asks for that spot only.
  if (targetArea && targetArea->width <= engine::Screen::Size().x) area = Union(*area, *targetArea);
  return area;
}

/// The screen pixels that the tutorial's hands and their targets take now.
std::vector<engine::Rect> TutorialHandAreas() {
  std::vector<engine::Rect> areas;
  for (const auto& scene : engine::Scenes::All()) {
    scene->Root().Search(engine::Inactive::kSkip, [&](engine::Object& object) {
      if (object.Tag() == "TutorialHand" && engine::ui::Rectangle::Of(object)) {
        if (const auto area = AreaOf(object)) areas.push_back(*area);
      }
      return false;
    });
  }
  return areas;
}

bool HasBlockingGraphic(const engine::ui::Rectangle& rect) {
  return std::ranges::any_of(rect.parts.graphics, [](const engine::ui::Graphic* graphic) {
    return graphic && graphic->IsLive() && graphic->BlocksPointer();
  });
}

/// Folds numbers into one, so that a change in any of them shows.
struct Digester {
  void Add(std::uint64_t bits) { value ^= bits + 0x9E3779B97F4A7C15ull + (value << 6) + (value >> 2); }
  void Add(float number) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(number))); }
  void Add(engine::Vec2 point) {
    Add(point.x);
    Add(point.y);
  }
  /// To the pixel: what moves less than that, as a tapping hand's rounding does, moves nothing.
  void Add(const engine::Rect& rect) {
    Add(glm::round(rect.Min()));
    Add(glm::round(rect.Size()));
  }

  std::uint64_t value = 0xCBF29CE484222325ull;
};

/// The part of an object's area that the masks above it leave in view, as a scrolled list cuts what it holds.
engine::Rect Unmasked(const engine::Object& object, engine::Rect area) {
  for (const engine::Object* above = object.Parent(); above; above = above->Parent()) {
    const auto* rect = engine::ui::Rectangle::Of(*above);
    if (rect && (above->Get<engine::ui::Mask>() || above->Get<engine::ui::ScrollList>())) {
      area = engine::ui::Intersect(area, rect->ScreenRect());
    }
  }
  return area;
}

bool IsWithin(const engine::Object& object, const engine::Object& root) {
  for (const engine::Object* at = &object; at; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

}  // namespace

void GuideBox::Describe(engine::Type<GuideBox>& type) {
  type.Requires<engine::ui::Rectangle>();
  type.Field("margin", &GuideBox::margin);
  type.Field("keepClear", &GuideBox::keepClear);
  type.Field("neverCover", &GuideBox::neverCover);
  type.Field("makeRoomIn", &GuideBox::makeRoomIn);
}

std::uint64_t GuideBox::Digest() const {
  Digester digest;
  const auto& rect = *engine::ui::Rectangle::Of(GetObject());
  digest.Add(engine::ui::Rectangle::Of(*GetObject().Parent())->ScreenRect());
  digest.Add(rect.LocalRect().Size());
  for (const auto& root : keepClear) digest.Add(std::uint64_t(root && root->IsActive()));
  if (std::ranges::none_of(keepClear, [](const auto& root) { return root && root->IsActive(); })) return digest.value;

  // Whatever stops a press decides which controls a press reaches; the texts count only where it keeps clear of them.
  auto& canvases = engine::World::System<engine::ui::CanvasSystem>();
  canvases.Settle();
  for (const engine::ui::Canvas* layer : canvases.ScreenLayers()) {
    engine::ui::WalkLayer(*layer, [&](const engine::ui::Rectangle& each, const engine::ui::Inherited& inherited) {
      const engine::Object& object = each.GetObject();
      const bool stops = inherited.takesPointer && (HasBlockingGraphic(each) || engine::ui::HandlesPresses(object) ||
                                                    engine::ui::HandlesDrags(object));
      const auto* text = object.Get<engine::ui::Text>();
      const bool read = text && text->IsLive() && std::ranges::any_of(keepClear, [&](const auto& root) {
                          return root && IsWithin(object, *root);
                        });
      if (!stops && !read) return;
      digest.Add(std::uint64_t(reinterpret_cast<std::uintptr_t>(&object)));
      digest.Add(each.ScreenRect());
      // What it shows, which decides how much of its rectangle it takes.
      if (read) digest.Add(std::uint64_t(std::hash<std::string>{}(text->GetText())));
    });
  }
  return digest.value;
}

std::vector<std::vector<engine::Rect>> GuideBox::KeptClearAreas() const {
  std::vector<std::vector<engine::Rect>> areas(keepClear.size());
  if (std::ranges::none_of(keepClear, [](const auto& root) { return root && root->IsActive(); })) return areas;
  const auto add = [&](const engine::Object& object, const engine::Rect& rect) {
    const engine::Rect seen = Unmasked(object, rect);
    if (engine::ui::IsEmpty(seen)) return;
    for (std::size_t index = 0; index < keepClear.size(); ++index) {
      if (keepClear[index] && IsWithin(object, *keepClear[index])) areas[index].push_back(seen);
    }
  };
  for (const auto& text : engine::ui::VisibleTexts()) add(*text.object, text.rect);

  // The controls under the objects that it keeps clear of, and of those the ones that a press reaches but for the
  // box's own layer: the dimming of a step lies over the screen that the player still sees, and a control such as an
  // icon without a text is kept clear of as much as one with it. Those that a list has scrolled out of view, or that
  // lie off the screen, need no hit test.
  const engine::Object* ownLayer = nullptr;
  for (const engine::Object* above = &GetObject(); above && !ownLayer; above = above->Parent()) {
    if (const auto* canvas = above->Get<engine::ui::Canvas>(); canvas && canvas->SortsOnItsOwn()) ownLayer = above;
  }
  const engine::Rect screen{0, 0, engine::Screen::Size().x, engine::Screen::Size().y};
  const engine::ui::PressMap presses;
  std::vector<engine::Object*> touchable;
  for (const auto& root : keepClear) {
    if (!root || !root->IsActive()) continue;
    root->Search(engine::Inactive::kSkip, [&](engine::Object& object) {
      if (!engine::ui::HandlesPresses(object) && !engine::ui::HandlesDrags(object)) return false;
      const std::optional<engine::Rect> bounds = engine::ui::ScreenBounds(object);
      if (!bounds || engine::ui::IsEmpty(engine::ui::Intersect(Unmasked(object, *bounds), screen))) return false;
      if (std::ranges::find(touchable, &object) != touchable.end()) return false;
      // Under the box's own layer, its middle tells; elsewhere, as a press finds it.
      const engine::Vec2 middle = engine::ui::Intersect(Unmasked(object, *bounds), screen).Center();
      const engine::Object* front = ownLayer ? presses.Hit(middle) : nullptr;
      if (front && front->IsWithin(*ownLayer) ? engine::ui::ReachesAt(object, middle, ownLayer, presses)
                                              : engine::ui::FindTouchPoint(object, presses).has_value()) {
        touchable.push_back(&object);
      }
      return false;
    });
  }
  // A control that holds another leaves the room to what it holds: found by walking up from each, not by pairs.
  std::unordered_set<const engine::Object*> holders;
  for (const engine::Object* control : touchable) {
    for (const engine::Object* above = control->Parent(); above; above = above->Parent()) {
      if (!holders.insert(above).second) break;
    }
  }
  for (engine::Object* control : touchable) {
    if (!holders.contains(control)) add(*control, *engine::ui::ScreenBounds(*control));
  }
  return areas;
}

std::vector<engine::Rect> GuideBox::NeverCoveredAreas() const {
  std::vector<engine::Rect> areas;
  if (neverCover.empty()) return areas;
  for (const auto& root : keepClear) {
    if (!root || !root->IsActive()) continue;
    root->Search(engine::Inactive::kSkip, [&](engine::Object& object) {
      if (std::ranges::find(neverCover, object.Name()) != neverCover.end()) {
        if (const auto area = engine::ui::ScreenBounds(object)) areas.push_back(*area);
      }
      return false;
    });
  }
  return areas;
}

void GuideBox::MakeRoom(float pixels) {
  // A window that was hidden when the box last made room, such as the world screen behind the turrets, makes its own
  // once it is shown; one that has made room keeps it.
  roomMade.resize(makeRoomIn.size(), 0.0f);
  for (std::size_t index = 0; index < makeRoomIn.size(); ++index) {
    engine::Object* room = makeRoomIn[index].Get();
    if (roomMade[index] != 0 || !room || !room->IsActive()) continue;
    if (auto* window = room->Get<FitToArea>()) {
      const engine::Object* parent = room->Parent();
      const auto* area = parent ? engine::ui::Rectangle::Of(*parent) : nullptr;
      if (!area || area->ScreenRect().height <= 0) continue;
      roomMade[index] = pixels * area->LocalRect().height / area->ScreenRect().height;
      window->LeaveRoomAbove(roomMade[index]);
    } else if (auto* rect = engine::ui::Rectangle::Of(*room); rect && rect->ScreenRect().height > 0) {
      roomMade[index] = pixels * rect->LocalRect().height / rect->ScreenRect().height;
      rect->SetOffsetMax(rect->OffsetMax() - engine::Vec2(0, roomMade[index]));
    }
  }
}

void GuideBox::GiveRoomBack() {
  const std::vector<float> made = std::exchange(roomMade, {});
  for (std::size_t index = 0; index < made.size() && index < makeRoomIn.size(); ++index) {
    engine::Object* room = makeRoomIn[index].Get();
    if (made[index] == 0 || !room) continue;
    if (auto* window = room->Get<FitToArea>()) {
      window->LeaveRoomAbove(0);
    } else if (auto* rect = engine::ui::Rectangle::Of(*room)) {
      rect->SetOffsetMax(rect->OffsetMax() + engine::Vec2(0, made[index]));
    }
  }
}

void GuideBox::OnEnable() {
  engine::World::System<engine::ui::LayoutSystem>().onAfterLayout.Subscribe(this, &GuideBox::Place);
}

void GuideBox::OnDisable() {
  engine::World::System<engine::ui::LayoutSystem>().onAfterLayout.Unsubscribe(this);
  placedIn.reset();
  keptIn.reset();
  GiveRoomBack();
  if (placed) engine::ui::Rectangle::Of(GetObject())->SetAnchoredPosition(ownPosition);
  placed = false;
  shift = 0;
}

void GuideBox::Place() {
  auto& rect = *engine::ui::Rectangle::Of(GetObject());
  const auto* parent = GetObject().Parent() ? engine::ui::Rectangle::Of(*GetObject().Parent()) : nullptr;
  if (!parent || parent->LocalRect().height <= 0) return;
  if (!placed) {
    ownPosition = rect.AnchoredPosition();
    placed = true;
  }
  // Nothing to do while the layout that it lies in stands as it was, and the hands where they were. A hand that only
  // bobs leaves what the box keeps clear of as it was found.
  const std::vector<engine::Rect> handAreas = TutorialHandAreas();
  const std::uint64_t layout = Digest();
  Digester digest{layout};
  for (const engine::Rect& area : handAreas) digest.Add(area);
  if (placedIn == digest.value) return;
  placedIn = digest.value;
  if (keptIn != layout) {
    keptIn = layout;
    kept = KeptClearAreas();
    neverCovered = NeverCoveredAreas();
  }

  // Pixels per unit of the parent, which no animation scales as it may scale the box.
  const engine::Rect bounds = parent->ScreenRect();
  const float scale = bounds.height / parent->LocalRect().height;
  const engine::Vec2 size = rect.LocalRect().Size() * scale;
  const engine::Vec2 centre = engine::Vec2(GetObject().Position()) - engine::Vec2(0, shift * scale);
  const engine::Rect own{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  const auto at = [&](float pixels) { return engine::Rect{own.x, own.y + pixels, own.width, own.height}; };

  const float current = shift * scale;
  const auto placeClearOf = [&](const std::vector<engine::Rect>& areas) -> std::optional<float> {
    const auto clear = [&](float pixels, float gap) {
      const engine::Rect moved = at(pixels);
      // Its own place is the data's to choose; a place that it moves to lies within the parent.
      if (pixels != 0 && (moved.y < bounds.y || moved.y + moved.height > bounds.y + bounds.height)) return false;
      return std::ranges::none_of(areas, [&](const engine::Rect& area) { return Overlap(moved, Grown(area, gap)); });
    };
    if (clear(0, 0)) return 0.0f;
    if (clear(current, 0)) return current;
    // The nearest place just above or just below something that it must keep clear of.
    const float gap = margin * scale;
    std::optional<float> best;
    for (const engine::Rect& area : areas) {
      for (const float pixels : {area.y + area.height + gap - own.y, area.y - gap - own.y - own.height}) {
        if (clear(pixels, gap - 1) && (!best || std::abs(pixels) < std::abs(*best))) best = pixels;
      }
    }
    return best;
  };
  const auto placeKeeping = [&](const std::vector<engine::Rect>& always, std::size_t fewest) {
    std::optional<float> found;
    for (std::size_t count = kept.size() + 1; count-- > fewest && !found;) {
      std::vector<engine::Rect> areas = always;
      for (std::size_t index = 0; index < count; ++index)
        areas.insert(areas.end(), kept[index].begin(), kept[index].end());
      // Giving up what is not in view changes nothing.
      if (count == kept.size() || !kept[count].empty()) found = placeClearOf(areas);
    }
    return found;
  };
  std::vector<engine::Rect> always = handAreas;
  always.insert(always.end(), neverCovered.begin(), neverCovered.end());
  // Where no place is clear of all, the window below makes room before any of it is given up.
  std::optional<float> found = placeKeeping(always, kept.size());
  if (!found) MakeRoom(own.height + 2 * margin * scale);
  if (!found) found = placeKeeping(always, 0);
  if (!found) found = placeKeeping(handAreas, 0);
  const float wanted = found.value_or(0);
  if (std::abs(wanted / scale - shift) < 0.5f) return;
  shift = wanted / scale;
  rect.SetAnchoredPosition(ownPosition + engine::Vec2(0, shift));
}

}  // namespace game
