#pragma once
// The menu's twenty missions: the build each plays and its briefing texts, kept exactly as the
// player sees them (blanks and colour tags included). Mission k (2 to 20) is open once its unlock
// key is 1; mission 1 is always open.
#include <string_view>

struct MissionBriefing {
  int build;
  std::string_view levelname;
  std::string_view leveldetails;
  std::string_view leveltitle;
  std::string_view subleveltext;
};

inline constexpr int kMissionCount = 20;

// Missions 1 to 20; faults outside that range.
const MissionBriefing& mission_briefing(int mission);
bool mission_open(int mission);
