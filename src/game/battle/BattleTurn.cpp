// The turn of a battle: order, moves, effects, after-turn conditions, weather, fainting and
// experience.
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/seq/Wait.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleSystem.h"
#include "game/zephlets/SkillTree.h"

namespace game {

// True once nothing more of the turn may run. A catch is tested apart from the state, because
// didCatchMon can be set while the state is not BattleOver.
bool BattleSystem::TurnOver() const {
  return state == BattleState::BattleOver || didCatchMon;
}

// Returns a reference into the foe's move list or to enemyToilMove_, a member so that the move
// outlives this call. The next emplace replaces that toil move, so use the reference for the
// current turn only.
Move& BattleSystem::EnemyMove() {
  Zephlet& foe = *EnemyMon();
  if (Move* m = foe.GetRandomMove(Rng(), engine().log())) return *m;
  // Nothing left to draw from: the toil move, as for the player.
  enemyToilMove_.emplace(*toilMoveBase);
  return *enemyToilMove_;
}

// With a move, both sides act in the order of priority and speed; with the other actions the
// player's part comes first and then the foe alone attacks. EndPhase closes the turn and asks for
// the next action, so every early return here is a battle that ended or a monster that was caught.
engine::Co BattleSystem::RunTurns(BattleAction playerAction) {
  state = BattleState::RunningTurn;
  ++turn;
  if (playerAction == BattleAction::Move) {
    Zephlet& me = *PlayerMon();
    Move* mine = nullptr;
    // An index outside the list, such as -1, selects the toil move. It is kept in a member so that
    // the pointer stays valid while the coroutine is suspended.
    if (currMove >= 0 && currMove < static_cast<int>(me.Moves().size())) {
      mine = &me.Moves()[static_cast<size_t>(currMove)];
    } else {
      toilMove_.emplace(*toilMoveBase);
      mine = &*toilMove_;
      co_await ShowMessage(me.GetNickName(), " is out of moves.");
    }
    Move& theirs = EnemyMove();
    // The foe's move has to be drawn before this, since its priority counts towards the order.
    const bool enemyFirst = BattleRules::EnemyActsFirst(
        mine->Base().priority, me.Speed(), theirs.Base().priority, EnemyMon()->Speed());
    BattleUnit& firstUnit = enemyFirst ? enemyUnit : playerUnit;
    BattleUnit& secondUnit = enemyFirst ? playerUnit : enemyUnit;
    Move& firstMove = enemyFirst ? theirs : *mine;
    Move& secondMove = enemyFirst ? *mine : theirs;
    // Remembered before the first move runs. If this monster faints and another takes its place,
    // the pointers differ below and the newcomer does not act this turn.
    Zephlet* secondMon = secondUnit.zephlet();
    co_await RunMove(firstUnit, secondUnit, firstMove);
    co_await RunAfterTurn(firstUnit);
    if (TurnOver()) co_return;
    if (secondMon && secondMon == secondUnit.zephlet() && secondMon->HP() > 0) {
      // A move learnt meanwhile may have moved the list: look the player's move up again.
      Move& again = !enemyFirst ? secondMove
                    : currMove >= 0 && currMove < static_cast<int>(me.Moves().size())
                        ? me.Moves()[static_cast<size_t>(currMove)]
                        : *toilMove_;
      co_await RunMove(secondUnit, firstUnit, again);
      co_await RunAfterTurn(secondUnit);
      if (TurnOver()) co_return;
    }
    co_await EndPhase();
    co_return;
  }
  if (playerAction == BattleAction::SwitchMon) {
    state = BattleState::Busy;
    co_await SwitchMonCo(switchMon, false);
  } else if (playerAction == BattleAction::UseItem) {
    if (dialogBox) dialogBox->EnableActionSelector(false);
  } else if (playerAction == BattleAction::Run) {
    co_await TryToEscape();
    if (state == BattleState::BattleOver) co_return;
  }
  // A caught foe must not attack. After a switch, an item or a failed escape the player's action
  // is spent and the foe gets its move unanswered.
  if (didCatchMon) co_return;
  Move& theirs = EnemyMove();
  co_await RunMove(enemyUnit, playerUnit, theirs);
  co_await RunAfterTurn(enemyUnit);
  if (state == BattleState::BattleOver) co_return;
  co_await EndPhase();
}

// Runs one move from the check whether the user can act to the target's fainting. The user's own
// fainting is not handled here: RunAfterTurn, called next for the same unit, looks at its HP.
engine::Co BattleSystem::RunMove(BattleUnit& source, BattleUnit& target, Move& move) {
  Zephlet& user = *source.zephlet();
  Zephlet& foe = *target.zephlet();
  const bool canAct = user.OnBeforeMove(Rng());
  co_await ShowQueued(user);
  if (!canAct) {
    // The bar is brought up to date even without a move, in case OnBeforeMove changed the HP.
    if (BattleHud* h = source.Hud()) co_await h->UpdateHPAsync();
    co_return;
  }
  // Paid after the check above and before the accuracy roll: a monster that cannot act spends no
  // PP, a miss does. Only the player's side pays.
  if (source.IsPlayerUnit()) move.IncreasePP(-1);
  co_await ShowMessage(user.GetNickName(), " used ", move.Base().moveName);
  if (!BattleRules::CheckIfMoveHits(move.Base(), user, foe, Rng())) {
    co_await ShowMessage(user.GetNickName(), "'s attack missed");
    co_return;
  }
  const MoveBase& mb = move.Base();
  const int hitTimes = mb.GetHitTimes(Rng());
  float typeEffect = 1;
  int hits = 0;
  // Taken from the resting places, not the current positions, so a running animation cannot bend
  // the dash.
  const engine::Vec2 dir = (target.originalPos - source.originalPos).Normalized();
  for (int h = 1; h <= hitTimes; ++h) {
    co_await source.PlayAttackAnimation(dir, mb);
    co_await source.PlayMoveEffect(target, mb);
    if (mb.target == MoveTarget::Foe) target.PlayHitAnimation();
    if (mb.category == MoveCategory::Status) {
      co_await RunMoveEffects(mb.effects, user, foe, mb.target);
    } else {
      // The damage is worked out anew for each hit, so every hit has its own critical and the HP
      // it leaves is seen by the next one. typeEffect keeps the last hit's value and stays 1 for a
      // status move.
      const HitDetails details = BattleRules::TakeDamage(move, user, foe, field.Weather, Rng());
      foe.DecreaseHP(details.Damage);
      target.ShowDamage(details.Damage);
      if (BattleHud* hud = target.Hud()) co_await hud->UpdateHPAsync();
      if (details.Critical > 1) co_await ShowMessage("A Critical Hit!");
      co_await Pause(speedMultiplier);
      typeEffect = details.TypeEffectiveness;
    }
    // Each secondary effect rolls for itself on every hit, also on the one that brings the foe to
    // 0 HP, because the check for that comes after.
    for (const SecondaryEffects& s : mb.secondaries) {
      if (Rng().Range(1, 101) <= s.chance) co_await RunMoveEffects(s, user, foe, s.target);
    }
    // Counts the hits really landed: of 5 planned hits, a foe that falls at the second gives "Hit
    // 2".
    hits = h;
    if (foe.HP() <= 0) break;
  }
  const std::string_view effectiveness = BattleRules::EffectivenessMessage(typeEffect);
  if (!effectiveness.empty()) co_await ShowMessage(effectiveness);
  if (hitTimes >= 2) co_await ShowMessage("Hit ", engine::FormatInt(hits), " times(s)!");
  if (foe.HP() <= 0) co_await HandleMonFainted(target);
}

// Applies the boosts, conditions and weather of a move or of a secondary effect. An empty boost
// list or ConditionID::none skips its part. The calls on the monsters only queue their messages,
// which are shown at the end, the source's before the target's.
engine::Co BattleSystem::RunMoveEffects(const MoveEffects& effects, Zephlet& source,
                                        Zephlet& target, MoveTarget moveTarget) {
  if (!effects.boosts.empty())
    (moveTarget == MoveTarget::Self ? source : target).ApplyBoosts(effects.boosts);
  // Conditions go to the target whatever the move's target says.
  if (effects.status != ConditionID::none) target.SetStatus(effects.status, Rng());
  if (effects.volatileStatus != ConditionID::none)
    target.SetVolatileStatus(effects.volatileStatus, Rng());
  if (effects.weather != ConditionID::none) {
    const std::string_view start = field.StartWeatherFromMove(effects.weather, Rng());
    // An empty text means that there is nothing to announce.
    if (!start.empty()) co_await ShowMessage(start);
  }
  co_await ShowQueued(source);
  co_await ShowQueued(target);
}

// Closes one unit's action with its after-turn conditions and handles its fainting. The battle's
// end must be ruled out first, because the first wait accepts only RunningTurn.
engine::Co BattleSystem::RunAfterTurn(BattleUnit& unit) {
  if (state == BattleState::BattleOver) co_return;
  auto running = [this] { return state == BattleState::RunningTurn; };
  co_await engine::WaitUntil(running);
  // Read after the wait, since the unit may hold another monster by then.
  Zephlet* mon = unit.zephlet();
  if (!mon) co_return;
  mon->OnAfterTurn();
  co_await ShowQueued(*mon);
  if (BattleHud* h = unit.Hud()) co_await h->UpdateHPAsync();
  if (mon->HP() <= 0) co_await HandleMonFainted(unit);
  auto runningAgain = [this] {
    return state == BattleState::RunningTurn || state == BattleState::BattleOver;
  };
  // Fainting can leave the state at a choice of the player's. The turn goes on only when that is
  // settled or the battle has ended.
  co_await engine::WaitUntil(runningAgain);
}

// Lets the weather act on one unit and reports through fainted whether it fell. The flag is a
// reference, so the caller has to keep it alive until this coroutine is done, as EndPhase does by
// awaiting it.
engine::Co BattleSystem::WeatherOn(BattleUnit& unit, bool& fainted) {
  Zephlet& mon = *unit.zephlet();
  const int before = mon.HP();
  if (field.Weather && field.Weather->OnWeather) field.Weather->OnWeather(mon);
  co_await ShowQueued(mon);
  // Comparing the HP spares a hit animation to monsters that the weather leaves alone.
  if (mon.HP() != before) unit.PlayHitAnimation();
  if (BattleHud* h = unit.Hud()) co_await h->UpdateHPAsync();
  fainted = mon.HP() <= 0;
  if (!fainted) co_return;
  co_await ShowMessage(mon.GetNickName(), " fainted!");
  co_await unit.PlayFaintAnimation();
  co_await Pause(speedMultiplier);
  // No experience for a weather knock-out.
  co_await CheckForBattleOver(unit);
}

// The last step of a turn: weather first, then the next action unless the battle is over. When the
// player's monster faints from the weather, the foe is spared it and the countdown stands still
// for that turn.
engine::Co BattleSystem::EndPhase() {
  if (!field.Weather) {
    if (state != BattleState::BattleOver) ActionSelection();
    co_return;
  }
  co_await ShowMessage(field.Weather->EffectMessage);
  bool fainted = false;
  co_await WeatherOn(playerUnit, fainted);
  if (!fainted) co_await WeatherOn(enemyUnit, fainted);
  // No duration means weather that does not run out. A duration of 1 drops to 0 here, so the
  // weather ends with this turn.
  if (!fainted && field.WeatherDuration) {
    field.WeatherDuration = *field.WeatherDuration - 1;
    if (*field.WeatherDuration <= 0) {
      field.Weather = nullptr;
      field.WeatherDuration.reset();
      co_await ShowMessage("Weather has changed back to normal");
    }
  }
  if (fainted && state != BattleState::BattleOver) {
    auto replaced = [this] {
      return state == BattleState::RunningTurn || state == BattleState::BattleOver;
    };
    // The replacement must be on the field before the action menu returns.
    co_await engine::WaitUntil(replaced);
  }
  if (state != BattleState::BattleOver) ActionSelection();
}

// The order matters: experience is given while the fallen monster is still in its unit, since
// CheckForBattleOver may bring in the next one.
engine::Co BattleSystem::HandleMonFainted(BattleUnit& unit) {
  co_await ShowMessage(unit.zephlet()->GetNickName(), " Fainted");
  co_await unit.PlayFaintAnimation();
  co_await Pause(speedMultiplier * 2);
  co_await GainExp(unit);
  co_await CheckForBattleOver(unit);
}

// Decides what follows a faint. The player picks a replacement while a healthy one is left, a
// trainer sends the next of the party, and a wild foe's fall wins the battle.
engine::Co BattleSystem::CheckForBattleOver(BattleUnit& faintedUnit) {
  if (faintedUnit.IsPlayerUnit()) {
    if (FirstHealthy(*playerParty) >= 0) {
      OpenPartyScreen();
    } else {
      co_await BattleOver(false, false);
    }
    co_return;
  }
  if (isTrainerBattle) {
    const int next = FirstHealthy(*trainer.party);
    if (next >= 0) {
      co_await AboutToUseCo(next);
    } else {
      if (!trainer.defeatLine.empty())
        co_await ShowMessage(trainer.trainerName, ": ", trainer.defeatLine);
      co_await BattleOver(true, false);
    }
    co_return;
  }
  co_await BattleOver(true, false);
}

// Does nothing when the player's own monster fell. The gain is added in one go, then the levels
// are taken one by one, so that each level crossed offers its move.
engine::Co BattleSystem::GainExp(BattleUnit& faintedUnit) {
  if (faintedUnit.IsPlayerUnit() || !PlayerMon()) co_return;
  Zephlet& me = *PlayerMon();
  const Zephlet& fallen = *faintedUnit.zephlet();
  const int gain = BattleRules::ExpGain(fallen.Level(), fallen.Base().expYield, isTrainerBattle);
  me.GainExp(gain);
  co_await ShowMessage(me.GetNickName(), " gained ", engine::FormatInt(gain), " exp");
  BattleHud* hud = playerUnit.Hud();
  if (hud) co_await hud->SetExpSmooth(false);
  while (me.CheckForLevelUp()) {
    if (hud) hud->SetLevel();
    me.didLevelLastBattle = true;
    co_await ShowMessage(me.GetNickName(), " grew to level ", engine::FormatInt(me.Level()), "!");
    co_await LearnNewMove(me);
    if (hud) co_await hud->SetExpSmooth(true);
  }
  co_await Pause(1);
}

// Offers the move of the current level, if there is one and the monster does not know it yet. With
// a free slot it is learnt at once; with a full list the coroutine waits in MoveToForget until
// ChooseMoveToForget changes the state.
engine::Co BattleSystem::LearnNewMove(Zephlet& mon) {
  const LearnableMove* learnable = mon.GetLearnableMoveAtCurrLevel();
  if (!learnable || mon.HasMove(*learnable->moveBase)) co_return;
  const MoveBase& mb = *learnable->moveBase;
  if (static_cast<int>(mon.Moves().size()) < Zephlet::MaxNumOfMoves) {
    mon.LearnMove(mb);
    co_await ShowMessage(mon.GetNickName(), " learned ", mb.moveName, "!");
    MoveSelectionRefresh();
    co_return;
  }
  co_await ShowMessage(mon.GetNickName(), " is trying to learn ", mb.moveName, ".");
  state = BattleState::Busy;
  // Set before the state opens the choice, because ChooseMoveToForget ignores an answer without
  // it.
  moveToLearn = &mb;
  co_await ShowMessage(mon.GetNickName(), " can learn a move, choose one to forget.");
  state = BattleState::MoveToForget;
  auto answered = [this] { return state != BattleState::MoveToForget; };
  co_await engine::WaitUntil(answered);
  co_await Pause(speedMultiplier);
}

// Takes the player's answer for LearnNewMove. Indexes below MaxNumOfMoves name the slot to
// overwrite, and MaxNumOfMoves itself declines the new move. Calls outside the MoveToForget state
// or with another index change nothing.
void BattleSystem::ChooseMoveToForget(int moveIndex) {
  if (state != BattleState::MoveToForget || !moveToLearn || !PlayerMon()) return;
  if (moveIndex < 0 || moveIndex > Zephlet::MaxNumOfMoves) return;
  Zephlet& mon = *PlayerMon();
  if (moveIndex == Zephlet::MaxNumOfMoves) {
    StartCo(ShowMessage(mon.GetNickName(), " did not learn ", moveToLearn->moveName, "."));
  } else if (moveIndex < static_cast<int>(mon.Moves().size())) {
    // Copied first, because ReplaceMove overwrites the slot.
    const std::string forgotten = mon.Moves()[static_cast<size_t>(moveIndex)].Base().moveName;
    mon.ReplaceMove(moveIndex, *moveToLearn);
    MoveSelectionRefresh();
    StartCo(ShowMessage(mon.GetNickName(), " forgot ", forgotten, " and learned ",
                        moveToLearn->moveName, "!"));
  } else {
    return;
  }
  moveToLearn = nullptr;
  // Releases the wait in LearnNewMove and lets the turn go on.
  state = BattleState::RunningTurn;
}

// Raises the player's mastery of every skill tree whose type matches one of the foe's. Masteries
// and trees are paired by index, up to the shorter list, and a missing tree is skipped. With trees
// of types A and B, a foe of types B and None raises only the second mastery.
void BattleSystem::GainImprints() {
  Zephlet* me = PlayerMon();
  const Zephlet* foe = EnemyMon();
  if (!me || !foe) return;
  const auto& trees = me->Base().skillTrees;
  for (size_t k = 0; k < me->masteries.size() && k < trees.size(); ++k) {
    if (!trees[k]) continue;
    for (ZephletType t : {foe->Base().type1, foe->Base().type2}) {
      if (t != ZephletType::None && trees[k]->treeType == t) ++me->masteries[k];
    }
  }
}

}  // namespace game
