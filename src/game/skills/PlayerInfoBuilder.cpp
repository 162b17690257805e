/*
 * Builds the player info panel in code and hands its widgets to PlayerInfoMenu, which the buttons
 * call back into. BuildPlayerInfoMenu creates the panel and the menu component first, because each
 * page builder then fills that component's lists and references. Four pages share one area under
 * the title, and the tool detail page lies outside that set. Positions are measured from the
 * parent's top left corner, with y growing downwards.
 */
#include "game/skills/PlayerInfoBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/LifeSkills.h"
#include "game/core/UiLayers.h"
#include "game/skills/PlayerInfoMenu.h"

namespace game {

// Named, so the unity build's other files' helpers of the same names stay apart.
namespace playerinfoui {

constexpr float kFont = 10;
constexpr float kWidth = 184;
constexpr float kHeight = 124;
constexpr float kInset = 8;
// The title spans y 4 to 16, so pages start just below it.
constexpr float kPageTop = 18;
constexpr int kTools = 6;

using engine::uibuild::Box;

engine::UiText& Label(engine::GameObject& parent, const char* name, engine::Vec2 size,
                      engine::Vec2 offset, engine::TextAlign align = engine::TextAlign::Left) {
  engine::GameObject& o = Box(parent, name, {0, 0}, size, offset);
  // With anchor and pivot both at {0, 0}, the offset places the box's own corner, which is what
  // the layout sums below rely on.
  o.GetComponent<engine::UiRect>()->pivot = {0, 0};
  return engine::uibuild::Label(o, kFont, align);
}

engine::UiImage& Bar(engine::GameObject& parent, const char* name, engine::Vec2 size,
                     engine::Vec2 offset, engine::Color color) {
  engine::GameObject& o = Box(parent, name, {0, 0}, size, offset);
  o.GetComponent<engine::UiRect>()->pivot = {0, 0};
  return engine::uibuild::Bar(o, color);
}

engine::UiImage& Picture(engine::GameObject& parent, const std::string& name, float size,
                         engine::Vec2 offset) {
  engine::GameObject& o = Box(parent, name, {0, 0}, {size, size}, offset);
  o.GetComponent<engine::UiRect>()->pivot = {0, 0};
  auto& img = o.AddComponent<engine::UiImage>();
  // Lets pointer hits pass through the picture, which matters where it lies on top of a tool
  // button.
  img.raycastTarget = false;
  img.preserveAspect = true;
  return img;
}

engine::GameObject& Page(engine::GameObject& panel, const char* name, PlayerInfoMenu& menu) {
  // The height is 124 - 18 - 22 = 84, so a page ends at panel y 102, just above the bottom buttons
  // at 104.
  engine::GameObject& page =
      Box(panel, name, {0, 0}, {kWidth, kHeight - kPageTop - 22}, {0, kPageTop});
  page.GetComponent<engine::UiRect>()->pivot = {0, 0};
  // The order of Page calls is the order of infoMenus, so moving a page builder changes the page's
  // index.
  menu.infoMenus.emplace_back(page);
  return page;
}

void VitalsPage(engine::GameObject& panel, PlayerInfoMenu& m) {
  engine::GameObject& p = Page(panel, "Vitals", m);
  m.playerImg = engine::Ref<engine::UiImage>(Picture(p, "PlayerImg", 32, {kInset, 4}));
  m.playerName = engine::Ref<engine::UiText>(Label(p, "Name", {120, 12}, {48, 4}));
  m.goldText = engine::Ref<engine::UiText>(Label(p, "Gold", {120, 12}, {48, 18}));
  m.timePlayedText = engine::Ref<engine::UiText>(Label(p, "TimePlayed", {120, 12}, {48, 32}));
  Label(p, "EnergyLabel", {40, 12}, {kInset, 52}).text = "Energy";
  m.vitalBar =
      engine::Ref<engine::UiImage>(Bar(p, "EnergyBar", {70, 6}, {48, 55}, engine::palette::gold));
  m.vitalsText = engine::Ref<engine::UiText>(
      Label(p, "EnergyText", {54, 12}, {kWidth - kInset - 54, 52}, engine::TextAlign::Right));
}

void PassportPage(engine::GameObject& panel, PlayerInfoMenu& m) {
  engine::GameObject& p = Page(panel, "Passport", m);
  for (int i = 0; i < PlayerInfoMenu::kStamps; ++i) {
    // Three stamps a row: stamp 4 lands in column 1, row 1, at x 72 and y 42. Two rows end at y
    // 70; a third would run past the 84-high page.
    const float x = kInset + 8 + static_cast<float>(i % 3) * 56;
    const float y = 6 + static_cast<float>(i / 3) * 36;
    engine::UiImage& img = Picture(p, "Stamp" + std::to_string(i), 28, {x, y});
    img.sprite = "ui_stamp_" + std::to_string(i);
    m.stamps.emplace_back(img);
  }
}

void SkillsPage(engine::GameObject& panel, PlayerInfoMenu& m) {
  engine::GameObject& p = Page(panel, "LifeSkills", m);
  for (int i = 0; i < LifeSkills::kSkills; ++i) {
    // Text and bar take 18 of each 20-unit row. A fourth row ends at y 80, and a fifth would not
    // fit the page.
    const float y = 2 + static_cast<float>(i) * 20;
    m.lsLevelTexts.emplace_back(Label(p, "Level", {100, 12}, {kInset, y}));
    m.lifeSkillsBars.emplace_back(
        Bar(p, "Bar", {kWidth - 2 * kInset, 5}, {kInset, y + 13}, engine::palette::lime));
  }
}

// Each tool is a button: it opens the tool's own page.
void ToolsPage(engine::GameObject& panel, PlayerInfoMenu& m) {
  engine::GameObject& p = Page(panel, "Tools", m);
  engine::Ref<PlayerInfoMenu> menu(m);
  for (int i = 0; i < kTools; ++i) {
    // Tool 5 is in column 2, row 1: x 124, y 42. Its button starts 2 units up and left, at 122,
    // and ends at 174, inside the right inset of 176.
    const float x = kInset + 4 + static_cast<float>(i % 3) * 56;
    const float y = 4 + static_cast<float>(i / 3) * 38;
    engine::GameObject& o =
        Box(p, "ToolButton" + std::to_string(i), {0, 0}, {52, 24}, {x - 2, y - 2});
    o.GetComponent<engine::UiRect>()->pivot = {0, 0};
    // The callback keeps a Ref and tests it before the call, and takes i by value because it runs
    // long after the loop has ended.
    m.toolButtons.emplace_back(engine::uibuild::Button(o, [menu, i] {
      if (menu) menu->OpenTool(i);
    }));
    // Picture and label are children of the button, so their offsets count from its corner. All
    // three lists share the tool's index i.
    m.toolImgs.emplace_back(Picture(o, "Tool" + std::to_string(i), 20, {2, 2}));
    m.toolLevelTexts.emplace_back(Label(o, "ToolLevel", {28, 12}, {24, 6}));
  }
}

// One tool: a picture a level (its label under it), the chosen level's description and a
// Back that returns to the tools.
void ToolInfoPage(engine::GameObject& panel, PlayerInfoMenu& m) {
  // Made with Box instead of Page, so it stays out of infoMenus and is not one of the numbered
  // pages. It is also taller, reaching the panel's bottom edge.
  engine::GameObject& p =
      Box(panel, "ToolInfo", {0, 0}, {kWidth, kHeight - kPageTop}, {0, kPageTop});
  p.GetComponent<engine::UiRect>()->pivot = {0, 0};
  m.toolInfoPage = engine::Ref<engine::GameObject>(p);
  engine::Ref<PlayerInfoMenu> menu(m);
  for (int k = 0; k < PlayerInfoMenu::kToolLevels; ++k) {
    // Level 3 starts at x 140 and ends at 176, exactly at the right inset, so a fifth level would
    // need a narrower step.
    const float x = kInset + 6 + static_cast<float>(k) * 42;
    engine::GameObject& o = Box(p, "Level" + std::to_string(k), {0, 0}, {36, 34}, {x, 2});
    o.GetComponent<engine::UiRect>()->pivot = {0, 0};
    m.toolLevelButtons.emplace_back(engine::uibuild::Button(o, [menu, k] {
      if (menu) menu->SelectToolLevel(k);
    }));
    m.toolLevelImgs.emplace_back(Picture(o, "Picture", 20, {8, 2}));
    m.toolLevelLabels.emplace_back(
        Label(o, "LevelLabel", {36, 12}, {0, 22}, engine::TextAlign::Center));
  }
  m.toolDesc =
      engine::Ref<engine::UiText>(Label(p, "Description", {kWidth - 2 * kInset, 36}, {kInset, 40}));
  engine::GameObject& back =
      Box(p, "ToolBack", {0, 0}, {40, 16}, {kWidth - kInset - 40, kHeight - 20 - kPageTop});
  back.GetComponent<engine::UiRect>()->pivot = {0, 0};
  m.toolBack = engine::Ref<engine::UiButton>(engine::uibuild::Button(back, "Back", {kFont}, [menu] {
    if (menu) menu->CloseTool();
  }));
  // Starts hidden, since it belongs to a tool that has yet to be chosen.
  p.SetActive(false);
}

void BottomButtons(engine::GameObject& panel, PlayerInfoMenu& m) {
  engine::Ref<PlayerInfoMenu> menu(m);
  const engine::Vec2 size{40, 16};
  const float y = kHeight - 20;
  // Builds one button of the row and returns its address, so that Next can be kept for the first
  // selection. The click handler copies menu and action because both locals are gone once this
  // function returns.
  const auto place = [&](const char* name, const char* text, float x, auto action) {
    engine::GameObject& o = Box(panel, name, {0, 0}, size, {x, y});
    m.bottomButtons.emplace_back(o);
    o.GetComponent<engine::UiRect>()->pivot = {0, 0};
    return &engine::uibuild::Button(o, text, {kFont}, [menu, action] {
      if (menu) action(*menu);
    });
  };
  place("Previous", "<", kInset, [](PlayerInfoMenu& p) { p.OnNextMenu(true); });
  // Centred: 184 / 2 - 40 / 2 = 72, between Previous ending at 48 and Back starting at 136.
  engine::UiButton* next =
      place("Next", ">", kWidth / 2 - size.x / 2, [](PlayerInfoMenu& p) { p.OnNextMenu(false); });
  place("Back", "Back", kWidth - kInset - size.x, [](PlayerInfoMenu& p) { p.Close(); });
  m.firstSelected = engine::Ref<engine::UiSelectable>(*next);
}

}  // namespace playerinfoui

// Returns a reference to a component that lives on the panel object. The panel is switched off
// last, once everything is attached, so the menu stays unseen until something activates it.
PlayerInfoMenu& BuildPlayerInfoMenu(engine::Engine& engine) {
  using namespace playerinfoui;
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "PlayerInfoCanvas", UiLayers::Order(UiLayer::PlayerInfo));
  engine::GameObject& panel = Box(canvas, "PlayerInfo", {0.5f, 0.5f}, {kWidth, kHeight}, {});
  engine::uibuild::Image(panel, "ui_panel", true);
  auto& menu = panel.AddComponent<PlayerInfoMenu>();
  menu.root = engine::Ref<engine::GameObject>(panel);
  menu.pageTitle = engine::Ref<engine::UiText>(
      Label(panel, "Title", {kWidth - 2 * kInset, 12}, {kInset, 4}, engine::TextAlign::Center));
  VitalsPage(panel, menu);
  PassportPage(panel, menu);
  SkillsPage(panel, menu);
  ToolsPage(panel, menu);
  ToolInfoPage(panel, menu);
  BottomButtons(panel, menu);
  panel.SetActive(false);
  return menu;
}

}  // namespace game
