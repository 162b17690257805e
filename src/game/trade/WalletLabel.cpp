/*
 * Compares the sum with the last one written, frame by frame.
 */
#include "game/trade/WalletLabel.h"

#include <string>

#include "engine/ui/UiText.h"
#include "game/trade/Wallet.h"
#include "game/ui/GameWindow.h"

namespace game {

void WalletLabel::Update() {
  const Wallet* w = wallet.Get();
  engine::UiText* t = text.Get();
  if (!w || !t) return;
  const GameWindow* g = window.Get();
  if (g && g->watchMenu() != GameWindow::WatchMenu::None) {
    if (shown_ != kBlank) t->text.clear();
    // Forgetting the sum makes the first frame after the page closes write it again, even a zero.
    shown_ = kBlank;
    return;
  }
  if (w->money() == shown_) return;
  shown_ = w->money();
  t->text = std::to_string(shown_) + " Zephins";
}

}  // namespace game
