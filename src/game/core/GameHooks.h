#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/seq/Co.h"
#include "engine/seq/CoOf.h"
#include "game/core/BattleTrigger.h"
#include "game/core/ComponentHooks.h"
#include "game/core/Hook.h"

namespace engine {
class GameObject;
}

namespace game {

class IBattleTrainer;
class Zephlet;
class ZephletBase;

// Every call the game core makes into parts built on top of it, grouped by the part that
// plugs them in; each part has one install function, named in its group's comment. An
// unplugged hook does nothing and returns the neutral value, so each group lists its members
// by name (Visit) and the shipped game is checked to leave none unplugged but those in
// PendingHooks.h. A new member goes into its group's Visit too: a test checks that every
// member is visited once. Hooks kept on a component are listed in `components` by the part
// that makes the component.
struct GameHooks {
  // world/: InstallWorldHooks (world/WorldHooks.h). The player's object (controller,
  // movement, character, animator) and the maps of the game window (MapManager).
  struct World {
    Hook<void()> movementHandleUpdate;   // free roam and building: reads input, steps
    Hook<void()> characterHandleUpdate;  // cutscenes: keeps the walk animation in step
    Hook<void()> cancelMove;
    Hook<void(std::string)> setPlayerPos;  // the saved position format "x,y"
    Hook<std::string()> getPlayerPosString;
    Hook<engine::Vec2(std::string)> getSpawnPosFromFloat;
    Hook<void()> onMoveOver;
    Hook<void()> moveFollowMon;
    Hook<bool()> isLayingDown;
    Hook<void(bool)> showPlayerLight;          // the light's object
    Hook<void(bool)> enablePlayerLight;        // the light's component
    Hook<engine::GameObject*()> playerObject;  // the pack is made beside it
    Hook<engine::Co(int)> pickupAnim;
    Hook<bool()> isGridMovement;  // the player's movement setting
    Hook<engine::Co(int)> setMap;
    // Unset means yes: a core without a world is one lit outdoor map.
    Hook<bool()> hasCurrentMapArea;
    Hook<bool()> currentMapUsesLighting;
    Hook<void(bool)> setMapLights;         // every map's lamps
    Hook<void()> resetAllLoadablesNewDay;  // every map's objects

    template <typename V>
    void Visit(V&& v) const {
      v("movementHandleUpdate", movementHandleUpdate);
      v("characterHandleUpdate", characterHandleUpdate);
      v("cancelMove", cancelMove);
      v("setPlayerPos", setPlayerPos);
      v("getPlayerPosString", getPlayerPosString);
      v("getSpawnPosFromFloat", getSpawnPosFromFloat);
      v("onMoveOver", onMoveOver);
      v("moveFollowMon", moveFollowMon);
      v("isLayingDown", isLayingDown);
      v("showPlayerLight", showPlayerLight);
      v("enablePlayerLight", enablePlayerLight);
      v("playerObject", playerObject);
      v("pickupAnim", pickupAnim);
      v("isGridMovement", isGridMovement);
      v("setMap", setMap);
      v("hasCurrentMapArea", hasCurrentMapArea);
      v("currentMapUsesLighting", currentMapUsesLighting);
      v("setMapLights", setMapLights);
      v("resetAllLoadablesNewDay", resetAllLoadablesNewDay);
    }
  } world;

  // ui/: InstallUiHooks (ui/UiHooks.h). The on-screen controls and the notice window.
  struct Ui {
    Hook<void(bool)> showDPad;           // on-screen direction pad (grid movement)
    Hook<void(bool)> showJoyStick;       // on-screen joystick (free movement)
    Hook<void(bool)> showActionButtons;  // on-screen interact and run buttons
    Hook<void(std::string_view)> localMessage;

    template <typename V>
    void Visit(V&& v) const {
      v("showDPad", showDPad);
      v("showJoyStick", showJoyStick);
      v("showActionButtons", showActionButtons);
      v("localMessage", localMessage);
    }
  } ui;

  // story/: InstallDialogueHooks (story/DialogueHooks.h).
  struct Dialogue {
    Hook<void()> handleUpdate;
    // Shows a text with choices, waits, and gives the chosen index; nothing when no choice
    // box was shown.
    Hook<engine::CoOf<int>(std::string, std::vector<std::string>)> showDialogText;
    // Shows a text that waits for no input and closes by itself (a closed door's).
    Hook<engine::Co(std::string)> showPassingText;

    template <typename V>
    void Visit(V&& v) const {
      v("handleUpdate", handleUpdate);
      v("showDialogText", showDialogText);
      v("showPassingText", showPassingText);
    }
  } dialogue;

