#pragma once
// Clip animation: clips are data (scenes/animations/<name>.json) with transform curves of the
// animated hierarchy and events; an Animation component plays them by name as states with their
// own time, speed, weight and wrap mode. States advance in frame phase 7 by the frame's game time
// times their speed, and the active states' curves are blended by weight onto the transforms.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace eng {

// What a state does at the end of its clip. Once stops and rewinds; ClampForever holds the last
// pose and keeps playing; Loop starts over; PingPong plays back and forth.
enum class WrapMode { Once = 0, Loop = 1, PingPong = 2, ClampForever = 3 };

// Keyframes of one transform property of one object of the animated hierarchy, linearly
// interpolated and held before the first and after the last key. Rotations are Euler degrees.
struct AnimationCurve {
  enum class Property { Position, Rotation, Scale };
  struct Key {
    float time = 0;
    Vec3 value{0, 0, 0};
  };
  std::string path;  // child path from the animated object; empty for the object itself
  Property property = Property::Position;
  std::vector<Key> keys;  // ascending time, at least one

  Vec3 sample(float time) const;
};

// A method called by name on the animated object's behaviours when a state passes `time`.
struct AnimationEvent {
  float time = 0;
  std::string method;
  std::any argument;  // empty, a float, an int or a std::string
};

struct AnimationClip {
  std::string name;
  float length = 1;
  WrapMode wrap_mode = WrapMode::Once;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // ascending time
};

// One clip's playback on an Animation component.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const AnimationClip> clip)
      : wrap_mode(clip->wrap_mode), clip_(std::move(clip)) {}
  WrapMode wrap_mode;
  float time = 0;  // seconds since the state started, unwrapped
  float speed = 1;
  float weight = 0;

  const std::string& name() const { return clip_->name; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length; }
  bool playing() const { return playing_; }
  // The state's time as a fraction of the clip's length; a looping state goes on past 1.
  float normalized_time() const { return clip_->length > 0 ? time / clip_->length : 0; }
  void set_normalized_time(float t) { time = t * clip_->length; }
  // Where in the clip the state's time falls after wrapping.
  float clip_time() const;

 private:
  friend class Animation;
  std::shared_ptr<const AnimationClip> clip_;
  bool playing_ = false;
  bool fresh_ = false;  // just started at time 0: events at the start time fire too
  bool fading_ = false;
  float fade_target_ = 0;
  float fade_rate_ = 0;  // weight per second
};

// An event a state has passed, to be called after the frame's animation.
struct DueAnimationEvent {
  Handle animation;
  std::shared_ptr<const AnimationClip> clip;
  const AnimationEvent* event = nullptr;
};

class Animation : public Component {
 public:
  ResourceRef<AnimationClip> clip;  // the default clip, played by play() and at start
  std::vector<ResourceRef<AnimationClip>> clips;
  bool play_automatically = true;

  // Plays a clip at full weight and stops every other one. A clip already playing continues where
  // it is. An unknown name is a warning line and plays nothing (false).
  bool play();
  bool play(std::string_view name);
  // Fades the clip in and every other playing clip out, linearly over fade_length seconds of game
  // time; a clip not playing starts from its beginning.
  bool cross_fade(std::string_view name, float fade_length = 0.3f);
  // Plays the clip when no clip is playing any more (at once when none is).
  bool play_queued(std::string_view name);
  // Stops (and rewinds) every clip, or one, and forgets the queue.
  void stop();
  void stop(std::string_view name);
  bool is_playing() const;
  bool is_playing(std::string_view name) const;
  // The state of a clip by name; nullptr for an unknown name.
  AnimationState* state(std::string_view name);
  const AnimationState* state(std::string_view name) const;
  // Adds a clip (or replaces the one of its name).
  void add_clip(const ResourceRef<AnimationClip>& added);
  // Makes a clip of this component the default one; false for an unknown name.
  bool set_default_clip(std::string_view name);

  // The service's side: advances the states by dt seconds of game time, applies the curves and
  // appends the events passed.
  void advance(float dt, std::vector<DueAnimationEvent>& due);
  // Calls one event's method on the object's behaviours.
  void fire(const AnimationEvent& event, const AnimationClip& from);

 protected:
  void on_world_enter() override;
  void on_world_exit() override;

 private:
  std::vector<std::unique_ptr<AnimationState>>& states() const;
  AnimationState* find_or_warn(std::string_view name);
  void start(AnimationState& s);
  static void halt(AnimationState& s);
  static void fade(AnimationState& s, float target, float fade_length);
  void apply_curves();

  mutable std::vector<std::unique_ptr<AnimationState>> states_;  // made from the clips on first use
  std::vector<std::string> queue_;
};

}  // namespace eng
