/*
 * Builds the shop's widgets once and afterwards redraws them from the controller's fields. The
 * buttons hold references to the controller and call its methods, which change those fields and
 * call Refresh in turn, so no trade state lives in the widgets. Refresh does nothing until Build
 * has set the root. Whether a list or the count selector is visible follows from the controller
 * alone.
 */
#include "game/trade/ShopPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/UiLayers.h"
#include "game/items/ItemBase.h"
#include "game/trade/ShopController.h"
#include "game/trade/Wallet.h"

namespace game {

// Named, so the unity build's other files' helpers of the same names stay apart.
namespace shoppanel {

constexpr float kFont = 10;
constexpr float kPanelWidth = 220;
constexpr float kPanelHeight = 156;
constexpr float kRowWidth = 204;
constexpr float kRowHeight = 15;
// Rows are placed from here at a pitch of kRowHeight: row 0 at 28 and row 5 at 28 + 5 * 15 = 103.
constexpr float kRowsTop = 28;
constexpr float kIcon = 12;
constexpr engine::Vec2 kTop{0.5f, 0};

using engine::uibuild::Box;

engine::UiText& Text(engine::GameObject& parent, const char* name, engine::Vec2 size,
                     engine::Vec2 offset, engine::TextAlign align = engine::TextAlign::Left) {
  return engine::uibuild::Label(Box(parent, name, kTop, size, offset), kFont, align);
}

engine::UiButton& Button(engine::GameObject& parent, const char* name, const char* caption,
                         engine::Vec2 size, engine::Vec2 offset, std::function<void()> onClick) {
  engine::GameObject& o = Box(parent, name, kTop, size, offset);
  return engine::uibuild::Button(o, caption, {kFont}, std::move(onClick));
}

ShopRow BuildRow(engine::GameObject& panel, int r, engine::Ref<ShopController> shop) {
  ShopRow row;
  // The row is one unit lower than the pitch, which leaves a gap between neighbours.
  engine::GameObject& o =
      Box(panel, "Row", kTop, {kRowWidth, kRowHeight - 1}, {0, kRowsTop + r * kRowHeight});
  // The button knows only its place on the page, and the entry is worked out at the press: row 2
  // with the top at 6 picks entry 8.
  row.button = engine::Ref<engine::UiButton>(engine::uibuild::Button(o, [shop, r] {
    if (!shop) return;
    // Stored before the pick, so the focus can return to this row when the selector closes.
    shop->focusedRow = r;
    shop->PickEntry(shop->Top() + r);
  }));
  // The icon and the texts are children of the button's object, so hiding that object hides the
  // whole line.
  engine::GameObject& icon = Box(o, "Icon", {0, 0.5f}, {kIcon, kIcon}, {3, 0});
  auto& image = engine::uibuild::Image(icon, "", false);
  image.preserveAspect = true;
  row.icon = engine::Ref<engine::UiImage>(image);
  row.name = engine::Ref<engine::UiText>(
      engine::uibuild::Label(Box(o, "Name", {0, 0.5f}, {130, kRowHeight}, {kIcon + 8, 0}), kFont,
                             engine::TextAlign::Left));
  row.price = engine::Ref<engine::UiText>(engine::uibuild::Label(
      Box(o, "Price", {1, 0.5f}, {60, kRowHeight}, {-6, 0}), kFont, engine::TextAlign::Right));
  return row;
}

void BuildSelector(engine::GameObject& panel, ShopPanel& p, engine::Ref<ShopController> shop) {
  engine::GameObject& box = Box(panel, "CountSelector", {0.5f, 0.5f}, {170, 70}, {0, 4});
  engine::uibuild::Image(box, "ui_panel", true);
  p.selector = engine::Ref<engine::GameObject>(box);
  p.countText =
      engine::Ref<engine::UiText>(Text(box, "Count", {60, 14}, {0, 6}, engine::TextAlign::Center));
  p.unitText = engine::Ref<engine::UiText>(Text(box, "Unit", {76, 12}, {-40, 22}));
  p.totalText =
      engine::Ref<engine::UiText>(Text(box, "Total", {76, 12}, {40, 22}, engine::TextAlign::Right));
  // Makes a press handler with its step fixed, so minus and plus share one body with -1 and 1.
  auto change = [shop](int d) {
    return [shop, d] {
      if (shop) shop->ChangeCount(d);
    };
  };
  p.minusButton =
      engine::Ref<engine::UiButton>(Button(box, "Minus", "-", {22, 14}, {-50, 6}, change(-1)));
  p.plusButton =
      engine::Ref<engine::UiButton>(Button(box, "Plus", "+", {22, 14}, {50, 6}, change(1)));
  p.okButton = engine::Ref<engine::UiButton>(Button(box, "Ok", "OK", {60, 16}, {36, 44}, [shop] {
    if (shop) shop->ConfirmSelector();
  }));
  p.cancelButton =
      engine::Ref<engine::UiButton>(Button(box, "Cancel", "Cancel", {60, 16}, {-36, 44}, [shop] {
        if (shop) shop->CancelSelector();
      }));
  // It stays hidden until Refresh finds the controller's selector open.
  box.SetActive(false);
}

void BuildFooter(engine::GameObject& panel, ShopPanel& p, engine::Ref<ShopController> shop) {
  // With six rows this is 28 + 6 * 15 + 2 = 120, which puts the info line at 136.
  const float y = kRowsTop + ShopPanel::kRows * kRowHeight + 2;
  p.prevButton =
      engine::Ref<engine::UiButton>(Button(panel, "Prev", "<", {24, 14}, {-80, y}, [shop] {
        if (shop) shop->PageBy(-1);
      }));
  p.nextButton =
      engine::Ref<engine::UiButton>(Button(panel, "Next", ">", {24, 14}, {-50, y}, [shop] {
        if (shop) shop->PageBy(1);
      }));
  // Close ends the list directly instead of going through Back; Refresh disables it while a count
  // is being chosen.
  p.closeButton =
      engine::Ref<engine::UiButton>(Button(panel, "Close", "Close", {56, 14}, {72, y}, [shop] {
        if (shop) shop->CloseList();
      }));
  p.infoText = engine::Ref<engine::UiText>(Text(panel, "Info", {kRowWidth, 14}, {0, y + 16}));
}

std::string MoneyLine(const ShopController& shop) {
  // Without a wallet the line shows 0.
  const Wallet* w = shop.wallet.Get();
  return std::to_string(w ? w->money() : 0) + " Zephins";
}

}  // namespace shoppanel

using namespace shoppanel;

// Being static, this fills the panel inside the given controller, and that is the one the
// controller later refreshes.
void ShopPanel::Build(engine::Engine& engine, ShopController& shop) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "ShopCanvas", UiLayers::Order(UiLayer::Shop));
  ShopPanel& p = shop.panel;
  engine::Ref<ShopController> ref(shop);
  engine::GameObject& panel = Box(canvas, "ShopPanel", {0.5f, 0.5f}, {kPanelWidth, kPanelHeight});
  engine::uibuild::Image(panel, "ui_panel", true);
  // The root is the canvas and not the framed box in it, so switching it off hides the shop as a
  // whole.
  p.root = engine::Ref<engine::GameObject>(canvas);
  p.title = engine::Ref<engine::UiText>(Text(panel, "Title", {100, 14}, {-52, 8}));
  p.moneyText = engine::Ref<engine::UiText>(
      Text(panel, "Money", {100, 14}, {52, 8}, engine::TextAlign::Right));
  for (int r = 0; r < kRows; ++r) p.rows[static_cast<size_t>(r)] = BuildRow(panel, r, ref);
  BuildFooter(panel, p, ref);
  BuildSelector(panel, p, ref);
  canvas.SetActive(false);
}

