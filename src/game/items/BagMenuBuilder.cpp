/*
 * Builds the bag menu and the hot bar as trees of UI objects and hands their parts to the
 * InventoryUI and HotBarMenu components. Build picks a layout for the platform, creates the panel
 * with its InventoryUI, then lets each helper add widgets and store references to them in that
 * menu. Clicks travel back the other way, through callbacks that hold a checked reference to the
 * menu. The menu component must therefore exist before the helpers run. The bag panel and its
 * count box start hidden, while the hot bar has its own canvas and does not depend on the panel
 * being shown.
 */
#include "game/items/BagMenuBuilder.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/UiLayers.h"
#include "game/items/CountSelectorUI.h"
#include "game/items/HotBarMenu.h"
#include "game/items/InventoryUI.h"
#include "game/ui/CustomCanvasScaler.h"

namespace game {

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 5;
// The gap is added to the cell size for the step between cells, so with 22 unit cells the columns
// start 24 apart.
constexpr float kGap = 2;
constexpr float kPlace = 16;
constexpr float kPlaceGap = 1;
constexpr float kWatchHotBarLift = 18;
constexpr float kFont = 10;
constexpr float kSmallFont = 8;

using Action = std::function<void(InventoryUI&)>;

// Where the panel and its parts sit. Beside the grid on the wide screens; on a round watch
// face a smaller panel inside the circle inscribed in the square screen, under the clock and
// the watch's menu and bag buttons, over the hot bar: the buttons in one column beside the
// grid, the item's details under it.
struct BagLayout {
  engine::Vec2 panel;
  // Shift of the whole panel from the centre of the screen; a positive y moves it down.
  engine::Vec2 offset;
  float cell = 0;
  // The positions from here on are measured from the panel's top left corner, with y growing
  // downwards.
  engine::Vec2 gridAt;
  engine::Vec2 infoSize;
  engine::Vec2 infoAt;
  engine::UiPadding nameInsets;
  engine::UiPadding descInsets;
  engine::Vec2 buttonSize;
  bool oneColumn = false;

  // Buttons are numbered in pairs along rows: 0 1 / 2 3 / 4 5.
  engine::Vec2 ButtonAt(int index) const {
    // The column hugs the right edge with a margin of 8: on the watch x is 200 - 8 - 48 = 144,
    // just right of the grid's end at 138, and button 5 sits at y 16 + 5 * 16 = 96.
    if (oneColumn) return {panel.x - 8 - buttonSize.x, gridAt.y + index * 16.f};
    // Button 3 is column 1 of row 1, at 157 + 70 = 227 and 101 + 16 = 117. These numbers are
    // fixed, so they must be changed together with the wide panel, grid and details sizes.
    return {157 + (index % 2) * 70.f, 101 + (index / 2) * 16.f};
  }
};

// The sizes are tuned to fit each other. On the watch the grid ends at 16 + 5 * 20 + 4 * 2 = 124
// and the details start at 126. On the wide panel the grid ends at 8 + 6 * 22 + 5 * 2 = 150 and
// the details start at 156, ending at y 100, one unit above the first buttons. Growing a cell or
// the grid means moving its neighbours too.
BagLayout LayoutFor(engine::PlatformType type) {
  if (type == engine::PlatformType::Watch)
    return {{200, 174},     {0, 35},        20,       {8, 16}, {184, 44}, {8, 126},
            {30, 2, 2, 28}, {30, 16, 2, 0}, {48, 14}, true};
  return {{304, 150},     {0, -12},      22,       {8, 20}, {140, 80}, {156, 20},
          {30, 4, 2, 60}, {2, 30, 2, 0}, {66, 14}, false};
}

engine::GameObject& Canvas(engine::Engine& engine, const char* name, UiLayer layer) {
  engine::GameObject& o = engine::uibuild::CanvasRoot(engine, name, UiLayers::Order(layer));
  o.AddComponent<CustomCanvasScaler>();
  return o;
}

// A null sprite leaves the object without an image, so that the caller or the button helper can
// add its own; the other boxes get a sliced background.
engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                        engine::Vec2 size, engine::Vec2 offset, const char* sprite) {
  engine::GameObject& o = parent.CreateChild(name);
  auto& rect = o.AddComponent<engine::UiRect>();
  rect.Place(anchor, size, offset);
  if (sprite) {
    auto& img = o.AddComponent<engine::UiImage>();
    img.sprite = sprite;
    img.type = engine::UiImageType::Sliced;
  }
  return o;
}

