#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/party/PartyMemberUI.h"
#include "game/party/PartyScreen.h"
#include "game/party/PartyUiBuilder.h"
#include "testkit/Harness.h"

namespace {

engine::UiRectF RectOf(const engine::Component& c) {
  return c.gameObject().GetComponent<engine::UiRect>()->worldRect();
}

bool Overlap(const engine::UiRectF& a, const engine::UiRectF& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// In every member slot, the party's and the switch menu's, the name sits clear of the HP bar
// (the switch menu's short slots once drew the bar through the name's letters).
TEST(PartyLayout, NamesKeepClearOfTheirBars) {
  for (bool watch : {false, true}) {
    testkit::Harness h;
    h.engine().app().SetPlatformType(watch ? engine::PlatformType::Watch
                                           : engine::PlatformType::PC);
    game::PartyScreen& screen = game::PartyUiBuilder::Build(h.engine()).screen;
    // Laid out only when shown: show both lists and what holds them.
    for (engine::GameObject* o : {screen.memberSlots.front().root.Get(), screen.switchMenu.Get()})
      for (; o; o = o->parent()) o->SetActive(true);
    h.engine().ui().Prepare();
    std::vector<game::PartyMemberUI> slots = screen.memberSlots;
    slots.insert(slots.end(), screen.switchSlots.begin(), screen.switchSlots.end());
    ASSERT_FALSE(slots.empty());
    for (const game::PartyMemberUI& slot : slots) {
      ASSERT_TRUE(slot.nameText && slot.hpBar);
      EXPECT_FALSE(Overlap(RectOf(*slot.nameText), RectOf(*slot.hpBar)))
          << slot.root->name << (watch ? " on the watch" : "");
    }
  }
}

}  // namespace
