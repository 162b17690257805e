/*
 * Holds the sum of money and publishes the live wallet through a static pointer.
 */
#include "game/trade/Wallet.h"

#include <algorithm>

namespace game {

Wallet* Wallet::i = nullptr;

int Wallet::Clamp(long long amount) {
  return static_cast<int>(std::clamp(amount, 0LL, kMaxMoney));
}

void Wallet::AddMoney(long long amount) {
  // The change is clamped before the addition, so the wide sum cannot overflow: 100 plus
  // 5000000000 ends at 2147483647.
  money_ = Clamp(static_cast<long long>(money_) + std::clamp(amount, -kMaxMoney, kMaxMoney));
  eventOnMoneyChanged.Invoke();
}

void Wallet::TakeMoney(long long amount) {
  AddMoney(-std::clamp(amount, -kMaxMoney, kMaxMoney));
}

void Wallet::LoseMoneyOnDeath() {
  money_ /= 2;
}

void Wallet::SetMoney(long long amount) {
  money_ = Clamp(amount);
}

void Wallet::Awake() {
  i = this;
}

void Wallet::OnDestroy() {
  if (i == this) i = nullptr;
}

}  // namespace game
