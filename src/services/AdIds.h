#pragma once
// The ad network's and the video service's ids of this build, and the video placements the game
// shows. The placeholders name no network.
#include <string_view>

namespace ad_ids {

inline constexpr std::string_view kAppId = "app-id";
inline constexpr std::string_view kBannerId = "banner-id";  // the banner and the medium rectangle
inline constexpr std::string_view kInterstitialId = "interstitial-id";
inline constexpr std::string_view kVideoGameId = "video-game-id";

inline constexpr std::string_view kVideoPlacement = "video";
inline constexpr std::string_view kRewardedPlacement = "rewardedVideo";

}  // namespace ad_ids
