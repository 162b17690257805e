#pragma once

#include <memory>
#include <string>

#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"

namespace engine {

class Log;

// The plain store and the secure store inside it, opened together.
struct Stores {
  std::unique_ptr<PlainStore> plain;
  std::unique_ptr<SecureStore> secure;  // null when no key could be had (logged)
  // Why the file cannot be used for the save (not a file, in use, a key that opens none of
  // its entries); the store must then not be written. Empty when it can.
  std::string refusal;

  // A database file; the key comes from keySetting (64 hex digits) when given, else from
  // the key file beside the database. keySource names where keySetting came from, for the
  // refusal of a key that opens nothing in the store.
  static Stores Open(const std::string& path, const std::string& keySetting, Log* log,
                     const std::string& keySource = "the key setting");
  // Nothing reaches the disk; a random key for this run.
  static Stores InMemory(Log* log);
};

}  // namespace engine
