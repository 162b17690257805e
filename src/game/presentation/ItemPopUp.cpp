/*
 * Shows bag additions one at a time through a single coroutine. OpenItemAddPopUp queues an entry
 * and starts ItemPopUpCo unless it is already running; the coroutine opens the panel, drains the
 * queue, closes the panel and looks at the queue again before it ends. CreateItemPopUp builds the
 * canvas and fills in the layout and the widget references that those steps rely on. The
 * references are tested before use, so a missing widget skips its part of the show while the queue
 * still empties.
 */
#include "game/presentation/ItemPopUp.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/UiLayers.h"

namespace game {

ItemPopUp* ItemPopUp::i = nullptr;

namespace {

constexpr engine::Vec2 kPanelSize{64, 22};

}  // namespace

// Off the left edge and in by the panel's width; on the watch inside the round face, below
// its centre, clear of the dialogue box at its top.
ItemPopUp::Layout ItemPopUp::LayoutFor(bool watch) {
  // In the order anchor, hiddenX, shownX, y. The x values place the panel's right edge: off the
  // watch, 0 leaves all 64 pixels left of the screen, and 68 shows the panel with a gap of 4.
  if (watch) return {{0.5f, 0.5f}, -100, -8, 48};
  return {{0, 0.5f}, 0, 68, -28};
}

void ItemPopUp::Awake() {
  i = this;
}

void ItemPopUp::OnDestroy() {
  // Only the current instance clears the pointer, so destroying an older pop-up leaves a newer one
  // reachable.
  if (i == this) i = nullptr;
}

void ItemPopUp::OpenItemAddPopUp(std::string icon, int amt, int prevAmt) {
  itemsQueue.push_back({std::move(icon), amt, prevAmt});
  if (!runner_.IsRunning()) runner_ = StartCo(ItemPopUpCo());
}

// An addition that arrives while the panel slides out opens it again rather than wait for
// the next one.
engine::Co ItemPopUp::ItemPopUpCo() {
  while (!itemsQueue.empty()) {
    co_await OpenItemBar();
    while (!itemsQueue.empty()) {
      // Moved out before the pop, which destroys the queued entry; the count below still needs it
      // across its waits.
      const ItemToAdd next = std::move(itemsQueue.front());
      itemsQueue.pop_front();
      ShowItem(next);
      // prevAmt already includes the addition: 3 added for a total of 10 shows 8, 9 and 10, one a
      // frame. An amount of 0 leaves the old number standing.
      for (int n = next.prevAmt - next.amtToAdd + 1; n <= next.prevAmt; ++n) {
        shownAmount_ = n;
        if (itemAmt) itemAmt->text = engine::FormatInt(n);
        co_await engine::WaitFrame();
      }
      co_await engine::WaitRealSeconds(kShowTime);
    }
    co_await CloseItemBar();
  }
}

void ItemPopUp::ShowItem(const ItemToAdd& item) {
  if (!itemImg) return;
  itemImg->sprite = item.icon;
  engine::GameObject& picture = itemImg->gameObject();
  // Back to full size first, so the punch doesn't build on a scale left by an earlier one.
  picture.localScale = engine::Vec2{1, 1};
  engine().tweens().PunchScale(picture, {kPunch, kPunch}, kPunchTime, kPunchVibrato);
}

engine::Co ItemPopUp::OpenItemBar() {
  if (!itemAddUI) co_return;
  itemAddUI->gameObject().SetActive(true);
  // Slide starts from the panel's current x, so the hidden position has to be set before it.
  itemAddUI->anchoredPosition = {layout.hiddenX, layout.y};
  co_await Slide(layout.shownX);
}

engine::Co ItemPopUp::CloseItemBar() {
  if (!itemAddUI) co_return;
  co_await Slide(layout.hiddenX);
  if (itemAddUI) itemAddUI->gameObject().SetActive(false);
}

engine::Co ItemPopUp::Slide(float toX) {
  // The panel can go away during a wait, so it is tested again after each frame. With no panel at
  // the start the loop is skipped.
  engine::Ref<engine::UiRect> panel = itemAddUI;
  const float fromX = panel ? panel->anchoredPosition.x : toX;
  float t = 0;
  while (panel && t < kSlideTime) {
    co_await engine::WaitFrame();
    t += engine().time().deltaTime;
    // Held at 1 so the last frame lands exactly on toX: at t = 0.53 of 0.5 the panel would
    // otherwise overshoot.
    const float k = t >= kSlideTime ? 1.f : t / kSlideTime;
    if (panel) panel->anchoredPosition.x = fromX + (toX - fromX) * k;
  }
}

ItemPopUp& CreateItemPopUp(engine::Engine& engine) {
  engine::GameObject& root =
      engine::uibuild::CanvasRoot(engine, "ItemPopUpCanvas", UiLayers::Order(UiLayer::ItemGained));
  auto& popUp = root.AddComponent<ItemPopUp>();
  popUp.layout = ItemPopUp::LayoutFor(engine.app().platformType() == engine::PlatformType::Watch);
  engine::GameObject& panel = root.CreateChild("ItemAddUI");
  auto& rect = panel.AddComponent<engine::UiRect>();
  rect.anchorMin = rect.anchorMax = popUp.layout.anchor;
  rect.pivot = {1, 0.5f};
  rect.sizeDelta = kPanelSize;
  rect.anchoredPosition = {popUp.layout.hiddenX, popUp.layout.y};
  panel.AddComponent<engine::UiImage>().color = engine::palette::buttonPanel;
  engine::GameObject& picture = panel.CreateChild("ItemImg");
  picture.AddComponent<engine::UiRect>().Place({0, 0.5f}, {16, 16}, {4, 0});
  popUp.itemImg = engine::Ref<engine::UiImage>(picture.AddComponent<engine::UiImage>());
  engine::GameObject& amount = panel.CreateChild("ItemAmt");
  amount.AddComponent<engine::UiRect>().Place({0, 0.5f}, {36, 16}, {24, 0});
  auto& text = amount.AddComponent<engine::UiText>();
  text.fontSize = 12;
  text.color = engine::palette::buttonText;
  text.wrap = false;
  popUp.itemAmt = engine::Ref<engine::UiText>(text);
  popUp.itemAddUI = engine::Ref<engine::UiRect>(rect);
  // Only the panel is hidden. The component sits on the root, which stays active to run the
  // coroutine.
  panel.SetActive(false);
  return popUp;
}

}  // namespace game
