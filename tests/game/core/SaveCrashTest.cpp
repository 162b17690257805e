#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/store/SecureStore.h"
#include "engine/store/Stores.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/SaveGenerations.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "testkit/Harness.h"

namespace {

// A thousand kills in the optimized build; the sanitizers make every round several times
// slower, so fewer there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKillRounds = 200;
#else
constexpr int kKillRounds = 1000;
#endif

const char* kHexKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
// Later parts' records, long enough that a pass spans many database pages.
const char* kParts[][2] = {{"npcs", "NPCData"},  {"quests", "Quests"},   {"bag", "Inventory"},
                           {"chests", "Chests"}, {"recipes", "Recipes"}, {"farm", "Crops"}};

std::string Record(int generation, const std::string& key) {
  return engine::FormatInt(generation) + ":" + key + std::string(700, '.');
}

// A kill ends the process, not the machine: what was written survives in memory, so the
// rounds run on a memory file system where there is one (each pass syncs, and a thousand
// rounds of disk syncs would take most of a minute).
std::filesystem::path KillFolderBase() {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// The folder of one test run, removed afterwards.
struct Folder {
  std::filesystem::path path = KillFolderBase() / ("zeph_savecrash_" + std::to_string(getpid()));
  Folder() {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string File(const char* name) const { return (path / name).string(); }
};

// Child: a game on the file store saving pass after pass, each of the next generation, and
// telling the parent after every record written. Never returns.
[[noreturn]] void SaveForever(const std::string& file, int progressFd) {
  engine::Stores stores = engine::Stores::Open(file, kHexKey, nullptr);
  if (!stores.secure) _exit(3);
  testkit::Harness h;
  game::GameController& gc = game::CreateGameCore(h.engine());
  game::SaveLoad& saves = game::CreateSaveLoad(gc, *stores.secure, *stores.plain);
  int generation = game::SaveGenerations(*stores.secure).NextGeneration();
  for (const auto& part : kParts) {
    const std::string key = part[1];
    saves.Register({.name = part[0], .save = [&generation, key, progressFd](game::SaveRecords& r) {
                      r.SetString(key, Record(generation, key));
                      char tick = 't';
                      if (write(progressFd, &tick, 1) != 1) _exit(4);
                    }});
  }
  saves.gameStarted = true;
  while (true) {
    gc.clock.currGameDay = generation % 140 + 1;
    saves.SaveAll();
    generation = game::SaveGenerations(*stores.secure).NextGeneration();
  }
}

// The reopened store holds one save, whole: every record of the manifest of one generation;
// and its backup, when there is one, is a whole earlier one.
void ExpectOneWholeSave(const std::string& file, int kill) {
  engine::Stores stores = engine::Stores::Open(file, kHexKey, nullptr);
  ASSERT_TRUE(stores.secure) << kill;
  game::SaveGenerations generations(*stores.secure);
  for (const std::string& prefix : {std::string(), std::string("Backup/")}) {
    const auto check = generations.CheckGeneration(prefix);
    // Nothing at all only before the first pass ever committed.
    if (check.state == game::SaveGenerations::State::None) {
      if (prefix.empty()) {
        EXPECT_EQ(kill, 0) << "the save is gone";
      }
      continue;
    }
    ASSERT_EQ(check.state, game::SaveGenerations::State::Sound)
        << "kill " << kill << " " << prefix << ": " << check.problem;
    const int g = check.manifest.generation;
    for (const auto& part : kParts) {
      EXPECT_EQ(stores.secure->GetString(prefix + part[1], ""), Record(g, part[1]))
          << "kill " << kill << ": a mix of saves under " << prefix << part[1];
    }
    EXPECT_EQ(stores.secure->GetInt(prefix + "DaysPlayed", 0), g % 140 + 1) << kill;
  }
}

// Killed at random points of its save passes, again and again, the game never leaves a
// store that holds part of one save and part of another.
TEST(SaveCrash, EveryKillLeavesOneWholeSave) {
  Folder folder;
  const std::string file = folder.File("save.db");
  engine::SeededRandom random(20240611);
  const int kPerPass = static_cast<int>(std::size(kParts));
  for (int round = 0; round < kKillRounds; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(progress[0]);
      SaveForever(file, progress[1]);
    }
    close(progress[1]);
    // Somewhere in the first few passes; the kill lands a little later still.
    const int ticks = random.Range(1, kPerPass * 4);
    char tick = 0;
    for (int i = 0; i < ticks; ++i) {
      ssize_t got = 0;
      while ((got = read(progress[0], &tick, 1)) < 0 && errno == EINTR) {
      }
      if (got != 1) break;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    ExpectOneWholeSave(file, round);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
