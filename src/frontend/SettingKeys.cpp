#include "frontend/SettingKeys.h"

#include "platform/engine.h"
#include "platform/settings_store.h"

namespace keys {
namespace {
eng::SettingsStore& store() { return eng::Engine::current().store(); }
}  // namespace

int32_t read(const IntKey& key) { return store().get_int(key.name, key.missing); }
int32_t read(const IntKey& key, int32_t missing) { return store().get_int(key.name, missing); }
float read(const FloatKey& key) { return store().get_float(key.name, key.missing); }
float read(const FloatKey& key, float missing) { return store().get_float(key.name, missing); }
std::string read(const StringKey& key) { return store().get_string(key.name, key.missing); }
std::string read(const StringKey& key, std::string_view missing) { return store().get_string(key.name, missing); }
void write(const IntKey& key, int32_t value) { store().set_int(key.name, value); }
void write(const FloatKey& key, float value) { store().set_float(key.name, value); }
void write(const StringKey& key, std::string_view value) { store().set_string(key.name, value); }

}  // namespace keys
