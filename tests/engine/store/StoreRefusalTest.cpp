#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "StoreTestFiles.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "engine/store/Stores.h"

using engine::PlainStore;
using engine::SecureKey;
using engine::SecureStore;
using engine::StoreError;
using engine::StoreOpenStatus;
using engine::Stores;
using storetest::Exists;
using storetest::LogCapture;
using storetest::ReadBytes;
using storetest::TempDir;
using storetest::WriteBytes;

namespace storerefusal {
namespace {

const char* kHexA = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const char* kHexB = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

SecureKey KeyOf(const char* hex) {
  return SecureKey::FromHex(hex, nullptr).value();
}

class StoreRefusalTest : public ::testing::Test {
 protected:
  TempDir dir;
  LogCapture capture;
  std::string path = dir.File("save.db");
};

// Nodes that are not files, made in the test's own folder: a pipe everywhere, and a
// character device (the numbers of the null device) too when the test runs as root.
std::vector<std::string> MakeNonFiles(const TempDir& dir) {
  std::vector<std::string> made;
  const std::string fifo = dir.File("pipe.db");
  if (mkfifo(fifo.c_str(), 0600) == 0) made.push_back(fifo);
  const std::string device = dir.File("device.db");
  if (geteuid() == 0 && mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
    made.push_back(device);
  const std::string link = dir.File("link.db");
  WriteBytes(dir.File("target.db"), "");
  if (symlink(dir.File("target.db").c_str(), link.c_str()) == 0) made.push_back(link);
  return made;
}

TEST_F(StoreRefusalTest, ANodeThatIsNotAFileIsNeverRenamedOrWrittenBeside) {
  const std::vector<std::string> nodes = MakeNonFiles(dir);
  ASSERT_GE(nodes.size(), 2u);
  for (const std::string& node : nodes) {
    Stores stores = Stores::Open(node, "", &capture.log);
    EXPECT_EQ(stores.plain->status(), StoreOpenStatus::NotAFile) << node;
    EXPECT_FALSE(stores.secure) << node;
    EXPECT_NE(stores.refusal.find("not a regular file"), std::string::npos) << stores.refusal;
    EXPECT_TRUE(Exists(node)) << node;
    for (const char* beside : {".corrupt1", ".key", "-wal", "-shm"})
      EXPECT_FALSE(Exists(node + beside)) << node << beside;
  }
  EXPECT_EQ(ReadBytes(dir.File("target.db")), "");
}

TEST_F(StoreRefusalTest, ASecondStoreOnTheFileIsRefusedUntilTheFirstCloses) {
  {
    PlainStore first(path, &capture.log);
    ASSERT_EQ(first.status(), StoreOpenStatus::Created);
    ASSERT_TRUE(first.SetInt("Music", 4));
    PlainStore second(path, &capture.log);
    EXPECT_EQ(second.status(), StoreOpenStatus::InUse);
    EXPECT_FALSE(second.persistent());
    EXPECT_TRUE(capture.ErrorMentions("in use by another game"));
    EXPECT_TRUE(second.SetInt("Music", 9));  // this run only, in memory
    EXPECT_EQ(first.GetInt("Music"), 4);
  }
  PlainStore again(path, &capture.log);
  EXPECT_EQ(again.status(), StoreOpenStatus::Opened);
  EXPECT_EQ(again.GetInt("Music"), 4);
}

TEST_F(StoreRefusalTest, AnotherProcessIsRefusedWhileAGameHoldsTheStore) {
  PlainStore game(path, &capture.log);
  ASSERT_TRUE(game.SetInt("Music", 4));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Stores other = Stores::Open(path, kHexA, nullptr);
    _exit(other.plain->status() == StoreOpenStatus::InUse && !other.refusal.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(game.GetInt("Music"), 4);
}

TEST_F(StoreRefusalTest, AKeyThatOpensNothingInTheStoreNeverWritesIt) {
  {
    Stores right = Stores::Open(path, kHexA, &capture.log);
    ASSERT_TRUE(right.secure);
    right.secure->SetString("PlayerName", "Ada");
    right.secure->SetInt("Money", 20);
  }
  const std::string before = ReadBytes(path);
  {
    Stores wrong = Stores::Open(path, kHexB, &capture.log, "ZEPHLETS_SAVE_KEY");
    EXPECT_FALSE(wrong.secure);
    EXPECT_NE(wrong.refusal.find("ZEPHLETS_SAVE_KEY"), std::string::npos) << wrong.refusal;
  }
  EXPECT_EQ(ReadBytes(path), before);
  Stores right = Stores::Open(path, kHexA, &capture.log);
  ASSERT_TRUE(right.secure);
  EXPECT_EQ(right.secure->GetString("PlayerName"), "Ada");
  // An empty store takes any key.
  Stores fresh = Stores::Open(dir.File("new.db"), kHexB, &capture.log);
  EXPECT_TRUE(fresh.secure);
}

// Rewrites one key's text inside the file (same length), as a flipped byte would.
void RenameRowInFile(const std::string& path, const std::string& from, const std::string& to) {
  std::string bytes = ReadBytes(path);
  const size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << from << " is there twice";
  bytes.replace(at, from.size(), to);
  WriteBytes(path, bytes);
}

void WriteRows(const std::string& path) {
  PlainStore store(path);
  for (int i = 10; i < 90; ++i) store.SetInt("row" + std::to_string(i), i);
  // The log is folded into the file, so the bytes can be edited there.
  storetest::ExecRaw(path, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// A key moved out of order passes quick_check while lookups miss it: the file is kept aside
// and rebuilt from its rows, and a key found twice is left out whole.
TEST_F(StoreRefusalTest, KeyOrderDamageIsFoundAndTheRowsAreRebuilt) {
  struct Case {
    const char* name;
    const char* to;
    std::vector<std::string> gone;
    std::vector<std::string> present;
  } cases[] = {
      {"out of order", "row99", {"row50"}, {"row49", "row51", "row99"}},
      {"doubled", "row51", {"row50", "row51"}, {"row49", "row52"}},
  };
  for (const Case& c : cases) {
    TempDir own;
    const std::string file = own.File("save.db");
    WriteRows(file);
    RenameRowInFile(file, "row50", c.to);
    LogCapture log;
    PlainStore store(file, &log.log);
    EXPECT_EQ(store.status(), StoreOpenStatus::Recovered) << c.name;
    EXPECT_EQ(store.asidePath(), file + ".corrupt1") << c.name;
    EXPECT_TRUE(log.ErrorMentions("rebuilt")) << c.name;
    for (const std::string& key : c.gone) EXPECT_FALSE(store.Has(key)) << c.name << " " << key;
    for (const std::string& key : c.present) EXPECT_TRUE(store.Has(key)) << c.name << " " << key;
    EXPECT_EQ(store.GetInt("row49"), 49) << c.name;
    EXPECT_EQ(store.Keys().size(), 80u - c.gone.size() + (c.present.back() == "row99" ? 1 : 0))
        << c.name;
  }
}

// A value sealed before generations (format 1: the version byte and the name as additional
// data, no generation field) still opens wherever no generation is expected.
std::string SealAsBefore(const SecureKey& key, const std::string& name, const std::string& text) {
  const std::string plaintext = "s" + text;
  std::string sealed(1 + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + plaintext.size() +
                         crypto_aead_xchacha20poly1305_ietf_ABYTES,
                     '\0');
  sealed[0] = 1;
  auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
  randombytes_buf(bytes + 1, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  const std::string ad = std::string(1, '\1') + name;
  crypto_aead_xchacha20poly1305_ietf_encrypt(
      bytes + 1 + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, nullptr,
      reinterpret_cast<const unsigned char*>(plaintext.data()), plaintext.size(),
      reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nullptr, bytes + 1, key.data());
  return sealed;
}

TEST_F(StoreRefusalTest, ValuesAreBoundToTheirGeneration) {
  PlainStore plain = PlainStore::InMemory(&capture.log);
  SecureStore secure(plain, KeyOf(kHexA));
  int generation = 3;
  secure.BindGenerations([&](std::string_view name) -> std::optional<int> {
    if (name == "Free") return std::nullopt;
    return generation;
  });
  secure.SetString("CurrTime", "8.30");
  const std::string older = plain.GetSealed("CurrTime").value();
  generation = 4;
  EXPECT_THROW(secure.GetString("CurrTime"), StoreError);  // sealed in 3, read in 4
  ASSERT_TRUE(secure.Reseal("CurrTime", 3));
  EXPECT_EQ(secure.GetString("CurrTime"), "8.30");
  // The row of generation 3 put back under its name is refused like any other damage.
  plain.SetSealed("CurrTime", older);
  EXPECT_THROW(secure.GetString("CurrTime"), StoreError);
  EXPECT_THROW(secure.Reseal("CurrTime", 4), StoreError);
  EXPECT_TRUE(capture.ErrorMentions("an older value put back"));

  // Format 1 values open as generation 0: where nothing is bound, or a save of that time.
  plain.SetSealed("Free", SealAsBefore(KeyOf(kHexA), "Free", "old"));
  EXPECT_EQ(secure.GetString("Free"), "old");
  plain.SetSealed("Old", SealAsBefore(KeyOf(kHexA), "Old", "kept"));
  EXPECT_THROW(secure.GetString("Old"), StoreError);
  generation = 0;
  EXPECT_EQ(secure.GetString("Old"), "kept");
  EXPECT_TRUE(secure.KeyFits());
}

}  // namespace
}  // namespace storerefusal
