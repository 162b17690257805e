/*
 * Keeps the hook list and the lists of names about it in agreement. The tests gather names through
 * GameHooks::Visit and compare them with the struct's size, with the list of unplugged hooks and
 * with the table of pending hooks, so a hook that is missing, doubled or misspelt fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameHooks.h"
#include "game/core/PendingHooks.h"
#include "game/core/SaveKeyTable.h"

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
  // The addresses catch a member visited twice, and the count catches one left out. Both are
  // needed, because one omission and one repeat would leave the count right.
  hooks.Visit([&](std::string_view, const auto& hook) {
    ++visited;
    addresses.insert(&hook);
  });
  EXPECT_EQ(addresses.size(), visited) << "a member is visited twice";
  // Holds only while GameHooks consists of hooks alone, each as large as Hook<void()>. A plain
  // field added to the struct breaks the sum.
  EXPECT_EQ(visited * sizeof(game::Hook<void()>), sizeof(GameHooks))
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

// A misspelt entry would wait forever without ever failing the shipped-game check.
TEST(HookList, EveryPendingHookNamesAHookOnce) {
  std::vector<std::string> names = AllNames(GameHooks());
  // Save sections are not members of GameHooks, so their names are added with the prefix that
  // pending entries use.
  for (const game::SaveSectionRow& row : game::kSaveSections)
    names.push_back("save." + std::string(row.name));
  std::set<std::string_view> seen;
  for (std::string_view pending : game::kPendingHooks) {
    EXPECT_EQ(std::count(names.begin(), names.end(), pending), 1) << pending;
    EXPECT_TRUE(seen.insert(pending).second) << pending << " is listed twice";
  }
}

}  // namespace
