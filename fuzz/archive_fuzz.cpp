// libFuzzer target: any bytes as an object archive and as one binary glTF asset (so that mutations
// reach the glTF reader past the zip's CRC). The reader must either return assets or throw the
// engine's fault; the sanitizers catch everything else. Seeds: seeds/archive/ (a sample archive and
// two of its assets).
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/fault.h"
#include "platform/internal/archive/object_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    eng::read_object_archive(std::span<const uint8_t>(data, size), "fuzz");
  } catch (const eng::Fault&) {
  }
  try {
    eng::read_glb_asset(std::span<const uint8_t>(data, size), "fuzz", eng::ArchiveLimits{});
  } catch (const eng::Fault&) {
  }
  return 0;
}