// The caller asks for a focus move when a list, a page or the selector opens or closes. A changed
// count passes false, so the focus stays on the plus or minus button being pressed.
void ShopPanel::Refresh(const ShopController& shop, bool moveFocus) {
  engine::GameObject* r = root.Get();
  // Build fills the other widgets together with the root, which is why most of them are used below
  // without a test.
  if (!r) return;
  const bool shown = shop.ListOpen();
  r->SetActive(shown);
  if (!shown) return;
  // While buying, the title is the shop's name, or "Buy" if it has none.
  if (engine::UiText* t = title.Get())
    t->text = shop.IsSelling() ? "Sell" : shop.npcName.empty() ? "Buy" : shop.npcName;
  if (engine::UiText* t = moneyText.Get()) t->text = MoneyLine(shop);
  if (engine::UiText* t = infoText.Get()) t->text = shop.infoText;
  const int count = shop.EntryCount();
  for (int k = 0; k < kRows; ++k) {
    ShopRow& row = rows[static_cast<size_t>(k)];
    const int index = shop.Top() + k;
    const ItemBase* item = shop.EntryItem(index);
    // Rows past the end are switched off: with 8 entries the second page shows two rows and hides
    // four.
    row.button->gameObject().SetActive(item != nullptr);
    if (!item) continue;
    row.icon->sprite = item->icon;
    row.name->text = shop.IsSelling()
                         ? item->itemName + " x" + std::to_string(shop.EntryHeld(index))
                         : item->itemName;
    row.price->text = std::to_string(shop.EntryPrice(index));
    // The list cannot be used under an open selector, so the picked entry stays the one being
    // counted.
    row.button->interactable = !shop.selector.open;
  }
  prevButton->interactable = !shop.selector.open && shop.Top() > 0;
  // With 13 entries, a top of 6 gives 12 < 13 and allows another page, while a top of 12 gives 18
  // and does not.
  nextButton->interactable = !shop.selector.open && shop.Top() + kRows < count;
  closeButton->interactable = !shop.selector.open;
  engine::GameObject* sel = selector.Get();
  if (sel) sel->SetActive(shop.selector.open);
  if (shop.selector.open) {
    countText->text = "x" + std::to_string(shop.selector.count);
    unitText->text = "Each " + std::to_string(shop.selector.unit);
    // Widened before multiplying, as in TradeRules::Total, so the shown sum matches the one
    // charged and cannot overflow an int.
    totalText->text =
        "Total " + std::to_string(static_cast<long long>(shop.selector.unit) * shop.selector.count);
    // These limits match the clamp in ChangeCount, so a button is disabled where it would change
    // nothing.
    minusButton->interactable = shop.selector.count > 1;
    plusButton->interactable = shop.selector.count < shop.selector.max;
  }
  if (!moveFocus) return;
  engine::UiSystem& ui = r->engine().ui();
  // On "+" when more than one can be had, OK just below it.
  if (shop.selector.open) {
    ui.SetFocus(shop.selector.max > 1 ? plusButton.Get() : okButton.Get());
  } else if (count > 0) {
    // OpenList and PageBy reset the focused row to 0 and EndSelector clamps it, so it names a row
    // that is shown.
    ui.SetFocus(rows[static_cast<size_t>(shop.focusedRow)].button.Get());
  } else {
    // An empty list has no row to focus and no page to turn to, which leaves Close.
    ui.SetFocus(closeButton.Get());
  }
}

}  // namespace game
