#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/seq/Co.h"
#include "game/core/BattleTrigger.h"
#include "game/core/Hook.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;
class IBattleTrainer;
class ZephletBase;

// Every call the game core makes into parts built on top of it. Each part plugs its
// functions in when it is set up; an unset hook does nothing and returns the neutral value.
struct GameHooks {
  // The player (controller, movement, character, party and bag live on its object).
  struct Player {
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
    Hook<void(bool)> showDPad;                 // on-screen direction pad (grid movement)
    Hook<void(bool)> showJoyStick;             // on-screen joystick (free movement)
    Hook<engine::GameObject*()> playerObject;  // the pack is made beside it
    Hook<engine::Co()> deathCo;                // pass-out animation, ends black
    Hook<engine::Co(int)> pickupAnim;
    Hook<void()> checkTimeAndEnergy;  // tiredness rules, every clock tick
  } player;

  // The save manager and its stores.
  struct SaveLoad {
    Hook<bool()> gameStarted;  // unset: the controller's own gameStarted flag
    Hook<bool()> isGridMovement;
    Hook<void()> saveAll;
    Hook<std::string(std::string)> getString;
    Hook<void(std::string, std::string)> setString;
    Hook<int(std::string)> getInt;
    Hook<void(std::string)> localMessage;
  } saveLoad;

  // The in-game window: menus, maps, buttons.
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
    Hook<void(bool)> toggleWatchUI;
    Hook<engine::Co(int)> setMap;
    Hook<void(float, bool)> modifyEnergy;  // amount, smooth
    Hook<void()> sellAllChestItems;
    Hook<void()> resetAllLoadablesNewDay;  // every map's objects
    Hook<void()> setUpAllFarmAutoTiles;
    Hook<void()> refreshPartySlots;
    // Unset means yes: until map areas exist the world is one lit outdoor map.
    Hook<bool()> hasCurrentMapArea;
    Hook<bool()> currentMapUsesLighting;
    Hook<void(bool)> setMapLights;  // every map's lamps
  } gameWindow;

  // Wild and trainer battles.
  struct Battle {
    Hook<void(bool)> showBattleSystem;
    // Makes a fresh monster of the species at that level and starts the battle.
    Hook<void(const ZephletBase*, int, BattleTrigger)> startWildBattle;
    Hook<void(IBattleTrainer&)> startTrainerBattle;
  } battle;

  struct Party {
    Hook<engine::Co()> checkForEvolutions;
    Hook<void()> healAll;
    Hook<void()> addFriendShipNewDay;
  } party;

  struct Inventory {
    // Counts slots other than tools: tools are never lost.
    Hook<int()> bagNonToolSlotCount;
    Hook<std::string(bool)> bagGetSlotData;  // skipTools
    Hook<void()> bagClearSlotsButTools;
    Hook<int(std::string)> slotCountOf;  // slots in a slot-list record
    // Moves what fits into the bag; returns the slots that stayed.
    Hook<std::string(std::string)> takeAllIntoBag;
    // Opens the pack in the chest view to withdraw; the record is updated in place.
    Hook<engine::Co(std::shared_ptr<std::string>)> chooseFromPack;
  } inventory;

  struct Dialogue {
    Hook<void()> handleUpdate;
    // Shows a text with choices and waits; the chosen index is written to the last
    // argument, which keeps its value when nothing is shown.
    Hook<engine::Co(std::string, std::vector<std::string>, std::shared_ptr<int>)> showDialogText;
  } dialogue;

  struct Audio {
    Hook<void()> rememberMusicForBattle;  // prevMusic = currMusic
    Hook<void()> setPreviousMusic;
    Hook<void(int, bool)> playSound;             // index in the sound list, loop
    Hook<void(int, int)> changeMainThemeByTime;  // hour, minute
  } audio;

  struct World {
    Hook<void()> npcTransitions;
    Hook<void()> setSkyDrop;
    Hook<void()> dailyResetAllFarmObjects;
    Hook<void()> loseMoneyOnDeath;
  } world;

  struct Sleep {
    Hook<void(bool)> showSleepMenu;
    Hook<engine::Co()> nextDayFader;
  } sleep;

  // Widgets showing the clock and date labels.
  struct Ui {
    Hook<void(std::string)> setTimeText;
    Hook<void(std::string)> setDateText;
  } ui;

  // Called once before the controller's first frame: later parts subscribe its handlers to
  // their events here (battle over, dialogue shown/closed, evolution, shop).
  Hook<void(GameController&)> subscribeEvents;
};

}  // namespace game
