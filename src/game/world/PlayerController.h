#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/Directions.h"
#include "game/core/Hook.h"

namespace engine {
class Collider;
class Lamp;
}  // namespace engine

namespace game {

class Character;
class CharacterAnimator;
class GameController;
class MapArea;
class PlayerMovement;
class PlayerVitals;

// One hero's sprite lists.
struct PlayerAnims {
  std::vector<std::string> walkUp, walkDown, walkRight, walkLeft, surf, accessDevice;
  std::string hold;
  std::vector<std::string> jump, pickupUp, pickupDown, pickupLeft, pickupRight;
  std::vector<std::string> toolUp, toolDown, toolSide;
  std::vector<std::string> sleep, yawn, death, sitDown, sitSide;

  // The atlas frames of a hero ("hero_a", "hero_b").
  static PlayerAnims FromAtlas(const std::string& prefix);
};

// The player: finds and uses what lies in front, keeps the energy, the follower monster,
// the turn lock and the hero's sprites.
class PlayerController : public engine::Component {
 public:
  static PlayerController* Instance;
  static constexpr float kInteractRadius = 0.3f;
  static constexpr float kTurnLockHold = 1.f;
  static constexpr const char* kUseIcon = "ui_icon_use";

  std::string trainerName = "Player";
  std::vector<engine::Ref<engine::GameObject>> masks;
  engine::Ref<engine::Lamp> playerLight;
  int currHotBarSelection = -1;
  std::vector<PlayerAnims> playerAnims;
  int gender = 0;
  engine::Ref<Character> followerMonster;
  bool isLayingDown = false;
  bool isOnInteraction = false;
  bool isAsleep = false;
  float energy = 100;  // -10..100, changed through ModifyEnergy
  // Where passing out wakes the player: set by getting into a bed (-1: never).
  int spawnMap = -1;
  std::string spawnPos;
  bool isInteracting = false;
  bool interactPressed = false;
  float interactTime = 0;
  engine::Vec2 heldInteractPos;
  FacingDirection lockDir = FacingDirection::None;
  engine::Ref<engine::GameObject> interactObj;
  engine::Ref<MapArea> currentMapArea;
  int currMapID = 0;
  // What the interact button shows now.
  std::string interactButtonImage = kUseIcon;

  // Calls into parts built later; unset they do nothing.
  Hook<void(std::string)> setInteractImage;  // the interact button's icon
  Hook<void(bool)> setInteractHeldColor;     // yellow while the turn lock is on
  Hook<std::string()> hotBarItemImage;       // the current slot's item image, "" if empty
  Hook<bool()> canInteractFarm;              // a farm tile in front, shovel in hand
  Hook<engine::Co()> digFarmPlot;            // shovel animation and the new plot
  Hook<bool()> placeBuildItem;               // a building piece placed from the hot bar
  Hook<bool()> partyHasHealthyMon;           // a party member above 0 HP
  Hook<void(int)> summonFollowMon;           // the party screen makes the follower
  template <typename V>
  void VisitHooks(V&& v) const {
    v("setInteractImage", setInteractImage);
    v("setInteractHeldColor", setInteractHeldColor);
    v("hotBarItemImage", hotBarItemImage);
    v("canInteractFarm", canInteractFarm);
    v("digFarmPlot", digFarmPlot);
    v("placeBuildItem", placeBuildItem);
    v("partyHasHealthyMon", partyHasHealthyMon);
    v("summonFollowMon", summonFollowMon);
  }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  Character* character() const;
  // The usable water in front, if any.
  engine::Collider* WaterInFront();
  PlayerMovement* movement() const;
  CharacterAnimator* animator() const;
  PlayerVitals* vitals() const;
  GameController* controller() const;

  FacingDirection GetFacingDirection() const;
  engine::GameObject* CheckIfCanInteractObject(engine::Collider* coll);
  bool IsSpotEmpty() const;
  void InteractButton();
  void InteractButtonDown();
  void InteractButtonUp();
  engine::Co Interact();
  void SetTurnLock();
  void UseEnergy(int amt);
  // Bed, chair and the hero's sprite lists of the current hero.
  const PlayerAnims* CurrentAnims() const;
  void SetFollowMonOnLoad();
  void MoveFollowMon();
  void SetHeroSprites();
  void TurnOffMasks();
  bool IsInteractButtonBusy() const { return interactCo_.IsRunning(); }

  // The first frame of a grid step: the follower walks onto the tile being left.
  void OnStepStarted(engine::Vec2 previousPos, float speed);

 private:
  engine::Co InteractButtonCo();
  engine::Vec2 AimPoint() const;
  void ShowInteractImage(std::string image);

  engine::SeqHandle interactCo_;
};

}  // namespace game
