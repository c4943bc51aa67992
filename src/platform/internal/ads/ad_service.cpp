/*
 * Holds the banners and interstitials, queues their events, and works out the boxes to draw over
 * the screen. The ad and video calls put closures in the queue through later, and dispatch_ui runs
 * those that are due. The closures change the flags which overlays reads, and run_handler shields
 * the queue from faults in game code.
 */
#include "platform/internal/ads/ad_service.h"

#include <algorithm>

#include "platform/fault.h"
#include "platform/internal/world.h"

namespace eng {

ENG_REGISTER_SERVICE(AdService);

AdService::AdService(World& world) : world_(world) {}

AdService& ad_service() { return current_world().service<AdService>(); }

AdsMode AdService::mode() const { return world_.options().ads; }

void AdService::later(std::function<void()> event, double real_delay) {
  // Queued in frame 10 at real time 5.0 with a delay of 2, an event runs in the first UI phase
  // after frame 10 with real time at 7.0 or beyond.
  pending_.push_back({world_.time().frame, world_.time().real_time + real_delay, std::move(event)});
}

void AdService::run_handler(const AdHandler& handler, const char* event) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& e) {
    world_.log().error("ads", std::string(event) + " handler: " + e.what());
  }
}

void AdService::log(const char* source, const std::string& text) { world_.log().info(source, text); }

void AdService::dispatch_ui() {
  // Events queued while this runs (a reload after a close) wait for a later frame.
  const int64_t frame = world_.time().frame;
  const double now = world_.time().real_time;
  // Due events are moved out before the first one runs, since an event may call later and change
  // pending_ under the iterator.
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->frame < frame && it->real_due <= now) {
      due.push_back(std::move(it->event));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Order is that of queueing, not of due time.
  for (auto& event : due) event();
}

AdService::Banner& AdService::banner_of(const BannerView& view) {
  // Matched by address: a copy of a view is not found and ends in the fault below.
  for (auto& b : banners_)
    if (&b->view == &view) return *b;
  fault("a banner view of another engine instance");
}

AdService::Interstitial& AdService::interstitial_of(const InterstitialAd& ad) {
  for (auto& i : interstitials_)
    if (&i->ad == &ad) return *i;
  fault("an interstitial of another engine instance");
}

BannerView& AdService::add_banner(AdSize size, AdPosition position) {
  auto b = std::make_unique<Banner>();
  b->number = static_cast<int>(banners_.size()) + 1;
  b->size = size;
  b->position = position;
  banners_.push_back(std::move(b));
  return banners_.back()->view;
}

InterstitialAd& AdService::add_interstitial() {
  interstitials_.push_back(std::make_unique<Interstitial>());
  return interstitials_.back()->ad;
}

std::vector<AdOverlay> AdService::overlays(float screen_width, float screen_height) const {
  std::vector<AdOverlay> out;
  for (const auto& b : banners_) {
    if (!b->loaded || !b->shown) continue;
    const float w = b->size == AdSize::Banner ? 320.f : 300.f;
    const float h = b->size == AdSize::Banner ? 50.f : 250.f;
    // On a 1080 by 1920 screen a 320 by 50 banner gets x 380, and y 0 at the bottom or 1870 at the
    // top.
    Rect r{(screen_width - w) / 2, b->position == AdPosition::Bottom ? 0.f : screen_height - h, w, h};
    // Flips a top-left point to a bottom-left origin: y 100 on a height of 1920 with a 50 high
    // banner gives 1770.
    if (b->moved_to) r = {static_cast<float>(b->moved_to->first), screen_height - b->moved_to->second - h, w, h};
    out.push_back({r, "Ad"});
  }
  const Rect screen{0, 0, screen_width, screen_height};
  if (std::any_of(interstitials_.begin(), interstitials_.end(), [](const auto& i) { return i->showing; }))
    out.push_back({screen, "Interstitial ad"});
  if (videos_showing > 0) out.push_back({screen, "Video ad"});
  return out;
}

}  // namespace eng
