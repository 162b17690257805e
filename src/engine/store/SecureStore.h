#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SecureKey.h"
#include "engine/store/StoreError.h"

namespace engine {

class PlainStore;

// The encrypted key-value store of the saved game. Its entries live inside the plain store
// (PlainStore::DeleteAll clears both), each value sealed with XChaCha20-Poly1305 under a
// fresh random nonce and bound to its key name, so a value copied under another key fails.
// Getters return nullopt (or the fallback) only for a key that is absent; a value that
// fails to decrypt, parse or has another type throws StoreError and logs the key name.
class SecureStore {
 public:
  SecureStore(PlainStore& plain, const SecureKey& key);

  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);  // refuses NaN and infinities
  bool SetString(std::string_view key, std::string_view value);
  bool SetBool(std::string_view key, bool value);

  std::optional<int> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  std::optional<bool> GetBool(std::string_view key) const;
  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;

  // True for an entry that exists, even one that would fail to decrypt.
  bool Has(std::string_view key) const;
  bool Delete(std::string_view key);
  std::vector<std::string> Keys() const;
  // Seals the value of from, whatever its type, again under to (a sealed value is bound to
  // its name, so its bytes cannot simply be copied). False when from is absent; throws
  // StoreError when it cannot be opened.
  bool Copy(std::string_view from, std::string_view to);
  // Opens the value of key without reading it as any type: true when present and sound,
  // false when absent; throws StoreError when it cannot be opened.
  bool Verify(std::string_view key) const;

  PlainStore& plain() { return plain_; }

 private:
  bool Seal(std::string_view key, char type, std::string_view text);
  // Throws StoreError (and logs) for a value that cannot be opened or has another type.
  std::optional<std::string> Open(std::string_view key, char type) const;
  // The type letter followed by the value's text.
  std::optional<std::string> OpenTyped(std::string_view key) const;
  [[noreturn]] void Unreadable(std::string_view key, const std::string& why) const;

  PlainStore& plain_;
  SecureKey key_;
};

}  // namespace engine
