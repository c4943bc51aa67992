/*
 * Keeps one manager alive across scenes and routes show requests to the banners, the interstitial
 * or the video service. awake picks the instance and initAds creates the ads, so the banner and
 * interstitial operations fault on a manager that never got that far. Video calls go straight to
 * the service and need no such setup. A reward travels from ShowAd through AdCallbackhandler to
 * GrantReward.
 */
#include "services/Ads_Manager.h"

#include "frontend/SettingKeys.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/reflect.h"
#include "services/AdIds.h"

namespace {
constexpr int kNeverSleep = -1;
constexpr int kRewardPerVideo = 10;

// A view or the interstitial; a manager that never set up (a later copy before its destroy) faults.
template <class T>
T& set_up(T* ad) {
  if (!ad) eng::fault("the ad manager has not set up its ads");
  return *ad;
}
}  // namespace

void Ads_Manager::awake() {
  eng::Application::set_sleep_timeout(kNeverSleep);
  // An empty Instance, or one that is this object, lets setup go on. A later copy returns before
  // initAds, so the ads are not created twice.
  if (Instance && Instance.get() != this) {
    eng::destroy(game_object());
    return;
  }
  Instance = this;
  eng::Engine::current().dont_destroy_on_load(game_object());
  initAds();
}

// The ids come first because the calls below read them, and the network is initialised before its
// ads are created. Values the id fields held before are overwritten.
void Ads_Manager::initAds() {
  appID = ad_ids::kAppId;
  bannerID = ad_ids::kBannerId;
  interstitialID = ad_ids::kInterstitialId;
  videoGameID = ad_ids::kVideoGameId;
  eng::AdNetwork::initialise(appID);
  InitAdmobBanner();
  InitAdmob_LargeBanner();
  InitAdmobInterstitial();
  eng::VideoAds::initialise(videoGameID, {std::string(ad_ids::kVideoPlacement), std::string(ad_ids::kRewardedPlacement)});
}

void Ads_Manager::InitAdmobBanner() {
  smallBannerView = &eng::AdNetwork::create_banner(bannerID, eng::AdSize::Banner, eng::AdPosition::Bottom);
  // The handlers are in place before the load begins, so an early result still reaches them.
  smallBannerView->on_ad_loaded = handler<&Ads_Manager::HandleOnAdLoaded>();
  smallBannerView->on_ad_failed_to_load = handler<&Ads_Manager::HandleOnAdFailedToLoad>();
  smallBannerView->load_ad(eng::AdRequest{});
  // The banner loads while hidden and appears only when ShowAdmobBanner is called. The pointer is
  // already set here, so the check in set_up passes.
  HideAdmobBanner();
}

// Shares bannerID with the small banner but has its own view, so the two are shown and hidden
// separately.
void Ads_Manager::InitAdmob_LargeBanner() {
  bannerViewLarge = &eng::AdNetwork::create_banner(bannerID, eng::AdSize::MediumRectangle, eng::AdPosition::Top);
  bannerViewLarge->set_position(0, 40);
  bannerViewLarge->on_ad_loaded = handler<&Ads_Manager::HandleOnAdLoaded>();
  bannerViewLarge->on_ad_failed_to_load = handler<&Ads_Manager::HandleOnAdFailedToLoad>();
  bannerViewLarge->load_ad(eng::AdRequest{});
  HideAdmob_LargeBanner();
}

void Ads_Manager::InitAdmobInterstitial() {
  interstitial = &eng::AdNetwork::create_interstitial(interstitialID);
  interstitial->load_ad(eng::AdRequest{});
  interstitial->on_ad_loaded = handler<&Ads_Manager::InterstitialLoaded>();
  interstitial->on_ad_closed = handler<&Ads_Manager::AdmobInterstitialClosed>();
}

// Loads the next interstitial once one is closed, so that a later show can find it ready.
void Ads_Manager::AdmobInterstitialClosed() { requestInterstitial(); }

// Reuses the existing interstitial object, so its handlers stay attached.
void Ads_Manager::requestInterstitial() { set_up(interstitial).load_ad(eng::AdRequest{}); }

void Ads_Manager::ShowAdmobBanner() { set_up(smallBannerView).show(); }
void Ads_Manager::HideAdmobBanner() { set_up(smallBannerView).hide(); }
void Ads_Manager::ShowAdmob_LargeBanner() { set_up(bannerViewLarge).show(); }
void Ads_Manager::HideAdmob_LargeBanner() { set_up(bannerViewLarge).hide(); }

