/*
 * Encrypts typed values into entries of the plain store and decrypts them again. Setters turn a
 * value into text and pass it to Seal with a type letter; getters go through Open, which checks
 * the letter, and OpenTyped, which authenticates and decrypts. Copy and Verify use OpenTyped
 * directly because they accept any type. An absent entry is nullopt or false all the way up, while
 * an unreadable one ends in Unreadable, which logs and throws.
 */
#include "engine/store/SecureStore.h"

#include <sodium.h>

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/store/PlainStore.h"
#include "engine/store/Sodium.h"
#include "engine/store/StoreReport.h"

namespace engine {

namespace {

// Sealed entry: version byte, nonce, then ciphertext with its tag. The version and the
// key name are authenticated data; the plaintext is a type letter and the value's text.
constexpr unsigned char kFormatVersion = 1;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The ciphertext starts here: 1 version byte plus a 24-byte nonce makes 25.
constexpr size_t kHeaderSize = 1 + kNonceSize;
constexpr char kIntType = 'i';
constexpr char kFloatType = 'f';
constexpr char kStringType = 's';
constexpr char kBoolType = 'b';

// Seal and OpenTyped must build identical bytes here, or decryption fails. The version is one
// byte, so no separator is needed before the key.
std::string AssociatedData(std::string_view key) {
  std::string data(1, static_cast<char>(kFormatVersion));
  data.append(key);
  return data;
}

// The pointer is good only until the string is resized or destroyed.
unsigned char* Bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

const char* TypeName(char type) {
  switch (type) {
    case kIntType:
      return "an int";
    case kFloatType:
      return "a float";
    case kStringType:
      return "a string";
    case kBoolType:
      return "a bool";
    default:
      return "an unknown type";
  }
}

std::string QuotedKey(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

}  // namespace

// Keeps a reference to plain, which must outlive this object, but its own copy of the key. Sodium
// is started here, before Seal can ask for random bytes.
SecureStore::SecureStore(PlainStore& plain, const SecureKey& key) : plain_(plain), key_(key) {
  EnsureSodium();
}

// The buffer is sized up front and filled in place. The int 42 becomes the plaintext "i42", 3
// bytes, and is stored as 25 + 3 + 16 = 44 bytes.
bool SecureStore::Seal(std::string_view key, char type, std::string_view text) {
  std::string plaintext(1, type);
  plaintext.append(text);
  std::string sealed(kHeaderSize + plaintext.size() + kTagSize, '\0');
  sealed[0] = static_cast<char>(kFormatVersion);
  unsigned char* nonce = Bytes(sealed) + 1;
  // A nonce must not repeat under one key, so each write draws a new one; the same value written
  // twice gives different bytes.
  randombytes_buf(nonce, kNonceSize);
  std::string ad = AssociatedData(key);
  crypto_aead_xchacha20poly1305_ietf_encrypt(Bytes(sealed) + kHeaderSize, nullptr, Bytes(plaintext),
                                             plaintext.size(), Bytes(ad), ad.size(), nullptr, nonce,
                                             key_.data());
  sodium_memzero(plaintext.data(), plaintext.size());
  return plain_.SetSealed(key, sealed);
}

// Callers rely on this not returning: they go on to use the value with no return of their own
// after the call.
void SecureStore::Unreadable(std::string_view key, const std::string& why) const {
  std::string message = "secure store: the value of " + QuotedKey(key) + " " + why;
  ReportStoreError(plain_.log(), message);
  throw StoreError(message);
}

std::optional<std::string> SecureStore::Open(std::string_view key, char type) const {
  auto plaintext = OpenTyped(key);
  if (!plaintext) return std::nullopt;
  // Index 0 exists because OpenTyped refuses entries too short to hold a type letter.
  if ((*plaintext)[0] != type) {
    Unreadable(key, std::string("is ") + TypeName((*plaintext)[0]) + ", read as " + TypeName(type));
  }
  return plaintext->substr(1);
}

std::optional<std::string> SecureStore::OpenTyped(std::string_view key) const {
  auto sealed = plain_.GetSealed(key);
  if (!sealed) return std::nullopt;
  // The shortest entry is an empty string: 25 + 16 + 1 = 42 bytes. This check also keeps the size
  // subtraction below from wrapping.
  if (sealed->size() < kHeaderSize + kTagSize + 1 ||
      static_cast<unsigned char>((*sealed)[0]) != kFormatVersion) {
    Unreadable(key, "is not a sealed value of this version");
  }
  std::string plaintext(sealed->size() - kHeaderSize - kTagSize, '\0');
  std::string ad = AssociatedData(key);
  const unsigned char* nonce = Bytes(*sealed) + 1;
  // The length passed in covers ciphertext and tag. A nonzero result means authentication failed,
  // so the plaintext buffer must not be used.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          Bytes(plaintext), nullptr, nullptr, Bytes(*sealed) + kHeaderSize,
          sealed->size() - kHeaderSize, Bytes(ad), ad.size(), nonce, key_.data()) != 0) {
    Unreadable(key, "failed to decrypt (altered, moved from another key, or another key file)");
  }
  return plaintext;
}

