#pragma once
// The banner and interstitial ad network as this machine stands in for it. Every request goes into
// the host calls (platform/host_activity.h) and events arrive in a later frame's UI phase, never
// inside the asking call. What the network answers is the engine's AdsMode: with AdsMode::None
// nothing initialises, banners fail to load and interstitials never load; otherwise everything
// loads by the next frame and a shown interstitial closes 2 s of real time after it shows. A window
// run draws shown ads above the game's canvases.
#include <functional>
#include <string>

namespace eng {

enum class AdSize { Banner, MediumRectangle };  // 320 x 50 and 300 x 250
enum class AdPosition { Bottom, Top };

// An ad request with no options.
struct AdRequest {};

// An event handler; the sender and the event's arguments carry nothing the game uses.
using AdHandler = std::function<void()>;

class BannerView {
 public:
  // Moves the view's top left corner to (x, y), from the screen's top left.
  void set_position(int x, int y);
  void load_ad(const AdRequest& request);
  void show();
  void hide();
  AdHandler on_ad_loaded;
  AdHandler on_ad_failed_to_load;
};

class InterstitialAd {
 public:
  void load_ad(const AdRequest& request);
  bool is_loaded() const;
  void show();
  AdHandler on_ad_loaded;
  AdHandler on_ad_closed;
};

struct AdNetwork {
  static void initialise(const std::string& app_id);
  // Views and the interstitial live as long as the engine instance.
  static BannerView& create_banner(const std::string& unit_id, AdSize size, AdPosition position);
  static InterstitialAd& create_interstitial(const std::string& unit_id);
};

}  // namespace eng
