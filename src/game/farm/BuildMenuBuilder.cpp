/*
 * Lays out the build menu's widgets once and wires them to the BuildMenu component on their
 * canvas. Entry makes one grid cell per item of the "buildables" list and adds its widgets to the
 * menu's vectors, then BuildBuildMenu adds the text lines and the two buttons. Clicks hold no
 * logic here; they only call back into the component. The canvas ends up inactive, so nothing
 * shows until the menu is opened.
 */
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/UiLayers.h"
#include "game/farm/BuildMenu.h"
#include "game/farm/FarmSetup.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"

namespace game {

namespace buildui {

constexpr engine::Vec2 kPanel{200, 120};
constexpr float kEntry = 18;
constexpr int kPerRow = 10;
constexpr float kFont = 8;

using engine::uibuild::Box;

engine::UiText& Text(engine::GameObject& parent, const char* name, engine::Vec2 size,
                     engine::Vec2 at) {
  engine::GameObject& o = Box(parent, name, {0.5f, 0.5f}, size, at);
  return engine::uibuild::Label(o, kFont, engine::TextAlign::Center);
}

void Entry(engine::GameObject& panel, BuildMenu& menu, const ItemBase& item, int index) {
  // Centres a row of ten on the panel: column 0 lies at -4.5 * 19 = -85.5 and column 9 at 85.5, so
  // the row ends 94.5 from the middle, inside the panel's half-width of 100.
  const float x = (static_cast<float>(index % kPerRow) - (kPerRow - 1) / 2.f) * (kEntry + 1);
  // Row 0 lies at -60 + 14 = -46 and row 1 at -27. A third row at -8 would run into the name text
  // at -6.
  const float y = -kPanel.y / 2 + 14 + static_cast<float>(index / kPerRow) * (kEntry + 1);
  engine::GameObject& o =
      Box(panel, "Entry" + std::to_string(index), {0.5f, 0.5f}, {kEntry, kEntry}, {x, y});
  // The callback holds a Ref and tests it, so a click does nothing once the menu is gone.
  engine::Ref<BuildMenu> m(menu);
  engine::UiButton& button = engine::uibuild::Button(o, [m, index] {
    if (m) m->CheckIfHasAllItems(index);
  });
  engine::GameObject& icon = Box(o, "Icon", {0.5f, 0.5f}, {14, 14}, {});
  engine::uibuild::Image(icon, item.icon, false).raycastTarget = false;
  engine::GameObject& amount = Box(o, "Amount", {1, 1}, {10, 8}, {-1, -1});
  // Both vectors grow once per call, so one index finds an entry, its amount and its item in the
  // list.
  menu.amounts.emplace_back(engine::uibuild::Label(amount, kFont, engine::TextAlign::Right));
  menu.entries.emplace_back(button);
}

}  // namespace buildui

BuildMenu& BuildBuildMenu(engine::Engine& engine, const ItemDatabase& db) {
  using namespace buildui;
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "BuildMenu", UiLayers::Order(UiLayer::Build));
  auto& menu = canvas.AddComponent<BuildMenu>();
  engine::GameObject& panel = Box(canvas, "Panel", {0.5f, 0.5f}, kPanel, {});
  engine::uibuild::Image(panel, "ui_panel", true);
  const auto& list = db.Items(ItemDatabase::buildables);
  for (size_t i = 0; i < list.size(); ++i) Entry(panel, menu, *list[i], static_cast<int>(i));
  // Below the second row of entries.
  menu.nameText = engine::Ref<engine::UiText>(Text(panel, "Name", {180, 12}, {0, -6}));
  menu.descText = engine::Ref<engine::UiText>(Text(panel, "Description", {180, 12}, {0, 7}));
  menu.costText = engine::Ref<engine::UiText>(Text(panel, "Costs", {180, 12}, {0, 20}));
  engine::GameObject& build = Box(panel, "BuildButton", {0.5f, 0.5f}, {50, 14}, {-30, 40});
  engine::Ref<BuildMenu> m(menu);
  engine::uibuild::Button(build, "Build", {kFont}, [m] {
    if (m) m->AddBuildItem();
  });
  menu.buildButton = engine::Ref<engine::GameObject>(build);
  engine::GameObject& back = Box(panel, "BackButton", {0.5f, 0.5f}, {50, 14}, {30, 40});
  engine::uibuild::Button(back, "Back", {kFont}, [m] {
    if (m) m->CloseBuildMenu();
  });
  menu.root = engine::Ref<engine::GameObject>(canvas);
  // Hidden only after every widget and reference is in place.
  canvas.SetActive(false);
  return menu;
}

}  // namespace game
