/*
 * Registers the template shelf's items field for scene data and looks up a shelved template by
 * name, throwing if none matches.
 */
#include "shot_fixture.h"

#include "platform/reflect.h"

namespace eng {
using game::test::TemplateShelf;
ENG_REGISTER_TYPE(TemplateShelf, Behaviour) { ENG_FIELD(items); }
}  // namespace eng

namespace game::test {

eng::GameObject& ShotTest::shelf_item(const std::string& name) {
  for (const auto& item : object("Flow").require_component<TemplateShelf>().items)
    if (item->name() == name) return *item;
  throw std::runtime_error("no template " + name);
}

}  // namespace game::test
