// The favourite follower's part in a battle: it walks in as the first monster when it is the
// first one able to fight, is recalled otherwise, and follows the player again afterwards.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleStage.h"
#include "game/battle/BattleSystem.h"

namespace game {

engine::Co BattleSystem::BringOutPlayerMon(engine::Vec2 spot, engine::Vec2 towards) {
  const int first = FirstHealthy(*playerParty);
  const bool staged = stage && !instant;
  playerObject_.Reset();
  followerFighting_ = false;
  engine::GameObject* figure = follower();
  if (figure && Favourite() == first) {
    followerFighting_ = true;
    if (!staged) co_return;
    playerObject_ = engine::Ref<engine::GameObject>(*figure);
    co_await stage->WalkTo(playerObject_, spot, towards);
    co_return;
  }
  if (figure) {
    if (staged) co_await stage->Recall(engine::Ref<engine::GameObject>(*figure));
    removeFollower();
  }
  if (!staged) co_return;
  engine::GameObject& mine =
      stage->MakeMonObject((*playerParty)[static_cast<size_t>(first)], spot, towards, true);
  madeObjects_.emplace_back(mine);
  playerObject_ = engine::Ref<engine::GameObject>(mine);
  co_await stage->ThrowIn(playerObject_, stage->PlayerPos(), spot);
}

// Kept by the stage for the next battle; without one (never staged) there is no pool.
void BattleSystem::PutAwayFighter(engine::GameObject& mon) {
  if (stage) {
    stage->PutAway(mon);
  } else {
    engine().Destroy(mon);
  }
}

// A switched-out follower leaves the party's hands too: a fainted favourite must not follow.
void BattleSystem::DropPlayerObject() {
  if (followerFighting_) {
    followerFighting_ = false;
    removeFollower();
    return;
  }
  if (playerUnit.monster) PutAwayFighter(*playerUnit.monster);
}

engine::Co BattleSystem::PlayerMonLeaves() {
  const int fav = Favourite();
  const Zephlet* mon = PlayerMon();
  if (fav >= 0 && fav == PlayerMonIndex() && mon && mon->HP() > 0) {
    if (!followerFighting_) {
      engine::GameObject* figure = playerUnit.monster.Get();
      if (figure && keepAsFollower) {
        // Thrown in rather than walked in: this figure becomes the follower.
        std::erase_if(madeObjects_, [figure](const auto& o) { return o.Get() == figure; });
        keepAsFollower(*figure);
      } else if (!follower()) {
        summonFollower(fav);
      }
    }
    followerFighting_ = false;
    co_return;
  }
  co_await playerUnit.PlayRecallAnimation();
  if (followerFighting_) {
    followerFighting_ = false;
    removeFollower();
  }
  const bool healthy = fav >= 0 && fav < static_cast<int>(playerParty->size()) &&
                       (*playerParty)[static_cast<size_t>(fav)].HP() > 0;
  if (healthy && !follower()) summonFollower(fav);
}

}  // namespace game
