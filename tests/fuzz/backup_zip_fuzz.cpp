// Zip bytes from anywhere (another PC's shared folder, an import): read as
// a backup, listed, and imported.
#include <cstddef>
#include <cstdint>
#include <string>

#include "archive.h"
#include "files.h"
#include "folders.h"
#include "fuzz_sandbox.h"
#include "settings_backup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzSandbox();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto folder = toPath(korvaneDocs("Backups"));
  std::error_code ec;
  fs::remove_all(folder, ec);
  makeFolders(folder);
  const std::string name = "SC-LIVE-20250101-000000-settings.zip";
  (void)writeFileReplacing(folder / name, bytes);
  if (auto b = readBackup(name)) {
    for (std::size_t i = 0; i < b->Archive.count() && i < 8; ++i) (void)b->Archive.readPrefix(i, 1 << 16);
  }
  (void)listBackups();
  (void)listSettingsBackups();
  (void)importBackup("picked.zip", bytes);
  return 0;
}
