/*
 * Builds the storage cloud's widgets under a canvas and wires them to a CloudMenu component. A
 * layout picked for the watch or for other screens sizes the panel; the entry grid, the selected
 * monster's panel and the choice menu are then built from it, and the menu keeps references to the
 * parts it has to change later. The button callbacks hold a Ref to the menu and test it, so a
 * click after the menu is gone does nothing.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/party/CloudMenu.h"
#include "game/party/PartyUiBuilder.h"
#include "game/party/PartyWidgets.h"

namespace game {

namespace {

using CW = PartyWidgets;

// One page holds columns * rows monsters: 8 on the watch, 12 elsewhere.
struct CloudLayout {
  engine::Vec2 panel;
  int columns;
  int rows;
  engine::Vec2 listAt;
  engine::Vec2 infoAt;  // the selected monster's panel
};

// The list left and the selected monster right; on the watch the list above and the panel
// below, all inside the circle.
CloudLayout CloudLayoutFor(bool watch) {
  // The numbers depend on each other: two rows of 36 from y 18 put the page buttons at 90, and
  // their 14 units end at 104, where the monster's panel starts.
  if (watch) return {{204, 206}, 4, 2, {14, 18}, {14, 104}};
  return {{304, 166}, 4, 3, {8, 18}, {176, 18}};
}

constexpr float kEntry = 34;
constexpr float kEntryGap = 2;

void BuildEntries(engine::GameObject& panel, CloudMenu& menu, const CloudLayout& l) {
  engine::Ref<CloudMenu> m(menu);
  for (int k = 0; k < l.columns * l.rows; ++k) {
    // Slots fill row by row at a pitch of 36. With four columns, k = 5 is column 1, row 1, which
    // on the watch is (14 + 36, 18 + 36) = (50, 54).
    const engine::Vec2 at{l.listAt.x + (k % l.columns) * (kEntry + kEntryGap),
                          l.listAt.y + (k / l.columns) * (kEntry + kEntryGap)};
    engine::GameObject& o = CW::Box(panel, "Entry" + std::to_string(k), at, {kEntry, kEntry});
    auto& button = engine::uibuild::Button(o, {}, "ui_hotbar_slot");
    auto& border = *o.GetComponent<engine::UiImage>();
    button.OnClick.Subscribe([m, k] {
      if (!m) return;
      // The id counts through the whole list, not the page: slot 3 of page 2 with 12 entries is 2
      // * 12 + 3 = 27. The first click on a slot selects it, and a click on the one already
      // selected opens its choices.
      const int id = m->page * static_cast<int>(m->entries.size()) + k;
      if (id == m->currID) {
        m->ChooseMonsterToInspect();
      } else {
        m->OnMonsterSelected(id);
      }
    });
    CloudMonUI e;
    e.root = engine::Ref<engine::GameObject>(o);
    e.button = engine::Ref<engine::UiButton>(button);
    e.border = engine::Ref<engine::UiImage>(border);
    e.picture = engine::Ref<engine::UiImage>(CW::Image(o, "Picture", "", {5, 2}, {24, 24}));
    engine::UiText& level =
        CW::Label(o, "Level", {1, 24}, {kEntry - 2, 9}, CW::kSmallFont, engine::TextAlign::Center);
    level.color = engine::Color::White();
    e.levelText = engine::Ref<engine::UiText>(level);
    e.farmMark =
        engine::Ref<engine::UiImage>(CW::Image(o, "Farm", "ui_icon_check", {24, 1}, {9, 9}));
    // Pushed in slot order, so an index into entries is the same k that the click handler uses.
    menu.entries.push_back(e);
  }
  // The page row sits one pitch below the last entry row. The width drops the trailing gap: 4 * 36
  // - 2 = 142, which leaves the page text 90 between two 24-wide buttons with 2 free on each side.
  const float pagesY = l.listAt.y + l.rows * (kEntry + kEntryGap);
  const float listW = l.columns * (kEntry + kEntryGap) - kEntryGap;
  CW::Button(panel, "Prev", "<", {l.listAt.x, pagesY}, {24, 14}, [m] {
    if (m) m->NextPage(false);
  });
  menu.pageText = engine::Ref<engine::UiText>(CW::Label(panel, "Page", {l.listAt.x + 26, pagesY},
                                                        {listW - 52, 14}, CW::kFont,
                                                        engine::TextAlign::Center));
  CW::Button(panel, "Next", ">", {l.listAt.x + listW - 24, pagesY}, {24, 14}, [m] {
    if (m) m->NextPage(true);
  });
}

void BuildMonPanel(engine::GameObject& panel, CloudMenu& menu, const CloudLayout& l, bool watch) {
  engine::Ref<CloudMenu> m(menu);
  const engine::Vec2 size = watch ? engine::Vec2{176, 64} : engine::Vec2{120, 140};
  engine::GameObject& info = CW::Box(panel, "MonPanel", l.infoAt, size);
  const float pic = watch ? 30 : 40;
  menu.panelPicture =
      engine::Ref<engine::UiImage>(CW::Image(info, "Picture", "", {2, 2}, {pic, pic}));
  // The watch puts the texts to the right of the picture, at (36, 2); elsewhere they go under it,
  // at (2, 44).
  const float x = watch ? pic + 6 : 2;
  const float y = watch ? 2 : pic + 4;
  menu.panelName =
      engine::Ref<engine::UiText>(CW::Label(info, "Name", {x, y}, {100, 12}, CW::kFont));
  menu.panelLevel =
      engine::Ref<engine::UiText>(CW::Label(info, "Level", {x, y + 12}, {60, 11}, CW::kSmallFont));
  menu.panelFarmMark = engine::Ref<engine::UiImage>(
      CW::Image(info, "Farm", "ui_icon_check", {x + 64, y + 13}, {9, 9}));
  for (int i = 0; i < CloudMenu::kHearts; ++i)
    menu.hearts[static_cast<size_t>(i)] = engine::Ref<engine::UiImage>(
        CW::Image(info, "Heart" + std::to_string(i), "ui_icon_heart_empty", {x + i * 12.f, y + 25},
                  {11, 11}));
  const float by = watch ? 44 : y + 42;
  const float bx = watch ? 36 : 2;
  CW::Button(info, "Inspect", "Choose", {bx, by}, {56, 16}, [m] {
    if (m) m->ChooseMonsterToInspect();
  });
  CW::Button(info, "Close", "Close", {bx + 60, by}, {56, 16}, [m] {
    if (m) m->CloseCloudMenu();
  });
  menu.monPanel = engine::Ref<engine::GameObject>(info);
}

void BuildChoices(engine::GameObject& panel, CloudMenu& menu) {
  engine::Ref<CloudMenu> m(menu);
  engine::GameObject& box = CW::Panel(panel, "ChoiceMenu", {92, 113});
  struct Choice {
    const char* name;
    void (CloudMenu::*act)();
  };
  // Positions matter here: the loop below picks out entry 0 as the first choice and entry 4 as the
  // graze button, so reordering the table means changing those indices too.
  const Choice choices[] = {
      {"Info", &CloudMenu::OpenMonInfoMenu},          {"Nickname", &CloudMenu::OpenMonNickNameMenu},
      {"Release", &CloudMenu::OpenReleaseMenu},       {"Withdraw", &CloudMenu::WithdrawMon},
      {"graze", &CloudMenu::SendMonsterToFarmButton}, {"Back", &CloudMenu::Cancel}};
  for (int i = 0; i < 6; ++i) {
    auto act = choices[i].act;
    engine::UiButton& b =
        CW::Button(box, choices[i].name, choices[i].name, {6, 5 + i * 17.f}, {80, 15}, [m, act] {
          if (m) ((*m).*act)();
        });
    if (i == 0) menu.firstChoice = engine::Ref<engine::UiSelectable>(b);
    // The menu keeps this label to be able to change its text. The child is looked up by name and
    // used unchecked, so the button must have a "Label" child with a UiText.
    if (i == 4)
      menu.grazeLabel = engine::Ref<engine::UiText>(
          b.gameObject().FindChild("Label")->GetComponent<engine::UiText>());
  }
  menu.choiceMenu = engine::Ref<engine::GameObject>(box);
  box.SetActive(false);
}

}  // namespace

CloudMenu& CloudMenuBuilder::Build(engine::GameObject& canvas, bool watch) {
  // The component goes on the canvas, not on the panel, so hiding the panel does not deactivate
  // the object that carries the menu.
  auto& menu = canvas.AddComponent<CloudMenu>();
  const CloudLayout l = CloudLayoutFor(watch);
  engine::GameObject& panel = CW::Panel(canvas, "CloudMenu", l.panel);
  CW::Label(panel, "Title", {8, 3}, {l.panel.x - 16, 12}, CW::kFont, engine::TextAlign::Center)
      .text = "Zephlet Cloud";
  BuildEntries(panel, menu, l);
  BuildMonPanel(panel, menu, l, watch);
  BuildChoices(panel, menu);
  menu.root = engine::Ref<engine::GameObject>(panel);
  panel.SetActive(false);
  return menu;
}

}  // namespace game
