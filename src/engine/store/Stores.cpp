/*
 * Opens the plain store, finds a key and builds the secure store from both, stopping at the first
 * step that cannot go on.
 */
#include "engine/store/Stores.h"

#include "engine/store/SecureKey.h"
#include "engine/store/StoreDatabase.h"
#include "engine/store/StoreReport.h"

namespace engine {

Stores Stores::Open(const std::string& path, const std::string& keySetting, Log* log,
                    const std::string& keySource) {
  Stores s;
  s.plain = std::make_unique<PlainStore>(path, log);
  const StoreOpenStatus status = s.plain->status();
  if (status == StoreOpenStatus::NotAFile || status == StoreOpenStatus::InUse) {
    s.refusal = s.plain->problem();
    return s;
  }
  auto key = SecureKey::Resolve(keySetting, SecureKey::KeyFileFor(path), log);
  // Without a key the plain store is still handed back, with secure null and refusal empty.
  if (!key) return s;
  // Built from the object that plain owns, whose address stays the same when s is moved.
  s.secure = std::make_unique<SecureStore>(*s.plain, *key);
  // A new game under the wrong key would overwrite a save the right key still opens.
  if (!s.secure->KeyFits()) {
    // An empty keySetting means the key file was used, so the message names that file instead of
    // keySource.
    const std::string source =
        keySetting.empty() ? "the key file \"" + SecureKey::KeyFileFor(path) + "\"" : keySource;
    s.refusal = "store: the key from " + source + " opens none of the saved entries in \"" + path +
                "\"; the store is left untouched";
    ReportStoreError(log, s.refusal);
    s.secure.reset();
  }
  return s;
}

Stores Stores::InMemory(Log* log) {
  Stores s;
  s.plain = std::make_unique<PlainStore>(kInMemoryStorePath, log);
  s.secure = std::make_unique<SecureStore>(*s.plain, SecureKey::Generate());
  return s;
}

}  // namespace engine
