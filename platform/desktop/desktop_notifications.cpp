/*
 * Keeps granted permissions and scheduled notifications in memory and rewrites the whole JSON file
 * after each change to them. The constructor loads what earlier launches stored. Channels live in
 * memory only, so each launch must register them before it schedules.
 */
#include "platform/desktop/desktop_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "platform/desktop/device_profile.h"
#include "platform/desktop/journal.h"

namespace platform::desktop {
namespace {

using engine::Json;

constexpr std::string_view kService = "notifications";

Json ToJson(const Notification& notification) {
  return {{"title", notification.title}, {"text", notification.text}, {"fireTime", notification.fireTime.ToIso()}};
}

// A missing or mistyped member throws, which `Load` catches. A text that is no ISO time becomes a
// default `DateTime` instead.
Notification FromJson(const Json& json) {
  const auto fireTime = engine::DateTime::ParseIso(json.at("fireTime").get<std::string>());
  return {json.at("title"), json.at("text"), fireTime.value_or(engine::DateTime())};
}

}  // namespace

DesktopNotifications::DesktopNotifications(const std::filesystem::path& dataFolder, const DeviceProfile& profile,
                                           Journal& journal)
    : file(dataFolder / kFileName), profile(profile), journal(journal) {
  Load();
}

void DesktopNotifications::RequestPermission(std::string_view permission) {
  journal.Record(kService, "RequestPermission", {{"permission", permission}});
  // The coroutine resumes after this call has returned, so it gets its own copy of the text.
  AnswerLater(std::string(permission));
}

engine::Task<> DesktopNotifications::AnswerLater(std::string permission) {
  co_await engine::NextPump();
  // Read after the wait, so the profile at the time of the answer counts. A denial leaves earlier
  // grants alone.
  if (profile.notifications == PermissionBehaviour::kDeny) co_return;
  permissions.insert(std::move(permission));
  Store();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  journal.Record(kService, "RegisterChannel",
                 {{"id", channel.id},
                  {"name", channel.name},
                  {"importance", static_cast<int>(channel.importance)},
                  {"description", channel.description}});
  channels.insert(channel.id);
}

void DesktopNotifications::Schedule(const Notification& notification, std::string_view channelId) {
  // Checked before the journal, so a dropped notification leaves no entry there.
  if (!channels.contains(channelId)) {
    engine::Log::Warning("Dropping a notification for the unknown channel \"{}\".", channelId);
    return;
  }
  Json args = ToJson(notification);
  // The channel goes to the journal only; the stored notification does without it.
  args["channel"] = channelId;
  journal.Record(kService, "Schedule", args);
  scheduled.push_back(notification);
  Store();
}

void DesktopNotifications::CancelAllScheduled() {
  journal.Record(kService, "CancelAllScheduled");
  scheduled.clear();
  Store();
}

void DesktopNotifications::Load() {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) return;
  try {
    // Text that does not parse becomes a null value, on which `at` throws, so it ends in the same
    // warning. Entries read before a fault are kept.
    const Json state = engine::ParseJson(*text).value_or(Json());
    for (const Json& permission : state.at("permissions")) permissions.insert(permission.get<std::string>());
    for (const Json& notification : state.at("scheduled")) scheduled.push_back(FromJson(notification));
  } catch (const Json::exception& problem) {
    engine::Log::Warning("{} is damaged: {}", file.string(), problem.what());
  }
}

void DesktopNotifications::Store() const {
  Json state = {{"permissions", permissions}, {"scheduled", Json::array()}};
  for (const Notification& notification : scheduled) state["scheduled"].push_back(ToJson(notification));
  // After a failed write the change still holds in memory, and the next `Store` tries the whole
  // state again.
  if (std::error_code error; !engine::ReplaceFile(file, engine::DumpJson(state, 2), &error)) {
    engine::Log::Warning("Cannot write {}: {}", file.string(), error.message());
  }
}

}  // namespace platform::desktop
