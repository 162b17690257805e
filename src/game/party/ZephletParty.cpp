/*
 * Keeps the party and the storage list, moves monsters between them, and maintains two things tied
 * to the party's order: the favourite's index and the figure that follows the player. Removals
 * first ask whether the member may leave, then erase it, then correct the favourite. The follower
 * is found through the favourite's index and not through a lasting pointer, because changes to the
 * vector can move its members.
 */
#include "game/party/ZephletParty.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlainStore.h"
#include "game/battle/MapMonster.h"
#include "game/core/Directions.h"
#include "game/core/Grid.h"
#include "game/core/StoreKeys.h"
#include "game/world/Character.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

bool Healthy(const Zephlet& m) {
  return m.HP() > 0;
}

}  // namespace

// The pointer refers into the party vector, so adding or removing members can invalidate it.
Zephlet* ZephletParty::GetHealthyMon() {
  auto it = std::find_if(Zephlets.begin(), Zephlets.end(), Healthy);
  if (it != Zephlets.end()) return &*it;
  engine().log().Info("No healthy mons");
  return nullptr;
}

void ZephletParty::AddNewZephletToParty(Zephlet newMon) {
  if (static_cast<int>(Zephlets.size()) >= kMaxPartySize) {
    StorageZephlets.push_back(std::move(newMon));
    return;
  }
  Zephlets.push_back(std::move(newMon));
  PartyUpdated();
}

void ZephletParty::AddFriendShipNewDay() {
  for (Zephlet& m : Zephlets)
    m.SetFriendship(std::clamp(m.Friendship() + kNewDayFriendship, 0.f,
                               static_cast<float>(Zephlet::MaxFriendship)));
}

void ZephletParty::HealAll() {
  for (Zephlet& m : Zephlets) m.Heal();
}

// The raw index, without a range check. MemberLeft needs it because the party has already shrunk
// by then.
int ZephletParty::StoredFav() const {
  return settings ? settings->GetInt(StoreKeys::kFavMon, -1) : fav_;
}

int ZephletParty::FavMon() const {
  const int index = StoredFav();
  return index >= 0 && index < static_cast<int>(Zephlets.size()) ? index : -1;
}

// Anything that names no member is stored as -1. The copy in memory is written even when a store
// is set.
void ZephletParty::SetFavMon(int index) {
  if (index < -1 || index >= static_cast<int>(Zephlets.size())) index = -1;
  fav_ = index;
  if (settings) settings->SetInt(StoreKeys::kFavMon, index);
}

// A bad index also gives "", so callers must check the range themselves. With HP 0, 12, 0, member
// 1 gets kLastHealthy while member 0 may leave. Only the others' health counts, so when all have
// fainted nobody may leave.
std::string ZephletParty::WhyCannotLeave(int index) const {
  const int count = static_cast<int>(Zephlets.size());
  if (index < 0 || index >= count) return "";
  if (count <= 1) return kNotSafe;
  for (int k = 0; k < count; ++k)
    if (k != index && Healthy(Zephlets[static_cast<size_t>(k)])) return "";
  return kLastHealthy;
}

bool ZephletParty::SwapMembers(int i, int j) {
  const int count = static_cast<int>(Zephlets.size());
  if (i == j || i < 0 || j < 0 || i >= count || j >= count) return false;
  // Read once before the swap: testing the stored value again after the first SetFavMon would move
  // the favourite straight back.
  const int fav = FavMon();
  std::swap(Zephlets[static_cast<size_t>(i)], Zephlets[static_cast<size_t>(j)]);
  if (fav == i) SetFavMon(j);
  if (fav == j) SetFavMon(i);
  return true;
}

// Call it after the erase, since SetFavMon checks against the new size. With six members,
// favourite 5 and member 2 gone, the size is 5 and the favourite becomes 4; FavMon would already
// have read 5 as -1.
void ZephletParty::MemberLeft(int index) {
  const int fav = StoredFav();
  if (fav == index) {
    SetFavMon(-1);
    RemoveFollowMon();
  } else if (fav > index) {
    SetFavMon(fav - 1);
  }
}

