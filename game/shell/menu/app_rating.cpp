/*
 * Fetches the review info when the component starts and spends it on the prompt when the player
 * asks to rate. Each failure after that request ends on the store page.
 */
#include "game/shell/menu/app_rating.h"

#include "platform/browser.h"

namespace game {

void AppRating::Describe(engine::Type<AppRating>& type) { type.Operation("RateAndReview", &AppRating::RateAndReview); }

engine::Routine AppRating::InitReview(bool force) {
  const auto request = platform::GetReview().RequestReviewFlow();
  co_await engine::Until([&request] { return request.IsDone(); });
  if (request.Succeeded()) _playReviewInfo = request.Get();
  if (!_playReviewInfo && force) DirectlyOpen();
}

engine::Routine AppRating::LaunchReview() {
  if (!_playReviewInfo) {
    // Ends the request made in advance, so that only the new one sets _playReviewInfo. With
    // `force` it opens the store page itself on failure, hence the plain return below.
    _initRoutine.Stop();
    co_await InitReview(true);
    if (!_playReviewInfo) co_return;
  }
  const auto launch = platform::GetReview().LaunchReviewFlow(*_playReviewInfo);
  // Each info serves one launch; the next rating requests another.
  _playReviewInfo.reset();
  co_await engine::Until([&launch] { return launch.IsDone(); });
  if (!launch.Succeeded() || !launch.Get()) DirectlyOpen();
}

void AppRating::DirectlyOpen() { platform::GetBrowser().OpenUrl(platform::GetReview().StorePageUrl()); }

}  // namespace game
