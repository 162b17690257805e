/*
 * Checks the encrypted view of a plain store: typed values are sealed under a key and kept as
 * entries of the plain store, apart from its ordinary settings. Tests write through the secure
 * store, then fetch, alter or move the sealed bytes through the plain store, and read again
 * through the secure one. An absent entry is a miss, but an entry that is present and cannot be
 * opened raises StoreError, even when a fallback is given. The key, the entry's name and the
 * value's type all take part in a successful read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "StoreTestFiles.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "engine/store/StoreBatch.h"

using engine::PlainStore;
using engine::SecureKey;
using engine::SecureStore;
using engine::StoreBatch;
using engine::StoreError;
using storetest::LogCapture;

namespace {

// A bad literal is reported with the parser's reason, and value() then throws, so no test goes on
// with an unusable key.
SecureKey KeyFromHex(const char* hex) {
  std::string error;
  auto key = SecureKey::FromHex(hex, &error);
  EXPECT_TRUE(key) << error;
  return key.value();
}

// Each is 64 hex digits, that is 32 bytes, and the two differ in every byte.
const char* kHexA = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const char* kHexB = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

// Declared in order of dependence: the plain store reports to the log and the secure store works
// on the plain store. Destruction runs in reverse, so each outlives its user.
class SecureStoreTest : public ::testing::Test {
 protected:
  LogCapture capture;
  PlainStore plain = PlainStore::InMemory(&capture.log);
  SecureStore secure{plain, KeyFromHex(kHexA)};
};

TEST_F(SecureStoreTest, EachTypeRoundTrips) {
  // The same entry is overwritten on each pass, so the loop also shows that a new value replaces
  // the last one.
  for (int v : {0, -1, 20, INT_MIN, INT_MAX}) {
    secure.SetInt("Money", v);
    EXPECT_EQ(secure.GetInt("Money"), v);
  }
  for (float v : {0.f, 44.5f, -0.1f, 1e30f}) {
    secure.SetFloat("Energy", v);
    EXPECT_EQ(secure.GetFloat("Energy"), v);
  }
  for (const std::string& v :
       {std::string(), std::string("Nova"), std::string("a\0b", 3), std::string(10000, 'z')}) {
    secure.SetString("PlayerName", v);
    EXPECT_EQ(secure.GetString("PlayerName"), v);
  }
  for (bool v : {true, false}) {
    secure.SetBool("Demo", v);
    EXPECT_EQ(secure.GetBool("Demo"), v);
  }
  // Listed by name and not in the order written, which was Money, Energy, PlayerName, Demo.
  // Repeated writes left one entry each.
  EXPECT_EQ(secure.Keys(), (std::vector<std::string>{"Demo", "Energy", "Money", "PlayerName"}));
  EXPECT_TRUE(capture.errors.empty());
}

TEST_F(SecureStoreTest, AbsentKeysAreMissesWithoutErrors) {
  EXPECT_FALSE(secure.Has("Money"));
  EXPECT_EQ(secure.GetInt("Money"), std::nullopt);
  EXPECT_EQ(secure.GetInt("Money", 0), 0);
  EXPECT_EQ(secure.GetString("Nickname", ""), "");
  EXPECT_FALSE(secure.GetBool("Demo", false));
  secure.SetInt("Money", 5);
  EXPECT_TRUE(secure.Delete("Money"));
  EXPECT_FALSE(secure.Has("Money"));
  EXPECT_TRUE(capture.errors.empty());
}

TEST_F(SecureStoreTest, StoredEntryHidesTheValueAndUsesAFreshNonce) {
  secure.SetString("PlayerName", "Nova the farmer");
  std::string first = plain.GetSealed("PlayerName").value();
  secure.SetString("PlayerName", "Nova the farmer");
  std::string second = plain.GetSealed("PlayerName").value();
  EXPECT_EQ(first.find("Nova"), std::string::npos);
  // The name and the text are the same both times, so the sealed bytes can differ only through the
  // fresh nonce. A repeated nonce would reveal that the value had not changed.
  EXPECT_NE(first, second);
  EXPECT_TRUE(plain.Keys().empty());  // not an ordinary setting
}

struct Flip {
  const char* name;
  int offset;  // from the start; negative counts from the end
};

class TamperTest : public SecureStoreTest, public ::testing::WithParamInterface<Flip> {};

TEST_P(TamperTest, AlteredValueIsAnErrorNotAMiss) {
  secure.SetInt("Money", 1200);
  std::string sealed = plain.GetSealed("Money").value();
  int offset = GetParam().offset;
  // A negative offset wraps around when added to the unsigned size, so -1 gives size - 1, the last
  // byte.
  size_t at = offset >= 0 ? size_t(offset) : sealed.size() + offset;
  // Changes a single bit, the smallest damage a read has to notice.
  sealed[at] = static_cast<char>(sealed[at] ^ 0x01);
  plain.SetSealed("Money", sealed);
  // Has asks just whether the entry exists and does not open it, so it stays true for a damaged
  // one.
  EXPECT_TRUE(secure.Has("Money"));
  EXPECT_THROW(secure.GetInt("Money"), StoreError);
  // The fallback must not hide damage: returning 0 here would look like a new save and could be
  // written back over the real value.
  EXPECT_THROW(secure.GetInt("Money", 0), StoreError);
  EXPECT_TRUE(capture.ErrorMentions("\"Money\""));
}

// The cases touch the first byte, bytes 3 and 25, and the last byte, so damage is tried along the
// whole entry and not just in the encrypted part.
INSTANTIATE_TEST_SUITE_P(Bytes, TamperTest,
                         ::testing::Values(Flip{"Version", 0}, Flip{"Nonce", 3},
                                           Flip{"Ciphertext", 25}, Flip{"Tag", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecureStoreTest, TruncatedEntryIsAnError) {
  secure.SetString("Quests", "1,0,2");
  std::string sealed = plain.GetSealed("Quests").value();
  // Covers an entry with no bytes, one cut short early on, and one missing just its last byte.
  // Even with no bytes the entry is present, so it is an error and not a miss.
  for (size_t size : {size_t(0), size_t(10), sealed.size() - 1}) {
    plain.SetSealed("Quests", sealed.substr(0, size));
    EXPECT_THROW(secure.GetString("Quests"), StoreError) << size;
  }
}

TEST_F(SecureStoreTest, ValueMovedToAnotherKeyFails) {
  secure.SetInt("Money", 99999);
  secure.SetInt("Gender", 1);
  // The bytes are intact and sealed with the right key, but they were sealed for Money. Binding an
  // entry to its name stops one valid value from being passed off as another.
  plain.SetSealed("Gender", plain.GetSealed("Money").value());
  EXPECT_THROW(secure.GetInt("Gender"), StoreError);
  EXPECT_EQ(secure.GetInt("Money"), 99999);
}

TEST_F(SecureStoreTest, AnotherKeyCannotReadTheValues) {
  secure.SetString("PlayerPos", "44.5,14.5");
  // Both secure stores share one plain store, so the second finds the entry and fails on opening
  // it.
  SecureStore other(plain, KeyFromHex(kHexB));
  EXPECT_THROW(other.GetString("PlayerPos"), StoreError);
  // The same key in upper case is the same key.
  std::string upper = kHexA;
  for (char& c : upper) c = static_cast<char>(toupper(c));
  SecureStore same(plain, KeyFromHex(upper.c_str()));
  EXPECT_EQ(same.GetString("PlayerPos"), "44.5,14.5");
}

TEST_F(SecureStoreTest, ReadingAnotherTypeIsAnErrorNamingBoth) {
  secure.SetString("Money", "12");
  try {
    secure.GetInt("Money");
    // Reached only if the read returned. Without it the test would pass when nothing is thrown.
    FAIL() << "expected a StoreError";
  } catch (const StoreError& e) {
    // The message gives the stored type first and the requested type second.
    EXPECT_NE(std::string(e.what()).find("a string, read as an int"), std::string::npos);
  }
}

TEST_F(SecureStoreTest, ClearingThePlainStoreClearsTheSave) {
  plain.SetFloat("Music", -5.f);
  secure.SetString("PlayerName", "Nova");
  secure.SetBool("Demo", true);
  // The secure store keeps its entries in the plain store, so clearing that one empties both, and
  // later secure reads must not answer from a copy of their own.
  plain.DeleteAll();
  EXPECT_FALSE(secure.Has("PlayerName"));
  EXPECT_FALSE(secure.Has("Demo"));
  EXPECT_FALSE(plain.Has("Music"));
}

TEST_F(SecureStoreTest, SameNameInBothStoresIsTwoEntries) {
  plain.SetString("PlayerName", "plain");
  secure.SetString("PlayerName", "secret");
  EXPECT_EQ(plain.GetString("PlayerName"), "plain");
  EXPECT_EQ(secure.GetString("PlayerName"), "secret");
  // Removes the sealed entry alone; the ordinary setting of the same name is checked afterwards.
  secure.Delete("PlayerName");
  EXPECT_EQ(plain.GetString("PlayerName"), "plain");
}

TEST_F(SecureStoreTest, RefusedValueRollsBackTheSavePass) {
  secure.SetInt("Money", 1);
  {
    StoreBatch batch(secure);
    secure.SetInt("Money", 2);
    // Refusing the value marks the batch as failed, so Commit returns false and the accepted write
    // of 2 is undone too. Money reads 1 again.
    EXPECT_FALSE(secure.SetFloat("Energy", std::nanf("")));
    EXPECT_FALSE(batch.Commit());
  }
  EXPECT_EQ(secure.GetInt("Money"), 1);
  EXPECT_FALSE(secure.Has("Energy"));
}

}  // namespace

namespace {

// A backup copy keeps each value's type, and a copy of a damaged value is refused rather
// than sealed afresh (which would launder it).
TEST_F(SecureStoreTest, CopyResealsUnderTheNewNameKeepingTheType) {
  secure.SetInt("Money", 20);
  secure.SetString("CurrTime", "21.35");
  secure.SetBool("Demo", true);
  for (const char* key : {"Money", "CurrTime", "Demo"}) {
    // Copying the sealed bytes as they are would not do, because they are bound to the old name.
    // Copy therefore has to open the value and seal it again.
    ASSERT_TRUE(secure.Copy(key, std::string("Backup/") + key)) << key;
    EXPECT_TRUE(secure.Verify(std::string("Backup/") + key)) << key;
  }
  EXPECT_EQ(secure.GetInt("Backup/Money"), 20);
  EXPECT_EQ(secure.GetString("Backup/CurrTime"), "21.35");
  EXPECT_EQ(secure.GetBool("Backup/Demo"), true);
  // An absent source gives false and no exception, for Copy and Verify alike.
  EXPECT_FALSE(secure.Copy("Absent", "Backup/Absent"));
  EXPECT_FALSE(secure.Verify("Absent"));

  auto sealed = plain.GetSealed("Money");
  ASSERT_TRUE(sealed);
  (*sealed)[sealed->size() - 1] ^= 1;
  plain.SetSealed("Money", *sealed);
  EXPECT_THROW(secure.Verify("Money"), StoreError);
  EXPECT_THROW(secure.Copy("Money", "Backup/Money"), StoreError);
  // Copy throws before it writes, so the earlier backup of 20 survives a failed attempt to renew
  // it.
  EXPECT_EQ(secure.GetInt("Backup/Money"), 20);
}

}  // namespace
