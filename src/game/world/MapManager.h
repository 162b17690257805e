#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"
#include "game/core/GameClock.h"
#include "game/core/Hook.h"

namespace game {

class GameController;
class MapArea;

// The game window's map operations: which map is current, which maps are shown (the current
// one and its neighbours), the first map after opening, the per-map loadables record and
// the seasonal tiles. The maps are the children of mapHolder; a map's id is its index.
class MapManager : public engine::Component {
 public:
  static MapManager* i;
  // Map ids of the world file that rules name.
  static constexpr int kHomeMap = 0;  // where a new game starts
  static constexpr int kFarmMap = 3;
  static constexpr int kNorthFieldsMap = 4;
  static constexpr int kSeasonalMap = 5;
  // The farm and the fields beside it: building pieces go down there, and no battles come
  // at night.
  static constexpr bool IsFarmland(int mapID) {
    return mapID == kFarmMap || mapID == kNorthFieldsMap;
  }

  engine::Ref<engine::GameObject> mapHolder;
  engine::Ref<MapArea> currMapArea;
  int currMapID = -1;
  bool isDemo = false;

  // Calls into other parts; unset they do nothing.
  Hook<void(std::string_view)> setAudio;  // the map's music clip
  Hook<void(bool)> toggleIndoorOutdoor;   // the map is indoors: its music plays lower
  Hook<void()> checkSetCurrentCutscenes;
  Hook<void()> setFarmBuildableRules;
  Hook<engine::Co()> tutorials;             // the tutorial sequence
  Hook<void(MapArea&)> onMapChanged;        // the player follows the current map
  Hook<void(std::string)> showErrorWindow;  // the error window, when one exists
  Hook<void()> setAllNPCTimeState;
  // The settings menu applies the stored settings (and shows its support panel off the
  // desktop).
  Hook<void()> setAllOnStart;
  template <typename V>
  void VisitHooks(V&& v) const {
    v("setAudio", setAudio);
    v("toggleIndoorOutdoor", toggleIndoorOutdoor);
    v("checkSetCurrentCutscenes", checkSetCurrentCutscenes);
    v("setFarmBuildableRules", setFarmBuildableRules);
    v("tutorials", tutorials);
    v("onMapChanged", onMapChanged);
    v("showErrorWindow", showErrorWindow);
    v("setAllNPCTimeState", setAllNPCTimeState);
    v("setAllOnStart", setAllOnStart);
  }

  void Awake() override;
  void OnDestroy() override;

  std::vector<MapArea*> GetAllMaps() const;
  MapArea* MapAt(int mapID) const;
  // Ids of the maps shown now, in order.
  std::vector<int> ShownMapIds() const;

  // Switches at once; the sequence form is the one portals and loaders wait for. An id out
  // of range is logged (and shown in the error window) and changes nothing.
  bool ChangeMap(int mapID);
  engine::Co SetMap(int mapID);
  engine::Co SetMapFirstTime();
  void Open(Seasons season);
  bool TutorialRunning() const { return tutorialCo_.IsRunning(); }

  // Each map's id is its place in the holder. The grass patches are box triggers that both
  // movements read alike, so there is no collider geometry to switch with the movement.
  void SetMapsStarterData();
  void SetAllMapTilesToSeason(Seasons season);
  void ResetAllLoadablesNewDay();
  void SetMapLights(bool on);

  std::string GetLoadablesString() const;
  void ApplyLoadables(const std::string& text);
  // Every loadable back to unused, as a newly built world has them.
  void ResetLoadables();
  // Reads "Loadables" from the store and applies it.
  void LoadMapLoadables();

 private:
  GameController* Controller() const;
  void ShowOnly(MapArea& area, const std::vector<int>& keep);
  void SetLighting(const MapArea& area);
  void StartTutorialIfDue();
  void ReportBadMap(int mapID);

  engine::SeqHandle tutorialCo_;
};

}  // namespace game
