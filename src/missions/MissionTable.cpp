/*
 * Turns a build index into a row of plain values, so the differences between missions sit in one
 * switch. Small builders cover the shapes that recur, and escape flags are passed as functions to
 * be read later. Several thresholds repeat numbers the mission scripts pass to complete_at, such
 * as 20 and 10 for the two builds of Level7, so a change to one belongs in both places.
 */
#include "missions/MissionTable.h"

#include "missions/AttackersSniper.h"
#include "missions/Level02Walk.h"
#include "missions/Level1.h"
#include "missions/Level12.h"
#include "missions/Level14First.h"
#include "missions/Level15.h"
#include "missions/Level3.h"
#include "missions/Level6.h"
#include "missions/Level7.h"
#include "missions/Level8.h"
#include "missions/Level9a.h"

namespace {

// Wraps a script's static flag in a plain function. Unrelated classes then fit one pointer type,
// and the flag is read when the function is called, not when the row is built.
template <class Script>
bool escaped() {
  return Script::escape;
}

// For missions that log their completion; with the defaults the row has no failure rule and a null
// `escape`.
MissionRow logged(int threshold, std::optional<keys::IntKey> key, FailureRule rule = FailureRule::None,
                  bool (*escape)() = nullptr, bool zoom_kept = false) {
  return {threshold, true, key, rule, escape, zoom_kept};
}

// Takes the flag function as a required argument, so an Escape row built here always names one.
MissionRow escape_row(int threshold, std::optional<keys::IntKey> key, bool (*escape)(), bool zoom_kept = false) {
  return logged(threshold, key, FailureRule::Escape, escape, zoom_kept);
}

}  // namespace

MissionRow mission_row(int build) {
  // The unlock number does not follow from the build index: build 7 writes 6, build 8 writes 8,
  // and 7 comes from build 22.
  switch (build) {
    case 1: return {std::nullopt, false, std::nullopt, FailureRule::HealthBar};
    case 2: return {20000000, false, std::nullopt, FailureRule::FreeModeClock};
    case 3: return escape_row(10, keys::mission_unlock(2), escaped<Level1>);
    case 4: return escape_row(10, keys::mission_unlock(3), escaped<AttackersSniper>);
    case 5: return escape_row(10, keys::mission_unlock(4), escaped<Level02Walk>);
    case 6: return escape_row(10, keys::mission_unlock(5), escaped<Level3>);
    case 7: return {20, false, keys::mission_unlock(6)};
    case 8: return escape_row(10, keys::mission_unlock(8), escaped<Level9a>);
    case 9: return {100, false, keys::mission_unlock(9), FailureRule::HealthBar};
    // Written out in full because escape_row would also switch completion logging on; builds 12
    // and 13 do the same.
    case 10: return {30, false, keys::mission_unlock(10), FailureRule::Escape, escaped<Level6>};
    case 11: return {30, false, keys::mission_unlock(11)};
    case 12: return {20, false, keys::mission_unlock(13), FailureRule::Escape, escaped<Level7>};
    case 13: return {30, false, keys::mission_unlock(14), FailureRule::Escape, escaped<Level8>};
    case 14: return {100, false, keys::mission_unlock(15), FailureRule::HealthBar};
    case 15: return escape_row(10, keys::mission_unlock(16), escaped<Level7>);
    case 16: return {60, false, keys::mission_unlock(17), FailureRule::HealthBar};
    case 17: return escape_row(10, keys::mission_unlock(18), escaped<Level12>);
    case 18: return {100, false, keys::mission_unlock(19), FailureRule::HealthBar};
    case 19: return escape_row(10, keys::mission_unlock(20), escaped<Level14First>, true);
    case 20: return escape_row(10, std::nullopt, escaped<Level15>, true);
    case 21: return logged(10, std::nullopt);
    // Shares one flag with build 8, since Level9a runs in both; its start clears the flag.
    case 22: return escape_row(10, keys::mission_unlock(7), escaped<Level9a>, true);
    case 23: return logged(10, keys::mission_unlock(12));
    case 30: return {30, false, std::nullopt};
    default: return {};
  }
}
