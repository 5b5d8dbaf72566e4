/*
 * Shows the day's missions as rows and keeps them in step with the mission manager. Activating the
 * panel subscribes it to the manager and fills it, and deactivating it reports the time spent.
 * Refresh matches rows to missions, reusing those that exist, and rows answer through events: a
 * replaced one asks the manager for another mission, a claimed one is sorted to the end or
 * animated away. Opened and Closed are raised only after the object's active state has changed,
 * because the menu button reads that state in its handlers.
 */
#include "game/meta/missions/screen/ui_daily_missions_panel.h"

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/meta/missions/screen/ui_daily_mission.h"
#include "game/shell/analytics/studio_analytics.h"
#include "sdk/core/proxy/pelko_korvel_proxy.h"

namespace game {
namespace {

using sdk::PelkoKorvelProxy;

DailyMissionManager& Manager() { return *DailyMissionManager::Instance(); }

float SecondsSince(engine::Instant moment) {
  return static_cast<float>(engine::Calendar::Since(moment).TotalSeconds());
}

}  // namespace

void UIDailyMissionsPanel::Describe(engine::Type<UIDailyMissionsPanel>& type) {
  using Self = UIDailyMissionsPanel;
  type.Field("missionPrefab", &Self::missionPrefab);
  type.Field("missionsRoot", &Self::missionsRoot);
  type.Field("timer", &Self::timer);
  type.Field("hideClaimedMissions", &Self::hideClaimedMissions);
  type.Field("allMissionsClaimedContent", &Self::allMissionsClaimedContent);
  type.Operation("Hide", &Self::Hide);
  type.Operation("OnHideAnimationOver", &Self::OnHideAnimationOver);
  type.Operation("OnRenewMissionsRewarded", &Self::OnRenewMissionsRewarded);
}

void UIDailyMissionsPanel::Show() {
  // Set before activation, since both reports of time spent measure from this moment.
  openedDailyMissionsDateTime = engine::Calendar::Now();
  GetObject().SetActive(true);
  Opened.Raise();
  StudioAnalytics::TrackDesignEventWithPlaytime("MenuOpened:DailyMissions");
}

void UIDailyMissionsPanel::Hide() {
  OnHideAnimationOver();
  StudioAnalytics::TrackDesignEvent("MenuClosed:DailyMissions", SecondsSince(openedDailyMissionsDateTime));
}

void UIDailyMissionsPanel::OnHideAnimationOver() {
  GetObject().SetActive(false);
  Closed.Raise();
}

void UIDailyMissionsPanel::OnRenewMissionsRewarded() {
  Manager().EndOfDay();
  // Follows EndOfDay, so the animation plays on the rows as they stand after the day has been
  // renewed.
  for (const auto& row : _missions) row->PopIn();
}

void UIDailyMissionsPanel::OnEnable() {
  PelkoKorvelProxy::Instance().TrackDesignEvent("DailyMissions:Opened", 0);
  Manager().MissionsUpdated.Subscribe(this, &UIDailyMissionsPanel::Refresh);
  Manager().TimeLeftUpdated.Subscribe(this, &UIDailyMissionsPanel::ShowTimeLeft);
  Refresh();
  ShowTimeLeft();
}

void UIDailyMissionsPanel::OnDisable() {
  PelkoKorvelProxy::Instance().TrackDesignEvent("DailyMissions:Closed", 0);
  PelkoKorvelProxy::Instance().TrackDesignEvent("DailyMissions:TimeSpent", SecondsSince(openedDailyMissionsDateTime));
  if (DailyMissionManager* manager = GetObject().GetInParents<DailyMissionManager>()) {
    manager->MissionsUpdated.Unsubscribe(this);
    manager->TimeLeftUpdated.Unsubscribe(this);
  }
}

void UIDailyMissionsPanel::Refresh() {
  std::size_t shown = 0;
  for (const auto& mission : Manager().Missions()) {
    if (hideClaimedMissions && mission->HasBeenClaimed()) continue;
    // Rows are matched by position, not by mission: with three rows and two missions to show, the
    // first two are refilled and the third is destroyed below.
    UIDailyMission& row = shown < _missions.size() ? *_missions[shown] : AddRow();
    row.SetMission(mission);
    ++shown;
  }
  for (; _missions.size() > shown; _missions.pop_back()) _missions.back()->GetObject().Destroy();
  Reorder();
}

UIDailyMission& UIDailyMissionsPanel::AddRow() {
  UIDailyMission& row = *missionPrefab->Instantiate<UIDailyMission>(missionsRoot);
  // Subscribed once per row, since the handlers get the row itself and read its current mission
  // from it.
  row.Replaced.Subscribe(this, &UIDailyMissionsPanel::OnRowReplaced);
  row.Claimed.Subscribe(this, &UIDailyMissionsPanel::OnRowClaimed);
  row.Hidden.Subscribe(this, &UIDailyMissionsPanel::OnRowHidden);
  _missions.emplace_back(&row);
  return row;
}

void UIDailyMissionsPanel::Reorder() const {
  // Each row moved becomes the last, so two passes put unclaimed rows first and keep the order
  // within each group: A claimed, B and C open ends as B, C, A. The list itself keeps its order.
  for (const bool claimed : {false, true}) {
    for (const auto& row : _missions) {
      if (row->Mission().HasBeenClaimed() == claimed) row->GetObject().SetAsLastSibling();
    }
  }
  // Appears when no rows are left, as happens once the last claimed row has been hidden and
  // removed.
  allMissionsClaimedContent->SetActive(_missions.empty());
}

void UIDailyMissionsPanel::ShowTimeLeft() const {
  // At most a day and whole hours, not the hours of the day.
  const engine::TimeSpan left = Manager().TimeUntilTomorrow();
  // Five hours and seven minutes read 05h 07min, and a full day reads 24h 00min, where an
  // hours-of-day value would start again at 0.
  timer->SetText(fmt::format("<sprite=0> Time left : <material=\"LilitaOne-BLT-Time\">{:02}h {:02}min",
                             left.Ticks() / engine::TimeSpan::kTicksPerHour, left.Minutes()));
}

void UIDailyMissionsPanel::OnRowReplaced(UIDailyMission* row) {
  Manager().ReplaceMission(row->Mission());
  row->PopIn();
}

void UIDailyMissionsPanel::OnRowClaimed(UIDailyMission* row) {
  // The row stays in the list while its animation plays, so the sorting below still includes it;
  // OnRowHidden removes it.
  if (hideClaimedMissions) row->Hide();
  Reorder();
}

void UIDailyMissionsPanel::OnRowHidden(UIDailyMission* row) {
  if (!hideClaimedMissions) return;
  // Taken out of the list before it is destroyed, so that Reorder does not reach a destroyed row.
  std::erase_if(_missions, [row](const auto& each) { return each.Get() == row; });
  row->GetObject().Destroy();
  Reorder();
}

}  // namespace game
