// Pointers followed across frames and dispatched to the retained UI's controls in the UI phase.
#include "platform/internal/ui/ui_service.h"

#include <algorithm>

#include "platform/internal/world.h"

namespace eng {

ENG_REGISTER_SERVICE(UiService);

UiService& ui_service() { return current_world().service<UiService>(); }

UiService::UiService(World& world)
    : world_(world),
      screen_(static_cast<float>(world.options().screen_width), static_cast<float>(world.options().screen_height)) {}

// The result points into pointers_, so it must not be used after a push_back or an erase.
UiService::Pointer* UiService::pointer(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

// Pointers of the frame: the left mouse button and the touches, with their edges.
void UiService::gather_pointers() {
  // Pointers that ended stay in the list through their last frame, so that dispatch can see the
  // release; they go at the start of the next one.
  std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
  for (Pointer& p : pointers_) {
    p.began = false;
    p.delta = {0, 0};
  }
  const InputState& in = world_.input();
  auto begin = [this](int id, Vec2 at) {
    Pointer p;
    p.id = id;
    p.position = p.press_position = at;
    p.began = true;
    pointers_.push_back(p);
  };
  if (in.pointer_button_down() && !pointer(-1)) begin(-1, in.mouse_position());
  if (Pointer* m = pointer(-1)) {
    m->delta = in.mouse_position() - m->position;
    m->position = in.mouse_position();
    // Also ends when the button is simply not held, so a missed release edge cannot leave the
    // mouse pointer pressed.
    if (in.pointer_button_up() || !in.pointer_button()) m->ended = true;
  }
  for (const Touch& t : in.touches()) {
    Pointer* p = pointer(t.id);
    // A touch not known yet starts a pointer whatever its phase, so one whose beginning was not
    // seen is still followed.
    if (t.phase == TouchPhase::Began || !p) {
      if (p) p->ended = p->cancelled = true;  // a touch id reused: the old press is dropped
      begin(t.id, t.position);
      continue;
    }
    p->position = t.position;
    p->delta = t.delta;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
      p->ended = true;
      p->cancelled = t.phase == TouchPhase::Cancelled;
    }
  }
}

// The first frame only records what was pressed, control and pad independently; drags, pad motion
// and clicks come from later frames. Handles are kept instead of pointers because the control or
// pad may be destroyed between frames.
void UiService::dispatch(Pointer& p) {
  if (p.began) {
    if (Selectable* s = hit(p.position)) {
      p.control = s->handle();
      s->pointer_down(p.position);
    }
    if (!TouchControls::shown()) return;
    for (TouchPad* pad : touch_pads_)
      if (screen_rect_of(pad->game_object()).contains(p.position)) {
        p.pad = pad->handle();
        break;
      }
    return;
  }
  auto* control = static_cast<Selectable*>(world_.resolve(p.control));
  if (control && !control->takes_pointers()) control = nullptr;
  if (control && p.delta != Vec2{0, 0}) control->pointer_drag(p.position, p.delta);
  if (auto* pad = static_cast<TouchPad*>(world_.resolve(p.pad)); pad && pad->in_world()) {
    // Dividing by a share of the screen height makes a swipe over the same fraction of the screen
    // give the same axes at any resolution. The floor of 1 keeps a zero height from dividing by
    // zero.
    const float unit = std::max(screen_.y, 1.f) / TouchControls::kPadUnitsPerScreenHeight;
    if (PadControl* c = pad_control(pad->pad_name)) c->axes += p.delta / unit * c->sensitivity;
  }
  if (p.ended && !p.cancelled) {
    releases_.push_back({p.press_position, p.position});
    // A click needs the release to reach the control that was pressed; sliding off it before
    // letting go cancels the click.
    if (control && hit(p.position) == control) control->click();
  }
}

// Releases and pad axes hold for one frame, so they are cleared before new pointers are gathered.
// Touch buttons come last, as they read the final pointer positions.
void UiService::dispatch_ui() {
  releases_.clear();
  for (PadControl& c : pads_) c.axes = {0, 0};
  gather_pointers();
  // Handlers may add or end pointers' controls; the pointer list itself only changes above.
  for (size_t i = 0; i < pointers_.size(); ++i) dispatch(pointers_[i]);
  feed_touch_buttons();
}

// A touch button feeds its on-screen button only when its own state changes, so that input
// scripts pressing the same name are not overridden.
void UiService::feed_touch_buttons() {
  if (!TouchControls::shown()) return;
  // The current position counts, not where the press began: a finger sliding onto the button
  // presses it, and sliding off releases it.
  for (TouchButton* b : touch_buttons_) {
    const Rect r = screen_rect_of(b->game_object());
    bool pressed = std::any_of(pointers_.begin(), pointers_.end(),
                               [&](const Pointer& p) { return !p.ended && r.contains(p.position); });
    if (pressed == b->pressed_) continue;
    b->pressed_ = pressed;
    world_.input().set_on_screen_button(b->button_name, pressed);
  }
}

// The on-screen button is let go first, otherwise it would stay held with no touch button left to
// release it.
void UiService::remove(TouchButton& b) {
  if (b.pressed_) world_.input().set_on_screen_button(b.button_name, false);
  b.pressed_ = false;
  erase(touch_buttons_, &b);
}

void UiService::draw() {
  draw_list_.clear();
  gui_color = {1, 1, 1, 1};
}

// Pointers measure y from the bottom and GUI rectangles from the top: on a screen 600 high, y 550
// becomes 50. Releases last until the next dispatch_ui.
bool UiService::gui_released_in(const Rect& gui_rect) const {
  auto flip = [this](Vec2 p) { return Vec2{p.x, screen_.y - p.y}; };
  return std::any_of(releases_.begin(), releases_.end(), [&](const Release& r) {
    return gui_rect.contains(flip(r.press_position)) && gui_rect.contains(flip(r.position));
  });
}

// Clicks by path without pointers or raycasts, so a covered control can be clicked too. Going up
// from the object, controls not clickable are passed over; the first clickable one decides, even
// when it is not interactable.
ClickResult UiService::click(std::string_view path) {
  GameObject* object = world_.find(path, false);
  if (!object) return ClickResult::NoObject;
  for (Transform* t = &object->transform(); t; t = t->parent())
    for (Selectable* s : t->game_object().get_components<Selectable>()) {
      if (!s->in_world() || !s->clickable()) continue;
      if (!s->interactable) return ClickResult::NotInteractable;
      s->click();
      return ClickResult::Clicked;
    }
  return ClickResult::NoControl;
}

// Touch pads' controls.

UiService::PadControl* UiService::pad_control(std::string_view name) {
  for (PadControl& c : pads_)
    if (c.name == name) return &c;
  return nullptr;
}

const UiService::PadControl* UiService::pad_control(std::string_view name) const {
  return const_cast<UiService*>(this)->pad_control(name);
}

// Pads of one name share a control. An existing entry keeps its sensitivity over the pad's own,
// and since removing a pad leaves the entry, that value survives the pad.
void UiService::add(TouchPad& p) {
  touch_pads_.push_back(&p);
  if (!pad_control(p.pad_name)) pads_.push_back({p.pad_name, p.sensitivity, {0, 0}});
}

float UiService::pad_axis(std::string_view control, std::string_view axis) const {
  const PadControl* c = pad_control(control);
  if (!c) return 0;
  if (axis == "Horizontal") return c->axes.x;
  if (axis == "Vertical") return c->axes.y;
  return 0;
}

float UiService::pad_axis_sum(std::string_view axis) const {
  float sum = 0;
  for (const PadControl& c : pads_) sum += pad_axis(c.name, axis);
  return sum;
}

// Creates the entry when no pad has that name yet. The loop then mirrors the value into the pads'
// own fields, though dispatch reads only the shared entry.
void UiService::set_sensitivity(std::string_view control, float sensitivity) {
  if (PadControl* c = pad_control(control)) {
    c->sensitivity = sensitivity;
  } else {
    pads_.push_back({std::string(control), sensitivity, {0, 0}});
  }
  for (TouchPad* p : touch_pads_)
    if (p->pad_name == control) p->sensitivity = sensitivity;
}

float UiService::sensitivity(std::string_view control) const {
  const PadControl* c = pad_control(control);
  return c ? c->sensitivity : 0;
}

}  // namespace eng
