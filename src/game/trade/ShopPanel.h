#pragma once

#include <array>

#include "engine/scene/Ref.h"

namespace engine {
class Engine;
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class ShopController;

// One line of the list: the item's icon, its name and its price, all one button.
struct ShopRow {
  engine::Ref<engine::UiButton> button;
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::UiText> name;
  engine::Ref<engine::UiText> price;
};

// The shop's widgets: the list of goods (or of the bag while selling), the money, a line of
// info and the count selector with its unit price and total. Touch, keys and pad all work
// through the same buttons; Escape and the east button go back.
struct ShopPanel {
  static constexpr int kRows = 6;

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::UiText> title;
  engine::Ref<engine::UiText> moneyText;
  engine::Ref<engine::UiText> infoText;
  std::array<ShopRow, kRows> rows;
  engine::Ref<engine::UiButton> prevButton;
  engine::Ref<engine::UiButton> nextButton;
  engine::Ref<engine::UiButton> closeButton;
  engine::Ref<engine::GameObject> selector;
  engine::Ref<engine::UiText> countText;
  engine::Ref<engine::UiText> unitText;
  engine::Ref<engine::UiText> totalText;
  engine::Ref<engine::UiButton> minusButton;
  engine::Ref<engine::UiButton> plusButton;
  engine::Ref<engine::UiButton> okButton;
  engine::Ref<engine::UiButton> cancelButton;

  // Builds the canvas (hidden) and wires its buttons to the controller.
  static void Build(engine::Engine& engine, ShopController& shop);
  // Shows what the controller holds now; hidden when no list is open.
  void Refresh(const ShopController& shop, bool moveFocus);
};

}  // namespace game
