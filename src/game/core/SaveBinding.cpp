/*
 * Answers, for a name in the store, which generation its value belongs to. The store is handed a
 * callback that asks this object, and the two numbers behind the answers come from the current and
 * backup manifests. They are plain shared state: a save or restore pass may set them ahead of its
 * writes, and Refresh brings them back to what the manifests say.
 */
#include "game/core/SaveBinding.h"

#include <string>

#include "engine/store/SecureStore.h"
#include "engine/store/StoreError.h"
#include "game/core/SaveKeyTable.h"
#include "game/core/SaveManifest.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {

int BoundGenerationOf(const engine::SecureStore& store, const std::string& manifestKey) {
  try {
    auto text = store.GetString(manifestKey);
    auto manifest = text ? SaveManifest::Parse(*text) : std::nullopt;
    return manifest && manifest->bound ? manifest->generation : 0;
  } catch (const engine::StoreError&) {
    return 0;  // the check of that generation reports it
  }
}

}  // namespace

bool SaveBinding::IsSaveKey(std::string_view key) {
  // A row has room for four keys; the unused places are null and are skipped.
  for (const SaveSectionRow& row : kSaveSections)
    for (const char* k : row.keys)
      if (k && key == k) return true;
  for (const char* k : kCarriedSaveKeys)
    if (key == k) return true;
  return false;
}

std::optional<int> SaveBinding::Of(std::string_view name) const {
  const std::string_view backupPrefix = StoreKeys::kBackupPrefix;
  if (name.starts_with(backupPrefix)) {
    // The key table holds bare names, so the prefix has to go before the lookup; a name outside
    // the table gets no generation under either form.
    name.remove_prefix(backupPrefix.size());
    return IsSaveKey(name) ? std::optional<int>(backup) : std::nullopt;
  }
  return IsSaveKey(name) ? std::optional<int>(current) : std::nullopt;
}

void SaveBinding::Install(const std::shared_ptr<SaveBinding>& binding, engine::SecureStore& store) {
  // The callback looks the number up at each call, so a later change to current or backup counts
  // without binding again.
  store.BindGenerations([binding](std::string_view name) { return binding->Of(name); });
  binding->Refresh(store);
}

void SaveBinding::Refresh(const engine::SecureStore& store) {
  current = BoundGenerationOf(store, StoreKeys::kSaveManifest);
  backup =
      BoundGenerationOf(store, std::string(StoreKeys::kBackupPrefix) + StoreKeys::kSaveManifest);
}

}  // namespace game
