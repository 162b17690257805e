#include "game/trade/WalletLabel.h"

#include <string>

#include "engine/ui/UiText.h"
#include "game/trade/Wallet.h"

namespace game {

void WalletLabel::Update() {
  const Wallet* w = wallet.Get();
  engine::UiText* t = text.Get();
  if (!w || !t || w->money() == shown_) return;
  shown_ = w->money();
  t->text = std::to_string(shown_) + " Zephins";
}

}  // namespace game
