/*
 * Feeds touch events to an InputState frame by frame and compares what it reports after each
 * begin_frame. A table row pairs the events of every frame with one expected string, and
 * frame_text renders the reported touches in the same form, so one comparison covers id, phase,
 * position, delta and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"

namespace {

using eng::TouchPhase;

// The frame's touches as text, "id:phase@x,y+dx,dy" joined by spaces.
std::string frame_text(const eng::InputState& in) {
  // Indexed by the numeric value of TouchPhase, so the order must follow the enum's.
  static const char* kPhase[] = {"began", "moved", "stationary", "ended", "cancelled"};
  std::string out;
  for (const eng::Touch& t : in.touches()) {
    if (!out.empty()) out += ' ';
    // The casts cut fractions off, so the table keeps to whole numbers. The '+' is a fixed
    // separator: a delta of -3 would print as "+-3".
    out += std::to_string(t.id) + ':' + kPhase[static_cast<int>(t.phase)] + '@' +
           std::to_string(static_cast<int>(t.position.x)) + ',' + std::to_string(static_cast<int>(t.position.y)) +
           '+' + std::to_string(static_cast<int>(t.delta.x)) + ',' + std::to_string(static_cast<int>(t.delta.y));
  }
  return out;
}

struct Feed {
  int id;
  TouchPhase phase;
  float x, y;
};

struct TouchCase {
  const char* name;
  // An empty inner list is a frame without events. The test reads expected with the same index, so
  // both need equal lengths.
  std::vector<std::vector<Feed>> feeds_per_frame;
  std::vector<std::string> expected;
};

TEST(InputTouches, PhasesPerFrame) {
  // An end that arrives in the frame of its begin waits one frame: the tap reports began@5,5, then
  // ended@6,5 with the move's delta of 1,0.
  const TouchCase cases[] = {
      {"drag",
       {{{1, TouchPhase::Began, 10, 10}}, {{1, TouchPhase::Moved, 15, 12}}, {}, {{1, TouchPhase::Ended, 15, 12}}, {}},
       {"1:began@10,10+0,0", "1:moved@15,12+5,2", "1:stationary@15,12+0,0", "1:ended@15,12+0,0", ""}},
      {"moves inside one frame add up",
       {{{1, TouchPhase::Began, 0, 0}}, {{1, TouchPhase::Moved, 3, 0}, {1, TouchPhase::Moved, 7, 4}}},
       {"1:began@0,0+0,0", "1:moved@7,4+7,4"}},
      {"tap inside one frame shows began then ended",
       {{{1, TouchPhase::Began, 5, 5}, {1, TouchPhase::Moved, 6, 5}, {1, TouchPhase::Ended, 6, 5}}, {}, {}},
       {"1:began@5,5+0,0", "1:ended@6,5+1,0", ""}},
      {"id reused right after its end",
       {{{1, TouchPhase::Began, 0, 0}}, {{1, TouchPhase::Ended, 0, 0}, {1, TouchPhase::Began, 9, 9}}, {}},
       {"1:began@0,0+0,0", "1:ended@0,0+0,0", "1:began@9,9+0,0"}},
      {"two fingers keep their order",
       {{{2, TouchPhase::Began, 1, 1}}, {{1, TouchPhase::Began, 2, 2}, {2, TouchPhase::Cancelled, 1, 1}}, {}},
       {"2:began@1,1+0,0", "2:cancelled@1,1+0,0 1:began@2,2+0,0", "1:stationary@2,2+0,0"}},
      {"move of an unknown touch begins it, end of an unknown touch is ignored",
       {{{4, TouchPhase::Moved, 3, 3}, {5, TouchPhase::Ended, 1, 1}}, {{4, TouchPhase::Began, 4, 3}}},
       {"4:began@3,3+0,0", "4:moved@4,3+1,0"}},
  };
  for (const TouchCase& c : cases) {
    eng::InputState in;
    for (size_t frame = 0; frame < c.feeds_per_frame.size(); ++frame) {
      for (const Feed& f : c.feeds_per_frame[frame]) in.add_touch(f.id, f.phase, {f.x, f.y});
      in.begin_frame();
      EXPECT_EQ(frame_text(in), c.expected[frame]) << c.name << ", frame " << frame;
    }
  }
}

TEST(InputTouches, StationaryIsNotAnEvent) {
  eng::InputState in;
  // Stationary is derived by begin_frame for a held touch, so feeding it is refused and creates no
  // touch.
  EXPECT_FALSE(in.add_touch(1, TouchPhase::Stationary, {0, 0}));
  in.begin_frame();
  EXPECT_TRUE(in.touches().empty());
}

}  // namespace
