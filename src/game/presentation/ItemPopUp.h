#pragma once

#include <deque>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace engine {
class Engine;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace game {

// The item pop-up: each addition to the bag slides a small panel in with the item's picture,
// counts the bag's number up to the new total and waits a second; additions queue and show
// one after the other, and the panel slides out after the last.
class ItemPopUp : public engine::Component {
 public:
  static ItemPopUp* i;

  struct ItemToAdd {
    std::string icon;  // the item's sprite frame
    int amtToAdd = 0;
    int prevAmt = 0;  // what the bag holds after the addition
  };
  // Where the panel sits, in the canvas' reference pixels (its pivot on its right edge).
  struct Layout {
    engine::Vec2 anchor;
    float hiddenX = 0;
    float shownX = 0;
    float y = 0;
  };
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kPunch = 0.2f;
  static constexpr float kPunchTime = 0.5f;
  static constexpr int kPunchVibrato = 10;
  static constexpr float kShowTime = 1;  // real seconds each addition stays
  static Layout LayoutFor(bool watch);

  engine::Ref<engine::UiRect> itemAddUI;  // the panel
  engine::Ref<engine::UiImage> itemImg;
  engine::Ref<engine::UiText> itemAmt;
  Layout layout;
  std::deque<ItemToAdd> itemsQueue;

  void Awake() override;
  void OnDestroy() override;

  void OpenItemAddPopUp(std::string icon, int amt, int prevAmt);
  bool IsRunning() const { return runner_.IsRunning(); }
  int shownAmount() const { return shownAmount_; }

 private:
  engine::Co ItemPopUpCo();
  engine::Co OpenItemBar();
  engine::Co CloseItemBar();
  engine::Co Slide(float toX);
  void ShowItem(const ItemToAdd& item);

  engine::SeqHandle runner_;
  int shownAmount_ = 0;
};

// The pop-up's canvas and panel, laid out for the platform; the pop-up starts hidden.
ItemPopUp& CreateItemPopUp(engine::Engine& engine);

}  // namespace game