// Dark text, as on the light panel and the buttons; the slots' counts sit on dark cells.
engine::UiText& Label(engine::GameObject& parent, const char* name, float size,
                      engine::UiPadding insets, engine::TextAlign align,
                      engine::Color color = engine::palette::buttonText) {
  engine::GameObject& o = parent.CreateChild(name);
  o.AddComponent<engine::UiRect>().Stretch(insets);
  auto& t = o.AddComponent<engine::UiText>();
  t.fontSize = size;
  t.alignment = align;
  t.color = color;
  return t;
}

engine::UiButton& Button(engine::GameObject& parent, const char* name, const char* text,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset,
                         engine::Ref<InventoryUI> menu, Action action) {
  engine::GameObject& o = Box(parent, name, anchor, size, offset, nullptr);
  // The reference and the action are copied into the callback, which outlives this call. The check
  // turns a click into nothing when the menu is gone.
  return engine::uibuild::Button(o, text, {kFont, {2, 2, 2, 1}}, [menu, action] {
    if (menu) action(*menu);
  });
}

void BuildGrid(engine::GameObject& panel, InventoryUI& menu, const BagLayout& l) {
  engine::Ref<InventoryUI> ref(menu);
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Slots run along rows: on the wide layout slot 8 is column 2 of row 1, at x 8 + 2 * 24 = 56
    // and y 20 + 24 = 44.
    const float x = l.gridAt.x + (i % kColumns) * (l.cell + kGap);
    const float y = l.gridAt.y + (i / kColumns) * (l.cell + kGap);
    engine::GameObject& cell = Box(panel, "Slot", {0, 0}, {l.cell, l.cell}, {x, y}, nullptr);
    cell.name = "Slot" + std::to_string(i);
    auto& button = engine::uibuild::Button(cell, {}, "ui_hotbar_slot");
    // Box was given no sprite here, so this image comes from the button helper and can be fetched
    // only after that call.
    auto& border = *cell.GetComponent<engine::UiImage>();
    engine::GameObject& icon = Box(cell, "Icon", {0.5f, 0.5f}, {16, 16}, {}, nullptr);
    auto& img = icon.AddComponent<engine::UiImage>();
    img.preserveAspect = true;
    // The icon and the lock lie over the cell, so they must let the pointer through for the cell's
    // button to get the press.
    img.raycastTarget = false;
    engine::GameObject& lock = Box(cell, "Lock", {0.5f, 0.5f}, {12, 12}, {}, nullptr);
    auto& lockImg = lock.AddComponent<engine::UiImage>();
    lockImg.sprite = "ui_icon_lock";
    lockImg.raycastTarget = false;
    engine::UiText& amt = Label(cell, "Count", kSmallFont, {1, 12, 2, 0}, engine::TextAlign::Right,
                                engine::palette::darkPanelText);
    amt.wrap = false;
    button.OnClick.Subscribe([ref, i] {
      if (ref) ref->ItemClicked(i);
    });
    // Press and release are reported apart from the click, so the menu can follow a held slot as
    // well as a finished click.
    button.OnPress.Subscribe([ref, i] {
      if (ref) ref->ItemPressedDown(i);
    });
    button.OnRelease.Subscribe([ref, i] {
      if (ref) ref->ItemPressedUp(i);
    });
    InvItemButton b;
    b.button = engine::Ref<engine::UiButton>(button);
    b.itemImg = engine::Ref<engine::UiImage>(img);
    b.itemAmtText = engine::Ref<engine::UiText>(amt);
    b.lockedImg = engine::Ref<engine::UiImage>(lockImg);
    b.border = engine::Ref<engine::UiImage>(border);
    // The same number goes to the callbacks above and is the entry's place in the list, given that
    // the list was empty before the loop.
    b.buttonID = i;
    menu.invItemButtons.push_back(b);
  }
}

