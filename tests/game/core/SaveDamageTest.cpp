#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "engine/store/Stores.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "testkit/Harness.h"

namespace savedamage {
namespace {

const char* kHexKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const char* kParts[][2] = {{"npcs", "NPCData"},
                           {"quests", "Quests"},
                           {"bag", "Inventory"},
                           {"chests", "Chests"},
                           {"recipes", "Recipes"}};

std::string Record(int pass, const std::string& key) {
  return engine::FormatInt(pass) + ":" + key + std::string(40, '.');
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Folder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zeph_savedamage_" + std::to_string(getpid()));
  Folder() {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string File(const char* name) const { return (path / name).string(); }
};

// A game over a file store whose parts save Record(pass, key) and load into `loaded`.
struct Game {
  explicit Game(const std::string& file) : stores(engine::Stores::Open(file, kHexKey, &quiet)) {
    if (!stores.secure) return;
    gc = &game::CreateGameCore(h.engine());
    saves = &game::CreateSaveLoad(*gc, *stores.secure, *stores.plain);
    for (const auto& part : kParts) {
      const std::string key = part[1];
      saves->Register(
          {.name = part[0],
           .save = [this, key](game::SaveRecords& r) { r.SetString(key, Record(pass, key)); },
           .load = [this, key](const game::SaveRecords& r) { loaded[key] = r.GetString(key); }});
    }
  }
  void Save(int p) {
    pass = p;
    gc->clock.currGameDay = p + 10;
    gc->clock.gameTime = {static_cast<int>(6 + p), 0};
    saves->gameStarted = true;
    ASSERT_TRUE(saves->SaveAll());
  }
  // Every record of the load is the one pass wrote: nothing of another pass mixed in.
  void ExpectExactly(int p, const std::string& where) {
    for (const auto& part : kParts) EXPECT_EQ(loaded[part[1]], Record(p, part[1])) << where;
    EXPECT_EQ(gc->clock.currGameDay, p + 10) << where;
    EXPECT_EQ(gc->clock.gameTime, (game::GameTime{static_cast<int>(6 + p), 0})) << where;
  }

  engine::Log quiet;  // what the store reports of each damaged file
  engine::Stores stores;
  testkit::Harness h;
  game::GameController* gc = nullptr;
  game::SaveLoad* saves = nullptr;
  int pass = 0;
  std::map<std::string, std::string> loaded;
};

// Every byte of a real save with its backup flipped in turn: the game loads the save whole
// or refuses it, and a restored backup is the backup's records exactly, never a mix.
TEST(SaveDamage, AFlippedByteLoadsWholeOrIsRefusedAndTheBackupComesBackExactly) {
  Folder folder;
  const std::string pristine = folder.File("pristine.db");
  {
    Game g(pristine);
    ASSERT_TRUE(g.saves);
    g.Save(1);
    g.Save(2);
  }
  ASSERT_FALSE(std::filesystem::exists(pristine + "-wal") &&
               std::filesystem::file_size(pristine + "-wal") > 0)
      << "the log is folded in when the store closes";
  const std::string bytes = ReadAll(pristine);
  const std::string file = folder.File("save.db");
  int loadedWhole = 0, restored = 0, refused = 0;
  // Every seventh byte past the header's first hundred (a flip there names no database).
  for (size_t at = 100; at < bytes.size(); at += 7) {
    std::string damaged = bytes;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    WriteAll(file, damaged);
    std::filesystem::remove(file + "-wal");
    std::filesystem::remove(file + "-shm");
    for (int n = 1; std::filesystem::exists(file + ".corrupt" + std::to_string(n)); ++n)
      std::filesystem::remove(file + ".corrupt" + std::to_string(n));
    Game g(file);
    ASSERT_TRUE(g.saves) << at;
    const std::string where = "byte " + std::to_string(at);
    if (!g.saves->HasSavedGame()) {
      ++refused;  // the file was no database: kept aside whole, reported
    } else if (g.saves->LoadAll()) {
      ++loadedWhole;
      g.ExpectExactly(2, where);
    } else if (g.saves->BackupAvailable()) {
      ASSERT_TRUE(g.saves->RestoreBackup()) << where;
      ASSERT_TRUE(g.saves->LoadAll()) << where << ": the restored backup does not load";
      ++restored;
      g.ExpectExactly(1, where + " (restored)");
    } else {
      ++refused;
    }
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GT(loadedWhole + restored, 0);
  RecordProperty("loadedWhole", loadedWhole);
  RecordProperty("restored", restored);
  RecordProperty("refused", refused);
}

// A row of the previous save put back under its own key, sealed and sound in itself, is
// refused: every value is bound to its save's generation.
TEST(SaveDamage, AnOlderRowPutBackUnderItsKeyIsRefused) {
  Folder folder;
  const std::string file = folder.File("save.db");
  Game g(file);
  ASSERT_TRUE(g.saves);
  g.Save(1);
  const std::string older = g.stores.plain->GetSealed("Inventory").value();
  g.Save(2);
  ASSERT_TRUE(g.saves->CurrentSaveProblem().empty());
  g.stores.plain->SetSealed("Inventory", older);
  EXPECT_NE(g.saves->CurrentSaveProblem().find("older value"), std::string::npos)
      << g.saves->CurrentSaveProblem();
  EXPECT_FALSE(g.saves->LoadAll());
  ASSERT_TRUE(g.saves->BackupAvailable());
  ASSERT_TRUE(g.saves->RestoreBackup());
  ASSERT_TRUE(g.saves->LoadAll());
  g.ExpectExactly(1, "restored");
}

}  // namespace
}  // namespace savedamage
