#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiButton;
class UiSelectable;
class UiText;
}  // namespace engine

namespace game {

// Picks how many of a slot a transfer or a discard moves: 1 up to the slot's quantity.
class CountSelectorUI : public engine::Component {
 public:
  engine::Ref<engine::UiText> countText;
  engine::Ref<engine::UiText> titleText;
  engine::Ref<engine::UiButton> minusButton;
  engine::Ref<engine::UiButton> plusButton;
  engine::Ref<engine::UiButton> okButton;
  engine::Ref<engine::UiSelectable> focusBefore;  // given back on close
  int currCount = 1;
  int maxCount = 1;

  void ShowSelector(int max, int start, const char* title);
  void ChangeQuantity(bool isUp);
  void CloseSelectorUI();
  bool IsShown() const;

 private:
  void Refresh();
  bool Holds(const engine::GameObject& o) const;
};

}  // namespace game
