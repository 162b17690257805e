/*
 * Runs the save manager through whole saves and loads over the harness's stores and checks what is
 * written, what comes back and in which order. The fixture registers sections that log each call
 * and keep their value in `parts`, so a test sets a value there, starts or saves a game, then
 * reads the secure store or the log. The damage cases alter sealed bytes beneath a finished save,
 * then expect the load to refuse it and the backup to take its place. A game has to be started or
 * loaded before saving works, so several tests begin with NewGameAt.
 */
#include <algorithm>
#include <map>

#include "CoreFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "game/core/DeathPack.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"

namespace coretest {
namespace {

using game::SaveLoad;
using game::SaveRecords;

// The core with its save manager over the harness's stores; later parts are stood in for by
// sections that record what the passes do with them.
class SaveLoadTest : public CoreFixture {
 protected:
  // The subscription sits in the constructor's body, where `failures` already exists although it
  // is declared after `saves`. A failure raised inside CreateSaveLoad itself would not be
  // recorded.
  SaveLoadTest() : saves(game::CreateSaveLoad(gc, h.secureStore(), h.plainStore())) {
    saves.OnLoadFailed.Subscribe([this](std::string message) { failures.push_back(message); });
  }

  engine::SecureStore& secure() { return h.secureStore(); }

  // A later part's record: its key holds the part's value.
  void AddPart(const std::string& name, const std::string& key) {
    // The closures copy name and key because they run in later passes, when the arguments are
    // gone. Register's answer is dropped, so a name the key table lacks would show only as calls
    // missing from the log.
    saves.Register({.name = name,
                    .save =
                        [this, name, key](SaveRecords& r) {
                          Log("save " + name);
                          // Indexing the map creates a missing entry, so a part that was given no
                          // value writes an empty string.
                          r.SetString(key, parts[key]);
                        },
                    .load =
                        [this, name, key](const SaveRecords& r) {
                          Log("load " + name);
                          parts[key] = r.GetString(key);
                        }});
  }

  // SetNewGame also saves: the pass-order test finds its save calls in the log without calling
  // SaveAll. No player name is set here, so the name comes from a stored PlayerName if there is
  // one.
  void NewGameAt(int day, game::GameTime time) {
    game::NewGameStart start;
    start.day = day;
    start.time = time;
    start.movePlayer = false;
    saves.SetNewGame(start);
  }

  // Every sealed value of the store, to see that nothing was written.
  std::map<std::string, std::string> SealedBytes() {
    // Keys come from the secure store but values from the plain store beneath it, still sealed.
    // Comparing two of these maps therefore shows a listed key added or removed as well as a
    // changed byte, and works for values that no longer open.
    std::map<std::string, std::string> out;
    for (const std::string& key : secure().Keys())
      out[key] = h.plainStore().GetSealed(key).value_or("");
    return out;
  }

  // Keeps the order of the log and cuts the prefix off, so "save npcs" with the prefix "save "
  // gives "npcs".
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.starts_with(prefix)) out.push_back(c.substr(prefix.size()));
    return out;
  }

  SaveLoad& saves;
  std::map<std::string, std::string> parts;
  std::vector<std::string> failures;
};

TEST_F(SaveLoadTest, PausingOrClosingBeforeAGameStartsSavesNothing) {
  h.Pause(true);
  h.Pause(false);
  h.Close();
  EXPECT_TRUE(secure().Keys().empty());
  // An explicit save is refused as well, so the rule does not rest on the pause and close handlers
  // alone.
  EXPECT_FALSE(saves.SaveAll());
}

TEST_F(SaveLoadTest, PauseAndCloseSaveAStartedGame) {
  NewGameAt(1, {6, 0});
  // The new game was stored with day 1, so a stored 9 has to come from the pause and a stored 10
  // from the close.
  gc.clock.currGameDay = 9;
  h.Pause(true);
  EXPECT_EQ(secure().GetInt("DaysPlayed"), 9);
  gc.clock.currGameDay = 10;
  h.Close();
  EXPECT_EQ(secure().GetInt("DaysPlayed"), 10);
}