bool ZephletParty::Deposit(int index) {
  if (index < 0 || index >= static_cast<int>(Zephlets.size()) || !WhyCannotLeave(index).empty())
    return false;
  const auto at = Zephlets.begin() + index;
  // Growing storage leaves the party's iterator valid, so the moved-from member can still be
  // erased through it.
  StorageZephlets.push_back(std::move(*at));
  Zephlets.erase(at);
  MemberLeft(index);
  return true;
}

bool ZephletParty::ReleaseFromParty(int index) {
  if (index < 0 || index >= static_cast<int>(Zephlets.size()) || !WhyCannotLeave(index).empty())
    return false;
  Zephlets.erase(Zephlets.begin() + index);
  MemberLeft(index);
  return true;
}

bool ZephletParty::ReleaseFromStorage(int index) {
  if (index < 0 || index >= static_cast<int>(StorageZephlets.size())) return false;
  StorageZephlets.erase(StorageZephlets.begin() + index);
  return true;
}

bool ZephletParty::Withdraw(int index) {
  if (index < 0 || index >= static_cast<int>(StorageZephlets.size())) return false;
  if (static_cast<int>(Zephlets.size()) >= kMaxPartySize) return false;
  const auto at = StorageZephlets.begin() + index;
  // Joining at the end leaves the other members' indexes, and so the favourite, unchanged.
  Zephlets.push_back(std::move(*at));
  StorageZephlets.erase(at);
  return true;
}

void ZephletParty::SummonFollowMon(int index) {
  // The old follower goes before the checks, so a bad index or a fainted monster leaves the player
  // with none.
  RemoveFollowMon();
  if (index < 0 || index >= static_cast<int>(Zephlets.size())) return;
  Zephlet& mon = Zephlets[static_cast<size_t>(index)];
  if (!Healthy(mon)) return;
  auto* player = gameObject().GetComponent<PlayerController>();
  engine::LayerMask mask{};
  if (GameLayers::i) mask = GameLayers::i->InteractableLayers() | GameLayers::i->ColliderLayers();
  const engine::Vec2 at =
      Helpers::GetEmptySpotAround(engine().physics(), mask, gameObject().Position());
  engine::GameObject& o = engine().CreateObject("FollowMon");
  o.localPosition = at;
  MapMonster& figure = MapMonster::Build(o, mon.Base());
  Follow(figure, mon);
  if (player) figure.Face(player->GetFacingDirection());
}

void ZephletParty::KeepAsFollower(MapMonster& figure) {
  const int fav = FavMon();
  // A figure that already follows must return here, or RemoveFollowMon would destroy the very
  // object being kept.
  if (fav < 0 || follower.Get() == &figure) return;
  RemoveFollowMon();
  figure.gameObject().name = "FollowMon";
  Follow(figure, Zephlets[static_cast<size_t>(fav)]);
}

// Ties the three ends together: the figure gets its monster, the party its follower, and the
// player the figure's Character when both exist.
void ZephletParty::Follow(MapMonster& figure, Zephlet& mon) {
  figure.SetUpMapMonster(&mon);
  follower = engine::Ref<MapMonster>(figure);
  auto* player = gameObject().GetComponent<PlayerController>();
  auto* character = figure.gameObject().GetComponent<Character>();
  if (player && character) player->followerMonster = engine::Ref<Character>(*character);
}

void ZephletParty::RemoveFollowMon() {
  MapMonster* figure = follower.Get();
  // Cleared before the early return, so a ref to a figure that is already gone is dropped too.
  follower = {};
  if (!figure) return;
  if (auto* player = gameObject().GetComponent<PlayerController>()) player->followerMonster = {};
  engine().Destroy(figure->gameObject());
}

void ZephletParty::SetFollowMonOnLoad() {
  const int fav = FavMon();
  if (fav >= 0) {
    SummonFollowMon(fav);
  } else {
    RemoveFollowMon();
  }
}

// A load or a new game overwrites the members, which clears the follower's handle, so the
// follower is pointed at the favourite again each frame.
void ZephletParty::LateUpdate() {
  MapMonster* figure = follower.Get();
  if (!figure) return;
  const int fav = FavMon();
  figure->currMon = fav >= 0 ? &Zephlets[static_cast<size_t>(fav)] : nullptr;
}

}  // namespace game
