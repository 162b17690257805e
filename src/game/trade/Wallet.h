#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

// The player's one sum of money ("Zephins"). Every change is held to 0..kMaxMoney and taken
// wide, so a large price times a count can neither wrap nor go below nothing.
class Wallet : public engine::Component {
 public:
  static constexpr long long kMaxMoney = 2147483647;
  static Wallet* i;

  engine::Event<> eventOnMoneyChanged;

  int money() const { return money_; }
  void AddMoney(long long amount);
  void TakeMoney(long long amount);
  bool HasMoney(long long amount) const { return money_ >= amount; }
  // Halved, rounding down; the money label waits for the next change to show it.
  void LoseMoneyOnDeath();
  // A loaded or tester's sum: no event.
  void SetMoney(long long amount);

  static int Clamp(long long amount);

  void Awake() override;
  void OnDestroy() override;

 private:
  int money_ = 0;
};

}  // namespace game