  // core/: InstallSaveLoadHooks (core/SaveLoadHooks.h). The save manager and its stores.
  struct SaveLoad {
    Hook<bool()> gameStarted;  // unset: the controller's own gameStarted flag
    Hook<void()> saveAll;
    Hook<std::string(std::string)> getString;
    Hook<void(std::string, std::string)> setString;
    Hook<int(std::string)> getInt;
    Hook<void(std::string, int)> setInt;
    Hook<int(std::string, int)> getSetting;  // an int of the plain store: key, fallback

    template <typename V>
    void Visit(V&& v) const {
      v("gameStarted", gameStarted);
      v("saveAll", saveAll);
      v("getString", getString);
      v("setString", setString);
      v("getInt", getInt);
      v("setInt", setInt);
      v("getSetting", getSetting);
    }
  } saveLoad;

  // The in-game window: menus, the bag menu, buttons, the world camera. ui/:
  // InstallGameWindowHooks (ui/GameWindowHooks.h) plugs the watch and its buttons; items/:
  // InstallItemHooks (items/ItemSetup.h) plugs the bag menu and the hot bar.
  struct GameWindow {
    Hook<void()> openMenu;
    Hook<void()> closeMenu;
    Hook<void(bool)> openBagMenu;  // openFromBattle; the player's bag
    Hook<bool()> isBagMenuVisible;
    Hook<void()> closeInventory;
    Hook<void(bool)> showTopButton;
    Hook<void(bool)> showHotBarMenu;
    Hook<void(bool)> showHotBarPullOut;
    Hook<void(bool)> showInteractButton;
    Hook<void(bool)> showWorldCamera;
    Hook<void()> backToTopMenu;  // a menu on the watch closed: the watch's buttons again

    template <typename V>
    void Visit(V&& v) const {
      v("openMenu", openMenu);
      v("closeMenu", closeMenu);
      v("openBagMenu", openBagMenu);
      v("isBagMenuVisible", isBagMenuVisible);
      v("closeInventory", closeInventory);
      v("showTopButton", showTopButton);
      v("showHotBarMenu", showHotBarMenu);
      v("showHotBarPullOut", showHotBarPullOut);
      v("showInteractButton", showInteractButton);
      v("showWorldCamera", showWorldCamera);
      v("backToTopMenu", backToTopMenu);
    }
  } gameWindow;

  // Sleep, energy and passing out: InstallSleepHooks (ui/SleepHooks.h); the player's energy
  // and faint, the sleep menu and its next-day screen.
  struct Sleep {
    Hook<void(bool)> showSleepMenu;
    Hook<engine::Co()> nextDayFader;       // unset: the day cycle's own next-day screen
    Hook<engine::Co()> deathCo;            // pass-out animation, ends black
    Hook<void()> checkTimeAndEnergy;       // tiredness rules, every clock tick
    Hook<void(float, bool)> modifyEnergy;  // amount, smooth
    Hook<void()> setUpSleepMenu;           // a bed opens the menu of hours
    Hook<bool()> isSleepMenuOpen;

    template <typename V>
    void Visit(V&& v) const {
      v("showSleepMenu", showSleepMenu);
      v("setUpSleepMenu", setUpSleepMenu);
      v("isSleepMenuOpen", isSleepMenuOpen);
      v("nextDayFader", nextDayFader);
      v("deathCo", deathCo);
      v("checkTimeAndEnergy", checkTimeAndEnergy);
      v("modifyEnergy", modifyEnergy);
    }
  } sleep;

  // Wild and trainer battles. The end of a battle is the OnBattleOver event of GameEvents.
  struct Battle {
    Hook<void(bool)> showBattleSystem;
    // Makes a fresh monster of the species at that level and starts the battle.
    Hook<void(const ZephletBase*, int, BattleTrigger)> startWildBattle;
    Hook<void(IBattleTrainer&)> startTrainerBattle;
    // A party member above 0 HP; unset: yes. No battle of any kind starts without one.
    Hook<bool()> partyCanFight;

    template <typename V>
    void Visit(V&& v) const {
      v("showBattleSystem", showBattleSystem);
      v("startWildBattle", startWildBattle);
      v("startTrainerBattle", startTrainerBattle);
      v("partyCanFight", partyCanFight);
    }
  } battle;

  // The party, its screen and evolutions. party/: InstallPartyHooks (party/PartySetup.h)
  // plugs all but checkForEvolutions.
  struct Party {
    Hook<engine::Co()> checkForEvolutions;
    Hook<void()> healAll;
    Hook<void()> addFriendShipNewDay;
    Hook<void()> refreshPartySlots;  // the party screen's member slots
    Hook<void()> openPartyScreen;    // the party screen from the top menu
    // party/: InstallEvolution (party/EvolutionSetup.h). Starts the evolution an item gives
    // the member; false (nothing starts) when it gives none.
    Hook<bool(Zephlet&, std::string)> evolveWithItem;

