#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiText;
}

namespace game {

class GameWindow;
class Wallet;

// The money as a label (on the watch): rewritten only when the sum differs from the one
// shown, so a load or a pass-out, which raise no event, still show right when it opens. A
// page opened on the watch covers the face and the strap, so the label is blank meanwhile.
class WalletLabel : public engine::Component {
 public:
  engine::Ref<Wallet> wallet;
  engine::Ref<engine::UiText> text;
  engine::Ref<GameWindow> window;

  void Update() override;

 private:
  static constexpr long long kBlank = -1;  // no sum is shown
  long long shown_ = kBlank;
};

}  // namespace game
