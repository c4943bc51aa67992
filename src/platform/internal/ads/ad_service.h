#pragma once
// The stand-in ad network and video service of one engine instance: the banner views, the
// interstitial, the video placements, and the events waiting for a later frame. Events are
// delivered in the UI phase (4) of the first frame after their due frame and real time.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ad_network.h"
#include "platform/engine.h"
#include "platform/ui_rect.h"
#include "platform/video_ads.h"
#include "platform/internal/world_service.h"

namespace eng {

class World;

// One box the window draws above the canvases: pixels from the bottom left, and its label.
struct AdOverlay {
  Rect rect;
  std::string label;
};

class AdService : public WorldService {
 public:
  explicit AdService(World& world);

  struct Banner {
    BannerView view;
    int number = 0;  // 1, 2, ... in creation order
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Bottom;
    std::optional<std::pair<int, int>> moved_to;  // top left from the screen's top left
    bool loaded = false;
    bool shown = false;
  };
  struct Interstitial {
    InterstitialAd ad;
    bool loaded = false;
    bool showing = false;
  };

  AdsMode mode() const;
  // Runs `event` in the UI phase of a later frame, once `real_delay` seconds of real time have passed.
  void later(std::function<void()> event, double real_delay = 0);
  // Runs an ad's event handler; a fault in it ends that handler only.
  void run_handler(const AdHandler& handler, const char* event);
  void log(const char* source, const std::string& text);

  Banner& banner_of(const BannerView& view);
  Interstitial& interstitial_of(const InterstitialAd& ad);
  BannerView& add_banner(AdSize size, AdPosition position);
  InterstitialAd& add_interstitial();

  // Video service state.
  std::vector<std::string> placements;
  bool video_initialised = false;
  int videos_showing = 0;

  void dispatch_ui() override;
  std::vector<AdOverlay> overlays(float screen_width, float screen_height) const;

 private:
  struct Pending {
    int64_t frame = 0;     // delivered in a frame after this one
    double real_due = 0;   // and once real time reaches this
    std::function<void()> event;
  };
  World& world_;
  std::vector<std::unique_ptr<Banner>> banners_;
  std::vector<std::unique_ptr<Interstitial>> interstitials_;
  std::deque<Pending> pending_;
};

AdService& ad_service();

}  // namespace eng