    template <typename V>
    void Visit(V&& v) const {
      v("checkForEvolutions", checkForEvolutions);
      v("healAll", healAll);
      v("addFriendShipNewDay", addFriendShipNewDay);
      v("refreshPartySlots", refreshPartySlots);
      v("openPartyScreen", openPartyScreen);
      v("evolveWithItem", evolveWithItem);
    }
  } party;

  // items/: InstallItemHooks (items/ItemSetup.h). Items, the bag and chests.
  struct Inventory {
    // Counts slots other than tools: tools are never lost.
    Hook<int()> bagNonToolSlotCount;
    Hook<std::string(bool)> bagGetSlotData;  // skipTools
    Hook<void()> bagClearSlotsButTools;
    Hook<int(std::string)> slotCountOf;  // slots in a slot-list record
    // Moves what fits into the bag; returns the slots that stayed.
    Hook<std::string(std::string)> takeAllIntoBag;
    // Opens the pack's record in the chest view to withdraw; gives what is left.
    Hook<engine::CoOf<std::string>(std::string)> chooseFromPack;

    template <typename V>
    void Visit(V&& v) const {
      v("bagNonToolSlotCount", bagNonToolSlotCount);
      v("bagGetSlotData", bagGetSlotData);
      v("bagClearSlotsButTools", bagClearSlotsButTools);
      v("slotCountOf", slotCountOf);
      v("takeAllIntoBag", takeAllIntoBag);
      v("chooseFromPack", chooseFromPack);
    }
  } inventory;

  // The audio manager (InstallAudioHooks, audio/AudioSetup.h).
  struct Audio {
    Hook<void()> rememberMusicForBattle;  // the music now, for after the battle
    Hook<void()> setPreviousMusic;
    Hook<void(int, bool)> playSound;             // index in the sound list, loop
    Hook<void(int, int)> changeMainThemeByTime;  // hour, minute
    Hook<void(std::string_view)> setAudio;       // a music clip, faded in
    Hook<void(bool)> toggleIndoorOutdoor;        // indoors: the music 10 dB lower
    Hook<void(int)> playHitWithToolSound;        // index in the tool hit list
    Hook<void()> stopSound;
    Hook<void(bool)> toggleSound;  // the player's sound switch: on, off

    template <typename V>
    void Visit(V&& v) const {
      v("rememberMusicForBattle", rememberMusicForBattle);
      v("setPreviousMusic", setPreviousMusic);
      v("playSound", playSound);
      v("changeMainThemeByTime", changeMainThemeByTime);
      v("setAudio", setAudio);
      v("toggleIndoorOutdoor", toggleIndoorOutdoor);
      v("playHitWithToolSound", playHitWithToolSound);
      v("stopSound", stopSound);
      v("toggleSound", toggleSound);
    }
  } audio;

  // Townspeople.
  struct Npcs {
    Hook<void()> npcTransitions;
    // Whether the trainer of that id (data/trainers.json) has been beaten.
    Hook<bool(std::string)> trainerBeaten;

    template <typename V>
    void Visit(V&& v) const {
      v("npcTransitions", npcTransitions);
      v("trainerBeaten", trainerBeaten);
    }
  } npcs;

  // The farm, its sky backdrop and its building pieces.
  struct Farm {
    Hook<void()> setSkyDrop;
    Hook<void()> dailyResetAllFarmObjects;
    Hook<void()> setUpAllFarmAutoTiles;

    template <typename V>
    void Visit(V&& v) const {
      v("setSkyDrop", setSkyDrop);
      v("dailyResetAllFarmObjects", dailyResetAllFarmObjects);
      v("setUpAllFarmAutoTiles", setUpAllFarmAutoTiles);
    }
  } farm;

  // The wallet, shops and the shipping chest. trade/: InstallTrade (trade/TradeSetup.h).
  struct Trade {
    Hook<void()> loseMoneyOnDeath;
    Hook<void()> sellAllChestItems;
    // The visit of the Merchant on that object (a townsperson who sells), then its farewell;
    // nothing when it carries none.
    Hook<engine::Co(engine::GameObject*)> merchantTrade;
    // A quest's or a cutscene's reward: unlocks the recipe of that food (recipes.json's
    // "food"); false when there is none.
    Hook<bool(std::string)> unlockRecipe;
    Hook<int()> getMoney;  // the wallet's money, as the player information shows it
    // The visit of the merchant of that name (a counter's "name"), as a townsperson who
    // keeps the shop opens it; false when no merchant has that name.
    Hook<engine::CoOf<bool>(std::string)> shopTrade;

