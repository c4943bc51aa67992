// The stand-in video service: requests recorded, initialisation and show results in a later frame.
#include "platform/video_ads.h"

#include <algorithm>

#include "platform/host_activity.h"
#include "platform/internal/ads/ad_service.h"
#include "platform/internal/world.h"

namespace eng {

namespace {

bool known(const AdService& ads, std::string_view placement) {
  return std::find(ads.placements.begin(), ads.placements.end(), placement) != ads.placements.end();
}

const char* result_text(ShowResult r) {
  switch (r) {
    case ShowResult::Finished:
      return "finished";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Failed:
      break;
  }
  return "failed";
}

// Modes other than Ready and Skipped count as failed.
ShowResult result_of(AdsMode mode) {
  switch (mode) {
    case AdsMode::Ready:
      return ShowResult::Finished;
    case AdsMode::Skipped:
      return ShowResult::Skipped;
    default:
      return ShowResult::Failed;
  }
}

}  // namespace

void VideoAds::initialise(const std::string& game_id, std::vector<std::string> placements) {
  host_activity().record("video.initialise", {game_id});
  AdService& ads = ad_service();
  // Replaces the earlier list, and does so even with ads off, so is_ready can still tell an
  // unknown placement from a service that has not started.
  ads.placements = std::move(placements);
  // With ads off the flag is not set here; while it is unset, shows end as Failed.
  if (ads.mode() == AdsMode::None) return;
  ads.later([] {
    ad_service().video_initialised = true;
    ad_service().log("video", "initialised");
  });
}

bool VideoAds::is_initialised() { return ad_service().video_initialised; }

bool VideoAds::is_ready(std::string_view placement) {
  AdService& ads = ad_service();
  if (!known(ads, placement)) {
    current_world().log().warning("video", "no placement \"" + std::string(placement) + "\"");
    return false;
  }
  // One flag serves the whole list: known placements become ready together.
  return ads.video_initialised;
}

void VideoAds::show(std::string_view placement) { show(placement, nullptr); }

void VideoAds::show(std::string_view placement, std::function<void(ShowResult)> result_handler) {
  host_activity().record("video.show", {std::string(placement), result_handler ? "true" : "false"});
  AdService& ads = ad_service();
  // A placement that is not ready fails at once, in the next frame; a shown one ends a second later.
  const bool ready = is_ready(placement);
  // The outcome is settled at the call; a mode read at delivery could disagree with it.
  const ShowResult result = ready ? result_of(ads.mode()) : ShowResult::Failed;
  // A count rather than a flag, because shows may overlap. The closure captures ready so that it
  // takes back exactly what was added here.
  if (ready) ++ads.videos_showing;
  // The placement is copied into a string, as the viewed text may be gone when the event runs.
  ads.later(
      [ready, result, name = std::string(placement), handler = std::move(result_handler)] {
        AdService& service = ad_service();
        // Lowered before the handler, so the handler does not count its own finished video as
        // showing.
        if (ready) --service.videos_showing;
        service.log("video", name + " " + result_text(result));
        if (!handler) return;
        // The result is bound in a closure because run_handler calls its handler without
        // arguments.
        service.run_handler([&] { handler(result); }, "video result");
      },
      ready ? 1.0 : 0.0);
}

}  // namespace eng
