/*
 * Plays animation clips on a game object and the transforms below it. Each clip gets a state
 * holding its time and weight; play, cross_fade and stop change the states, and advance moves them
 * on each step. Advance also gathers the events that were passed, writes the blended pose, ends
 * finished clips and starts a queued one when nothing plays. The events are not called there: the
 * service hands them to fire once the animations have moved.
 */
#include "platform/animation.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/internal/animation/animation_service.h"
#include "platform/internal/world.h"
#include "platform/reflect.h"
#include "platform/transform.h"

namespace eng {

ENG_REGISTER_TYPE(Animation, Component) {
  ENG_FIELD(clip);
  ENG_FIELD(clips);
  ENG_FIELD(play_automatically);
  // stop is overloaded, so the cast picks the form without arguments.
  type.method("stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

namespace {

// Passes of a looping state beyond which events of a long frame are not called again.
constexpr int kMaxEventPasses = 64;

bool repeats(WrapMode m) { return m == WrapMode::Loop || m == WrapMode::PingPong; }

}  // namespace

// Builds the states on first use, the default clip first, and keeps the first clip of each name.
// Once the list has entries, later changes to the clip and clips fields are not picked up here.
// States are held by pointer, so their addresses survive when the list grows.
std::vector<std::unique_ptr<AnimationState>>& Animation::states() const {
  if (states_.empty()) {
    auto add = [&](const ResourceRef<AnimationClip>& r) {
      if (!r) return;
      for (const auto& s : states_)
        if (s->name() == r->name) return;
      states_.push_back(std::make_unique<AnimationState>(r.shared()));
    };
    add(clip);
    for (const auto& r : clips) add(r);
  }
  return states_;
}

AnimationState* Animation::state(std::string_view name) {
  for (const auto& s : states())
    if (s->name() == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
  return const_cast<Animation*>(this)->state(name);
}

void Animation::add_clip(const ResourceRef<AnimationClip>& added) {
  if (!added) return;
  // The list has to exist before clips grows below; built afterwards, it would already contain the
  // new clip and then get a second state for it.
  states();
  if (AnimationState* s = state(added->name)) {
    *s = AnimationState(added.shared());
    return;
  }
  clips.push_back(added);
  states_.push_back(std::make_unique<AnimationState>(added.shared()));
}

bool Animation::set_default_clip(std::string_view name) {
  AnimationState* s = find_or_warn(name);
  if (!s) return false;
  // Selects the clip without starting it.
  clip = ResourceRef<AnimationClip>(s->name(), s->clip_);
  return true;
}

AnimationState* Animation::find_or_warn(std::string_view name) {
  AnimationState* s = state(name);
  if (!s)
    current_world().log().warning("Animation", "'" + this->name() + "' has no clip named '" + std::string(name) + "'");
  return s;
}

void Animation::start(AnimationState& s) {
  // A state that is already playing keeps its time, so repeated play calls do not restart it.
  if (s.playing_) return;
  s.playing_ = true;
  // Lets collect_events include an event at exactly the starting time.
  s.fresh_ = true;
  s.time = 0;
}

void Animation::halt(AnimationState& s) {
  s.playing_ = false;
  s.fading_ = false;
  s.time = 0;
  s.weight = 0;
}

void Animation::fade(AnimationState& s, float target, float fade_length) {
  s.fade_target_ = target;
  // Weight per second: from 0.25 to 1 over 0.5 seconds is 1.5. The length must be above 0, which
  // cross_fade ensures.
  s.fade_rate_ = std::abs(target - s.weight) / fade_length;
  s.fading_ = s.fade_rate_ > 0;
  // A state already at weight 0 has no fade to finish in advance, so it is halted here.
  if (!s.fading_ && target == 0) halt(s);
}

bool Animation::play() { return clip ? play(clip->name) : play(std::string_view{}); }

bool Animation::play(std::string_view name) {
  AnimationState* target = find_or_warn(name);
  if (!target) return false;
  // Looping over states_ directly is fine here, as find_or_warn has just built the list.
  for (const auto& s : states_)
    if (s.get() != target) halt(*s);
  start(*target);
  // A target caught in the middle of a fade jumps to full weight and drops the fade.
  target->weight = 1;
  target->fading_ = false;
  return true;
}

bool Animation::cross_fade(std::string_view name, float fade_length) {
  // Zero, negative and NaN lengths become a plain play, which keeps them out of the division in
  // fade.
  if (!(fade_length > 0)) return play(name);
  AnimationState* target = find_or_warn(name);
  if (!target) return false;
  // A stopped target fades in from 0. One that is still fading out keeps its weight and turns
  // round from there.
  if (!target->playing_) target->weight = 0;
  start(*target);
  fade(*target, 1, fade_length);
  for (const auto& s : states_)
    if (s.get() != target && s->playing_) fade(*s, 0, fade_length);
  return true;
}

bool Animation::play_queued(std::string_view name) {
  if (!find_or_warn(name)) return false;
  if (!is_playing()) return play(name);
  // Queued names wait until no state plays. Looping and clamped states do not end by themselves,
  // so they hold the queue back until halted.
  queue_.emplace_back(name);
  return true;
}

void Animation::stop() {
  for (const auto& s : states()) halt(*s);
  // The form that takes a name leaves the queue alone, so a queued clip may follow it.
  queue_.clear();
}

void Animation::stop(std::string_view name) {
  if (AnimationState* s = state(name)) halt(*s);
}

bool Animation::is_playing() const {
  return std::any_of(states().begin(), states().end(), [](const auto& s) { return s->playing_; });
}

bool Animation::is_playing(std::string_view name) const {
  const AnimationState* s = state(name);
  return s && s->playing_;
}

namespace {

// Appends the events a state passed moving from `from` to `to` (unwrapped seconds): those after
// `from` (or at it, for a state just started) up to `to`, pass by pass for a repeating state.
void collect_events(const AnimationState& s, float from, float to, bool fresh, Handle owner,
                    const std::shared_ptr<const AnimationClip>& clip, std::vector<DueAnimationEvent>& due) {
  const float len = clip->length;
  // Time that runs backwards, or is NaN, passes no events.
  if (clip->events.empty() || !(to >= from) || !(len > 0)) return;
  const bool ping_pong = s.wrap_mode == WrapMode::PingPong;
  int first = 0, last = 0;
  if (repeats(s.wrap_mode)) {
    // With length 2, moving from 1.5 to 4.5 covers passes 0 to 2. An event at 0.5 is then called
    // at 2.5 and 4.5 in a loop, but at 3.5 and 4.5 in ping-pong, where pass 1 runs backwards.
    first = static_cast<int>(std::floor(from / len));
    last = static_cast<int>(std::floor(to / len));
    // After a very long step the oldest passes are dropped.
    first = std::max(first, last - kMaxEventPasses);
  }
  for (int pass = first; pass <= last; ++pass) {
    const bool backwards = ping_pong && pass % 2 != 0;
    const size_t n = clip->events.size();
    for (size_t i = 0; i < n; ++i) {
      // A backward pass walks the events from the end, so they are still added in the order they
      // are reached.
      const AnimationEvent& e = clip->events[backwards ? n - 1 - i : i];
      const float at = std::clamp(e.time, 0.0f, len);
      const float u = static_cast<float>(pass) * len + (backwards ? len - at : at);
      // The start is left out and the end included, so an event on the border of two steps is
      // called once. The entry shares the clip, which keeps the event pointer valid until fire.
      if ((u > from || (fresh && u == from)) && u <= to) due.push_back({owner, clip, &e});
    }
  }
}

}  // namespace

void Animation::advance(float dt, std::vector<DueAnimationEvent>& due) {
  // Kept between calls, as the blends are: a clip that ends once a frame allocates nothing.
  static std::vector<AnimationState*> ended;
  ended.clear();
  for (const auto& sp : states()) {
    AnimationState& s = *sp;
    if (!s.playing_) continue;
    if (s.fading_) {
      s.weight = move_towards(s.weight, s.fade_target_, s.fade_rate_ * dt);
      if (s.weight == s.fade_target_) {
        s.fading_ = false;
        // A state that has faded out is halted before its time moves: it passes no events and has
        // no part in this step's pose.
        if (s.fade_target_ == 0) {
          halt(s);
          continue;
        }
      }
    }
    const float from = s.time;
    s.time += dt * s.speed;
    collect_events(s, from, s.time, s.fresh_, handle(), s.clip_, due);
    s.fresh_ = false;
    // Negative time ends a clip played in reverse. Halting waits until after apply_curves, because
    // it clears time and weight and the final pose would be lost.
    if (s.wrap_mode == WrapMode::Once && (s.time >= s.length() || s.time < 0)) ended.push_back(&s);
  }
  apply_curves();
  for (AnimationState* s : ended) halt(*s);
  if (!queue_.empty() && !is_playing()) {
    // Copied, since erasing destroys the string that front refers to. The clip started here first
    // moves in the next advance.
    const std::string next = queue_.front();
    queue_.erase(queue_.begin());
    play(next);
  }
}

void Animation::apply_curves() {
  // Running total for one property of one transform. Rotations gather in the quaternion, positions
  // and scales in sum.
  struct Blend {
    Transform* target;
    AnimationCurve::Property property;
    Vec3 sum{0, 0, 0};
    Quat rotation{0, 0, 0, 0};
    float weight = 0;
  };
  // Kept between calls (the engine runs on one thread), so that a steady frame allocates nothing.
  static std::vector<Blend> blends;
  blends.clear();
  for (const auto& sp : states_) {
    const AnimationState& s = *sp;
    if (!s.playing_ || !(s.weight > 0) || s.clip_->curves.empty()) continue;
    const float t = s.clip_time();
    for (const AnimationCurve& c : s.clip_->curves) {
      Transform* target = transform().find(c.path);
      // A curve whose path finds no transform is skipped without a message.
      if (!target) continue;
      auto it = std::find_if(blends.begin(), blends.end(),
                             [&](const Blend& b) { return b.target == target && b.property == c.property; });
      if (it == blends.end()) it = blends.insert(blends.end(), Blend{target, c.property});
      const Vec3 v = c.sample(t);
      if (c.property == AnimationCurve::Property::Rotation) {
        Quat q = euler(v);
        // q and -q are the same rotation, but opposite signs would cancel in the sum, so q is
        // flipped to the side of what is already there.
        if (it->weight > 0 && glm::dot(it->rotation, q) < 0) q = -q;
        it->rotation += q * s.weight;
      } else {
        it->sum += v * s.weight;
      }
      it->weight += s.weight;
    }
  }
  // Below a total weight of 1 the rest of the pose is the transform's own.
  for (Blend& b : blends) {
    // A total weight of 0.25 keeps 0.75 of the current value. Two states at weight 1 give rest 0
    // and scale 0.5, their average.
    const float rest = std::max(0.0f, 1 - b.weight);
    const float scale = 1 / std::max(b.weight, 1.0f);
    switch (b.property) {
      case AnimationCurve::Property::Position:
        b.target->set_local_position((b.sum + b.target->local_position() * rest) * scale);
        break;
      case AnimationCurve::Property::Scale:
        b.target->set_local_scale((b.sum + b.target->local_scale() * rest) * scale);
        break;
      case AnimationCurve::Property::Rotation: {
        Quat own = b.target->local_rotation();
        if (glm::dot(b.rotation, own) < 0) own = -own;
        // Normalising takes the place of the scale used for the other properties.
        b.target->set_local_rotation(glm::normalize(b.rotation + own * rest));
        break;
      }
    }
  }
}

void Animation::fire(const AnimationEvent& event, const AnimationClip& from) {
  // Methods are looked up by name and argument type; an event without an argument asks with an
  // empty list.
  std::vector<std::type_index> params;
  std::vector<std::any> args;
  if (event.argument.has_value()) {
    params.emplace_back(event.argument.type());
    args.push_back(event.argument);
  }
  // The receivers are found first: a handler may add components to the object.
  std::vector<std::pair<Handle, const MethodInfo*>> receivers;
  for (const auto& c : game_object().components())
    if (dynamic_cast<Behaviour*>(c.get()))
      if (const MethodInfo* method = c->type().method(event.method, params)) receivers.emplace_back(c->handle(), method);
  World& world = current_world();
  // Handles are resolved again before each call, since an earlier handler may have destroyed a
  // later receiver.
  for (const auto& [h, method] : receivers)
    if (auto* c = dynamic_cast<Component*>(world.resolve(h)))
      world.guarded(*c, "animation event", [&, m = method] { m->invoke(*c, args); });
  if (receivers.empty())
    world.log().warning("Animation", "'" + name() + "': no behaviour has a method '" + event.method +
                                         "' for the event of clip '" + from.name + "'");
}

void Animation::on_world_enter() {
  current_world().service<AnimationService>().add(*this);
  // Something started before the object entered the world is left playing.
  if (play_automatically && clip && !is_playing()) play(clip->name);
}

void Animation::on_world_exit() { current_world().service<AnimationService>().remove(*this); }

}  // namespace eng