    template <typename V>
    void Visit(V&& v) const {
      v("shopTrade", shopTrade);
      v("loseMoneyOnDeath", loseMoneyOnDeath);
      v("sellAllChestItems", sellAllChestItems);
      v("merchantTrade", merchantTrade);
      v("unlockRecipe", unlockRecipe);
      v("getMoney", getMoney);
    }
  } trade;

  // The quest list, as townspeople and scenes use it (quests by their place in the list).
  struct Quests {
    Hook<int(std::string)> findQuest;  // -1 when no quest has that name
    Hook<int(int)> questStatus;        // 0 None, 1 During, 2 Completed; 0 for no quest
    Hook<bool(int)> canBeCompleted;
    // 0 resets, 1 starts, any other value completes (taking and giving as a hand-in does).
    Hook<engine::Co(int, int)> alterQuestStatus;
    // The watch's Quests page; onClosed runs when the player leaves it.
    Hook<void(std::function<void()>)> openQuestMenu;
    // A townsperson's quest talk: the key names a quest, or a giver whose next quest is
    // offered or taken back; true when it spoke, so otherwise the next role answers.
    Hook<engine::CoOf<bool>(std::string, engine::GameObject*)> townspersonTalk;
    // The story's chapter (from 1), as the townspeople's lines follow it.
    Hook<int()> storyChapter;

    template <typename V>
    void Visit(V&& v) const {
      v("townspersonTalk", townspersonTalk);
      v("storyChapter", storyChapter);
      v("findQuest", findQuest);
      v("questStatus", questStatus);
      v("canBeCompleted", canBeCompleted);
      v("alterQuestStatus", alterQuestStatus);
      v("openQuestMenu", openQuestMenu);
    }
  } quests;

  // The cutscenes, as townspeople, scenes and the starter traps start them.
  struct Cutscenes {
    // Plays the scene of that name and waits for it; at once when it is unknown or off.
    Hook<engine::Co(std::string)> playCutscene;

    template <typename V>
    void Visit(V&& v) const {
      v("playCutscene", playCutscene);
    }
  } cutscenes;

  // Fishing and the rod in the hot bar, as water uses them.
  struct Fishing {
    // The rod's tool sprite while the hot bar's current slot holds the fishing rod, else "".
    Hook<std::string()> heldRodSprite;
    // The way into fishing at a water (its fish area type, whether fishing is allowed):
    // the bag's room and bait checks, their messages and the fishing game.
    Hook<engine::Co(int, bool)> fishAt;
    // The watch's Player button: the player information menu, which calls back when closed;
    // and Back while it is shown.
    Hook<void(std::function<void()>)> openPlayerInfo;
    Hook<void()> closePlayerInfo;
    // The name of the first party monster that knows the surf move, or "".
    Hook<std::string()> surferName;

    template <typename V>
    void Visit(V&& v) const {
      v("heldRodSprite", heldRodSprite);
      v("fishAt", fishAt);
      v("surferName", surferName);
      v("openPlayerInfo", openPlayerInfo);
      v("closePlayerInfo", closePlayerInfo);
    }
  } fishing;

  // Calls v(name, hook) for every member, named "group.member".
  template <typename V>
  void Visit(V&& v) const {
    VisitGroup("world", world, v);
    VisitGroup("ui", ui, v);
    VisitGroup("dialogue", dialogue, v);
    VisitGroup("saveLoad", saveLoad, v);
    VisitGroup("gameWindow", gameWindow, v);
    VisitGroup("sleep", sleep, v);
    VisitGroup("battle", battle, v);
    VisitGroup("party", party, v);
    VisitGroup("inventory", inventory, v);
    VisitGroup("audio", audio, v);
    VisitGroup("npcs", npcs, v);
    VisitGroup("farm", farm, v);
    VisitGroup("trade", trade, v);
    VisitGroup("fishing", fishing, v);
    VisitGroup("quests", quests, v);
    VisitGroup("cutscenes", cutscenes, v);
  }

  // The hooks kept on components, registered by the parts that make them.
  ComponentHooks components;

  // The members nothing has plugged in, as "group.member", in declaration order, then the
  // components' as "set.member".
  std::vector<std::string> UnpluggedHooks() const;

 private:
  template <typename Group, typename V>
  static void VisitGroup(std::string_view group, const Group& hooks, V& v) {
    hooks.Visit([&](std::string_view member, const auto& hook) {
      std::string name;
      name.reserve(group.size() + 1 + member.size());
      name.append(group).append(".").append(member);
      v(std::string_view(name), hook);
    });
  }
};

}  // namespace game
