// Which control a pointer reaches: canvases from the highest sort order down (a later canvas over an
// earlier one of the same order), in each the last raycast target in hierarchy order that contains
// the point, then the nearest control in the world at or above that graphic.
#include <algorithm>

#include "platform/game_object.h"
#include "platform/internal/ui/ui_service.h"
#include "platform/internal/world.h"

namespace eng {

namespace {

bool catches_pointers(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->in_world()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycast_target) return true;
    if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->raycast_target) return true;
  }
  return false;
}

// The last active object of the hierarchy, depth first, whose raycast target contains the point.
void top_graphic(const GameObject& o, Vec2 point, const GameObject*& found) {
  if (catches_pointers(o) && screen_rect_of(o).contains(point)) found = &o;
  for (const Transform* child : o.transform().children())
    if (child->game_object().active_in_hierarchy()) top_graphic(child->game_object(), point, found);
}

bool has_canvas_above(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->game_object().get_component<Canvas>()) return true;
  return false;
}

}  // namespace

Selectable* UiService::hit(Vec2 point) const {
  std::vector<const Canvas*> order;
  for (const Canvas* c : canvases_)
    if (!has_canvas_above(*c)) order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const GameObject* graphic = nullptr;
    top_graphic((*it)->game_object(), point, graphic);
    if (!graphic) continue;
    for (const Transform* t = &graphic->transform(); t; t = t->parent())
      for (Selectable* s : t->game_object().get_components<Selectable>())
        if (s->in_world()) return s->interactable ? s : nullptr;
    return nullptr;
  }
  return nullptr;
}

}  // namespace eng
