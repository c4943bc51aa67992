// The settings store's open and load of a file, as the data folder's own store (so that damage is
// set aside and salvaged), then one write-back.
#include "fuzz_files.h"
#include "platform/log.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path dir = eng::fuzz::scratch_dir() / "store";
  std::filesystem::create_directories(dir);
  eng::fuzz::empty_folder(dir);
  const std::filesystem::path file = dir / "settings.db";
  eng::fuzz::write_file(file, eng::fuzz::as_text(data, size));
  eng::Log log;
  log.set_echo(false);
  {
    eng::SettingsStore store;
    store.open(file.string(), log, eng::SettingsStore::PathKind::Default);
    for (const eng::StoreEntry& e : store.entries()) store.set_string(e.key, std::string(e.type));
    store.set_int("cash", 1);
    store.flush();
  }
  return 0;
}
