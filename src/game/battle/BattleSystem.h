#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/CoOf.h"
#include "game/battle/BattleLines.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleUnit.h"
#include "game/core/BattleTrigger.h"
#include "game/core/Hook.h"
#include "game/zephlets/Field.h"
#include "game/zephlets/Zephlet.h"

namespace engine {
class Log;
class Random;
}  // namespace engine

namespace game {

class BattleDialogueBox;
class BattleStage;
class MoveBase;

// An item the bag hands to the battle. A catching card carries its catch-rate modifier.
struct BattleItem {
  std::string itemName;
  bool isCatchingCard = false;
  float catchRateModifier = 1;
  std::string itemCode;  // the bag's code, for using the card up
};

// The opposing trainer as the battle sees it.
struct BattleOpponent {
  std::string trainerName;
  std::vector<Zephlet>* party = nullptr;
  engine::Ref<engine::GameObject> object;
  std::string defeatLine{};  // said in the battle box once its last monster is down
};

// The battle controller: the flow of one battle at a time as a state machine over timed
// sequences. Inputs are accepted only in the states that offer them. With `instant` set every
// wait and animation completes at once (headless battles).
class BattleSystem : public engine::Component {
 public:
  static constexpr int kMaxPartySize = 6;
  static constexpr float kHoldStep = 0.05f;  // per frame while a move button is held

  engine::Event<bool, bool> OnBattleOver;  // won, didRun

  BattleUnit playerUnit;
  BattleUnit enemyUnit;
  engine::Ref<BattleDialogueBox> dialogBox;
  const MoveBase* toilMoveBase = nullptr;
  BattleState state = BattleState::Start;
  std::optional<BattleState> partyScreenCalledFrom;
  int currMove = 0;
  int switchMon = -1;  // party index picked for a switch
  std::vector<Zephlet>* playerParty = nullptr;
  std::optional<Zephlet> wildMon;
  BattleOpponent trainer;
  bool isTrainerBattle = false;
  Field field;
  int escapeAttemps = 0;
  const MoveBase* moveToLearn = nullptr;
  bool movePressedDown = false;
  float movePressedTime = 0;
  int moveNum = 0;
  float speedMultiplier = 1;
  bool didCatchMon = false;
  bool instant = false;
  bool active = false;  // between the start and OnBattleOver
  int turn = 0;
  std::string playerName = "Player";
  // Basic catching cards for battles without a bag (the headless driver's).
  int catchingCards = 0;
  BattleItem basicCard{"Catch Card", true, 1, ""};
  // Every line shown in this battle, in order.
  BattleLines messages;
  // The draws of the battle; the engine's source when not set.
  engine::Random* random = nullptr;
  // World staging (spot search, throw-ins, camera); none in headless battles.
  engine::Ref<BattleStage> stage;

  // Calls into parts built later; unset they do nothing.
  Hook<void()> openPartyScreen;  // unset: the next healthy member is picked
  Hook<void(std::string)> partyScreenMessage;
  Hook<void()> closePartyScreen;
  Hook<void()> openBag;  // unset: a basic card is thrown while there are cards
  Hook<void()> closeBag;
  // The bag's side of a throw: the card is used up only once the throw really happens.
  Hook<void(const BattleItem&)> useUpCard;  // unset: one of catchingCards
  Hook<bool()> bagHasCard;                  // unset: catchingCards > 0
  // The battle agent's card choice: picks a catching card in the open bag as a player would.
  Hook<bool()> chooseCardInBag;
  Hook<void(Zephlet)> addToStorage;  // unset: kept in `storageOverflow`
  Hook<void(std::string)> playSound;
  Hook<void(std::string_view)> playMusic;  // the battle's music
  Hook<void()> restoreMusic;
  // The caught monster's name offered for a nickname: the new one, or empty when declined.
  Hook<engine::CoOf<std::string>(std::string)> askNickname;
  Hook<void()> declineNickname;  // answers the open question with no nickname
  bool askingNickname = false;   // a catch waits for its nickname question
  Hook<void()> noSpots;          // the wild battle could not start
  // The party's favourite and its follower figure; unset there is neither.
  Hook<int()> favMon;                              // the favourite's index, -1 for none
  Hook<engine::GameObject*()> follower;            // the follower's figure, null for none
  Hook<void()> removeFollower;                     // the party lets its follower go
  Hook<void(engine::GameObject&)> keepAsFollower;  // a battle figure follows the player now
  Hook<void(int)> summonFollower;                  // member i comes out as the follower
  template <typename V>
  void VisitHooks(V&& v) const {
    v("openPartyScreen", openPartyScreen);
    v("partyScreenMessage", partyScreenMessage);
    v("closePartyScreen", closePartyScreen);
    v("openBag", openBag);
    v("closeBag", closeBag);
    v("useUpCard", useUpCard);
    v("bagHasCard", bagHasCard);
    v("chooseCardInBag", chooseCardInBag);
    v("addToStorage", addToStorage);
    v("playSound", playSound);
    v("playMusic", playMusic);
    v("restoreMusic", restoreMusic);
    v("askNickname", askNickname);
    v("noSpots", noSpots);
    v("favMon", favMon);
    v("follower", follower);
    v("removeFollower", removeFollower);
    v("keepAsFollower", keepAsFollower);
    v("summonFollower", summonFollower);
  }
  std::vector<Zephlet> storageOverflow;