void BuildDetails(engine::GameObject& panel, InventoryUI& menu, const BagLayout& l) {
  engine::Ref<InventoryUI> ref(menu);
  engine::GameObject& info = Box(panel, "ItemInfo", {0, 0}, l.infoSize, l.infoAt, nullptr);
  engine::GameObject& icon = Box(info, "Icon", {0, 0}, {24, 24}, {2, 2}, nullptr);
  auto& img = icon.AddComponent<engine::UiImage>();
  img.preserveAspect = true;
  menu.itemImage = engine::Ref<engine::UiImage>(img);
  engine::UiText& name = Label(info, "Name", kFont, l.nameInsets, engine::TextAlign::Left);
  menu.itemNameText = engine::Ref<engine::UiText>(name);
  engine::UiText& desc = Label(info, "Description", kFont, l.descInsets, engine::TextAlign::Left);
  menu.itemDesc = engine::Ref<engine::UiText>(desc);
  menu.itemInfoObj = engine::Ref<engine::GameObject>(info);

  const engine::Vec2 size = l.buttonSize;
  // Turns a column and row into the pair numbering of ButtonAt: at(1, 2) is 2 * 2 + 1 = 5. In the
  // watch's single column this puts Use, UseOnMon, Give, Sort, Trash and Close from top to bottom.
  auto at = [&l](int col, int row) { return l.ButtonAt(row * 2 + col); };
  engine::UiButton& use = Button(panel, "Use", "Select", {0, 0}, size, at(0, 0), ref,
                                 [](InventoryUI& m) { m.UseItemButton(); });
  menu.useButton = engine::Ref<engine::UiButton>(use);
  // The caption is looked up by name, so this depends on the button helper calling its text child
  // "Label".
  menu.useLabel = engine::Ref<engine::UiText>(
      use.gameObject().FindChild("Label")->GetComponent<engine::UiText>());
  // This button and the next share one handler and differ only in the number passed, 0 here and 1
  // for the player's choice.
  menu.choiceMonButton =
      engine::Ref<engine::UiButton>(Button(panel, "UseOnMon", "Use", {0, 0}, size, at(1, 0), ref,
                                           [](InventoryUI& m) { m.InvChoiceButtons(0); }));
  menu.choicePlayerButton =
      engine::Ref<engine::UiButton>(Button(panel, "Give", "Eat", {0, 0}, size, at(0, 1), ref,
                                           [](InventoryUI& m) { m.InvChoiceButtons(1); }));
  menu.choiceSortButton = engine::Ref<engine::UiButton>(Button(
      panel, "Sort", "Move", {0, 0}, size, at(1, 1), ref, [](InventoryUI& m) { m.SortButton(); }));
  menu.trashButton =
      engine::Ref<engine::UiButton>(Button(panel, "Trash", "Discard", {0, 0}, size, at(0, 2), ref,
                                           [](InventoryUI& m) { m.TrashButton(); }));
  menu.closeButton =
      engine::Ref<engine::UiButton>(Button(panel, "Close", "Close", {0, 0}, size, at(1, 2), ref,
                                           [](InventoryUI& m) { m.CloseInventory(); }));
}

