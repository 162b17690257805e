/*
 * Checks that a ZephletHandle stays with one particular monster, not with a place in the vector
 * that stores it. When the monster is moved, Get() returns its new address; once it is destroyed
 * or overwritten, Get() returns null. Copying a monster does not take its handles along, while
 * copying a handle gives a second one to the same monster.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZephletTestSupport.h"
#include "game/zephlets/ZephletHandle.h"

namespace {

using game::Zephlet;
using game::ZephletHandle;

struct ListCase {
  const char* name;
  std::function<void(std::vector<Zephlet>&)> change;
};

// Five named monsters, a handle to each; after the change every handle reads the monster of
// its own name or null, and null exactly when no monster of that name is left.
TEST(ZephletHandle, ReadsItsOwnMonsterOrNullWhateverTheListDoes) {
  const game::ZephletDatabase db = zephtest::LoadTestDb();
  // The nickname serves as the monster's identity, since species and level are the same for all of
  // them.
  const auto mon = [&](const std::string& name) {
    Zephlet m = zephtest::MakeMon(*db.Species(0), 5);
    m.nickname = name;
    return m;
  };
  const ListCase cases[] = {
      {"erase the first", [](auto& v) { v.erase(v.begin()); }},
      {"erase the middle", [](auto& v) { v.erase(v.begin() + 2); }},
      {"swap two", [](auto& v) { std::swap(v[0], v[4]); }},
      {"grow far past the capacity",
       [&](auto& v) {
         for (int i = 0; i < 100; ++i) v.push_back(mon("new" + std::to_string(i)));
       }},
      {"insert at the front", [&](auto& v) { v.insert(v.begin(), mon("front")); }},
      {"overwrite one with another", [&](auto& v) { v[1] = mon("other"); }},
      {"overwrite one with a copy of another", [](auto& v) { v[1] = v[3]; }},
      {"move one over another", [](auto& v) { v[1] = std::move(v[3]); }},
      {"replace the whole list",
       [&](auto& v) {
         v = {mon("a0"), mon("a1")};
       }},
      {"clear", [](auto& v) { v.clear(); }},
      {"move the list away", [](auto& v) { std::vector<Zephlet> other = std::move(v); }},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Zephlet> list;
    for (int i = 0; i < 5; ++i) list.push_back(mon("m" + std::to_string(i)));
    // Made only once the list is full, so growth during filling plays no part. The names are
    // copied out because the change may destroy or move the monsters.
    std::vector<ZephletHandle> handles(list.begin(), list.end());
    std::vector<std::string> names;
    for (const Zephlet& m : list) names.push_back(m.nickname);
    c.change(list);
    for (size_t k = 0; k < handles.size(); ++k) {
      const Zephlet* held = handles[k].Get();
      const Zephlet* left = nullptr;
      // The search runs to the end, so the last match wins. After v[1] = v[3] two monsters are
      // called m3, and the one expected is the original at index 3, not its copy at index 1.
      for (const Zephlet& m : list)
        if (m.nickname == names[k]) left = &m;
      EXPECT_EQ(held, left) << names[k];
    }
  }
}

TEST(ZephletHandle, ACopyOfAMonsterIsAnotherMonster) {
  const game::ZephletDatabase db = zephtest::LoadTestDb();
  Zephlet first = zephtest::MakeMon(*db.Species(0), 5);
  const ZephletHandle handle(first);
  {
    const Zephlet copy = first;
    EXPECT_EQ(handle.Get(), &first);
  }
  // The copy has been destroyed by now, which must not cut the handle to the original.
  EXPECT_EQ(handle.Get(), &first);
  const ZephletHandle copied = handle;
  EXPECT_EQ(copied.Get(), &first);
}

// Handles made and dropped in any order leave the others linked.
TEST(ZephletHandle, HandlesComeAndGoInAnyOrder) {
  const game::ZephletDatabase db = zephtest::LoadTestDb();
  std::vector<Zephlet> list;
  list.push_back(zephtest::MakeMon(*db.Species(0), 5));
  auto a = std::make_unique<ZephletHandle>(list[0]);
  auto b = std::make_unique<ZephletHandle>(*a);
  auto c = std::make_unique<ZephletHandle>(list[0]);
  b.reset();
  *c = ZephletHandle();
  // Copied from a just before a is dropped, so d has to hold on to the monster by itself.
  ZephletHandle d = *a;
  a.reset();
  list.reserve(64);  // moves the monster
  EXPECT_EQ(d.Get(), &list[0]);
  EXPECT_EQ(c->Get(), nullptr);
  list.clear();
  EXPECT_EQ(d.Get(), nullptr);
}

}  // namespace