bool SecureStore::SetInt(std::string_view key, int value) {
  return Seal(key, kIntType, FormatInt(value));
}

bool SecureStore::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    ReportStoreError(plain_.log(),
                     "secure store: refused to write " + QuotedKey(key) + ": not a finite number");
    // The refusal happens before the plain store sees a write, so an open batch has to be told to
    // roll back.
    plain_.AbortBatch();
    return false;
  }
  return Seal(key, kFloatType, FormatFloat(value));
}

bool SecureStore::SetString(std::string_view key, std::string_view value) {
  return Seal(key, kStringType, value);
}

bool SecureStore::SetBool(std::string_view key, bool value) {
  return Seal(key, kBoolType, value ? "1" : "0");
}

std::optional<int> SecureStore::GetInt(std::string_view key) const {
  auto text = Open(key, kIntType);
  if (!text) return std::nullopt;
  int value = 0;
  if (!TryParseInt(*text, value)) Unreadable(key, "is not a readable int");
  return value;
}

std::optional<float> SecureStore::GetFloat(std::string_view key) const {
  auto text = Open(key, kFloatType);
  if (!text) return std::nullopt;
  float value = 0;
  if (!TryParseFloat(*text, value)) Unreadable(key, "is not a readable float");
  return value;
}

std::optional<std::string> SecureStore::GetString(std::string_view key) const {
  return Open(key, kStringType);
}

std::optional<bool> SecureStore::GetBool(std::string_view key) const {
  auto text = Open(key, kBoolType);
  if (!text) return std::nullopt;
  // Only the two texts SetBool writes are accepted; anything else throws instead of counting as
  // false.
  if (*text != "0" && *text != "1") Unreadable(key, "is not a readable bool");
  return *text == "1";
}

int SecureStore::GetInt(std::string_view key, int fallback) const {
  // The fallback covers absence only; an exception from the typed getter passes straight through,
  // here and in the overloads below.
  return GetInt(key).value_or(fallback);
}

float SecureStore::GetFloat(std::string_view key, float fallback) const {
  return GetFloat(key).value_or(fallback);
}

std::string SecureStore::GetString(std::string_view key, std::string_view fallback) const {
  auto value = GetString(key);
  return value ? std::move(*value) : std::string(fallback);
}

bool SecureStore::GetBool(std::string_view key, bool fallback) const {
  return GetBool(key).value_or(fallback);
}

bool SecureStore::Has(std::string_view key) const {
  return plain_.GetSealed(key).has_value();
}

bool SecureStore::Delete(std::string_view key) {
  return plain_.DeleteSealed(key);
}

std::vector<std::string> SecureStore::Keys() const {
  return plain_.SealedNames();
}

// Carries the type letter over unchanged, so the copy reads back as the same type. False can also
// mean that the write under to failed.
bool SecureStore::Copy(std::string_view from, std::string_view to) {
  auto plaintext = OpenTyped(from);
  if (!plaintext) return false;
  const bool sealed = Seal(to, (*plaintext)[0], std::string_view(*plaintext).substr(1));
  sodium_memzero(plaintext->data(), plaintext->size());
  return sealed;
}

bool SecureStore::Verify(std::string_view key) const {
  auto plaintext = OpenTyped(key);
  if (!plaintext) return false;
  // Only the success of the decryption matters here, so the plaintext is wiped at once.
  sodium_memzero(plaintext->data(), plaintext->size());
  return true;
}

}  // namespace engine
