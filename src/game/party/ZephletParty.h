#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/zephlets/Zephlet.h"

namespace engine {
class PlainStore;
}

namespace game {

class MapMonster;

// The player's monsters: the party (at most six, in order) and the storage cloud, the
// favourite ("FavMon" of the plain store) and the follower it makes. Every way a member
// leaves the party goes through here, so the favourite's index always names the same monster
// or none.
class ZephletParty : public engine::Component {
 public:
  static constexpr int kMaxPartySize = 6;
  static constexpr int kNewDayFriendship = 5;
  static constexpr float kFollowerSpeed = 5;
  static constexpr const char* kNotSafe = "It's not safe to travel without a Zephlet.";
  static constexpr const char* kLastHealthy = "Your last healthy Zephlet has to stay with you.";

  engine::Event<> OnUpdated;
  std::vector<Zephlet> Zephlets;
  std::vector<Zephlet> StorageZephlets;
  // Where "FavMon" lives; none keeps the favourite in memory (tests, trainers).
  engine::PlainStore* settings = nullptr;
  engine::Ref<MapMonster> follower;

  // The first member with HP > 0, or null (logged).
  Zephlet* GetHealthyMon();
  // A seventh monster goes to the end of storage and raises nothing.
  void AddNewZephletToParty(Zephlet newMon);
  void AddFriendShipNewDay();
  void PartyUpdated() { OnUpdated.Invoke(); }
  void HealAll();

  // The favourite's party index, -1 for none; a stored index that names no member reads -1.
  int FavMon() const;
  void SetFavMon(int index);
  bool IsFavMon(int index) const { return index >= 0 && index == FavMon(); }

  // Why member i may not leave the party ("" when it may): the last member, or the last one
  // that can fight.
  std::string WhyCannotLeave(int index) const;
  // The favourite follows its monster; false for a bad index or i == j.
  bool SwapMembers(int i, int j);
  // To the end of storage; false (nothing moves) when WhyCannotLeave says no.
  bool Deposit(int index);
  bool ReleaseFromParty(int index);
  bool ReleaseFromStorage(int index);
  // False when the party is full or the index names no stored monster.
  bool Withdraw(int index);

  // The follower: the favourite's map figure beside the player, while it has HP > 0.
  void SummonFollowMon(int index);
  void RemoveFollowMon();
  // A figure of the favourite already on the map (the battle's) becomes the follower.
  void KeepAsFollower(MapMonster& figure);
  // Recreated from "FavMon" (a loaded or started game).
  void SetFollowMonOnLoad();

  void LateUpdate() override;
  void OnDestroy() override { RemoveFollowMon(); }

 private:
  int StoredFav() const;
  void Follow(MapMonster& figure, Zephlet& mon);
  // Member i has left: the favourite's index moves down past it, or is cleared with its
  // follower when it was the one that left.
  void MemberLeft(int index);
  int fav_ = -1;  // without a store
};

}  // namespace game
