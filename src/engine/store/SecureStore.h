#pragma once

#include <functional>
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
// A value also carries the generation it was sealed in (authenticated with it): a name the
// binding gives a generation is sealed in it and must open in it, so an older value put
// back under its name is refused like any other damage.
class SecureStore {
 public:
  // The generation a name is bound to now; nothing for a name that is not bound (sealed in
  // generation 0, opened in any).
  using GenerationOf = std::function<std::optional<int>(std::string_view name)>;

  SecureStore(PlainStore& plain, const SecureKey& key);

  void BindGenerations(GenerationOf generationOf) { generationOf_ = std::move(generationOf); }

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
  // Seals key's value again in its bound generation, from the value sealed in
  // fromGeneration (a value of any other generation throws StoreError). False when absent.
  bool Reseal(std::string_view key, int fromGeneration);
  // False when the store holds sealed entries and this key opens none of them (another
  // key's store: it must not be written over). Never logs.
  bool KeyFits() const;

  PlainStore& plain() { return plain_; }

 private:
  bool Seal(std::string_view key, char type, std::string_view text);
  // Throws StoreError (and logs) for a value that cannot be opened or has another type.
  std::optional<std::string> Open(std::string_view key, char type) const;
  // The type letter followed by the value's text, in the generation the name is bound to
  // (or, given, in that one).
  std::optional<std::string> OpenTyped(std::string_view key,
                                       std::optional<int> generation = std::nullopt) const;
  // Decrypts a sealed value; its generation goes to sealedIn. False when it does not open.
  bool Decrypt(std::string_view key, std::string& sealed, std::string& plaintext,
               int& sealedIn) const;
  std::optional<int> BoundGeneration(std::string_view key) const;
  [[noreturn]] void Unreadable(std::string_view key, const std::string& why) const;

  PlainStore& plain_;
  SecureKey key_;
  GenerationOf generationOf_;
};

}  // namespace engine
