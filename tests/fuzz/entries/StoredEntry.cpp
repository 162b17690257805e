#include <cstdlib>

#include "FuzzEntries.h"
#include "engine/core/NumberText.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "entries/FuzzContent.h"

namespace fuzz {

namespace {

struct Store {
  engine::PlainStore plain = engine::PlainStore::InMemory(&QuietLog());
  engine::SecureStore secure{plain, *engine::SecureKey::FromHex(std::string(64, '7'), nullptr)};
};

Store& TheStore() {
  static Store store;
  return store;
}

template <typename Read>
void Refusable(Read read) {
  try {
    read();
  } catch (const engine::StoreError&) {
  }
}

}  // namespace

// First byte even: the rest is a sealed entry as the database might hold it (altered,
// truncated, from another version); every typed read either opens it or refuses it.
// Odd: the rest is a value that must come back byte for byte, and its text must read as a
// number or be refused.
void Stored(const uint8_t* data, size_t size) {
  if (size == 0) return;
  Store& s = TheStore();
  std::string_view rest = Text(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    s.plain.SetSealed("k", rest);
    Refusable([&] { (void)s.secure.GetInt("k"); });
    Refusable([&] { (void)s.secure.GetFloat("k"); });
    Refusable([&] { (void)s.secure.GetString("k"); });
    Refusable([&] { (void)s.secure.GetBool("k"); });
    return;
  }
  s.secure.SetString("k", rest);
  if (s.secure.GetString("k") != rest) std::abort();
  int i = 0;
  long long l = 0;
  float f = 0;
  if (engine::TryParseInt(rest, i) && engine::FormatInt(i).empty()) std::abort();
  (void)engine::TryParseInt64(rest, l);
  if (engine::TryParseFloat(rest, f) && engine::FormatFloat(f).empty()) std::abort();
}

}  // namespace fuzz