// Registered in any order, the parts are written and read in the key table's order.
TEST_F(SaveLoadTest, PassesRunThePartsInTheKeyTableOrder) {
  AddPart("recipes", "Recipes");
  AddPart("npcs", "NPCData");
  AddPart("money", "Money");
  AddPart("bag", "Inventory");
  AddPart("quests", "Quests");
  AddPart("hotBar", "HotBar");
  NewGameAt(1, {6, 0});
  EXPECT_EQ(Only("save "),
            (std::vector<std::string>{"npcs", "quests", "bag", "hotBar", "recipes", "money"}));
  ASSERT_TRUE(saves.LoadAll());
  // Loading is not simply saving reversed: that would put recipes before hotBar, while the table
  // reads hotBar first.
  EXPECT_EQ(Only("load "),
            (std::vector<std::string>{"money", "hotBar", "recipes", "bag", "quests", "npcs"}));
}

TEST_F(SaveLoadTest, ADayAndTimeComeBackAndTheFirstTickKeepsTheMinute) {
  NewGameAt(36, {21, 35});
  gc.clock.currGameDay = 2;
  gc.clock.gameTime = {7, 0};
  ASSERT_TRUE(saves.LoadAll());
  // The frame right after a load must not move the clock on; if it did, the check below could find
  // 21:40 instead of 21:35.
  h.Step();
  EXPECT_EQ(gc.clock.currGameDay, 36);
  EXPECT_EQ(gc.clock.gameTime, (game::GameTime{21, 35}));
  h.StepSeconds(9.7f);
  EXPECT_EQ(gc.clock.gameTime, (game::GameTime{21, 40}));
}

// One transaction: a part that fails half way leaves every record of the last save.
TEST_F(SaveLoadTest, APassThatFailsHalfWayKeepsThePreviousSaveWhole) {
  AddPart("bag", "Inventory");
  // Captured by reference, so the same section succeeds in the new game's save and throws in the
  // next one.
  bool fail = false;
  saves.Register({.name = "money", .save = [&](SaveRecords& r) {
                    r.SetInt("Money", 5);
                    // Money is saved after bag, so by the time this throws the pass already holds
                    // the new bag and a Money value, and both have to be dropped.
                    if (fail) throw std::runtime_error("wallet unreadable");
                  }});
  parts["Inventory"] = "old bag";
  NewGameAt(3, {6, 0});
  const auto before = SealedBytes();
  parts["Inventory"] = "new bag";
  gc.clock.currGameDay = 4;
  fail = true;
  // The section's exception does not leave SaveAll. It comes back as false, and its text ends up
  // among the harness's errors.
  EXPECT_FALSE(saves.SaveAll());
  EXPECT_EQ(SealedBytes(), before);
  EXPECT_EQ(secure().GetString("Inventory"), "old bag");
  ASSERT_FALSE(h.errors().empty());
  EXPECT_NE(h.errors().back().find("wallet unreadable"), std::string::npos);
}

TEST_F(SaveLoadTest, ANewGameIsNamedByTheIntroAndOnlyTheDemoIsNova) {
  secure().SetString("PlayerName", "Ada");
  NewGameAt(1, {6, 0});
  EXPECT_EQ(saves.playerName, "Ada");
  // Cleared so that the name checked next must come from the load. With both records present,
  // Nickname wins over PlayerName, as the second load shows.
  saves.playerName.clear();
  ASSERT_TRUE(saves.LoadAll());
  EXPECT_EQ(saves.playerName, "Ada") << "no Nickname: the intro's name";

  secure().SetString("Nickname", "Nova");
  ASSERT_TRUE(saves.LoadAll());
  EXPECT_EQ(saves.playerName, "Nova");
}

TEST_F(SaveLoadTest, TheDemoGameStartsAtFiveFiftyFiveOnMapFour) {
  saves.SetDemoUp();
  EXPECT_EQ(saves.playerName, "Nova");
  EXPECT_EQ(secure().GetString("Nickname"), "Nova");
  EXPECT_EQ(secure().GetInt("CurrMap"), 4);
  EXPECT_EQ(secure().GetString("SpawnPOS"), "19.5,129.5");
  EXPECT_EQ(gc.clock.gameTime, (game::GameTime{5, 55}));
  // Unlike NewGameAt, the demo does move the player, to the same spot that SpawnPOS records.
  EXPECT_TRUE(Called("setPlayerPos 19.5,129.5"));
  EXPECT_TRUE(saves.gameStarted);
}

