/*
 * Lays the pad out from its anchor, tests touches against it and draws it. Touch points count y
 * upward while the pad's rectangle counts it downward, so they pass through top_down before they
 * are compared or stored. The query methods share the knob position and the pressed flag, and each
 * puts the knob back to its rest position before it reads the touches. When several run in one
 * frame, the last decides where Draw shows the knob.
 */
#include "player/TouchScreenVal.h"

#include <optional>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"

using eng::TouchPhase;
using eng::Vec2;

namespace {
const eng::InputState& input() { return eng::Engine::current().input(); }
bool ends(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
}  // namespace

// On a screen 1080 high, a touch at y 1000 lies 80 below the top.
Vec2 TouchScreenVal::top_down(Vec2 touch) {
  return {touch.x, static_cast<float>(eng::Application::screen_height()) - touch.y};
}

// The constructors call this too, possibly before an engine exists. The screen then counts as 0 by
// 0, and the layout is provisional until Refresh computes it again.
void TouchScreenVal::Initial() {
  const float x = ButtonArea.x, y = ButtonArea.y, w = ButtonArea.z, h = ButtonArea.w;
  const eng::Engine* engine = eng::Engine::current_or_null();
  const int screen_w = engine ? eng::Application::screen_width() : 0;
  const int screen_h = engine ? eng::Application::screen_height() : 0;
  const float W = static_cast<float>(screen_w), H = static_cast<float>(screen_h);
  // Integer halves: a width of 1081 gives 540, not 540.5.
  const float halfW = static_cast<float>(screen_w / 2), halfH = static_cast<float>(screen_h / 2);
  switch (Position) {
    case Top: AreaTouch = {x + halfW - w * 0.5f, y, w, h}; break;
    // A 200 by 200 pad with no offset on a 1920 by 1080 screen starts at 860, 440.
    case Middle: AreaTouch = {x + (halfW - w * 0.5f), y + (halfH - h * 0.5f), w, h}; break;
    case Bottom: AreaTouch = {x + halfW - w * 0.5f, (H - h) + y, w, h}; break;
    case TopLeft: AreaTouch = {x, y, w, h}; break;
    // Right anchors still add x, so a negative offset moves the pad inward: width 200 and x -20 on
    // a 1920 screen give a left edge of 1700.
    case TopRight: AreaTouch = {(W - w) + x, y, w, h}; break;
    case MiddleLeft: AreaTouch = {x, y + halfH - h * 0.5f, w, h}; break;
    case MiddleRight: AreaTouch = {(W - w) + x, y + (halfH - h * 0.5f), w, h}; break;
    case BottomLeft: AreaTouch = {x, (H - h) + y, w, h}; break;
    case BottomRight: AreaTouch = {(W - w) + x, (H - h) + y, w, h}; break;
    default: break;  // an anchor outside the list keeps the last layout
  }
  buttonPositionInitial = AreaTouch.center();
}

// Any touch that ends clears the flag, wherever it was. The layout is redone at each call, so it
// follows a change of screen size or ButtonArea.
void TouchScreenVal::Refresh() {
  for (const eng::Touch& touch : input().touches())
    if (ends(touch.phase)) IsPressed = false;
  Initial();
}

void TouchScreenVal::Draw() {
  Refresh();
  if (ImgBG) eng::Gui::draw_texture(AreaTouch, ImgBG.name());
  if (ImgButton) {
    // The knob is a square centred on buttonPosition: for a pad 200 wide its side is 100, or 150
    // while pressed.
    const float side = AreaTouch.width * 0.5f * (IsPressed ? 1.5f : 1.f);
    eng::Gui::draw_texture({buttonPosition.x - side / 2, buttonPosition.y - side / 2, side, side}, ImgButton.name());
  }
}

bool TouchScreenVal::inside(Vec2 touch) const { return AreaTouch.contains(top_down(touch)); }

bool TouchScreenVal::OnTouchPress() {
  buttonPosition = buttonPositionInitial;
  bool result = false;
  for (const eng::Touch& touch : input().touches()) {
    // A resting finger counts as a press on every call, while a moving one does not and clears the
    // flag.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary) {
      if (inside(touch.position)) result = IsPressed = true;
    } else {
      IsPressed = false;
    }
  }
  return result;
}

bool TouchScreenVal::OnTouchRelease() {
  buttonPosition = buttonPositionInitial;
  bool result = false;
  for (const eng::Touch& touch : input().touches()) {
    if (ends(touch.phase)) {
      if (inside(touch.position)) result = IsPressed = true;
    } else {
      IsPressed = false;
    }
  }
  return result;
}

// Follows one touch over the pad: a touch that begins sets the drag's origin; a later one gives its
// movement from the origin, which eases halfway towards the touch when `fixdrag`. Nothing (nullopt)
// for a touch outside the pad.
std::optional<Vec2> TouchScreenVal::follow(const eng::Touch& touch, bool fixdrag) {
  if (!inside(touch.position)) return std::nullopt;
  const Vec2 point = top_down(touch.position);
  Vec2 moved{0, 0};
  if (touch.phase == TouchPhase::Began) {
    controllerPositionNext = controllerPositionTemp = point;
  } else {
    controllerPositionNext = point;
    moved = controllerPositionNext - controllerPositionTemp;
    // With the origin at 100 and a touch held at 140, successive calls give 40, 20 and 10 as the
    // origin moves to 120, 130 and 135. Without fixdrag each call gives 40.
    if (fixdrag) controllerPositionTemp = glm::mix(controllerPositionTemp, controllerPositionNext, 0.5f);
  }
  buttonPosition = point;
  IsPressed = true;
  return moved;
}

// Sums the movement of the touches on the pad, with y negated so that an upward drag is positive.
Vec2 TouchScreenVal::OnTouchDirection(bool fixdrag) {
  buttonPosition = buttonPositionInitial;
  Vec2 result{0, 0};
  for (const eng::Touch& touch : input().touches())
    if (std::optional<Vec2> moved = follow(touch, fixdrag)) result += Vec2(moved->x, -moved->y);
  return result;
}

// Takes the last moving or resting touch on the pad instead of a sum, and leaves y positive
// downward. A touch that has just begun still goes through follow, which sets the origin for later
// calls.
Vec2 TouchScreenVal::OnDragDirection(bool fixdrag) {
  buttonPosition = buttonPositionInitial;
  Vec2 result{0, 0};
  for (const eng::Touch& touch : input().touches())
    if (std::optional<Vec2> moved = follow(touch, fixdrag); moved && touch.phase != TouchPhase::Began) result = *moved;
  return result;
}

void TouchScreenVal::reflect(eng::TypeBuilder<TouchScreenVal>& type) {
  ENG_FIELD(Position);
  ENG_FIELD(ButtonArea);
  ENG_FIELD(ImgBG);
  ENG_FIELD(ImgButton);
  ENG_FIELD(IsPressed);
}

ENG_REGISTER_TYPE(TouchScreenVal, eng::Component) { TouchScreenVal::reflect(type); }
