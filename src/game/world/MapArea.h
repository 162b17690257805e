#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tiles/BoundsInt.h"
#include "game/core/Hook.h"

namespace engine {
struct CameraBounds;
class Tilemap;
}  // namespace engine

namespace game {

class ZephletBase;

// A wild monster on offer: species and level (no species: nothing to fight).
struct WildPick {
  const ZephletBase* species = nullptr;
  int level = 0;
};

// One map of the world, a child of the map holder: its flags, music, neighbours and the
// parents of its per-map objects. mapID is its index under the holder.
class MapArea : public engine::Component {
 public:
  int mapID = 0;
  bool isSafeMap = false;
  bool doesUseLighting = true;
  bool isInside = false;
  std::string music;
  engine::BoundsInt bounds;  // the map's cells in world cells
  std::vector<engine::Ref<MapArea>> mapsToLoad;
  engine::Ref<engine::GameObject> NPCParent;
  engine::Ref<engine::GameObject> loadableParent;
  engine::Ref<engine::GameObject> cutSceneParent;
  engine::Ref<engine::GameObject> lightParent;
  engine::Ref<engine::GameObject> mapParent;  // parent of the tile maps
  engine::Ref<engine::Tilemap> aboveMap;
  engine::Ref<engine::Tilemap> objectMap;
  // The night table of this map (unset: no night monsters).
  Hook<WildPick()> getRandomWildNightMon;
  // LATER(npcs, story): townspeople's quest states and cutscene checks, unset until those
  // parts exist.
  Hook<void(engine::GameObject&)> setNPCQuestState;
  Hook<void(engine::GameObject&)> checkCutscene;
  template <typename V>
  void VisitHooks(V&& v) const {
    v("getRandomWildNightMon", getRandomWildNightMon);
    v("setNPCQuestState", setNPCQuestState);
    v("checkCutscene", checkCutscene);
  }

  std::vector<int> GetMapIDList() const;
  // What the camera may show on this map: its cells, open on each side a neighbour touches.
  engine::CameraBounds ViewBounds() const;
  bool Contains(engine::Vec2 world) const;
  // Forage objects reset for the new day, except on the current map.
  void ResetAllLoadablesNewDay(int currMapID);
  void RefreshMapDataObjects();
  void CheckOtherObjects();
  void CheckCutscenes();
  void SetLightsOn(bool on);
};

}  // namespace game
