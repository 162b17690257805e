#pragma once

namespace game {

// Where a shop visit stands: the merchant's question, the goods list, the bag to sell from,
// a count being chosen, or no list open.
enum class ShopState { Menu, Buying, Selling, Busy, None };

inline const char* ShopStateName(ShopState s) {
  switch (s) {
    case ShopState::Menu:
      return "Menu";
    case ShopState::Buying:
      return "Buying";
    case ShopState::Selling:
      return "Selling";
    case ShopState::Busy:
      return "Busy";
    case ShopState::None:
      break;
  }
  return "None";
}

// The count selector of a purchase or a sale: it ends confirmed or cancelled, once.
struct CountSelection {
  bool open = false;
  int count = 1;
  int max = 1;
  int unit = 0;
};

}  // namespace game
