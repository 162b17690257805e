#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class Inventory;
class RecipeBook;

// The cooking menu's widgets: a row a recipe (its food's icon and name, "???" while locked),
// the picked recipe's ingredients (held / needed), Cook and Close.
struct CookingPanel {
  static constexpr int kRows = 8;
  engine::Ref<engine::GameObject> root;
  std::array<engine::Ref<engine::UiButton>, kRows> rows;
  std::array<engine::Ref<engine::UiImage>, kRows> icons;
  std::array<engine::Ref<engine::UiText>, kRows> names;
  engine::Ref<engine::UiText> foodName;
  std::array<engine::Ref<engine::UiText>, 3> ingredients;
  engine::Ref<engine::UiButton> cookButton;
  engine::Ref<engine::UiButton> closeButton;
  engine::Ref<engine::UiText> infoText;
};

// The one cooking menu, opened by a kitchen top or a camp fire: a mode that holds until the
// menu is closed, so nobody walks about with it open. Cook hides the menu for the short
// cooking step and shows it again.
class CookingMenu : public engine::Component {
 public:
  static constexpr float kCookSeconds = 2;
  static CookingMenu* i;

  engine::Ref<RecipeBook> book;
  engine::Ref<Inventory> bag;
  CookingPanel panel;
  int currRecipeNum = 0;
  bool isCooking = false;  // open for a cooking spot (also while the step runs)

  void OpenCookingMenu();
  void ExitCookingMenu();
  void ItemClicked(int recipe);
  void CookButtonClicked();
  bool CanCookCurrent() const;
  bool IsStepRunning() const { return stepRunning_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Co CookCo(engine::Ref<CookingMenu> self);
  void Refresh(bool moveFocus);
  bool stepRunning_ = false;
};

// Builds the menu's canvas (hidden) wired to the menu.
void BuildCookingPanel(engine::GameObject& canvas, CookingMenu& menu);

}  // namespace game
