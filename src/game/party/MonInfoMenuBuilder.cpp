/*
 * Builds the monster info menu's widgets in code and stores those the menu will fill or switch in
 * the Ref fields of a MonInfoMenu component. Build makes the panel and that component first, then
 * the header and four pages that share one rectangle and start inactive, and switches the whole
 * panel off last. Button callbacks hold a Ref to the menu, test it on each click and pass back a
 * direction or an index, so the state stays in the component. Create wraps Build in a canvas of
 * its own, and Opener turns a finished menu into a callback other screens can keep.
 */
#include "game/party/MonInfoMenuBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/UiLayers.h"
#include "game/party/MonInfoMenu.h"
#include "game/ui/CustomCanvasScaler.h"

namespace game {

// Named, so the unity build's other files' helpers of the same names stay apart.
namespace infomenu {

// The child positions below are mostly plain numbers chosen for this panel size, so a change here
// means checking the rows and columns of every page as well.
constexpr float kWidth = 232;
constexpr float kHeight = 156;
constexpr float kFont = 10;
constexpr float kSmall = 8;
constexpr float kTop = 42;  // where the pages start, under the header

using engine::Ref;
using engine::Vec2;

// Parent anchor and own pivot are both {0, 0}, so pos is the distance between the two objects'
// corners, with y growing downward: the header's widgets sit at y 2 to 21 and the pages under them
// at 42.
engine::GameObject& At(engine::GameObject& parent, const char* name, Vec2 pos, Vec2 size) {
  engine::GameObject& o = parent.CreateChild(name);
  auto& rect = o.AddComponent<engine::UiRect>();
  rect.Place({0, 0}, size, pos);
  rect.pivot = {0, 0};
  return o;
}

engine::UiImage& Picture(engine::GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                         const char* sprite = "") {
  auto& img = At(parent, name, pos, size).AddComponent<engine::UiImage>();
  img.sprite = sprite;
  img.preserveAspect = true;
  // Icons lie on top of the tab and node buttons. If they took the pointer, a click on the icon
  // would not reach the button beneath.
  img.raycastTarget = false;
  return img;
}

engine::UiText& Text(engine::GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                     float font = kSmall, engine::TextAlign align = engine::TextAlign::Left,
                     const char* text = "") {
  auto& t = engine::uibuild::Label(At(parent, name, pos, size), font, align);
  t.text = text;
  return t;
}

// A button without a caption, for the tabs and nodes, which get their own pictures and texts as
// children.
engine::UiButton& Button(engine::GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                         std::function<void()> onClick) {
  return engine::uibuild::Button(At(parent, name, pos, size), std::move(onClick));
}

engine::UiButton& TextButton(engine::GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                             const char* label, std::function<void()> onClick) {
  return engine::uibuild::Button(At(parent, name, pos, size), label, {kSmall, {1, 1, 1, 1}},
                                 std::move(onClick));
}

// Each page gets the same rectangle, 232 - 12 = 220 wide and 156 - 42 - 4 = 110 high, so two
// active pages would draw over each other. They start hidden, and the menu has to switch one on.
engine::GameObject& Page(engine::GameObject& panel, const char* name) {
  engine::GameObject& page = At(panel, name, {6, kTop}, {kWidth - 12, kHeight - kTop - 4});
  page.SetActive(false);
  return page;
}

void BuildHeader(engine::GameObject& panel, MonInfoMenu& menu) {
  // The callbacks outlive this function, so they copy the Ref and do not capture the menu
  // parameter itself. The test inside makes a click do nothing once the menu is gone.
  Ref<MonInfoMenu> m(menu);
  menu.frontImage = Ref<engine::UiImage>(Picture(panel, "Front", {6, 4}, {32, 32}));
  // Placed over the top right corner of the front picture, which ends at x 38. The object is kept,
  // not the image, so the menu can switch the sparkle on and off whole.
  menu.rareSparkle = Ref<engine::GameObject>(
      Picture(panel, "Rare", {30, 2}, {10, 10}, "sparkle_gold_0").gameObject());
  menu.nameText = Ref<engine::UiText>(Text(panel, "Name", {44, 5}, {120, 12}, kFont));
  menu.levelText = Ref<engine::UiText>(Text(panel, "Level", {44, 21}, {60, 12}));
  TextButton(panel, "Close", {kWidth - 22, 4}, {16, 14}, "X", [m] {
    if (m) m->Close();
  });
  TextButton(panel, "Previous", {112, 21}, {16, 14}, "<", [m] {
    if (m) m->OnNextMenu(false);
  });
  menu.pageText = Ref<engine::UiText>(
      Text(panel, "Page", {130, 21}, {72, 14}, kSmall, engine::TextAlign::Center));
  TextButton(panel, "Next", {204, 21}, {16, 14}, ">", [m] {
    if (m) m->OnNextMenu(true);
  });
}

void BuildHearts(engine::GameObject& page, MonInfoMenu& menu, Vec2 at) {
  Text(page, "FriendshipLabel", at, {80, 10}, kSmall, engine::TextAlign::Left, "Friendship");
  for (int k = 0; k < MonInfoMenu::kHearts; ++k) {
    // Hearts are 13 wide in steps of 15, so the fifth runs from x 60 to 73. Only the fill is
    // handed to the menu, as the empty picture under it stays the same for any friendship.
    engine::UiImage& empty =
        Picture(page, "Heart", at + Vec2{k * 15.f, 12}, {13, 13}, "ui_icon_heart_empty");
    empty.gameObject().name = "Heart" + std::to_string(k);
    engine::GameObject& fillObject = empty.gameObject().CreateChild("Fill");
    // Stretched over the empty heart, so both pictures line up and a partly drawn fill leaves the
    // rest of the empty one visible.
    fillObject.AddComponent<engine::UiRect>().Stretch();
    auto& fill = fillObject.AddComponent<engine::UiImage>();
    fill.sprite = "ui_icon_heart_full";
    fill.type = engine::UiImageType::Filled;
    fill.raycastTarget = false;
    menu.hearts[k].fill = Ref<engine::UiImage>(fill);
  }
}

void BuildStatistics(engine::GameObject& panel, MonInfoMenu& menu) {
  engine::GameObject& page = Page(panel, "Statistics");
  // The index must agree with kPageNames, where 0 is Statistics; the other page builders take 1 to
  // 3 in the same order.
  menu.pages[0] = Ref<engine::GameObject>(page);
  Text(page, "HpLabel", {0, 2}, {24, 10}, kSmall, engine::TextAlign::Left, "HP");
  menu.hpText = Ref<engine::UiText>(Text(page, "Hp", {26, 2}, {74, 10}));
  Text(page, "ExpLabel", {0, 14}, {24, 10}, kSmall, engine::TextAlign::Left, "EXP");
  menu.expText = Ref<engine::UiText>(Text(page, "Exp", {26, 14}, {80, 10}));
  menu.expBar = Ref<engine::UiImage>(
      engine::uibuild::Bar(At(page, "ExpBar", {0, 27}, {100, 6}), engine::palette::sky));
  BuildHearts(page, menu, {0, 42});

  // Same order as statTexts and aptTexts in the menu. Speed comes before Def, so reordering one
  // list alone would put numbers beside the wrong label.
  static constexpr const char* kStats[] = {"HP", "Atk", "SpAtk", "Speed", "Def", "SpDef"};
  Text(page, "StatHead", {112, 2}, {40, 10}, kSmall, engine::TextAlign::Left, "Stat");
  Text(page, "BonusHead", {184, 2}, {36, 10}, kSmall, engine::TextAlign::Right, "Bonus");
  for (int k = 0; k < 6; ++k) {
    // Rows start under the headings and step by 12: the sixth is at 16 + 5 * 12 = 76 and ends at
    // 86, inside the 110 high page.
    const float y = 16 + k * 12.f;
    Text(page, "StatName", {112, y}, {40, 10}, kSmall, engine::TextAlign::Left, kStats[k]);
    menu.statTexts[k] = Ref<engine::UiText>(
        Text(page, "StatValue", {150, y}, {30, 10}, kSmall, engine::TextAlign::Right));
    menu.aptTexts[k] = Ref<engine::UiText>(
        Text(page, "Bonus", {184, y}, {36, 10}, kSmall, engine::TextAlign::Right));
  }
}

void BuildData(engine::GameObject& panel, MonInfoMenu& menu) {
  engine::GameObject& page = Page(panel, "Data");
  menu.pages[1] = Ref<engine::GameObject>(page);
  Text(page, "CaughtLabel", {0, 2}, {40, 10}, kSmall, engine::TextAlign::Left, "Caught");
  menu.catchDateText = Ref<engine::UiText>(Text(page, "Caught", {42, 2}, {60, 10}));
  menu.monIdText = Ref<engine::UiText>(Text(page, "Number", {0, 14}, {60, 10}));
  Text(page, "PowerLabel", {0, 26}, {40, 10}, kSmall, engine::TextAlign::Left, "Power");
  menu.powerText = Ref<engine::UiText>(Text(page, "Power", {42, 26}, {60, 10}));
  Text(page, "TypeLabel", {112, 2}, {40, 10}, kSmall, engine::TextAlign::Left, "Type");
  menu.type1Image = Ref<engine::UiImage>(Picture(page, "Type1", {146, 1}, {32, 12}));
  menu.type2Image = Ref<engine::UiImage>(Picture(page, "Type2", {182, 1}, {32, 12}));
  // The wrapped text has y 40 to 74 to itself; the evolution pictures begin at 76.
  engine::UiText& desc = Text(page, "Description", {0, 40}, {220, 34});
  desc.wrap = true;
  desc.verticalAlignment = engine::TextVerticalAlign::Top;
  menu.descriptionText = Ref<engine::UiText>(desc);
  Text(page, "LineLabel", {0, 84}, {40, 10}, kSmall, engine::TextAlign::Left, "Line");
  for (int k = 0; k < MonInfoMenu::kEvoSlots; ++k) {
    menu.evoSlots[k] =
        Ref<engine::UiImage>(Picture(page, "Evolution", {44 + k * 34.f, 76}, {28, 28}));
  }
}

void BuildMoves(engine::GameObject& panel, MonInfoMenu& menu) {
  engine::GameObject& page = Page(panel, "Moves");
  menu.pages[2] = Ref<engine::GameObject>(page);
  for (int k = 0; k < 4; ++k) {
    engine::GameObject& row = At(page, "Move", {0, 2 + k * 13.f}, {220, 12});
    row.name = "Move" + std::to_string(k);
    // Rows are filled by index, so row k stands for moveRows[k], and the loop count must match
    // that array's size of 4. The last row ends at 2 + 3 * 13 + 12 = 53, above the detail text at
    // 58.
    MoveRowWidget& r = menu.moveRows[k];
    r.row = Ref<engine::GameObject>(row);
    r.type = Ref<engine::UiImage>(Picture(row, "Type", {0, 0}, {30, 12}));
    r.name = Ref<engine::UiText>(Text(row, "Name", {34, 1}, {90, 10}));
    r.pp =
        Ref<engine::UiText>(Text(row, "PP", {124, 1}, {40, 10}, kSmall, engine::TextAlign::Right));
    for (int d = 0; d < MonInfoMenu::kMasteryDots; ++d) {
      auto& dot = Picture(row, "Dot", {170 + d * 5.f, 4}, {3, 3}, "ui_white");
      // Lets the sprite fill the whole 3 by 3 square whatever its own proportions.
      dot.preserveAspect = false;
      // Dots are appended in mastery order, left to right, the ninth at x 210. Unlike the Refs,
      // which are overwritten, this list grows, so a menu must be built only once.
      r.dots.push_back(Ref<engine::UiImage>(dot));
    }
  }
  engine::UiText& detail = Text(page, "Detail", {0, 58}, {220, 50});
  detail.wrap = true;
  detail.verticalAlignment = engine::TextVerticalAlign::Top;
  menu.moveDetailText = Ref<engine::UiText>(detail);
}

void BuildTrees(engine::GameObject& panel, MonInfoMenu& menu) {
  engine::GameObject& page = Page(panel, "SkillTrees");
  menu.pages[3] = Ref<engine::GameObject>(page);
  Ref<MonInfoMenu> m(menu);
  for (int k = 0; k < 3; ++k) {
    // The index is captured by value: the loop variable is gone by the time of a click, and each
    // tab must report its own tree.
    engine::UiButton& tab = Button(page, "Tree", {k * 74.f, 0}, {70, 22}, [m, k] {
      if (m) m->ElementClicked(k);
    });
    tab.gameObject().name = "Tree" + std::to_string(k);
    TreeTabWidget& t = menu.treeTabs[k];
    t.tab = Ref<engine::GameObject>(tab.gameObject());
    // The border is the button's own image, so this relies on uibuild::Button having put a UiImage
    // on the object. The nodes below do the same.
    t.border = Ref<engine::UiImage>(*tab.gameObject().GetComponent<engine::UiImage>());
    t.icon = Ref<engine::UiImage>(Picture(tab.gameObject(), "Icon", {4, 5}, {30, 12}));
    t.counter = Ref<engine::UiText>(
        Text(tab.gameObject(), "Counter", {36, 6}, {30, 10}, kSmall, engine::TextAlign::Right));
  }
  // One set of six buttons serves all three trees, so k is a place in the row and not a fixed
  // skill. The last spans x 185 to 219, just inside the page.
  for (int k = 0; k < MonInfoMenu::kMaxNodes; ++k) {
    engine::UiButton& node = Button(page, "Node", {k * 37.f, 28}, {34, 24}, [m, k] {
      if (m) m->NodeClicked(k);
    });
    node.gameObject().name = "Node" + std::to_string(k);
    NodeWidget& n = menu.nodes[k];
    n.node = Ref<engine::GameObject>(node.gameObject());
    n.border = Ref<engine::UiImage>(*node.gameObject().GetComponent<engine::UiImage>());
    n.image = Ref<engine::UiImage>(Picture(node.gameObject(), "Picture", {2, 6}, {30, 12}));
    // Shares the picture's area, since a node shows its text when it has no picture.
    n.label = Ref<engine::UiText>(
        Text(node.gameObject(), "Label", {1, 7}, {32, 10}, kSmall, engine::TextAlign::Center));
  }
  engine::UiText& text = Text(page, "NodeText", {0, 58}, {220, 50});
  text.wrap = true;
  text.verticalAlignment = engine::TextVerticalAlign::Top;
  menu.nodeText = Ref<engine::UiText>(text);
}

}  // namespace infomenu

MonInfoMenu& MonInfoMenuBuilder::Build(engine::GameObject& canvas) {
  engine::GameObject& panel = canvas.CreateChild("MonInfoMenu");
  panel.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {infomenu::kWidth, infomenu::kHeight});
  auto& bg = panel.AddComponent<engine::UiImage>();
  bg.sprite = "ui_panel";
  bg.type = engine::UiImageType::Sliced;
  // The component must exist before the builders run, as they fill its fields and take Refs to it
  // for their callbacks.
  auto& menu = panel.AddComponent<MonInfoMenu>();
  menu.root = engine::Ref<engine::GameObject>(panel);
  infomenu::BuildHeader(panel, menu);
  infomenu::BuildStatistics(panel, menu);
  infomenu::BuildData(panel, menu);
  infomenu::BuildMoves(panel, menu);
  infomenu::BuildTrees(panel, menu);
  panel.SetActive(false);
  return menu;
}

// The canvas's sorting order comes from the InfoMenu layer, which places this menu among the
// game's other canvases.
MonInfoMenu& MonInfoMenuBuilder::Create(engine::Engine& engine) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "MonInfoCanvas", UiLayers::Order(UiLayer::InfoMenu));
  canvas.AddComponent<CustomCanvasScaler>();
  return Build(canvas);
}

// The callback holds a Ref, so a screen may keep it longer than the menu lives; calling it then
// does nothing.
std::function<void(Zephlet&)> MonInfoMenuBuilder::Opener(MonInfoMenu& menu) {
  engine::Ref<MonInfoMenu> ref(menu);
  return [ref](Zephlet& mon) {
    if (ref) ref->OpenMonInfoMenu(mon);
  };
}

}  // namespace game
