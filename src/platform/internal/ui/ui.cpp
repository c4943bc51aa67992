// The retained UI's facade for the runner and the window.
#include "platform/ui.h"

#include "platform/internal/ui/ui_service.h"
#include "platform/internal/world.h"

namespace eng {

ClickResult Ui::click(std::string_view path) { return ui_service().click(path); }

// Returns copies of paths and strings, so the result stays valid when the scene changes.
// Components out of the world are skipped, and the cast relies on the query yielding only Text.
std::vector<std::pair<std::string, std::string>> Ui::texts() {
  std::vector<std::pair<std::string, std::string>> out;
  for (Component* c : current_world().find_objects_of_type(type_of<Text>()))
    if (c->in_world()) out.emplace_back(c->game_object().path(), static_cast<Text*>(c)->text);
  return out;
}

Vec2 Ui::screen_size() { return ui_service().screen_size(); }
void Ui::set_screen_size(Vec2 pixels) { ui_service().set_screen_size(pixels); }

}  // namespace eng