// The box sits over the grid and the buttons: links keep the focus inside it.
void LinkCountButtons(engine::UiButton& minus, engine::UiButton& plus, engine::UiButton& ok,
                      engine::UiButton& cancel) {
  // A null neighbour becomes an empty reference, so with explicit navigation the focus has nowhere
  // to go on that side. Without these links it could wander to a button under the box.
  auto link = [](engine::UiButton& b, engine::UiButton* up, engine::UiButton* down,
                 engine::UiButton* left, engine::UiButton* right) {
    b.navigation = engine::NavMode::Explicit;
    b.selectOnUp =
        up ? engine::Ref<engine::UiSelectable>(*up) : engine::Ref<engine::UiSelectable>();
    b.selectOnDown =
        down ? engine::Ref<engine::UiSelectable>(*down) : engine::Ref<engine::UiSelectable>();
    b.selectOnLeft =
        left ? engine::Ref<engine::UiSelectable>(*left) : engine::Ref<engine::UiSelectable>();
    b.selectOnRight =
        right ? engine::Ref<engine::UiSelectable>(*right) : engine::Ref<engine::UiSelectable>();
  };
  // The links follow the box's two rows, minus and plus above OK and Cancel, and each one has its
  // opposite: down from minus is OK, and up from OK is minus.
  link(minus, nullptr, &ok, nullptr, &plus);
  link(plus, nullptr, &cancel, &minus, nullptr);
  link(ok, &minus, nullptr, nullptr, &cancel);
  link(cancel, &plus, nullptr, &ok, nullptr);
}

void BuildCountSelector(engine::GameObject& panel, InventoryUI& menu) {
  engine::Ref<InventoryUI> ref(menu);
  engine::GameObject& box =
      Box(panel, "CountSelector", {0.5f, 0.5f}, {150, 60}, {0, 0}, "ui_panel");
  auto& sel = box.AddComponent<CountSelectorUI>();
  engine::UiText& title = Label(box, "Title", kFont, {6, 4, 6, 40}, engine::TextAlign::Center);
  // The side insets of 50 leave the number the middle of the 150 wide box, between minus, which
  // ends at 46, and plus, which starts at 104.
  engine::UiText& count = Label(box, "Count", kFont, {50, 22, 50, 22}, engine::TextAlign::Center);
  count.verticalAlignment = engine::TextVerticalAlign::Middle;
  engine::Ref<CountSelectorUI> s(sel);
  // Changing the quantity goes straight to the selector, yet Button still checks the menu first,
  // so both references must be alive for the click to count.
  auto& minus = Button(box, "Minus", "-", {0, 0}, {24, 14}, {22, 22}, ref, [s](InventoryUI&) {
    if (s) s->ChangeQuantity(false);
  });
  auto& plus = Button(box, "Plus", "+", {0, 0}, {24, 14}, {104, 22}, ref, [s](InventoryUI&) {
    if (s) s->ChangeQuantity(true);
  });
  auto& ok = Button(box, "Ok", "OK", {0, 0}, {50, 14}, {20, 42}, ref,
                    [](InventoryUI& m) { m.CountSelected(); });
  // Cancel calls the same CloseInventory as the bag's Close button, so the menu itself has to tell
  // a box being cancelled from the bag being closed.
  auto& cancel = Button(box, "Cancel", "Cancel", {0, 0}, {50, 14}, {80, 42}, ref,
                        [](InventoryUI& m) { m.CloseInventory(); });
  LinkCountButtons(minus, plus, ok, cancel);
  sel.okButton = engine::Ref<engine::UiButton>(ok);
  sel.titleText = engine::Ref<engine::UiText>(title);
  sel.countText = engine::Ref<engine::UiText>(count);
  sel.minusButton = engine::Ref<engine::UiButton>(minus);
  sel.plusButton = engine::Ref<engine::UiButton>(plus);
  menu.countSelector = engine::Ref<CountSelectorUI>(sel);
  // The same box is stored twice, as the count selector and as the trash confirmation, so hiding
  // or showing one does the same to the other.
  menu.confirmTrashMenu = engine::Ref<engine::GameObject>(box);
  box.SetActive(false);
}