TEST_F(SaveLoadTest, ANewGameDropsTheOldGamesRecordsButKeepsItAsTheBackup) {
  secure().SetString("PlayerName", "Ada");
  NewGameAt(20, {6, 0});
  secure().SetString("DeathPOS", "3.5,4.5");
  secure().SetInt("Tutorial", 2);
  // Puts day 20 into the current records; the save made by SetNewGame below then turns them into
  // the backup.
  saves.SaveAll();
  game::NewGameStart next;  // the intro of the next game
  next.playerName = "Bea";
  next.movePlayer = false;
  saves.SetNewGame(next);
  EXPECT_EQ(saves.playerName, "Bea");
  // Tutorial has to be gone as a key, while DeathPOS only has to read as empty.
  EXPECT_FALSE(secure().Has("Tutorial"));
  EXPECT_EQ(secure().GetString("DeathPOS"), "");
  EXPECT_EQ(secure().GetString("SpawnPOS"), "44.5,14.5");
  EXPECT_EQ(secure().GetInt("Backup/DaysPlayed"), 20);
  EXPECT_EQ(secure().GetString("Backup/PlayerName"), "Ada");
}

// The pack's contents are saved from the pack lying in the world, with the bag of the same
// pass, and no pack means no record.
TEST_F(SaveLoadTest, TheDeathPackIsSavedFromThePackInTheWorld) {
  NewGameAt(1, {6, 0});
  store["DeathPOS"] = "12.5,3.5";
  store["DeathPack"] = "i0.3";
  gc.passOut().SpawnDeathPack();
  ASSERT_NE(gc.passOut().prevDeathPack.Get(), nullptr);
  // The pack was spawned while the record said i0.3. A save that copied the record instead of
  // asking the pack would write i0.3 again.
  gc.passOut().prevDeathPack->slotData = "i0.1";
  ASSERT_TRUE(saves.SaveAll());
  EXPECT_EQ(secure().GetString("DeathPack"), "i0.1");
  EXPECT_EQ(secure().GetString("DeathPOS"), "12.5,3.5");
  // Clearing this handle is enough: the save goes by it, and with it empty both records read as
  // empty.
  gc.passOut().prevDeathPack.Reset();
  ASSERT_TRUE(saves.SaveAll());
  EXPECT_EQ(secure().GetString("DeathPack"), "");
  EXPECT_EQ(secure().GetString("DeathPOS"), "");
}

TEST_F(SaveLoadTest, StarterDataIsSafeToRepeatAndNeverUndoesALoadedGame) {
  std::vector<int> ids;
  saves.AddStarterData([&ids] { ids.assign({0, 1, 2}); });
  saves.SetAllStarterData();
  saves.SetAllStarterData();
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(h.plainStore().GetString("Version"), h.engine().app().versionText);
  NewGameAt(1, {6, 0});
  // Once a game has started the callback must not run; if it did, ids would be back at 0, 1, 2.
  ids = {7};
  saves.SetAllStarterData();
  EXPECT_EQ(ids, (std::vector<int>{7}));
}

TEST_F(SaveLoadTest, OnlyTheKeyTablesSectionsAreTakenOnce) {
  EXPECT_FALSE(saves.Register({.name = "wallet"}));
  EXPECT_TRUE(saves.Register({.name = "money"}));
  EXPECT_FALSE(saves.Register({.name = "money"}));
  const auto missing = saves.MissingSections();
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "save.money"), 0);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "save.bag"), 1);
  // The time section is not reported although this test registers nothing for it; bag is, because
  // nobody has taken it.
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "save.clock.time"), 0);
}

// Ways a save on the disk goes wrong after it was written.
struct Damage {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and underscores
  // and wants each name once.
  const char* name;
  void (*apply)(engine::PlainStore& plain);
};

