/*
 * Checks a typed key-value store kept in an SQLite table by writing through one store object and
 * reading through the same one, a reopened one, or raw SQL. Tests about persistence use a file and
 * mostly close the writer before reopening, while the others work in memory. A getter gives an
 * empty optional on a miss, or the fallback passed to it. The captured log separates a refusal,
 * which is reported, from an ordinary miss, which is silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "StoreTestFiles.h"
#include "engine/store/PlainStore.h"

using engine::PlainStore;
using engine::StoreValueType;
using storetest::LogCapture;
using storetest::TempDir;

namespace {

// The folder is declared first because the path is built from it. Stores are locals of the tests,
// so they are closed before the log they write to and the folder are destroyed.
class PlainStoreTest : public ::testing::Test {
 protected:
  TempDir dir;
  LogCapture capture;
  std::string path = dir.File("prefs.db");
};

TEST_F(PlainStoreTest, IntsFloatsAndStringsSurviveReopening) {
  const int ints[] = {0, -1, 7, INT_MIN, INT_MAX};
  const float floats[] = {0.f, -10.f, 0.1f, 1.5f, 1e-30f, std::numeric_limits<float>::max()};
  // The string with a NUL is built with its length of 10, since the constructor from a plain
  // literal would stop after "nul".
  const std::string strings[] = {"",
                                 "a,b,,c",
                                 "44.5,14.5",
                                 std::string("nul\0inside", 10),
                                 "\xc3\xbcnicode \xe2\x9c\x93",
                                 std::string(5000, 'x')};
  {
    // The inner scope destroys this store before the second one opens, so the values below come
    // from the file and not from memory.
    PlainStore store(path, &capture.log);
    for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
      store.SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i)
      store.SetString("s" + std::to_string(i), strings[i]);
  }
  PlainStore store(path, &capture.log);
  EXPECT_EQ(store.status(), engine::StoreOpenStatus::Opened);
  for (size_t i = 0; i < std::size(ints); ++i)
    EXPECT_EQ(store.GetInt("i" + std::to_string(i)), ints[i]) << i;
  // Compared for exact equality, so the stored text must carry enough digits to give back the same
  // float, for 0.1f as well as for the largest one.
  for (size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(store.GetFloat("f" + std::to_string(i)), floats[i]) << i;
  for (size_t i = 0; i < std::size(strings); ++i)
    EXPECT_EQ(store.GetString("s" + std::to_string(i)), strings[i]) << i;
  EXPECT_TRUE(capture.errors.empty());
}

TEST_F(PlainStoreTest, NumbersAreKeptAsInvariantText) {
  {
    PlainStore store(path);
    store.SetFloat("SFX", -10.5f);
    store.SetInt("FavMon", -1);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  // Sorted by key, FavMon comes before SFX, so -1 is expected ahead of -10.5 although it was
  // written second.
  sqlite3_prepare_v2(db, "SELECT value FROM kv ORDER BY key", -1, &query, nullptr);
  std::vector<std::string> texts;
  // SQLite may reuse the text buffer on the next step, so each value is copied into a string
  // before the loop goes on.
  while (sqlite3_step(query) == SQLITE_ROW)
    texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
  // The statement has to be finalized first, because sqlite3_close refuses to close a connection
  // that still has one.
  sqlite3_finalize(query);
  sqlite3_close(db);
  EXPECT_EQ(texts, (std::vector<std::string>{"-1", "-10.5"}));
}

TEST_F(PlainStoreTest, ReadingAnotherTypeIsAMissNotAConversion) {
  PlainStore store = PlainStore::InMemory(&capture.log);
  store.SetInt("Sound", 1);
  store.SetString("Text", "12");
  EXPECT_EQ(store.GetString("Sound"), std::nullopt);
  EXPECT_EQ(store.GetFloat("Sound"), std::nullopt);
  EXPECT_EQ(store.GetInt("Text"), std::nullopt);
  // The fallback covers a type mismatch as well as an absent key: Sound exists as an int, yet the
  // float read gives -10. Has and TypeOf below still see the entry.
  EXPECT_EQ(store.GetFloat("Sound", -10.f), -10.f);
  EXPECT_TRUE(store.Has("Sound"));
  EXPECT_EQ(store.TypeOf("Sound"), StoreValueType::Int);
  // Writing another type replaces the value and its type.
  store.SetFloat("Sound", 0.5f);
  EXPECT_EQ(store.GetInt("Sound"), std::nullopt);
  EXPECT_EQ(store.GetFloat("Sound"), 0.5f);
}

TEST_F(PlainStoreTest, HasAndDeleteTouchOnlyTheirKey) {
  PlainStore store = PlainStore::InMemory();
  // One key is a prefix of the other, so a delete that matched by prefix would take MusicX along
  // with Music.
  store.SetInt("Music", 0);
  store.SetInt("MusicX", 3);
  EXPECT_FALSE(store.Has("Missing"));
  EXPECT_EQ(store.GetInt("Missing", 42), 42);
  EXPECT_TRUE(store.Delete("Music"));
  EXPECT_TRUE(store.Delete("Music"));  // already gone: nothing to do
  EXPECT_FALSE(store.Has("Music"));
  EXPECT_EQ(store.GetInt("MusicX"), 3);
}

TEST_F(PlainStoreTest, DeleteAllClearsOrdinaryAndSealedEntries) {
  PlainStore store(path);
  store.SetInt("ColorType", 2);
  store.SetSealed("PlayerName", "sealed bytes");
  EXPECT_TRUE(store.DeleteAll());
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_TRUE(store.SealedNames().empty());
  // Opened while the first store is still alive, so the deletion must already be in the file and
  // cannot depend on the first store closing.
  PlainStore reopened(path);
  EXPECT_FALSE(reopened.Has("ColorType"));
  EXPECT_EQ(reopened.GetSealed("PlayerName"), std::nullopt);
}

TEST_F(PlainStoreTest, KeysWithOddCharactersAreKeptApart) {
  // Holds quotes, wildcard characters, a line break and SQL text, which would break or match too
  // much if keys were pasted into a statement. The accented key is split into pieces because a hex
  // escape swallows following hex digits, and the c of "code" is one.
  std::vector<std::string> keys = {"",
                                   " ",
                                   "a'b",
                                   "\"quoted\"",
                                   "%_*?",
                                   "line\nbreak",
                                   "\xc3\xbc"
                                   "n\xc3\xaf"
                                   "code",
                                   "'; DROP TABLE kv; --",
                                   "~secure",
                                   "secure/x"};
  {
    PlainStore store(path, &capture.log);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_TRUE(store.SetInt(keys[i], int(i)));
  }
  PlainStore store(path, &capture.log);
  // Each value is the index of its key, so two keys that fell together would show up as a wrong
  // number.
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.GetInt(keys[i]), int(i)) << keys[i];
  // std::string compares by unsigned byte value, so this expects Keys() to list in byte order,
  // with the empty key first.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(store.Keys(), keys);
}

TEST_F(PlainStoreTest, ReservedAndNulKeysAreRefused) {
  PlainStore store = PlainStore::InMemory(&capture.log);
  std::string reserved = std::string(PlainStore::kSecurePrefix) + "Money";
  // The length of 3 keeps the byte after the NUL. Without it the key would be just "a", which is
  // acceptable.
  std::string withNul("a\0b", 3);
  for (const std::string& key : {reserved, withNul}) {
    EXPECT_FALSE(store.SetInt(key, 1));
    EXPECT_FALSE(store.Has(key));
  }
  // One error for each refused SetInt. The two Has calls in the loop answer false without logging,
  // or the count would be 4.
  EXPECT_EQ(capture.errors.size(), 2u);
  // The sealed entry under the same name stays out of reach of ordinary calls.
  store.SetSealed("Money", "x");
  EXPECT_FALSE(store.Has(reserved));
  EXPECT_FALSE(store.Delete(reserved));
  EXPECT_TRUE(store.Keys().empty());
  // Sealed names are listed without the reserved prefix.
  EXPECT_EQ(store.SealedNames(), std::vector<std::string>{"Money"});
}

TEST_F(PlainStoreTest, NonFiniteFloatsAreRefusedAndKeepTheOldValue) {
  PlainStore store = PlainStore::InMemory(&capture.log);
  store.SetFloat("BSpeed", 1.f);
  // A refused write leaves the row as it was, so the old 1 is read back after each attempt.
  for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
    EXPECT_FALSE(store.SetFloat("BSpeed", bad));
    EXPECT_EQ(store.GetFloat("BSpeed"), 1.f);
  }
  EXPECT_TRUE(capture.ErrorMentions("BSpeed"));
}

TEST_F(PlainStoreTest, UnreadableNumberTextIsReportedAndMissed) {
  { PlainStore(path).SetInt("TSpeed", 60); }
  // The second character is the letter O, not a zero. A parser that stops at the first bad
  // character would return 6, while the test expects the whole text to be refused and the fallback
  // 100 used.
  ASSERT_EQ(storetest::ExecRaw(path, "UPDATE kv SET value = '6O' WHERE key = 'TSpeed'"), SQLITE_OK);
  PlainStore store(path, &capture.log);
  EXPECT_EQ(store.GetInt("TSpeed", 100), 100);
  EXPECT_TRUE(capture.ErrorMentions("TSpeed"));
}

}  // namespace
