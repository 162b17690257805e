#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameHooks.h"
#include "game/core/PendingHooks.h"
#include "game/core/SaveKeyTable.h"
#include "testkit/Harness.h"

namespace {

using game::GameHooks;

std::vector<std::string> AllNames(const GameHooks& hooks) {
  std::vector<std::string> names;
  hooks.Visit([&names](std::string_view name, const auto&) { names.emplace_back(name); });
  return names;
}

// A member left out of its group's Visit could stay unplugged unseen: the visit must cover
// the whole struct, once per member.
TEST(HookList, TheVisitCoversEveryMemberOnceUnderItsOwnName) {
  const GameHooks hooks;
  std::set<const void*> addresses;
  size_t visited = 0;
  hooks.Visit([&](std::string_view, const auto& hook) {
    ++visited;
    addresses.insert(&hook);
  });
  EXPECT_EQ(addresses.size(), visited) << "a member is visited twice";
  EXPECT_EQ(visited * sizeof(game::Hook<void()>) + sizeof(game::ComponentHooks), sizeof(GameHooks))
      << "a member of GameHooks is missing from its group's Visit";
  const std::vector<std::string> names = AllNames(hooks);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(HookList, UnpluggedHooksNamesWhatNothingHasPlugged) {
  GameHooks hooks;
  // Comparing whole vectors also requires the names in visiting order.
  EXPECT_EQ(hooks.UnpluggedHooks(), AllNames(hooks));
  hooks.gameWindow.openMenu = [] {};
  hooks.trade.sellAllChestItems = [] {};
  const std::vector<std::string> unplugged = hooks.UnpluggedHooks();
  EXPECT_EQ(unplugged.size(), AllNames(hooks).size() - 2);
  for (const char* plugged : {"gameWindow.openMenu", "trade.sellAllChestItems"}) {
    EXPECT_EQ(std::count(unplugged.begin(), unplugged.end(), plugged), 0) << plugged;
  }
  EXPECT_EQ(std::count(unplugged.begin(), unplugged.end(), "gameWindow.closeMenu"), 1);
}

std::string_view SetOf(std::string_view name) {
  return name.substr(0, name.find('.'));
}

// A misspelt entry would wait forever without ever failing the shipped-game check. Entries
// of a component's set ("mapArea.checkCutscene") are checked by the shipped game, which
// makes the components.
TEST(HookList, EveryPendingHookNamesAHookOnce) {
  std::vector<std::string> names = AllNames(GameHooks());
  std::set<std::string_view> groups{"save"};
  for (const std::string& name : names) groups.insert(SetOf(name));
  for (const game::SaveSectionRow& row : game::kSaveSections)
    names.push_back("save." + std::string(row.name));
  std::set<std::string_view> seen;
  for (std::string_view pending : game::kPendingHooks) {
    if (groups.count(SetOf(pending))) {
      EXPECT_EQ(std::count(names.begin(), names.end(), pending), 1) << pending;
    }
    EXPECT_TRUE(seen.insert(pending).second) << pending << " is listed twice";
  }
}

class HookedLamp : public engine::Component {
 public:
  game::Hook<void()> light;
  game::Hook<int()> count;
  template <typename V>
  void VisitHooks(V&& v) const {
    v("light", light);
    v("count", count);
  }
};

// Component hooks are named by their set, once however many components share it, unplugged
// when any of them leaves it unplugged, and gone with their components.
TEST(HookList, ComponentHooksJoinTheUnpluggedList) {
  testkit::Harness h;
  GameHooks hooks;
  HookedLamp& first = h.engine().CreateObject("A").AddComponent<HookedLamp>();
  HookedLamp& second = h.engine().CreateObject("B").AddComponent<HookedLamp>();
  first.light = [] {};
  first.count = [] { return 1; };
  second.light = [] {};
  hooks.components.Add("lamp", first);
  hooks.components.Add("lamp", second);
  EXPECT_TRUE(hooks.components.Has("lamp"));
  EXPECT_EQ(hooks.components.Names(), (std::vector<std::string>{"lamp.light", "lamp.count"}));
  std::vector<std::string> unplugged = hooks.UnpluggedHooks();
  EXPECT_EQ(std::count(unplugged.begin(), unplugged.end(), "lamp.count"), 1);
  EXPECT_EQ(std::count(unplugged.begin(), unplugged.end(), "lamp.light"), 0);
  EXPECT_EQ(unplugged.size(), AllNames(hooks).size() + 1);
  h.engine().Destroy(second.gameObject());
  h.Step();
  unplugged = hooks.UnpluggedHooks();
  EXPECT_EQ(std::count(unplugged.begin(), unplugged.end(), "lamp.count"), 0);
}

}  // namespace
