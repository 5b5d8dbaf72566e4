#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// The box of a tutorial's guide or hint. It keeps clear of every tutorial hand on the screen and of what each points
/// at, so that the box never hides what it asks the player to touch, nor the hand its text. Where its own place would
/// cover them, it moves up or down to the nearest place within its parent that covers nothing, and it goes back when
/// its own place is clear again.
///
/// Where a place allows, it also keeps clear of what can be read or touched under the objects of `keepClear`: their
/// texts in view, and the controls that a press reaches, but for the box's own layer and its dimming, and that hold no
/// other. Where no place is clear of them all, it gives up the last of them first; the hands come before any, and so
/// do the objects under them that `neverCover` names, such as the titles and close buttons of popups, and the art that
/// a screen marks so. Where no place is clear of all, it has those of `makeRoomIn` that are shown leave room above
/// themselves, as long as the box is shown: a window that fits its area shrinks, and a rectangle lowers its top edge.
class GuideBox final : public engine::Component {
 public:
  static void Describe(engine::Type<GuideBox>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Place();
  /// A digest of all that its place depends on beside the hands: its parent and size, and where whatever can be read,
  /// touched or stop a press lies on the screen. It changes whenever the layout that the box must keep clear of may.
  std::uint64_t Digest() const;
  /// The screen pixels that what it keeps clear of beside the hands takes now, for each object of `keepClear`.
  std::vector<std::vector<engine::Rect>> KeptClearAreas() const;
  /// The screen pixels of what the names of `neverCover` name under the objects of `keepClear`.
  std::vector<engine::Rect> NeverCoveredAreas() const;
  void MakeRoom(float pixels);
  void GiveRoomBack();

  /// Canvas units kept between the box and what it keeps clear of.
  float margin = 24;
  std::vector<engine::Ref<engine::Object>> keepClear;
  std::vector<std::string> neverCover;
  std::vector<engine::Ref<engine::Object>> makeRoomIn;
  /// The units by which each of `makeRoomIn` left room, in its parent's or its own; 0 for each that has not.
  std::vector<float> roomMade;

  bool placed = false;
  /// Where the data put it, and how far it has moved from there.
  engine::Vec2 ownPosition{0};
  float shift = 0;
  /// The digest of the layout and the hands that it was last placed among; no layout has it before the first place.
  std::optional<std::uint64_t> placedIn;
  /// What it keeps clear of beside the hands, as found in the layout of the digest `keptIn`.
  std::optional<std::uint64_t> keptIn;
  std::vector<std::vector<engine::Rect>> kept;
  std::vector<engine::Rect> neverCovered;
};

}  // namespace game