// Flips the lowest bit of the last sealed byte, so the key and the length stay as they were and
// only the content differs.
void TamperTime(engine::PlainStore& plain) {
  std::string bytes = plain.GetSealed("CurrTime").value();
  bytes.back() ^= 1;
  plain.SetSealed("CurrTime", bytes);
}
void DeleteDays(engine::PlainStore& plain) {
  plain.DeleteSealed("DaysPlayed");
}
// Moves the sealed bytes unchanged to another key, so no byte is altered and the time is merely
// absent under its own name.
void RenameTime(engine::PlainStore& plain) {
  plain.SetSealed("CurrTimeOld", plain.GetSealed("CurrTime").value());
  plain.DeleteSealed("CurrTime");
}
void DeleteManifest(engine::PlainStore& plain) {
  plain.DeleteSealed("SaveManifest");
}
// Puts the previous save's manifest beside the current records. It needs a backup to exist, which
// is why the test saves twice first; otherwise value() throws.
void SwapManifest(engine::PlainStore& plain) {
  plain.SetSealed("SaveManifest", plain.GetSealed("Backup/SaveManifest").value());
}

class DamagedSaveTest : public SaveLoadTest, public ::testing::WithParamInterface<Damage> {};

// Reported, never loaded and never overwritten; the backup is offered and brings back the
// save before.
TEST_P(DamagedSaveTest, IsReportedAndTheBackupBringsBackTheSaveBefore) {
  NewGameAt(3, {9, 0});
  gc.clock.currGameDay = 4;
  ASSERT_TRUE(saves.SaveAll());
  GetParam().apply(h.plainStore());
  saves.gameStarted = false;  // as at the next start of the program
  // Taken after the damage: the damaged records themselves must survive the failed load, the pause
  // and the close byte for byte.
  const auto before = SealedBytes();
  EXPECT_FALSE(saves.CurrentSaveProblem().empty());
  EXPECT_FALSE(saves.LoadAll());
  EXPECT_FALSE(saves.gameStarted);
  // One message for both calls above: asking for the problem and then loading must not report it
  // twice.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("cannot be read"), std::string::npos) << failures[0];
  EXPECT_FALSE(h.errors().empty());
  h.Pause(true);
  h.Close();
  EXPECT_EQ(SealedBytes(), before) << "the damaged save was overwritten";

  ASSERT_TRUE(saves.BackupAvailable());
  ASSERT_TRUE(saves.RestoreBackup());
  // A day found in neither save, so the 3 read below can only come from the restored backup; the
  // damaged save held day 4.
  gc.clock.currGameDay = 50;
  ASSERT_TRUE(saves.LoadAll());
  EXPECT_EQ(gc.clock.currGameDay, 3);
  EXPECT_TRUE(saves.CurrentSaveProblem().empty());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest,
                         ::testing::Values(Damage{"TamperedValue", TamperTime},
                                           Damage{"DeletedValue", DeleteDays},
                                           Damage{"RenamedValue", RenameTime},
                                           Damage{"DeletedManifest", DeleteManifest},
                                           Damage{"OlderManifest", SwapManifest}),
                         [](const auto& info) { return std::string(info.param.name); });

// A save from before manifests still loads, and becomes the backup of the next save.
TEST_F(SaveLoadTest, ASaveWithoutAManifestStillLoads) {
  secure().SetInt("DaysPlayed", 12);
  secure().SetString("CurrTime", "8.30");
  secure().SetString("PlayerName", "Ada");
  ASSERT_TRUE(saves.HasSavedGame());
  ASSERT_TRUE(saves.LoadAll());
  EXPECT_EQ(gc.clock.currGameDay, 12);
  EXPECT_EQ(gc.clock.gameTime, (game::GameTime{8, 30}));
  // The load has started the game, so this save goes through without SetNewGame.
  ASSERT_TRUE(saves.SaveAll());
  EXPECT_EQ(secure().GetInt("Backup/DaysPlayed"), 12);
  EXPECT_TRUE(saves.BackupAvailable());
}

}  // namespace
}  // namespace coretest
