/*
 * Turns typed values into sealed byte strings kept in the plain store, and back again. The setters
 * render a value as text and hand it to Seal, which puts a type letter in front, encrypts the two
 * together and passes the result to PlainStore::SetSealed. Reads run the other way, from the typed
 * getters through Open and OpenTyped to Decrypt, with the type and generation checked only after
 * decryption has succeeded. An absent entry comes back as nullopt, while a value that can't be
 * used ends in Unreadable, which logs and throws. Seal and OpenTyped both ask the generation
 * binding, so what it returns at the moment of the call decides what is written and what is
 * accepted.
 */
#include "engine/store/SecureStore.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/store/PlainStore.h"
#include "engine/store/Sodium.h"
#include "engine/store/StoreReport.h"

namespace engine {

namespace {

// Sealed entry: version byte, the generation (4 bytes, big-endian), nonce, then ciphertext
// with its tag. The version, the generation and the key name are authenticated data; the
// plaintext is a type letter and the value's text. Version 1 (before generations) had no
// generation field; it still opens, as generation 0.
constexpr unsigned char kFormatVersion = 2;
constexpr unsigned char kUnboundVersion = 1;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kGenerationSize = 4;
// The nonce is 24 bytes and the tag 16, so the int 42 (plaintext "i42") is stored as 29 + 3 + 16 =
// 48 bytes.
constexpr size_t kHeaderSize = 1 + kGenerationSize + kNonceSize;
constexpr size_t kUnboundHeaderSize = 1 + kNonceSize;
constexpr char kIntType = 'i';
constexpr char kFloatType = 'f';
constexpr char kStringType = 's';
constexpr char kBoolType = 'b';

// The header up to the nonce, then the name.
std::string AssociatedData(std::string_view header, std::string_view key) {
  std::string data(header);
  data.append(key);
  return data;
}

// Fills bytes 1 to 4, high byte first: generation 258 becomes 0, 0, 1, 2. The string must already
// be at least kHeaderSize long.
void PutGeneration(std::string& sealed, int generation) {
  const auto g = static_cast<unsigned int>(generation);
  for (size_t i = 0; i < kGenerationSize; ++i)
    sealed[1 + i] = static_cast<char>((g >> (8 * (kGenerationSize - 1 - i))) & 0xffu);
}

int GetGeneration(const std::string& sealed) {
  unsigned int g = 0;
  for (size_t i = 0; i < kGenerationSize; ++i)
    g = (g << 8) | static_cast<unsigned char>(sealed[1 + i]);
  // Dropping the top bit keeps the result within a non-negative int, whatever the four bytes hold.
  return static_cast<int>(g & 0x7fffffffu);
}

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

SecureStore::SecureStore(PlainStore& plain, const SecureKey& key) : plain_(plain), key_(key) {
  EnsureSodium();
}

// Calling an empty std::function would throw, so a store without a binding treats each name as
// unbound.
std::optional<int> SecureStore::BoundGeneration(std::string_view key) const {
  return generationOf_ ? generationOf_(key) : std::nullopt;
}

bool SecureStore::Seal(std::string_view key, char type, std::string_view text) {
  std::string plaintext(1, type);
  plaintext.append(text);
  // Allocated at its full length up front, so the nonce pointer taken below stays valid while the
  // rest is filled in.
  std::string sealed(kHeaderSize + plaintext.size() + kTagSize, '\0');
  sealed[0] = static_cast<char>(kFormatVersion);
  PutGeneration(sealed, std::max(0, BoundGeneration(key).value_or(0)));
  unsigned char* nonce = Bytes(sealed) + 1 + kGenerationSize;
  randombytes_buf(nonce, kNonceSize);
  // Taken after the version and generation are in place: Decrypt rebuilds the same five bytes plus
  // the key name, and any difference makes the tag check fail.
  std::string ad = AssociatedData(std::string_view(sealed).substr(0, 1 + kGenerationSize), key);
  // The ciphertext length isn't asked for, since it is the plaintext size plus the tag, which is
  // how sealed was sized.
  crypto_aead_xchacha20poly1305_ietf_encrypt(Bytes(sealed) + kHeaderSize, nullptr, Bytes(plaintext),
                                             plaintext.size(), Bytes(ad), ad.size(), nullptr, nonce,
                                             key_.data());
  sodium_memzero(plaintext.data(), plaintext.size());
  return plain_.SetSealed(key, sealed);
}

void SecureStore::Unreadable(std::string_view key, const std::string& why) const {
  std::string message = "secure store: the value of " + QuotedKey(key) + " " + why;
  ReportStoreError(plain_.log(), message);
  throw StoreError(message);
}

std::optional<std::string> SecureStore::Open(std::string_view key, char type) const {
  auto plaintext = OpenTyped(key);
  if (!plaintext) return std::nullopt;
  // Index 0 exists because Decrypt rejects entries too short to hold a type letter.
  if ((*plaintext)[0] != type) {
    Unreadable(key, std::string("is ") + TypeName((*plaintext)[0]) + ", read as " + TypeName(type));
  }
  return plaintext->substr(1);
}

// Neither logs nor throws, so KeyFits can try entries quietly. The outputs mean something only
// when this returns true: sealedIn is filled in before the tag has been checked.
bool SecureStore::Decrypt(std::string_view key, std::string& sealed, std::string& plaintext,
                          int& sealedIn) const {
  if (sealed.empty()) return false;
  const auto version = static_cast<unsigned char>(sealed[0]);
  if (version != kFormatVersion && version != kUnboundVersion) return false;
  const size_t header = version == kFormatVersion ? kHeaderSize : kUnboundHeaderSize;
  // The extra 1 is the type letter. The shortest version 2 entry is 29 + 16 + 1 = 46 bytes, an
  // empty string value; the check also keeps the size subtraction below from wrapping around.
  if (sealed.size() < header + kTagSize + 1) return false;
  sealedIn = version == kFormatVersion ? GetGeneration(sealed) : 0;
  plaintext.assign(sealed.size() - header - kTagSize, '\0');
  std::string ad = AssociatedData(std::string_view(sealed).substr(0, header - kNonceSize), key);
  const unsigned char* nonce = Bytes(sealed) + header - kNonceSize;
  return crypto_aead_xchacha20poly1305_ietf_decrypt(Bytes(plaintext), nullptr, nullptr,
                                                    Bytes(sealed) + header, sealed.size() - header,
                                                    Bytes(ad), ad.size(), nonce, key_.data()) == 0;
}

std::optional<std::string> SecureStore::OpenTyped(std::string_view key,
                                                  std::optional<int> generation) const {
  auto sealed = plain_.GetSealed(key);
  if (!sealed) return std::nullopt;
  std::string plaintext;
  int sealedIn = 0;
  if (!Decrypt(key, *sealed, plaintext, sealedIn)) {
    Unreadable(key, "failed to decrypt (altered, moved from another key, or another key file)");
  }
  // An explicit generation takes precedence over the binding. When neither gives one, the check
  // below is skipped and an entry of any generation opens.
  if (!generation) generation = BoundGeneration(key);
  if (generation && *generation != sealedIn) {
    // Wiped before the call, because Unreadable throws and nothing after it would run.
    sodium_memzero(plaintext.data(), plaintext.size());
    Unreadable(key, "was sealed in save generation " + FormatInt(sealedIn) + ", not in " +
                        FormatInt(*generation) + " (an older value put back)");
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
    // The refusal happens before the plain store sees a write, so an open batch has to be told, or
    // it could commit the pass without this value.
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
  // Text that doesn't parse throws instead of giving nullopt, so the overload with a fallback
  // can't hide a damaged value behind its default.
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
  if (*text != "0" && *text != "1") Unreadable(key, "is not a readable bool");
  return *text == "1";
}

int SecureStore::GetInt(std::string_view key, int fallback) const {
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

bool SecureStore::Copy(std::string_view from, std::string_view to) {
  auto plaintext = OpenTyped(from);
  if (!plaintext) return false;
  // Opened under from's generation but sealed under the one bound to to. The view points into
  // plaintext, so the wipe has to come after Seal.
  const bool sealed = Seal(to, (*plaintext)[0], std::string_view(*plaintext).substr(1));
  sodium_memzero(plaintext->data(), plaintext->size());
  return sealed;
}

// The binding must already give the new generation when this is called, because Seal asks it. With
// the binding at 8 and fromGeneration 7, only a value sealed in 7 is accepted, and it is written
// back in 8. A version 1 entry counts as generation 0 and comes out as version 2.
bool SecureStore::Reseal(std::string_view key, int fromGeneration) {
  auto plaintext = OpenTyped(key, fromGeneration);
  if (!plaintext) return false;
  const bool sealed = Seal(key, (*plaintext)[0], std::string_view(*plaintext).substr(1));
  sodium_memzero(plaintext->data(), plaintext->size());
  return sealed;
}

bool SecureStore::KeyFits() const {
  const std::vector<std::string> names = plain_.SealedNames();
  if (names.empty()) return true;
  for (const std::string& name : names) {
    auto sealed = plain_.GetSealed(name);
    std::string plaintext;
    int sealedIn = 0;
    // One entry that decrypts is enough, so a few damaged ones don't make the key look wrong.
    // Generations aren't compared here: an out-of-date entry still shows that the key matches.
    if (sealed && Decrypt(name, *sealed, plaintext, sealedIn)) {
      sodium_memzero(plaintext.data(), plaintext.size());
      return true;
    }
  }
  return false;
}

// Covers decryption and the generation, but not whether the text parses as its type; a typed
// getter can still throw for that.
bool SecureStore::Verify(std::string_view key) const {
  auto plaintext = OpenTyped(key);
  if (!plaintext) return false;
  sodium_memzero(plaintext->data(), plaintext->size());
  return true;
}

}  // namespace engine
