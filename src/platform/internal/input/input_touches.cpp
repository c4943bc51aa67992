// Touch sampling: queued touch events become the frame's touch list.
#include <algorithm>

#include "platform/input.h"

namespace eng {

bool InputState::add_touch(int id, TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::Stationary) return false;
  // A run of moves of one touch only needs its last position; this keeps the queue short when a
  // window reports many moves per frame.
  if (phase == TouchPhase::Moved && !touch_events_.empty() && touch_events_.back().id == id &&
      touch_events_.back().phase == TouchPhase::Moved) {
    touch_events_.back().position = position;
    return true;
  }
  touch_events_.push_back({id, phase, position});
  return true;
}

void InputState::latch_touches() {
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = Vec2{0, 0};
  }
  frame_locked_ids_.clear();
  touch_events_next_.clear();
  for (const TouchEvent& e : touch_events_) apply_touch_event(e);
  std::swap(touch_events_, touch_events_next_);
  touch_events_next_.clear();
}

void InputState::apply_touch_event(const TouchEvent& e) {
  if (std::find(frame_locked_ids_.begin(), frame_locked_ids_.end(), e.id) != frame_locked_ids_.end()) {
    touch_events_next_.push_back(e);
    return;
  }
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
  const bool ends = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled;
  if (it == touches_.end()) {
    if (ends) return;
    touches_.push_back({e.id, TouchPhase::Began, e.position, Vec2{0, 0}});
    frame_locked_ids_.push_back(e.id);
    return;
  }
  it->delta += e.position - it->position;
  it->position = e.position;
  it->phase = ends ? e.phase : TouchPhase::Moved;
  if (ends) frame_locked_ids_.push_back(e.id);
}

}  // namespace eng