// Along the bottom edge; on a round watch face lifted until its ends are inside the circle
// inscribed in the square screen, still under the on-screen controls.
HotBarMenu& BuildHotBar(engine::Engine& engine, InventoryUI& menu) {
  engine::GameObject& canvas = Canvas(engine, "HotBarCanvas", UiLayer::HotBar);
  // One more gap closes the right end: three places would need 3 * 17 + 1 = 52.
  const float width = HotBarMenu::kPlaces * (kPlace + kPlaceGap) + kPlaceGap;
  const bool watch = engine.app().platformType() == engine::PlatformType::Watch;
  // The bar is anchored to the bottom edge, where a negative y lifts it: 18 units on the watch, 2
  // elsewhere.
  const engine::Vec2 offset{0, watch ? -kWatchHotBarLift : -2.f};
  engine::GameObject& bar =
      Box(canvas, "HotBar", {0.5f, 1}, {width, kPlace + 2 * kPlaceGap}, offset, "ui_panel_dark");
  auto& hb = bar.AddComponent<HotBarMenu>();
  engine::Ref<InventoryUI> ref(menu);
  hb.menu = ref;
  for (int k = 0; k < HotBarMenu::kPlaces; ++k) {
    // The first place starts after one gap, and place 2 at 1 + 2 * 17 = 35.
    const float x = kPlaceGap + k * (kPlace + kPlaceGap);
    engine::GameObject& place = Box(bar, "Place", {0, 0.5f}, {kPlace, kPlace}, {x, 0}, nullptr);
    place.name = "Place" + std::to_string(k);
    auto& border = place.AddComponent<engine::UiImage>();
    border.sprite = HotBarMenu::kSlotSprite;
    border.type = engine::UiImageType::Sliced;
    auto& button = place.AddComponent<engine::UiButton>();
    // Keeps the places out of directional focus, so moving through the bag's buttons does not land
    // on the hot bar.
    button.navigation = engine::NavMode::None;
    // The click goes to the bag menu, not to the bar, since the menu is what handles the chosen
    // place.
    button.OnClick.Subscribe([ref, k] {
      if (ref) ref->HotBarClicked(k);
    });
    engine::GameObject& icon = Box(place, "Icon", {0.5f, 0.5f}, {13, 13}, {}, nullptr);
    auto& img = icon.AddComponent<engine::UiImage>();
    img.preserveAspect = true;
    img.raycastTarget = false;
    engine::UiText& amt = Label(place, "Count", kSmallFont, {1, 7, 1, 0}, engine::TextAlign::Right,
                                engine::palette::darkPanelText);
    amt.wrap = false;
    HotBarItem item;
    item.itemImg = engine::Ref<engine::UiImage>(img);
    item.itemAmt = engine::Ref<engine::UiText>(amt);
    item.border = engine::Ref<engine::UiImage>(border);
    item.buttonID = k;
    hb.hotBarItems.push_back(item);
  }
  return hb;
}

}  // namespace

BagMenuWidgets BagMenuBuilder::Build(engine::Engine& engine) {
  engine::GameObject& canvas = Canvas(engine, "BagCanvas", UiLayer::Bag);
  const BagLayout l = LayoutFor(engine.app().platformType());
  engine::GameObject& panel = Box(canvas, "BagMenu", {0.5f, 0.5f}, l.panel, l.offset, "ui_panel");
  auto& menu = panel.AddComponent<InventoryUI>();
  engine::UiText& title =
      Label(panel, "Title", kFont, {8, 5, 8, l.panel.y - 20}, engine::TextAlign::Left);
  title.text = "Bag";
  menu.titleText = engine::Ref<engine::UiText>(title);
  BuildGrid(panel, menu, l);
  BuildDetails(panel, menu, l);
  BuildCountSelector(panel, menu);
  HotBarMenu& hb = BuildHotBar(engine, menu);
  menu.hotBarMenu = engine::Ref<HotBarMenu>(hb);
  // Hidden only after the parts are built and stored; the hot bar is on another canvas and stays
  // as it is.
  panel.SetActive(false);
  return {menu, hb};
}

}  // namespace game
