/*
 * Builds the cooking menu's widgets under a canvas and stores references to them in the menu's
 * panel. BuildCookingPanel puts the recipe rows on the left and the picked food, its ingredients,
 * the info text and the two buttons on the right. Clicks go back to the menu through references
 * that each handler tests first.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiRect.h"
#include "game/trade/CookingMenu.h"

namespace game {

// Named, so the unity build's other files' helpers of the same names stay apart.
namespace cookpanel {

constexpr float kFont = 10;
constexpr float kRowHeight = 14;
constexpr engine::Vec2 kTopLeft{0, 0};
constexpr engine::Vec2 kTop{0.5f, 0};

using engine::uibuild::Box;

engine::UiText& Text(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                     engine::Vec2 size, engine::Vec2 offset) {
  return engine::uibuild::Label(Box(parent, name, anchor, size, offset), kFont,
                                engine::TextAlign::Left);
}

// Row k starts at y = 8 + k * 14, so row 7 starts at 106 and, being 13 high, ends at 119, inside
// the panel's 132.
void BuildRow(engine::GameObject& panel, CookingMenu& menu, int k) {
  engine::Ref<CookingMenu> ref(menu);
  engine::GameObject& o =
      Box(panel, "Recipe", kTopLeft, {104, kRowHeight - 1}, {8, 8 + k * kRowHeight});
  // The handler runs long after this call returns, so it keeps its own copies of k and the Ref; a
  // click after the menu is gone does nothing.
  menu.panel.rows[static_cast<size_t>(k)] =
      engine::Ref<engine::UiButton>(engine::uibuild::Button(o, [ref, k] {
        if (ref) ref->ItemClicked(k);
      }));
  auto& icon = engine::uibuild::Image(Box(o, "Icon", {0, 0.5f}, {11, 11}, {2, 0}), "", false);
  icon.preserveAspect = true;
  menu.panel.icons[static_cast<size_t>(k)] = engine::Ref<engine::UiImage>(icon);
  menu.panel.names[static_cast<size_t>(k)] = engine::Ref<engine::UiText>(engine::uibuild::Label(
      Box(o, "Name", {0, 0.5f}, {88, kRowHeight}, {15, 0}), kFont, engine::TextAlign::Left));
}

}  // namespace cookpanel

using namespace cookpanel;

void BuildCookingPanel(engine::GameObject& canvas, CookingMenu& menu) {
  engine::GameObject& panel = Box(canvas, "CookingPanel", {0.5f, 0.5f}, {220, 132});
  engine::uibuild::Image(panel, "ui_panel", true);
  // The root is the whole canvas, not the panel box, so switching it shows or hides everything at
  // once.
  menu.panel.root = engine::Ref<engine::GameObject>(canvas);
  for (int k = 0; k < CookingPanel::kRows; ++k) BuildRow(panel, menu, k);
  // The right column starts at 118, past the rows' right edge at 8 + 104 = 112.
  const float x = 118;
  menu.panel.foodName =
      engine::Ref<engine::UiText>(Text(panel, "Food", kTopLeft, {96, 14}, {x, 8}));
  // The lines start at y = 26, 39 and 52; the last ends at 64, just above the info text at 68.
  for (int k = 0; k < 3; ++k)
    menu.panel.ingredients[static_cast<size_t>(k)] = engine::Ref<engine::UiText>(
        Text(panel, "Ingredient", kTopLeft, {96, 12}, {x, 26 + k * 13.f}));
  // Two lines, wrapped: "Missing ingredients." once ran past the panel's edge on one.
  engine::UiText& info = Text(panel, "Info", kTopLeft, {96, 22}, {x, 68});
  info.wrap = true;
  menu.panel.infoText = engine::Ref<engine::UiText>(info);
  engine::Ref<CookingMenu> ref(menu);
  menu.panel.cookButton = engine::Ref<engine::UiButton>(engine::uibuild::Button(
      Box(panel, "Cook", kTopLeft, {44, 16}, {x, 92}), "Cook", {kFont}, [ref] {
        if (ref) ref->CookButtonClicked();
      }));
  menu.panel.closeButton = engine::Ref<engine::UiButton>(engine::uibuild::Button(
      Box(panel, "Close", kTopLeft, {44, 16}, {x + 50, 92}), "Close", {kFont}, [ref] {
        if (ref) ref->ExitCookingMenu();
      }));
  canvas.SetActive(false);
}

}  // namespace game
