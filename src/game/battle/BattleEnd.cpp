// Running away, catching and the end of a battle.
#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleStage.h"
#include "game/battle/BattleSystem.h"
#include "game/zephlets/ConditionsDB.h"

namespace game {

namespace {

// The cast to unsigned char is required: toupper has undefined behaviour for a negative char.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// A refused or failed escape leaves the state at RunningTurn so the turn can go on; a successful
// one ends in BattleOver.
engine::Co BattleSystem::TryToEscape() {
  state = BattleState::Busy;
  if (dialogBox) dialogBox->EnableActionSelector(false);
  if (isTrainerBattle) {
    co_await ShowMessage("You can't run from trainer battles!");
    state = BattleState::RunningTurn;
    co_return;
  }
  // Counted before the roll, so the first try already gets the bonus of one attempt. A refusal in
  // a trainer battle is not counted.
  ++escapeAttemps;
  if (BattleRules::TryEscape(PlayerMon()->Speed(), EnemyMon()->Speed(), escapeAttemps, Rng())) {
    co_await ShowMessage("You managed to get away.");
    // Running is reported as won together with didRun; BattleOver needs the second flag to
    // withhold the imprints.
    co_await BattleOver(true, true);
  } else {
    co_await ShowMessage("Could not get away.");
    state = BattleState::RunningTurn;
  }
}

int BattleSystem::TryCatchMon(const Zephlet& mon, const BattleItem& card) {
  return BattleRules::CatchShakes(mon.Base().catchRate, mon.MaxHP(), mon.HP(),
                                  card.catchRateModifier,
                                  ConditionsDB::GetStatusBonus(mon.Status()), Rng());
}

// The card is taken by value because the coroutine still reads it after waits, when the caller's
// own object may be gone.
engine::Co BattleSystem::ThrowCIMCard(BattleItem card) {
  state = BattleState::Busy;
  // Refused before anything is used up: the card stays in the bag.
  if (isTrainerBattle) {
    co_await ShowMessage("You can't catch someone elses Zephlet!");
    state = BattleState::RunningTurn;
    co_return;
  }
  if (useUpCard) {
    useUpCard(card);
  } else if (catchingCards > 0) {
    --catchingCards;
  }
  co_await ShowMessage(playerName, " threw a ", Upper(card.itemName));
  playSound("catch_throw");
  // Decided once before the throw, so that a card put on the stage is also removed from it,
  // whatever changes during the waits.
  const bool staged = stage && !instant && enemyUnit.monster;
  if (staged) co_await stage->CardThrow(stage->PlayerPos(), enemyUnit.monster->Position());
  const int shakes = TryCatchMon(*EnemyMon(), card);
  // The result can be 4, but at most three shakes are played; the fourth passed check is the catch
  // itself.
  for (int i = 0; i < std::min(shakes, 3); ++i) {
    co_await Pause(speedMultiplier * 0.5f);
    playSound("catch_shake_" + std::to_string(i + 1));
  }
  if (shakes == 4) {
    didCatchMon = true;
    playSound("catch_success");
    co_await ShowMessage(EnemyMon()->GetNickName(), " was caught");
    co_await enemyUnit.PlayCaptureAnimation();
    if (staged) stage->RemoveCard();
    // No return to RunningTurn here: CaughtCo runs BattleOver, which has already set the final
    // state.
    co_await CaughtCo(*wildMon);
    co_return;
  }
  co_await Pause(speedMultiplier);
  if (staged) stage->RemoveCard();
  playSound("catch_break");
  if (shakes < 2) {
    co_await ShowMessage(EnemyMon()->GetNickName(), " broke free");
  } else {
    co_await ShowMessage("So close!");
  }
  state = BattleState::RunningTurn;
}

// Works on its own copy, so the nickname has to be set before the monster is handed to the party
// or storage.
engine::Co BattleSystem::CaughtCo(Zephlet caught) {
  if (askNickname) {
    // Raised for the length of the question, since BattleAgentDriver watches this flag to decline
    // the nickname.
    askingNickname = true;
    const std::optional<std::string> name = co_await askNickname(caught.GetNickName());
    askingNickname = false;
    if (name && !name->empty()) caught.nickname = *name;
  }
  AddNewZephletToParty(caught);
  // Must come before BattleOver, which clears enemyUnit.
  co_await GainExp(enemyUnit);
  co_await BattleOver(true, false);
}

// Falls back from party to storage hook to storageOverflow, so the monster is kept in each case.
// Growing the party may move its members in memory: hold no pointer or reference to one across
// this call.
void BattleSystem::AddNewZephletToParty(Zephlet mon) {
  if (static_cast<int>(playerParty->size()) < kMaxPartySize) {
    playerParty->push_back(std::move(mon));
  } else if (addToStorage) {
    addToStorage(std::move(mon));
  } else {
    storageOverflow.push_back(std::move(mon));
  }
}

engine::Co BattleSystem::BattleOver(bool won, bool didRun) {
  state = BattleState::BattleOver;
  if (dialogBox) {
    dialogBox->EnableActionSelector(false);
    dialogBox->EnableChoiceBox(false);
    dialogBox->EnableDialogText(false);
  }
  const bool staged = stage && !instant;
  if (staged) co_await stage->ReturnCamera();
  for (Zephlet& mon : *playerParty) mon.OnBattleOver();
  if (won && !didRun) GainImprints();
  // Runs before the cleanup below: it still needs playerUnit, and it takes a figure that becomes
  // the follower out of madeObjects_ so the loop does not put it away.
  co_await PlayerMonLeaves();
  co_await enemyUnit.PlayRecallAnimation();
  for (auto& o : madeObjects_)
    if (o) PutAwayFighter(*o);
  madeObjects_.clear();
  playerObject_.Reset();
  playerUnit.Clear();
  enemyUnit.Clear();
  restoreMusic();
  active = false;
  // Invoked last, so listeners find the units cleared and the battle no longer active.
  OnBattleOver.Invoke(won, didRun);
}

}  // namespace game
