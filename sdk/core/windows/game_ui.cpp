/*
 * Keeps one shared root of the interface, through which static calls reach nodes, sounds and
 * analytics. OnCreate claims the shared instance and indexes the nodes below it by id; GetNode
 * answers from that index, so it doesn't find nodes added afterwards. GetNode and HideUI log an
 * error when there is no instance, while the sound and analytics calls quietly do nothing.
 */
#include "sdk/core/windows/game_ui.h"

#include "engine/core/log.h"
#include "sdk/core/proxy/pelko_korvel_proxy.h"

namespace sdk {

using engine::Log;

void GameUI::Describe(engine::Type<GameUI>& type) {
  type.Base<UILayer>();
  type.Field("m_dontDestroyOnLoad", &GameUI::m_dontDestroyOnLoad);
  type.Field("m_defaultButtonPressedSound", &GameUI::m_defaultButtonPressedSound).Optional();
  type.Field("m_defaultWindowOpenedSound", &GameUI::m_defaultWindowOpenedSound).Optional();
  type.Field("m_defaultWindowClosedOpenedSound", &GameUI::m_defaultWindowClosedOpenedSound).Optional();
  type.Field("m_enableDefaultWindowAnalytics", &GameUI::m_enableDefaultWindowAnalytics);
  type.Field("m_enableDefaultButtonsAnalytics", &GameUI::m_enableDefaultButtonsAnalytics);
}

void GameUI::OnCreate() {
  UILayer::OnCreate();
  // The first instance wins: while it is set, a later one is still set up as a layer, but indexes
  // no nodes and looks up no sound source.
  if (instance) return;
  instance = this;
  if (m_dontDestroyOnLoad) GetObject().KeepAcrossScenes();
  for (UINode* node : GetObject().GetAllInChildren<UINode>(engine::Inactive::kInclude)) {
    // A failed emplace leaves the map as it was, so GetNode goes on returning the node that came
    // first.
    if (m_allUiNodes.emplace(node->NodeId(), node).second) continue;
    Log::Error("[ERROR] Can't have duplicated node ids in the UI hierarchy. {}:{}", node->GetObject().Name(),
               node->NodeId());
  }
  m_uiAudioSource = GetObject().Get<engine::SoundSource>();
}

GameUI* GameUI::Instance() {
  if (!instance) Log::Error("Game UI not Initialized");
  return instance;
}

UINode* GameUI::GetNode(const std::string& id) {
  if (!Instance()) return nullptr;
  if (instance->m_allUiNodes.contains(id)) return instance->m_allUiNodes.at(id);
  Log::Error("[ERROR] Node {} not found in the UI hierarchy", id);
  return nullptr;
}

void GameUI::HideUI(bool hide) {
  if (!Instance()) return;
  // The search also yields deeper nodes. Only direct children are switched, so nodes further down
  // keep their own active state for when the UI returns.
  for (UINode* node : instance->GetObject().GetAllInChildren<UINode>(engine::Inactive::kInclude)) {
    if (node->GetObject().Parent() == &instance->GetObject()) node->Toggle(!hide);
  }
}

// The fallback is a pointer to a member, so the default clip is read from the instance only after
// the null check. With neither a clip nor a default, nothing is played or logged.
void GameUI::PlayUiSound(const engine::Sound* clip, engine::Ref<engine::Sound> GameUI::*fallback) {
  if (!instance) return;
  if (!clip) clip = (*instance.*fallback).Get();
  if (!clip) return;
  if (instance->m_uiAudioSource) return instance->m_uiAudioSource->PlayOneShot(clip);
  Log::Warning("[WARNING] Can't play sound. No audio source was added in the Game UI: {}",
               instance->GetObject().Name());
}

void GameUI::SendButtonClickedAnalytics(std::string_view buttonId, std::string_view parentWindowId) {
  if (!instance || !instance->m_enableDefaultButtonsAnalytics) return;
  PelkoKorvelProxy::Instance().TrackDesignEvent(fmt::format("ButtonClickedEvent:{}:{}", buttonId, parentWindowId), 0);
}

void GameUI::SendWindowOpenedAnalytics(std::string_view windowId, std::string_view source, std::string_view location) {
  if (!instance || !instance->m_enableDefaultWindowAnalytics) return;
  PelkoKorvelProxy::Instance().TrackDesignEvent(fmt::format("WindowOpenedEvent:{}:{}:{}", windowId, source, location),
                                                0);
}

// Closing window "shop" at "top" after 12.5 seconds sends "WindowOpenedEvent:shop:top" with the
// value 12.5; an opening has one part more and the value 0.
void GameUI::SendWindowClosedAnalytics(std::string_view windowId, std::string_view location, float secondsOpen) {
  if (!instance || !instance->m_enableDefaultWindowAnalytics) return;
  // Dashboards know a close by its shorter name: the prefix is that of an opening.
  PelkoKorvelProxy::Instance().TrackDesignEvent(fmt::format("WindowOpenedEvent:{}:{}", windowId, location),
                                                secondsOpen);
}

}  // namespace sdk
