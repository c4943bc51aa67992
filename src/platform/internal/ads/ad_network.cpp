// The stand-in ad network: requests recorded, events in a later frame.
#include "platform/ad_network.h"

#include "platform/host_activity.h"
#include "platform/internal/ads/ad_service.h"

namespace eng {

namespace {

// Recorded banner calls name the view by its creation number. The lookup goes by the view's
// address, so the banner must already be in the service's list.
std::string view_text(const BannerView& view) { return std::to_string(ad_service().banner_of(view).number); }

}  // namespace

void AdNetwork::initialise(const std::string& app_id) {
  host_activity().record("ads.initialise", {app_id});
  // With ads off nothing is logged; otherwise the line comes in a later frame.
  if (ad_service().mode() != AdsMode::None) ad_service().later([] { ad_service().log("ads", "initialised"); });
}

BannerView& AdNetwork::create_banner(const std::string& unit_id, AdSize size, AdPosition position) {
  // Adding comes before recording because view_text finds the number through the service. The
  // service holds each banner by its own pointer, so the returned reference survives later
  // additions.
  BannerView& view = ad_service().add_banner(size, position);
  host_activity().record("ads.banner.create", {view_text(view), unit_id,
                                               size == AdSize::Banner ? "banner" : "medium_rectangle",
                                               position == AdPosition::Bottom ? "bottom" : "top"});
  return view;
}

InterstitialAd& AdNetwork::create_interstitial(const std::string& unit_id) {
  host_activity().record("ads.interstitial.create", {unit_id});
  return ad_service().add_interstitial();
}

void BannerView::set_position(int x, int y) {
  host_activity().record("ads.banner.move", {view_text(*this), std::to_string(x), std::to_string(y)});
  // From now on overlays uses this point instead of the AdPosition given at creation.
  ad_service().banner_of(*this).moved_to = std::pair{x, y};
}

void BannerView::load_ad(const AdRequest&) {
  host_activity().record("ads.banner.load", {view_text(*this)});
  // The mode and the handlers are read when the event runs, so a handler set after load_ad but
  // before delivery still gets called.
  ad_service().later([this] {
    AdService& ads = ad_service();
    AdService::Banner& banner = ads.banner_of(*this);
    // A failed load leaves the loaded flag as it was.
    if (ads.mode() == AdsMode::None) {
      ads.log("ads", "banner " + std::to_string(banner.number) + " failed to load");
      ads.run_handler(on_ad_failed_to_load, "banner failed-to-load");
      return;
    }
    banner.loaded = true;
    ads.log("ads", "banner " + std::to_string(banner.number) + " loaded");
    ads.run_handler(on_ad_loaded, "banner loaded");
  });
}

void BannerView::show() {
  host_activity().record("ads.banner.show", {view_text(*this)});
  // Independent of loading: overlays needs both flags, so a banner shown early appears once its
  // load arrives.
  ad_service().banner_of(*this).shown = true;
}

void BannerView::hide() {
  host_activity().record("ads.banner.hide", {view_text(*this)});
  ad_service().banner_of(*this).shown = false;
}

void InterstitialAd::load_ad(const AdRequest&) {
  host_activity().record("ads.interstitial.load", {});
  // Unlike a banner load, the mode is tested at the request.
  if (ad_service().mode() == AdsMode::None) return;  // offline: no answer at all
  ad_service().later([this] {
    AdService& ads = ad_service();
    ads.interstitial_of(*this).loaded = true;
    ads.log("ads", "interstitial loaded");
    ads.run_handler(on_ad_loaded, "interstitial loaded");
  });
}

bool InterstitialAd::is_loaded() const { return ad_service().interstitial_of(*this).loaded; }

void InterstitialAd::show() {
  host_activity().record("ads.interstitial.show", {});
  AdService::Interstitial& state = ad_service().interstitial_of(*this);
  // Showing an ad that is not loaded, or is already up, is recorded but changes nothing.
  if (!state.loaded || state.showing) return;
  // A loaded ad shows once.
  state.loaded = false;
  // Stays set until the closing event, 2 seconds of real time later at the earliest.
  state.showing = true;
  ad_service().later(
      [this] {
        AdService& ads = ad_service();
        // Cleared before on_ad_closed runs, so the handler can show an ad reloaded in the
        // meantime.
        ads.interstitial_of(*this).showing = false;
        ads.log("ads", "interstitial closed");
        ads.run_handler(on_ad_closed, "interstitial closed");
      },
      2.0);
}

}  // namespace eng
