// The cursor lock of the desktop input is a static of a plain class: it starts afresh with every
// engine instance and the report's state lists it.
#include "platform/engine.h"
#include "player/MouseLock.h"
#include "game_fixture.h"

namespace game::test {
namespace {

TEST(MouseLock, TheLockStartsAfreshWithEachEngineAndIsListed) {
  {
    eng::Engine first(GameTest::options());
    MouseLock::SetMouseLocked(true);
    EXPECT_TRUE(MouseLock::MouseLocked());
  }
  eng::Engine second(GameTest::options());
  EXPECT_FALSE(MouseLock::MouseLocked());
  bool listed = false;
  for (const eng::StaticFieldInfo* s : eng::TypeRegistry::global().statics())
    listed |= s->name == "MouseLock.mouseLocked";
  EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace game::test
