/*
 * Builds a small world for map tests: a harness engine, a game core, and a map manager whose
 * holder has one child object per map. Tests reach a map by its id, link neighbours, hang loadable
 * children under it, and afterwards read the flags and counts that the helper components recorded.
 * The engine objects own those components, and the fixture keeps plain pointers to them.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/world/ILoadable.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "testkit/Harness.h"

namespace maptest {

// A loadable whose saved flag is a plain field.
class FlagLoadable : public engine::Component, public game::ILoadable {
 public:
  bool used = false;
  bool forage = false;
  int resets = 0;
  bool IsUsedForSave() const override { return used; }
  void LoadUsed(bool u) override { used = u; }
  bool IsForageObject() const override { return forage; }
  void ResetObjNewDay() override { ++resets; }
};

// Counts how often its map object was hidden.
class HideCounter : public engine::Component {
 public:
  int hidden = 0;
  void OnDisable() override { ++hidden; }
};

// Bare maps under a map manager, with the core's controller for its hooks.
class MapsFixture : public ::testing::Test {
 protected:
  explicit MapsFixture(int mapCount = 5) : gc(game::CreateGameCore(h.engine())) {
    engine::GameObject& window = h.engine().CreateObject("GameWindow");
    maps = &window.AddComponent<game::MapManager>();
    engine::GameObject& holder = window.CreateChild("MapHolder");
    maps->mapHolder = engine::Ref<engine::GameObject>(holder);
    for (int m = 0; m < mapCount; ++m) {
      engine::GameObject& o = holder.CreateChild("Map" + std::to_string(m));
      auto& area = o.AddComponent<game::MapArea>();
      area.mapID = m;
      // Pushed in map order, so counters[m] belongs to the map whose mapID is m.
      counters.push_back(&o.AddComponent<HideCounter>());
    }
    // Reads tutorialKey at call time, so a test can change it after construction. Other keys
    // answer 1.
    gc.hooks.saveLoad.getInt = [this](std::string key) {
      return key == "Tutorial" ? tutorialKey : 1;
    };
  }

  game::MapArea& Map(int id) { return *maps->MapAt(id); }
  void Neighbours(int id, std::initializer_list<int> ids) {
    // Links run one way: Neighbours(0, {1}) adds map 1 to map 0's list and leaves map 1's list
    // alone.
    for (int n : ids) Map(id).mapsToLoad.emplace_back(Map(n));
  }
  // A loadable parent whose children are loadables (true/false) or plain objects (none).
  std::vector<FlagLoadable*> Loadables(int id, std::vector<int> kinds) {
    engine::GameObject& parent = Map(id).gameObject().CreateChild("Loadables");
    Map(id).loadableParent = engine::Ref<engine::GameObject>(parent);
    std::vector<FlagLoadable*> out;
    for (int k : kinds) {
      engine::GameObject& child = parent.CreateChild("Child");
      // A negative kind leaves a plain child and a nullptr in the result, so out[i] still matches
      // child i: {1, 0, -1} gives used, unused, null.
      if (k < 0) {
        out.push_back(nullptr);
        continue;
      }
      auto& l = child.AddComponent<FlagLoadable>();
      l.used = k == 1;
      out.push_back(&l);
    }
    return out;
  }

  // Must stay above gc: members initialise in declaration order, and gc comes from this harness's
  // engine.
  testkit::Harness h;
  game::GameController& gc;
  game::MapManager* maps = nullptr;
  std::vector<HideCounter*> counters;
  int tutorialKey = 1;
};

}  // namespace maptest
