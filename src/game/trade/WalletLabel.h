#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiText;
}

namespace game {

class Wallet;

// The money as a label (on the watch): rewritten only when the sum differs from the one
// shown, so a load or a pass-out, which raise no event, still show right when it opens.
class WalletLabel : public engine::Component {
 public:
  engine::Ref<Wallet> wallet;
  engine::Ref<engine::UiText> text;

  void Update() override;

 private:
  long long shown_ = -1;
};

}  // namespace game
