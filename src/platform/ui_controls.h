#pragma once
// The retained UI's controls: buttons, toggles (with groups), sliders, scrollbars and scroll views.
// Pointers reach them through the raycast-target graphics on their objects or below them; the UI
// service dispatches in frame phase 4. A control takes pointers when it is in the world (enabled,
// object active) and interactable.
//
// Scene bindings are three lists per event: "<event>_targets" (object references),
// "<event>_methods" (method names) and "<event>_arguments" (optional argument texts).
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_event.h"
#include "platform/ui_rect.h"

namespace eng {

class GameObject;
template <class T>
class TypeBuilder;

class Selectable : public Component {
 public:
  bool interactable = true;
  bool takes_pointers() const { return in_world() && interactable; }

  // Pointer steps sent by the UI service; a press on this control is followed by drags and a release.
  virtual void pointer_down(Vec2 /*position*/) {}
  virtual void pointer_drag(Vec2 /*position*/, Vec2 /*delta*/) {}
  // A press and a release over this control.
  virtual void click() {}
  // Whether click() does anything (the runner's scripted clicks ask).
  virtual bool clickable() const { return false; }
};

class Button : public Selectable {
 public:
  std::vector<Ref<GameObject>> on_click_targets;
  std::vector<std::string> on_click_methods;
  std::vector<std::string> on_click_arguments;
  UiEvent<> on_click{"on_click"};

  void click() override;
  bool clickable() const override { return true; }

 protected:
  void on_world_enter() override;
};

class Toggle;

// Keeps at most one of its toggles (those in the world) on; without allow_switch_off the one that is
// on cannot be switched off by itself.
class ToggleGroup : public Component {
 public:
  bool allow_switch_off = false;
  // Turns the group's other toggles off, their handlers running with false.
  void turned_on(const Toggle& toggle);
};

class Image;

class Toggle : public Selectable {
 public:
  Ref<ToggleGroup> group;
  // The mark shown while the toggle is on: its enabled flag follows is_on.
  Ref<Image> graphic;
  std::vector<Ref<GameObject>> on_value_changed_targets;
  std::vector<std::string> on_value_changed_methods;
  std::vector<std::string> on_value_changed_arguments;
  UiEvent<bool> on_value_changed{"on_value_changed"};

  bool is_on() const { return is_on_; }
  // A change runs the handlers with the new value; turning on first switches the group's others off.
  void set_is_on(bool on);
  // Sets the state without handlers.
  void set_is_on_silently(bool on);
  void click() override;
  bool clickable() const override { return true; }

  static void reflect(TypeBuilder<Toggle>& type);

 protected:
  void on_world_enter() override;

 private:
  friend class ToggleGroup;
  void change(bool on);
  void show_state() const;
  bool is_on_ = true;
};

enum class SliderDirection : int { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Where a point lies along a rectangle in a direction: 0 at its start, 1 at its end, clamped.
float fraction_along(const Rect& rect, SliderDirection direction, Vec2 point);

class Slider : public Selectable {
 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  std::vector<Ref<GameObject>> on_value_changed_targets;
  std::vector<std::string> on_value_changed_methods;
  std::vector<std::string> on_value_changed_arguments;
  UiEvent<float> on_value_changed{"on_value_changed"};

  float min_value() const { return min_; }
  float max_value() const { return max_; }
  bool whole_numbers() const { return whole_numbers_; }
  // The value clamped to [min, max] (rounded when whole numbers); a value that is not a number
  // keeps the previous one. A change runs the handlers.
  float value() const;
  void set_value(float v);
  void set_whole_numbers(bool whole);

  void pointer_down(Vec2 position) override;
  void pointer_drag(Vec2 position, Vec2 delta) override;

  static void reflect(TypeBuilder<Slider>& type);

 protected:
  void on_world_enter() override;

 private:
  float clamp_value(float v) const;
  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
  float value_ = 0;
};

class Scrollbar : public Selectable {
 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  std::vector<Ref<GameObject>> on_value_changed_targets;
  std::vector<std::string> on_value_changed_methods;
  std::vector<std::string> on_value_changed_arguments;
  UiEvent<float> on_value_changed{"on_value_changed"};

  // Clamped to 0..1; a change runs the handlers.
  float value() const;
  void set_value(float v);
  // The handle's share of the track, 0..1.
  float size() const;
  void set_size(float s);

  // The handle is centred on the pointer.
  void pointer_down(Vec2 position) override;
  void pointer_drag(Vec2 position, Vec2 delta) override;

  static void reflect(TypeBuilder<Scrollbar>& type);

 protected:
  void on_world_enter() override;

 private:
  float value_ = 0;
  float size_ = 0.2f;
};

// A scroll view: its own rectangle is the viewport, `content` moves inside it. Dragging moves the
// content along the enabled axes, held inside the viewport (no elastic overshoot).
class ScrollRect : public Selectable {
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;

  // (0, 0) shows the bottom left of the content, (1, 1) its top right; an axis where the content
  // fits the viewport reads 0.
  Vec2 normalized_position() const;
  void set_normalized_position(Vec2 position);

  void pointer_drag(Vec2 position, Vec2 delta) override;
};

}  // namespace eng