void Ads_Manager::ShowAdmob_Interstitial() {
  if (set_up(interstitial).is_loaded())
    interstitial->show();
  else
    requestInterstitial();
}

// The interstitial has priority. When it is not loaded the video is tried, and no new interstitial
// is requested.
void Ads_Manager::ShowAdmob_ElseVideo() {
  if (set_up(interstitial).is_loaded())
    interstitial->show();
  else
    ShowVideoAd();
}

// Passes no result handler, so a video shown this way earns no reward. Nothing happens when none
// is ready.
void Ads_Manager::ShowVideoAd() {
  if (eng::VideoAds::is_ready(ad_ids::kVideoPlacement)) eng::VideoAds::show(ad_ids::kVideoPlacement);
}

// The interstitial is looked at only when no video is ready, so a manager without its ads faults
// only in that case.
void Ads_Manager::ShowVideo_ElseAdmob() {
  if (eng::VideoAds::is_ready(ad_ids::kVideoPlacement))
    eng::VideoAds::show(ad_ids::kVideoPlacement);
  else if (set_up(interstitial).is_loaded())
    interstitial->show();
}

// Tries the rewarded video alone; if it is not ready, nothing is shown.
void Ads_Manager::ShowRewarded_VideoElseAdmob() {
  if (eng::VideoAds::is_initialised() && eng::VideoAds::is_ready(ad_ids::kRewardedPlacement)) ShowVideo_RewardedAd();
}

void Ads_Manager::ShowVideo_RewardedAd() { ShowAd(std::string(ad_ids::kRewardedPlacement)); }

void Ads_Manager::ShowAd(std::string zone) {
  const std::string placement = zone.empty() ? std::string(ad_ids::kVideoPlacement) : zone;
  // When the placement is not ready the handler never runs, so callers get no result.
  if (!eng::VideoAds::is_ready(placement)) return;
  // The handler holds a reference it checks, not a bare this, so a result that arrives after the
  // manager is destroyed is dropped.
  eng::VideoAds::show(placement, [self = eng::Ref<Ads_Manager>(this)](eng::ShowResult result) {
    if (Ads_Manager* m = self.get()) m->AdCallbackhandler(result);
  });
}

void Ads_Manager::AdCallbackhandler(eng::ShowResult result) {
  // Any result other than Finished grants nothing. ShowAd attaches this handler for every zone, so
  // a finished plain video shown through it is rewarded too.
  if (result == eng::ShowResult::Finished) GrantReward();
}

// Adds to the stored tally: 30 becomes 40.
void Ads_Manager::GrantReward() { keys::add(keys::kVideoTally, kRewardPerVideo); }

ENG_REGISTER_TYPE(Ads_Manager, eng::Behaviour) {
  ENG_STATIC(Instance);
  ENG_FIELD(appID);
  ENG_FIELD(bannerID);
  ENG_FIELD(interstitialID);
  ENG_FIELD(videoGameID);
  ENG_METHOD(initAds);
  ENG_METHOD(InitAdmobBanner);
  ENG_METHOD(InitAdmob_LargeBanner);
  ENG_METHOD(InitAdmobInterstitial);
  ENG_METHOD(HandleOnAdLoaded);
  ENG_METHOD(HandleOnAdFailedToLoad);
  ENG_METHOD(InterstitialLoaded);
  ENG_METHOD(AdmobInterstitialClosed);
  ENG_METHOD(requestInterstitial);
  ENG_METHOD(ShowAdmobBanner);
  ENG_METHOD(HideAdmobBanner);
  ENG_METHOD(ShowAdmob_LargeBanner);
  ENG_METHOD(HideAdmob_LargeBanner);
  ENG_METHOD(ShowAdmob_Interstitial);
  ENG_METHOD(ShowAdmob_ElseVideo);
  ENG_METHOD(ShowVideoAd);
  ENG_METHOD(ShowVideo_ElseAdmob);
  ENG_METHOD(ShowRewarded_VideoElseAdmob);
  ENG_METHOD(ShowVideo_RewardedAd);
  ENG_METHOD(RequestRewardBasedVideo);
  ENG_METHOD(ShowAdmob_Rewarded);
  ENG_METHOD(ShowAd);
  ENG_METHOD(GrantReward);
  register_snake_copies(type);
}