  // Called by the game controller.
  void StartBattle(std::vector<Zephlet>& party, Zephlet mon, BattleTrigger trigger);
  // As StartBattle with a monster made by Zephlet::CreateNew, made over in `wildMon`'s place.
  void StartWildBattle(std::vector<Zephlet>& party, const ZephletBase& species, int level,
                       engine::Random& random, std::string_view catchDate, BattleTrigger trigger);
  void StartTrainerBattle(std::vector<Zephlet>& party, BattleOpponent opponent);

  // Called by the interface.
  void SelectAction(int action);
  void MovePressed(int moveNumber);
  void MoveReleased();
  void ExitMoveSelection();
  void SelectPartyMember(int mon);
  void ClosePartyScreenOnSwap(bool didChoose);
  void ChooseNextMonTrainerBattle(bool didChange);
  void UsedItem(BattleItem item);
  void ClosedInventoryMenu(bool usedItem);
  void ChooseMoveToForget(int moveIndex);

  void Update() override;
  // The HUDs stop following monsters this object owns or points into.
  void OnDestroy() override { ClearUnits(); }
  void ClearUnits();

  Zephlet* PlayerMon() const { return playerUnit.zephlet(); }
  Zephlet* EnemyMon() const { return enemyUnit.zephlet(); }
  int PlayerMonIndex() const;
  static int FirstHealthy(const std::vector<Zephlet>& party);
  bool WaitsForPlayer() const;
  bool HasCatchingCard() const { return bagHasCard.CallOr(catchingCards > 0); }

 private:
  engine::Random& Rng();
  engine::Co Pause(float seconds);
  engine::Co PauseReal(float seconds);
  // Adds the line (its parts joined) to `messages` and types it out.
  template <typename... Parts>
  engine::Co ShowMessage(const Parts&... parts) {
    const size_t index = messages.size();
    messages.Add({std::string_view(parts)...});
    return TypeLine(index);
  }
  engine::Co TypeLine(size_t index);
  engine::Co ShowQueued(Zephlet& mon);
  void Begin(std::vector<Zephlet>& party);
  std::optional<engine::Vec2> WildSpot(const std::vector<Zephlet>& party);
  void BeginWild(std::vector<Zephlet>& party, engine::Vec2 spot);
  void ApplySpeed();
  void RunTurnsNow(BattleAction action);

  // Flow (BattleSystem.cpp).
  engine::Co NewBattleCo();
  engine::Co SetupBattle();
  void ActionSelection();
  void MoveSelectionRefresh();
  void OpenPartyScreen();
  engine::Co SwitchMonCo(int index, bool isTrainerAboutToUse);
  engine::Co SendNextTrainerMon();
  engine::Co AboutToUseCo(int next);
  engine::Co UsedItemCo(BattleItem item);

  // Turns (BattleTurn.cpp).
  engine::Co RunTurns(BattleAction playerAction);
  engine::Co RunMove(BattleUnit& source, BattleUnit& target, Move& move);
  engine::Co RunMoveEffects(const MoveEffects& effects, Zephlet& source, Zephlet& target,
                            MoveTarget moveTarget);
  engine::Co RunAfterTurn(BattleUnit& unit);
  engine::Co EndPhase();
  engine::Co WeatherOn(BattleUnit& unit, bool& fainted);
  engine::Co HandleMonFainted(BattleUnit& unit);
  engine::Co CheckForBattleOver(BattleUnit& faintedUnit);
  engine::Co GainExp(BattleUnit& faintedUnit);
  engine::Co LearnNewMove(Zephlet& mon);
  void GainImprints();
  Move& EnemyMove();
  bool TurnOver() const;

  // The player's first monster and the follower (BattleFollower.cpp).
  int Favourite() const { return favMon.CallOr(-1); }
  engine::Co BringOutPlayerMon(engine::Vec2 spot, engine::Vec2 towards);
  void DropPlayerObject();
  void PutAwayFighter(engine::GameObject& mon);
  engine::Co PlayerMonLeaves();

  // Escape, catching and the end (BattleEnd.cpp).
  engine::Co TryToEscape();
  engine::Co ThrowCIMCard(BattleItem card);
  int TryCatchMon(const Zephlet& mon, const BattleItem& card);
  engine::Co CaughtCo(Zephlet caught);
  engine::Co BattleOver(bool won, bool didRun);
  void AddNewZephletToParty(Zephlet mon);

  std::optional<Move> toilMove_;
  std::optional<Move> enemyToilMove_;
  std::vector<engine::Ref<engine::GameObject>> madeObjects_;
  engine::Ref<engine::GameObject> playerObject_;  // the player's first battle figure
  bool followerFighting_ = false;                 // the follower came in as the first monster
};

}  // namespace game
