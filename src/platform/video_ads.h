#pragma once
// The video-ad service as this machine stands in for it. Requests go into the host calls
// (platform/host_activity.h); the service becomes initialised, and shows end, in a later frame's UI
// phase. With AdsMode::None nothing initialises and nothing is ready; otherwise both are by the next
// frame, and a shown video ends 1 s of real time after it shows: finished (AdsMode::Ready), skipped
// or failed. A window run draws a shown video above the game's canvases.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ShowResult { Finished, Skipped, Failed };

struct VideoAds {
  // The game names its placements here (the engine knows none); any other placement is never
  // ready and gives a warning line.
  static void initialise(const std::string& game_id, std::vector<std::string> placements);
  static bool is_initialised();
  static bool is_ready(std::string_view placement);
  static void show(std::string_view placement);
  static void show(std::string_view placement, std::function<void(ShowResult)> result_handler);
};

}  // namespace eng
