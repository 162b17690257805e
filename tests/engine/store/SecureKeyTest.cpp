/*
 * Checks where the key for sealed values comes from: a setting in hex, or a key file beside the
 * database that is created when absent. Resolve chooses between the two and gives an empty result,
 * with an error logged, when the chosen source is malformed. Several tests go on to seal a value
 * and read it back with the same or another key, to show that the key really decides access. File
 * modes and raw bytes are inspected directly on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "StoreTestFiles.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureKey.h"
#include "engine/store/SecureStore.h"

using engine::PlainStore;
using engine::SecureKey;
using engine::SecureStore;
using engine::StoreError;
using storetest::LogCapture;
using storetest::ReadBytes;
using storetest::TempDir;
using storetest::WriteBytes;

namespace {

// The mask drops the file type bits, leaving just the permission bits to compare with values such
// as 0600.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

// Sets a umask for one scope; a permissive one shows the key file's mode is not left to it.
class ScopedUmask {
 public:
  // umask returns the mask it replaces, which is kept for the destructor. The mask belongs to the
  // whole process, so leaving it changed would affect later tests.
  explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
  ~ScopedUmask() { umask(previous_); }

 private:
  mode_t previous_;
};

// The member order matters: the database path needs the folder, and the key path is derived from
// the database path.
class SecureKeyTest : public ::testing::Test {
 protected:
  TempDir dir;
  LogCapture capture;
  std::string dbPath = dir.File("prefs.db");
  std::string keyPath = SecureKey::KeyFileFor(dbPath);
};

TEST_F(SecureKeyTest, KeyFileIsCreatedPrivateAndReusedAcrossRuns) {
  {
    ScopedUmask open(0);
    PlainStore plain(dbPath, &capture.log);
    auto key = SecureKey::Resolve("", keyPath, &capture.log);
    ASSERT_TRUE(key);
    SecureStore(plain, *key).SetString("PlayerName", "Nova");
  }
  EXPECT_EQ(ModeOf(keyPath), 0600u);
  // The file holds the raw key bytes alone, with no header or hex text.
  EXPECT_EQ(ReadBytes(keyPath).size(), SecureKey::kSize);
  PlainStore plain(dbPath, &capture.log);
  auto key = SecureKey::Resolve("", keyPath, &capture.log);
  ASSERT_TRUE(key);
  EXPECT_EQ(SecureStore(plain, *key).GetString("PlayerName"), "Nova");
  EXPECT_TRUE(capture.errors.empty());
}

TEST_F(SecureKeyTest, EachInstallGetsItsOwnKey) {
  std::string otherPath = dir.File("other.key");
  auto first = SecureKey::FromFile(keyPath, nullptr);
  auto second = SecureKey::FromFile(otherPath, nullptr);
  ASSERT_TRUE(first && second);
  EXPECT_NE(std::memcmp(first->data(), second->data(), SecureKey::kSize), 0);
}

TEST_F(SecureKeyTest, KeyFileOfAnotherInstallCannotReadTheSave) {
  PlainStore plain(dbPath, &capture.log);
  auto key = SecureKey::FromFile(keyPath, nullptr);
  SecureStore(plain, *key).SetInt("Money", 20);
  // With the file gone, FromFile makes a new key. The old entry is still in the database, and
  // reading it is an error and not a miss.
  std::remove(keyPath.c_str());
  auto replaced = SecureKey::FromFile(keyPath, nullptr);
  ASSERT_TRUE(replaced);
  EXPECT_THROW(SecureStore(plain, *replaced).GetInt("Money"), StoreError);
}

// The fixture already derives from ::testing::Test, so the parameter is added through
// WithParamInterface. TestWithParam would bring in a second Test base.
class WrongSizeKeyFileTest : public SecureKeyTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(WrongSizeKeyFileTest, IsRefusedAndLeftUntouched) {
  std::string bytes(GetParam(), 'k');
  WriteBytes(keyPath, bytes);
  EXPECT_FALSE(SecureKey::Resolve("", keyPath, &capture.log));
  EXPECT_TRUE(capture.ErrorMentions(keyPath));
  // The file must not be replaced by a new key, because values sealed under the old one would then
  // be lost for good.
  EXPECT_EQ(ReadBytes(keyPath), bytes);
}

// 31 and 33 sit one byte either side of the accepted size, and 64 is the length a 32-byte key has
// when written as hex.
INSTANTIATE_TEST_SUITE_P(Sizes, WrongSizeKeyFileTest, ::testing::Values(0, 31, 33, 64));

TEST_F(SecureKeyTest, KeyFileReadableByOthersIsNarrowed) {
  WriteBytes(keyPath, std::string(SecureKey::kSize, 'k'));
  // Set explicitly, since the mode of a newly written file depends on the umask of whoever runs
  // the test.
  chmod(keyPath.c_str(), 0644);
  EXPECT_TRUE(SecureKey::FromFile(keyPath, nullptr));
  EXPECT_EQ(ModeOf(keyPath), 0600u);
}

TEST_F(SecureKeyTest, SettingWinsOverTheKeyFile) {
  std::string hex(64, 'a');
  EXPECT_TRUE(SecureKey::Resolve(hex, keyPath, &capture.log));
  // With a usable setting the key file is not even created.
  EXPECT_FALSE(storetest::Exists(keyPath));
}

TEST_F(SecureKeyTest, BadSettingIsRefusedWithoutRepeatingIt) {
  // The three values fail in different ways: one digit short, the right length of 64 with two
  // characters that are not hex, and two digits too long.
  for (std::string bad :
       {std::string(63, 'b') + "", std::string(62, 'c') + "zz", std::string(66, 'd')}) {
    capture.errors.clear();
    EXPECT_FALSE(SecureKey::Resolve(bad, keyPath, &capture.log)) << bad;
    ASSERT_EQ(capture.errors.size(), 1u);
    // The first 16 characters are searched for in both error and info lines, so no message may
    // quote even the start of the setting.
    EXPECT_FALSE(capture.AnyLineMentions(bad.substr(0, 16)));
  }
  EXPECT_FALSE(storetest::Exists(keyPath));  // no silent fall back to a key file
}

}  // namespace
