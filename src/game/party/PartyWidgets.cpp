/*
 * Builds the child objects that party-style menus are made of, each call adding to the given
 * parent and handing back what it made. Placement goes through one helper, and the panel, picture,
 * text, bar and button makers put their component on the object it places. The member slot nests
 * these makers inside a single button and returns refs to the parts, so a monster's data can be
 * filled in later. Decorative images give up raycasts, so they do not catch presses meant for the
 * button they lie on.
 */
#include "game/party/PartyWidgets.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/party/PartyMemberUI.h"

namespace game {

// The pivot is set to the anchor as well, so the offset runs from a point of the parent to the
// same point of the child: {0, 0} joins corners, {0.5, 0.5} joins centres.
engine::GameObject& PartyWidgets::Box(engine::GameObject& parent, const std::string& name,
                                      engine::Vec2 offset, engine::Vec2 size, engine::Vec2 anchor) {
  engine::GameObject& o = parent.CreateChild(name);
  auto& rect = o.AddComponent<engine::UiRect>();
  rect.Place(anchor, size, offset);
  rect.pivot = anchor;
  return o;
}

engine::GameObject& PartyWidgets::Panel(engine::GameObject& parent, const std::string& name,
                                        engine::Vec2 size, const char* sprite) {
  engine::GameObject& o = Box(parent, name, {0, 0}, size, {0.5f, 0.5f});
  auto& img = o.AddComponent<engine::UiImage>();
  img.sprite = sprite;
  img.type = engine::UiImageType::Sliced;
  return o;
}

engine::UiImage& PartyWidgets::Image(engine::GameObject& parent, const std::string& name,
                                     const std::string& sprite, engine::Vec2 offset,
                                     engine::Vec2 size) {
  engine::GameObject& o = Box(parent, name, offset, size);
  auto& img = o.AddComponent<engine::UiImage>();
  img.sprite = sprite;
  img.preserveAspect = true;
  img.raycastTarget = false;
  return img;
}

engine::UiText& PartyWidgets::Label(engine::GameObject& parent, const std::string& name,
                                    engine::Vec2 offset, engine::Vec2 size, float font,
                                    engine::TextAlign align) {
  return engine::uibuild::Label(Box(parent, name, offset, size), font, align);
}

// Returns the fill rather than the frame. It relies on uibuild::Bar having put a UiImage on the
// frame too, since that one is looked up to turn its raycasts off.
engine::UiImage& PartyWidgets::Bar(engine::GameObject& parent, const std::string& name,
                                   engine::Vec2 offset, engine::Vec2 size, engine::Color color) {
  engine::GameObject& frame = Box(parent, name, offset, size);
  engine::UiImage& fill = engine::uibuild::Bar(frame, color);
  frame.GetComponent<engine::UiImage>()->raycastTarget = false;
  fill.raycastTarget = false;
  return fill;
}

engine::UiButton& PartyWidgets::Button(engine::GameObject& parent, const std::string& name,
                                       const std::string& text, engine::Vec2 offset,
                                       engine::Vec2 size, std::function<void()> onClick) {
  engine::GameObject& o = Box(parent, name, offset, size);
  return engine::uibuild::Button(o, text, {kFont}, std::move(onClick));
}

PartyMemberUI PartyWidgets::MemberSlot(engine::GameObject& parent, const std::string& name,
                                       engine::Vec2 offset, engine::Vec2 size, bool compact,
                                       std::function<void()> onClick) {
  PartyMemberUI ui;
  engine::GameObject& o = Box(parent, name, offset, size);
  auto& button = engine::uibuild::Button(o, std::move(onClick));
  ui.root = engine::Ref<engine::GameObject>(o);
  ui.button = engine::Ref<engine::UiButton>(button);
  // The square picture leaves 3 px above and below until it reaches its limit of 24: a slot 20
  // high gets 14, one 40 high gets 24.
  const float pic = size.y - 6 > 24 ? 24 : size.y - 6;
  ui.picture = engine::Ref<engine::UiImage>(Image(o, "Picture", "", {3, 3}, {pic, pic}));
  const float x = pic + 6;
  // Leaves 4 px free at the right edge: with size.x 120 and pic 24, x is 30 and w is 86.
  const float w = size.x - x - 4;
  // A short compact slot (the switch menu's) has its bar close under the name: a smaller
  // name keeps clear of it.
  const bool shortSlot = compact && size.y < 24;
  // The name ends at x + w - 34, which is size.x - 38, exactly where the level label begins.
  ui.nameText = engine::Ref<engine::UiText>(
      Label(o, "Name", {x, 2}, {w - 34, shortSlot ? 9.f : 12.f}, shortSlot ? kSmallFont : kFont));
  ui.levelText = engine::Ref<engine::UiText>(
      Label(o, "Level", {size.x - 38, 2}, {34, 12}, kSmallFont, engine::TextAlign::Right));
  ui.favStar = engine::Ref<engine::UiImage>(Image(o, "FavStar", "ui_icon_star", {1, 1}, {9, 9}));
  // A compact bar is measured from the bottom edge: height 20 puts it at 11, just where the 9 px
  // name box that starts at 2 ends.
  const float barY = compact ? size.y - 9 : 16;
  const float barW = compact ? w - 30 : w - 30;
  ui.hpBar =
      engine::Ref<engine::UiImage>(Bar(o, "HP", {x, barY}, {barW, 5}, engine::palette::grass));
  // The HP bar ends at size.x - 34, so the tab starts 6 px after it; rising 3 px above the bar
  // roughly centres the two on each other.
  engine::GameObject& tab = Box(o, "StatusTab", {size.x - 28, barY - 3}, {24, 10});
  auto& tabImg = tab.AddComponent<engine::UiImage>();
  tabImg.sprite = "ui_panel_dark";
  tabImg.type = engine::UiImageType::Sliced;
  tabImg.raycastTarget = false;
  ui.statusText = engine::Ref<engine::UiText>(
      Label(tab, "Status", {0, 0}, {24, 10}, kSmallFont, engine::TextAlign::Center));
  // The exp bar sits 2 px under the HP bar, which covers 16 to 21. In compact slots expBar and
  // messageText are never assigned here, so check them before use.
  if (!compact) {
    ui.expBar =
        engine::Ref<engine::UiImage>(Bar(o, "Exp", {x, 23}, {barW, 3}, engine::palette::sky));
    ui.messageText =
        engine::Ref<engine::UiText>(Label(o, "Message", {x, size.y - 13}, {w, 11}, kSmallFont));
    ui.messageText->color = engine::palette::navy;
  }
  return ui;
}

}  // namespace game
