/*
 * Opens the plain store first and then builds the secure store on it. The plain store lives on the
 * heap, so its address stays the same when Stores is returned or moved.
 */
#include "engine/store/Stores.h"

#include "engine/store/SecureKey.h"
#include "engine/store/StoreDatabase.h"

namespace engine {

Stores Stores::Open(const std::string& path, const std::string& keySetting, Log* log) {
  Stores s;
  s.plain = std::make_unique<PlainStore>(path, log);
  auto key = SecureKey::Resolve(keySetting, SecureKey::KeyFileFor(path), log);
  if (key) s.secure = std::make_unique<SecureStore>(*s.plain, *key);
  return s;
}

Stores Stores::InMemory(Log* log) {
  Stores s;
  s.plain = std::make_unique<PlainStore>(kInMemoryStorePath, log);
  s.secure = std::make_unique<SecureStore>(*s.plain, SecureKey::Generate());
  return s;
}

}  // namespace engine
