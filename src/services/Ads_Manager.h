#pragma once
// The game's ad manager, kept across scenes: the first one to wake sets up the ad network's two
// banner views and interstitial and the video service; a later copy destroys its own object. Its
// show and hide operations are entry points for scene UI and scripts; a rewarded video watched to
// the end adds 10 to the stored "tc".
#include <string>

#include "platform/ad_network.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/video_ads.h"
#include "snake_copies/SnakeCarrier.h"

class Ads_Manager : public SnakeCarrier<eng::Behaviour, snake_forms::kTrimmedTrigger> {
 public:
  static inline eng::Ref<Ads_Manager> Instance;

  std::string appID;
  std::string bannerID;
  std::string interstitialID;
  std::string videoGameID;
  eng::BannerView* smallBannerView = nullptr;
  eng::BannerView* bannerViewLarge = nullptr;
  eng::InterstitialAd* interstitial = nullptr;

  void awake() override;

  void initAds();
  void InitAdmobBanner();
  void InitAdmob_LargeBanner();
  void InitAdmobInterstitial();

  void HandleOnAdLoaded() {}
  void HandleOnAdFailedToLoad() {}
  void InterstitialLoaded() {}
  void AdmobInterstitialClosed();
  void requestInterstitial();

  void ShowAdmobBanner();
  void HideAdmobBanner();
  void ShowAdmob_LargeBanner();
  void HideAdmob_LargeBanner();
  void ShowAdmob_Interstitial();
  void ShowAdmob_ElseVideo();
  void ShowVideoAd();
  void ShowVideo_ElseAdmob();
  void ShowRewarded_VideoElseAdmob();
  void ShowVideo_RewardedAd();
  void RequestRewardBasedVideo() {}
  void ShowAdmob_Rewarded() {}

  // Shows a placement ("video" for the empty zone) with AdCallbackhandler as its result handler.
  void ShowAd(std::string zone);
  void AdCallbackhandler(eng::ShowResult result);
  void GrantReward();

 private:
  // A handler of the network's events that reaches this manager only while it exists.
  template <void (Ads_Manager::*Handler)()>
  eng::AdHandler handler() {
    return [self = eng::Ref<Ads_Manager>(this)] {
      if (Ads_Manager* m = self.get()) (m->*Handler)();
    };
  }
};
