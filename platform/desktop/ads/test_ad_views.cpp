#include "platform/desktop/ads/test_ad_views.h"

#include <stdexcept>

#include "engine/core/number_text.h"
#include "engine/scene/object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace platform::desktop {
namespace {

namespace ui = engine::ui;

constexpr int kSecondsBeforeClosing = 3;

engine::Object& Open(const std::string& prefabPath) {
  const auto* prefab = engine::Assets::Load<engine::Prefab>(prefabPath);
  engine::Object* view = prefab ? prefab->Instantiate() : nullptr;
  if (!view) throw std::runtime_error("Cannot show " + prefabPath + ".");
  view->KeepAcrossScenes();
  return *view;
}

template <class T>
T& Part(const engine::Object& view, std::string_view name) {
  return *view.FindDescendant(name)->Get<T>();
}

}  // namespace

engine::Task<> ShowTestAdPage(std::string caption, std::function<void()> onClicked) {
  const engine::Ref<engine::Object> page = &Open("prefabs/stand_ins/ad_page");
  const engine::CompletionSource<> closed;
  Part<ui::Text>(*page, "Caption").SetText(caption);
  Part<ui::Button>(*page, "Creative").onClick.Subscribe(page, std::move(onClicked));
  Part<ui::Button>(*page, "CloseAd").onClick.Subscribe(page, [closed] { closed.TrySetResult(); });

  for (int left = kSecondsBeforeClosing; left > 0; --left) {
    Part<ui::Text>(*page, "Countdown").SetText(engine::NumberText(left));
    co_await engine::DelaySeconds(1);
  }
  page->FindDescendant("Countdown")->SetActive(false);
  page->FindDescendant("CloseAd")->SetActive(true);
  co_await closed.GetTask();
  page->Destroy();
}

TestBanner::TestBanner(float height, std::function<void()> onClicked)
    : root(&Open("prefabs/stand_ins/ad_banner")), height(height) {
  Part<ui::Button>(*root, "Creative").onClick.Subscribe(this, std::move(onClicked));
}

TestBanner::~TestBanner() {
  if (!root) return;
  root->SetActive(false);
  root->Destroy();
}

void TestBanner::SetLook(BannerEdge edge, engine::Color background) {
  const float y = edge == BannerEdge::kTopCenter ? 1 : 0;
  auto& strip = Part<ui::Rectangle>(*root, "Strip");
  strip.SetAnchors({{0, y}, {1, y}});
  strip.SetHeight(height);
  Part<ui::Image>(*root, "Strip").SetColor(background);
}

}  // namespace platform::desktop
