/*
 * Schedules a single deferred call at start, which then requests the survival scene.
 */
#include "frontend/LoadScene.h"

#include "missions/Builds.h"
#include "platform/engine.h"
#include "platform/reflect.h"

void LoadScene::start() { invoke<&LoadScene::Load>(2); }

void LoadScene::Load() { eng::Scenes::load(builds::kSurvival); }

ENG_REGISTER_TYPE(LoadScene, eng::Behaviour) { ENG_METHOD(Load); register_snake_copies(type); }
