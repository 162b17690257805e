/*
 * Gives the core tests a headless engine and a game controller whose hooks write to one shared
 * list of calls. Tests act on the controller or step the engine, then query that list through
 * Count, Called, IndexOf and LastFlag. Sequences that the controller waits for are replaced by
 * coroutines that log a start and an end entry around an optional delay. Hooks that return data
 * answer from members such as store and bagVisible, which a test may change at any time.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/seq/Wait.h"
#include "game/core/DayCycle.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PassOut.h"
#include "testkit/Harness.h"

namespace coretest {

// A sequence standing in for a later part's: logs its name, waits, logs the end.
inline engine::Co LoggedCo(std::vector<std::string>* calls, std::string name, float realSeconds) {
  // The name was taken by value, since the coroutine still needs it after the wait, when a
  // caller's temporary would be gone. The list is a pointer and must outlive the sequence.
  calls->push_back(name);
  // With 0 there is no wait at all, so both entries are logged in one go.
  if (realSeconds > 0) co_await engine::WaitRealSeconds(realSeconds);
  calls->push_back(name + " done");
}

// The same, for a later part's sequence that gives a value.
template <typename T>
engine::CoOf<T> LoggedValueCo(std::vector<std::string>* calls, std::string name, float realSeconds,
                              T value) {
  calls->push_back(name);
  if (realSeconds > 0) co_await engine::WaitRealSeconds(realSeconds);
  calls->push_back(name + " done");
  // The value is handed over only after the end entry is logged, so a waiting caller finds it
  // already in the list.
  co_return value;
}

// A controller in a headless engine with every hook recording its call; the save keys live
// in a map.
class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture() : gc(game::CreateGameCore(h.engine())) {
    // Without the bindings file, key presses would not be tied to the actions that the tests
    // check.
    h.engine().input().LoadBindingsFile(std::string(ZEPH_CONTENT_DIR) + "/input/bindings.json");
    InstallRecorders();
  }

  // Must stay declared before gc: members are built in declaration order, and gc's initialiser
  // already uses this engine.
  testkit::Harness h;
  game::GameController& gc;
  std::vector<std::string> calls;
  // Backs the save hooks; a test can fill it beforehand or read what the controller wrote.
  std::map<std::string, std::string> store;
  // Read by the hook each time it is called, so a change between two frames is seen on the next
  // one.
  bool bagVisible = false;
  int nonToolSlots = 0;

  void Log(std::string name) { calls.push_back(std::move(name)); }
  // Builds the form that LastFlag looks for: hotBar with true becomes "hotBar(on)".
  static std::string Flag(const std::string& name, bool on) {
    return name + (on ? "(on)" : "(off)");
  }

  // Compares whole entries: "wild 3" does not match "wild 3 water", nor does "setMap 1" match
  // "setMap 1 done".
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
  }
  bool Called(const std::string& name) const { return Count(name) > 0; }
  // Index of the first call of name, or -1.
  int IndexOf(const std::string& name) const {
    auto it = std::find(calls.begin(), calls.end(), name);
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
  }
  // The last "name(on)"/"name(off)" call: 1 on, 0 off, -1 never.
  int LastFlag(const std::string& name) const {
    // Searches from the newest entry back, so after hotBar(on) and then hotBar(off) the answer is
    // 0.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (*it == name + "(on)") return 1;
      if (*it == name + "(off)") return 0;
    }
    return -1;
  }

  float Light() { return h.engine().render().globalLightIntensity; }

  // Runs one real frame, which leaves its own entries in calls; tests that compare the whole list
  // clear it afterwards. From this frame on the controller also hears its events.
  void Start() {
    gc.gameStarted = true;
    h.Step();
  }

  // The lambdas capture the fixture and look at its members when called. A test may replace single
  // hooks later, and hooks not set here, such as isGridMovement, stay empty until a test fills
  // them.
  void InstallRecorders() {
    auto& p = gc.hooks.world;
    p.movementHandleUpdate = [this] { Log("movement"); };
    p.characterHandleUpdate = [this] { Log("character"); };
    p.cancelMove = [this] { Log("cancelMove"); };
    p.setPlayerPos = [this](std::string pos) { Log("setPlayerPos " + pos); };
    p.getPlayerPosString = [] { return std::string("12.5,3.5"); };
    // Ignores its argument and gives the same place as the string above.
    p.getSpawnPosFromFloat = [](std::string) { return engine::Vec2{12.5f, 3.5f}; };
    p.onMoveOver = [this] { Log("onMoveOver"); };
    p.moveFollowMon = [this] { Log("moveFollowMon"); };
    p.showPlayerLight = [this](bool on) { Log(Flag("playerLightObject", on)); };
    p.enablePlayerLight = [this](bool on) { Log(Flag("playerLight", on)); };
    p.pickupAnim = [this](int) { return LoggedCo(&calls, "pickupAnim", 0); };
    // The end entry comes 0.2 real seconds after the start, so a test can see whether something
    // waited for the map.
    p.setMap = [this](int id) { return LoggedCo(&calls, "setMap " + std::to_string(id), 0.2f); };
    p.resetAllLoadablesNewDay = [this] { Log("resetLoadables"); };
    p.setMapLights = [this](bool on) { Log(Flag("mapLights", on)); };

    gc.hooks.ui.showDPad = [this](bool on) { Log(Flag("dPad", on)); };
    gc.hooks.ui.showJoyStick = [this](bool on) { Log(Flag("joyStick", on)); };
    gc.hooks.ui.localMessage = [this](std::string_view text) {
      Log("message " + std::string(text));
    };

    auto& sl = gc.hooks.sleep;
    sl.deathCo = [this] { return LoggedCo(&calls, "deathCo", 1.6f); };
    sl.checkTimeAndEnergy = [this] { Log("checkTimeAndEnergy"); };
    sl.modifyEnergy = [this](float amount, bool smooth) {
      // The cast cuts off the fraction, so 12.9 is logged as 12.
      Log("modifyEnergy " + std::to_string(static_cast<int>(amount)) + (smooth ? " smooth" : ""));
    };

    auto& s = gc.hooks.saveLoad;
    s.saveAll = [this] { Log("saveAll"); };
    // Looking up an unknown key adds an empty entry for it to the map.
    s.getString = [this](std::string key) { return store[key]; };
    s.setString = [this](std::string key, std::string value) { store[key] = value; };
    // atoi gives 0 for text that does not begin with a number, so a key that was not stored reads
    // as 0.
    s.getInt = [this](std::string key) { return std::atoi(store[key].c_str()); };

    auto& w = gc.hooks.gameWindow;
    w.openMenu = [this] { Log("openMenu"); };
    w.closeMenu = [this] { Log("closeMenu"); };
    w.openBagMenu = [this](bool fromBattle) { Log(fromBattle ? "openBag(battle)" : "openBag"); };
    w.isBagMenuVisible = [this] { return bagVisible; };
    w.closeInventory = [this] { Log("closeInventory"); };
    w.showTopButton = [this](bool on) { Log(Flag("topButton", on)); };
    w.showHotBarMenu = [this](bool on) { Log(Flag("hotBar", on)); };
    w.showHotBarPullOut = [this](bool on) { Log(Flag("pullOut", on)); };
    w.showInteractButton = [this](bool on) { Log(Flag("interact", on)); };
    w.showWorldCamera = [this](bool on) { Log(Flag("worldCamera", on)); };

    auto& b = gc.hooks.battle;
    b.showBattleSystem = [this](bool on) { Log(Flag("battleSystem", on)); };
    // The species is left out of the log, and only Water is marked: level 20 gives "wild 20
    // water", while the same level in long grass gives "wild 20".
    b.startWildBattle = [this](const game::ZephletBase*, int level, game::BattleTrigger t) {
      Log("wild " + std::to_string(level) + (t == game::BattleTrigger::Water ? " water" : ""));
    };
    b.startTrainerBattle = [this](game::IBattleTrainer&) { Log("trainerBattle"); };

    gc.hooks.party.checkForEvolutions = [this] { return LoggedCo(&calls, "evolutions", 0); };
    gc.hooks.party.healAll = [this] { Log("healAll"); };
    gc.hooks.party.addFriendShipNewDay = [this] { Log("friendship"); };
    gc.hooks.party.refreshPartySlots = [this] { Log("refreshParty"); };

    auto& inv = gc.hooks.inventory;
    inv.bagNonToolSlotCount = [this] { return nonToolSlots; };
    // The answer names the flag it was called with, so a saved bag shows whether tools were left
    // out.
    inv.bagGetSlotData = [](bool skipTools) {
      return std::string(skipTools ? "bag-without-tools" : "bag-with-tools");
    };
    inv.bagClearSlotsButTools = [this] { Log("clearButTools"); };

    gc.hooks.dialogue.handleUpdate = [this] { Log("dialogue"); };
    gc.hooks.audio.rememberMusicForBattle = [this] { Log("rememberMusic"); };
    gc.hooks.audio.setPreviousMusic = [this] { Log("previousMusic"); };
    gc.hooks.audio.playSound = [this](int i, bool) { Log("sound " + std::to_string(i)); };
    gc.hooks.audio.changeMainThemeByTime = [this](int hour, int minute) {
      // The numbers are not padded: five past six is logged as "theme 6:5".
      Log("theme " + std::to_string(hour) + ":" + std::to_string(minute));
    };
    gc.hooks.npcs.npcTransitions = [this] { Log("npcs"); };
    gc.hooks.farm.setSkyDrop = [this] { Log("sky"); };
    gc.hooks.farm.dailyResetAllFarmObjects = [this] { Log("farmReset"); };
    gc.hooks.trade.sellAllChestItems = [this] { Log("sell"); };
    gc.hooks.trade.loseMoneyOnDeath = [this] { Log("loseMoney"); };
  }
};

}  // namespace coretest
