#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "RunnerFixture.h"
#include "engine/store/SecureStore.h"
#include "engine/store/Stores.h"

namespace {

const char* kKeyA = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const char* kKeyB = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

std::string WithKey(const char* key, const std::string& args) {
  return std::string("ZEPHLETS_SAVE_KEY=") + key + " " + args;
}

class StoreRunner : public Runner {
 protected:
  RunResult Run(const std::string& args) const { return Exec("--headless " + args); }
  RunResult RunWithKey(const char* key, const std::string& args) const {
    RunResult r;
    const std::string cmd =
        WithKey(key, std::string(ZEPHLETS_EXE) + " --headless " + args) + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// A save written before values were bound to their generation (kept as made then, with its
// key file): it loads, and saves again in the new form.
TEST_F(StoreRunner, ASaveFromBeforeBoundValuesStillLoadsAndSavesAgain) {
  const std::string old = std::string(ZEPH_APP_DATA_DIR) + "/save-before-bound-values.db";
  fs::copy_file(old, Path("old.db"));
  fs::copy_file(old + ".key", Path("old.db.key"));
  fs::permissions(Path("old.db.key"), fs::perms::owner_read | fs::perms::owner_write);
  const std::string store = "--store " + Path("old.db");
  for (int run = 0; run < 2; ++run) {
    WriteFile("pause.txt", "wait 2\npause\n");
    auto r =
        Run(store + " --continue --input " + Path("pause.txt") + " --dump-state " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << run << r.output;
    auto d = Dump("d.json");
    EXPECT_EQ(d["clock"]["day"].AsInt(), 9) << run;
    EXPECT_EQ(d["clock"]["hour"].AsInt(), 14) << run;
    ASSERT_EQ(d["party"].Size(), 2u) << run;
    EXPECT_EQ(d["party"][0]["species"].AsString(), "Tindle") << run;
    EXPECT_EQ(d["party"][0]["level"].AsInt(), 12) << run;
    EXPECT_EQ(d["party"][1]["species"].AsString(), "Nibbun") << run;
    bool cards = false;
    for (size_t i = 0; i < d["bag"].Size(); ++i)
      cards = cards || (d["bag"][i]["code"].AsString() == "m4" && d["bag"][i]["qty"].AsInt() == 5);
    EXPECT_TRUE(cards) << run;
  }
}

// Every path option takes a regular file or a name with nothing there: a pipe or a device
// made in the test's own folder is refused, and nothing is renamed or created beside it.
TEST_F(StoreRunner, APathThatIsNotARegularFileIsRefused) {
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  std::vector<std::string> nodes = {Path("pipe")};
  if (geteuid() == 0 && mknod(Path("device").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0)
    nodes.push_back(Path("device"));
  for (const std::string& node : nodes) {
    for (const char* option : {"--store", "--input", "--dump-state"}) {
      auto r = Run(std::string(option) + " " + node + " --new-game");
      EXPECT_EQ(r.exitCode, 2) << option << " " << node << r.output;
      EXPECT_NE(r.output.find("not a regular file"), std::string::npos) << r.output;
    }
    for (const char* beside : {".corrupt1", ".key", "-wal", "-shm"})
      EXPECT_FALSE(fs::exists(node + beside)) << node << beside;
    EXPECT_FALSE(fs::is_regular_file(node)) << node;
  }
}

// A script larger than the cap is refused, not read into memory.
TEST_F(StoreRunner, AnOversizedScriptIsRefused) {
  {
    std::ofstream big(Path("big.txt"), std::ios::binary);
    big << "wait 1\n";
  }
  fs::resize_file(Path("big.txt"), 9u << 20);  // sparse: no real disk used
  auto r = Run("--input " + Path("big.txt"));
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("more than the"), std::string::npos) << r.output;
}

TEST_F(StoreRunner, EmptyValuesAreRefused) {
  for (const char* option : {"--day", "--time", "--content", "--bag", "--party", "--store"}) {
    auto r = Run(std::string(option) + " \"\"");
    EXPECT_EQ(r.exitCode, 2) << option << r.output;
    EXPECT_NE(r.output.find(option), std::string::npos) << option << r.output;
  }
}

// A new game under another key would overwrite a save the right key still opens: refused,
// naming where the key came from, and the store is left as it was.
TEST_F(StoreRunner, AnotherKeyNeverWritesTheStore) {
  const std::string store = "--store " + Path("s.db");
  ASSERT_EQ(RunWithKey(kKeyA, store + " --new-game --day 4 --frames 5").exitCode, 0);
  const std::string before = ReadFile("s.db");
  auto wrong = RunWithKey(kKeyB, store + " --new-game --frames 5");
  EXPECT_EQ(wrong.exitCode, 2) << wrong.output;
  EXPECT_NE(wrong.output.find("ZEPHLETS_SAVE_KEY"), std::string::npos) << wrong.output;
  EXPECT_EQ(ReadFile("s.db"), before);
  auto right = RunWithKey(kKeyA, store + " --continue --dump-state " + Path("d.json"));
  ASSERT_EQ(right.exitCode, 0) << right.output;
  EXPECT_EQ(Dump("d.json")["clock"]["day"].AsInt(), 4);
}

int CardsIn(const engine::DataNode& dump) {
  for (size_t i = 0; i < dump["bag"].Size(); ++i)
    if (dump["bag"][i]["code"].AsString() == "m4") return dump["bag"][i]["qty"].AsInt();
  return 0;
}

// A slot holds at most 9999; sums are held there and a larger count is refused.
TEST_F(StoreRunner, BagCountsAreBounded) {
  struct Case {
    const char* args;
    int exitCode;
    int cards;
  } cases[] = {
      {"--bag \"Catch Card:2147483647,Catch Card:1\"", 2, 0},
      {"--bag \"Catch Card:9999,Catch Card:1\"", 0, 9999},
      {"--bag \"Catch Card:9999\" --cards 1", 0, 9999},
      {"--cards 10000", 2, 0},
      {"--bag \"Catch Card:3\" --cards 2", 0, 5},
  };
  for (const Case& c : cases) {
    auto r = Run(std::string(c.args) + " --frames 1 --dump-state " + Path("d.json"));
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args << r.output;
    if (c.exitCode == 0) {
      EXPECT_EQ(CardsIn(Dump("d.json")), c.cards) << c.args;
    }
  }
}

// The bag, the cards, the energy and the party are a tester's start: straight into a new
// game, and saved with it (a Continue finds them), the game named so Continue loads it.
TEST_F(StoreRunner, TesterOptionsStartTheGameAndAreSavedWithIt) {
  const std::string store = "--store " + Path("s.db");
  auto start = Run(store + " --cards 3 --energy 40 --party Tindle:6 --frames 2 --dump-state " +
                   Path("a.json"));
  ASSERT_EQ(start.exitCode, 0) << start.output;
  auto a = Dump("a.json");
  EXPECT_TRUE(a["title"].IsNull());
  EXPECT_EQ(CardsIn(a), 3);
  auto again = Run(store + " --continue --frames 2 --dump-state " + Path("b.json"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  auto b = Dump("b.json");
  EXPECT_EQ(CardsIn(b), 3);
  EXPECT_NEAR(b["player"]["energy"].AsFloat(), 40.f, 1.f);
  ASSERT_EQ(b["party"].Size(), 1u);
  EXPECT_EQ(b["party"][0]["level"].AsInt(), 6);
  // Named, so the title's Continue loads this game rather than opening the intro.
  engine::Stores stores = engine::Stores::Open(Path("s.db"), "", nullptr);
  ASSERT_TRUE(stores.secure) << stores.refusal;
  EXPECT_EQ(stores.secure->GetString("PlayerName"), "Player");
}

}  // namespace
