/*
 * Keeps track of the current map and switches between maps by showing and hiding the holder's
 * children, whose index is the map id. Open starts a game: it turns the seasonal tiles, clears the
 * current id and runs SetMapFirstTime, which takes the stored map through ChangeMap. Later
 * switches go through ChangeMap too, directly or as the SetMap sequence, and it tells the other
 * parts through the hooks. The used state of saved objects is written and read back by position,
 * so the order of maps and of their loadables must stay fixed.
 */
#include "game/world/MapManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tile.h"
#include "engine/tiles/Tilemap.h"
#include "game/core/DayCycle.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/world/ILoadable.h"
#include "game/world/LoadablesRecord.h"
#include "game/world/MapArea.h"

namespace game {

MapManager* MapManager::i = nullptr;

namespace {

// The order must follow the values of Seasons, because SeasonalSprite uses the season as an index
// here.
constexpr const char* kSeasonSuffix[] = {"_spring", "_summer", "_autumn", "_winter"};

bool Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// "grass_spring" -> "grass_<season>"; empty when the sprite is not seasonal.
std::string SeasonalSprite(const std::string& sprite, Seasons season) {
  for (const char* suffix : kSeasonSuffix) {
    const std::string s(suffix);
    // The name must be longer than the suffix, so a bare "_spring" is not taken for a seasonal
    // sprite.
    if (sprite.size() > s.size() && sprite.compare(sprite.size() - s.size(), s.size(), s) == 0)
      return sprite.substr(0, sprite.size() - s.size()) + kSeasonSuffix[static_cast<int>(season)];
  }
  return {};
}

}  // namespace

void MapManager::Awake() {
  i = this;
}

void MapManager::OnDestroy() {
  // Cleared only while it still points here, so destroying an older manager does not drop a newer
  // one that has already woken.
  if (i == this) i = nullptr;
}

GameController* MapManager::Controller() const {
  return GameController::Instance;
}

// A child without a MapArea stays in the list as null, so that positions remain map ids. Callers
// have to test each entry.
std::vector<MapArea*> MapManager::GetAllMaps() const {
  std::vector<MapArea*> out;
  if (!mapHolder) return out;
  for (const auto& child : mapHolder->children()) out.push_back(child->GetComponent<MapArea>());
  return out;
}

// Null for an id out of range, for an unset holder and for a child that has no MapArea.
MapArea* MapManager::MapAt(int mapID) const {
  if (!mapHolder || mapID < 0 || static_cast<size_t>(mapID) >= mapHolder->children().size())
    return nullptr;
  return mapHolder->Child(static_cast<size_t>(mapID))->GetComponent<MapArea>();
}

std::vector<int> MapManager::ShownMapIds() const {
  std::vector<int> out;
  if (!mapHolder) return out;
  const auto& maps = mapHolder->children();
  for (size_t m = 0; m < maps.size(); ++m)
    if (maps[m]->activeSelf()) out.push_back(static_cast<int>(m));
  return out;
}

void MapManager::ReportBadMap(int mapID) {
  const std::string message = "SetMap: no map with id " + std::to_string(mapID) + " (" +
                              std::to_string(GetAllMaps().size()) + " maps)";
  engine().log().Error(message);
  showErrorWindow(message);
}

// Returns true only when the map really changed. The current id and area are set before any hook
// is called, so a handler that reads them sees the new map, and the maps are shown before the
// player and the cutscenes are told.
bool MapManager::ChangeMap(int mapID) {
  if (mapID == currMapID) {
    engine().log().Info("trigger the same map");
    return false;
  }
  MapArea* area = MapAt(mapID);
  if (!area) {
    ReportBadMap(mapID);
    return false;
  }
  // Kept for ShowOnly's list below: -1 means no map was current yet, and then no other map is kept
  // on.
  const int old = currMapID;
  currMapID = mapID;
  currMapArea = engine::Ref<MapArea>(area);
  engine().log().Info(area->gameObject().name);
  setAudio(area->music);
  toggleIndoorOutdoor(area->isInside);
  ShowOnly(*area, old != -1 ? area->GetMapIDList() : std::vector<int>{});
  SetLighting(*area);
  onMapChanged(*area);
  checkSetCurrentCutscenes();
  if (mapID == kFarmMap) setFarmBuildableRules();
  StartTutorialIfDue();
  return true;
}

// The new map is never hidden on the way: hiding would stop the sequences of its objects.
void MapManager::ShowOnly(MapArea& area, const std::vector<int>& keep) {
  // Hides first and shows afterwards. A neighbour missing from the keep list, as on the first
  // switch, is therefore turned off and on again, while one in the list stays active throughout.
  const auto& maps = mapHolder->children();
  for (size_t m = 0; m < maps.size(); ++m) {
    const int id = static_cast<int>(m);
    if (id != area.mapID && !Contains(keep, id)) maps[m]->SetActive(false);
  }
  area.gameObject().SetActive(true);
  for (const auto& n : area.mapsToLoad)
    if (n) n->gameObject().SetActive(true);
}

void MapManager::SetLighting(const MapArea& area) {
  GameController* gc = Controller();
  if (area.doesUseLighting && gc) {
    gc->days().SetGlobalLightForTime();
  } else {
    // Full brightness for a map without lighting, and also when no controller exists to ask for
    // the time of day.
    engine().render().globalLightIntensity = 1;
  }
}

// A map switch while the tutorial runs (its cutscene moves the player) must not start it
// again.
void MapManager::StartTutorialIfDue() {
  GameController* gc = Controller();
  if (isDemo || !gc || !tutorials || tutorialCo_.IsRunning()) return;
  // Only a stored value of 0 lets the tutorial start.
  if (gc->hooks.saveLoad.getInt(StoreKeys::kTutorial) != 0) return;
  // The handle is what the running check above and TutorialRunning ask.
  tutorialCo_ = StartCo(tutorials());
}

// Does the switch without waiting for anything and drops the result, so a sequence waiting on it
// cannot tell a refused id from a change.
engine::Co MapManager::SetMap(int mapID) {
  ChangeMap(mapID);
  co_return;
}

// Needs currMapID at -1, as Open leaves it; otherwise a stored id equal to the current one would
// be taken for the same map and nothing would be shown. The stored player position is applied
// last, after the map is in place.
engine::Co MapManager::SetMapFirstTime() {
  GameController* gc = Controller();
  if (!gc) co_return;
  if (isDemo) {
    gc->ToggleUI(true);
  } else {
    // The stored progress unlocks the controls in steps: 1 gives the move buttons only, 2 or more
    // gives the top button as well.
    const int tutorial = gc->hooks.saveLoad.getInt(StoreKeys::kTutorial);
    if (tutorial > 0) gc->SetMoveButtons(true);
    if (tutorial > 1) gc->hooks.gameWindow.showTopButton(true);
  }
  ChangeMap(gc->hooks.saveLoad.getInt(StoreKeys::kCurrMap));
  // Every game, not only the demonstration: a load at 14:00 shows 14:00's townspeople.
  setAllNPCTimeState();
  gc->hooks.sleep.modifyEnergy(0, false);
  setAllOnStart();
  gc->hooks.world.setPlayerPos(gc->hooks.saveLoad.getString(StoreKeys::kPlayerPos));
}

void MapManager::Open(Seasons season) {
  // The tiles turn before the first map is shown.
  SetAllMapTilesToSeason(season);
  currMapID = -1;
  StartCo(SetMapFirstTime());
}

// Numbers the areas by their place in the holder. A child without an area is skipped but still
// takes up its number.
void MapManager::SetMapsStarterData() {
  std::vector<MapArea*> maps = GetAllMaps();
  for (size_t m = 0; m < maps.size(); ++m) {
    if (!maps[m]) continue;
    maps[m]->mapID = static_cast<int>(m);
  }
}

// Tiles are shared by every cell of a map that shows them, so each tile asset turns once.
void MapManager::SetAllMapTilesToSeason(Seasons season) {
  MapArea* area = MapAt(kSeasonalMap);
  if (!area || area->isInside) return;
  // Without a tile parent the whole map object is searched for tile maps.
  engine::GameObject* parent = area->mapParent ? area->mapParent.Get() : &area->gameObject();
  const engine::SpriteCatalog& sprites = engine().render().sprites();
  std::vector<engine::Tilemap*> maps;
  parent->GetComponentsInChildren(maps);
  for (engine::Tilemap* map : maps) {
    std::vector<engine::Tilemap::TilePtr> tiles;
    map->GetTilesBlock(map->cellBounds(), tiles);
    for (const engine::Tilemap::TilePtr& tile : tiles) {
      if (!tile) continue;
      // The new name ends in a season suffix again, so the tile can turn next season, and meeting
      // the same shared tile twice gives the same name.
      const std::string next = SeasonalSprite(tile->sprite, season);
      // With a filled catalogue the new sprite must exist there, or the tile keeps its present
      // one. An empty catalogue cannot answer, so the name is taken unchecked.
      if (!next.empty() && (!sprites.HasContent() || sprites.FindFrame(next) >= 0))
        tile->sprite = next;
    }
    map->RefreshAllTiles();
  }
}

// The clock's events walk the holder's children in place: no list is built at a tick.
void MapManager::ResetAllLoadablesNewDay() {
  if (!mapHolder) return;
  for (const auto& child : mapHolder->children())
    if (auto* m = child->GetComponent<MapArea>()) m->ResetAllLoadablesNewDay(currMapID);
}

void MapManager::SetMapLights(bool on) {
  if (!mapHolder) return;
  for (const auto& child : mapHolder->children())
    if (auto* m = child->GetComponent<MapArea>()) m->SetLightsOn(on);
}

std::string MapManager::GetLoadablesString() const {
  LoadablesRecord::Maps maps;
  for (MapArea* m : GetAllMaps()) {
    if (!m || !m->loadableParent) {
      // A map without loadables still writes an entry, so each later map keeps its place in the
      // record.
      maps.emplace_back();
      continue;
    }
    LoadablesRecord::Entry entry;
    for (const auto& child : m->loadableParent->children()) {
      const auto* l = child->GetComponent<ILoadable>();
      // A child that is not loadable holds its place with an empty value, keeping the later
      // children's positions right.
      entry.push_back(l ? std::optional<bool>(l->IsUsedForSave()) : std::nullopt);
    }
    maps.emplace_back(std::move(entry));
  }
  return LoadablesRecord::Write(maps);
}

void MapManager::ApplyLoadables(const std::string& text) {
  const std::vector<MapArea*> maps = GetAllMaps();
  const auto parts = LoadablesRecord::Parts(text, maps.size());
  for (size_t m = 0; m < maps.size(); ++m) {
    // A map with no part in the record is left as it is, not reset to unused.
    if (!maps[m] || !maps[m]->loadableParent || !parts[m]) continue;
    const auto& children = maps[m]->loadableParent->children();
    // The flags are asked for by the child count, as the loop below reads one for each child.
    const std::vector<bool> used = LoadablesRecord::UsedFlags(*parts[m], children.size());
    for (size_t j = 0; j < children.size(); ++j)
      if (auto* l = children[j]->GetComponent<ILoadable>()) l->LoadUsed(used[j]);
  }
}

void MapManager::ResetLoadables() {
  for (MapArea* map : GetAllMaps()) {
    if (!map || !map->loadableParent) continue;
    for (const auto& child : map->loadableParent->children())
      if (auto* l = child->GetComponent<ILoadable>()) l->LoadUsed(false);
  }
}

void MapManager::LoadMapLoadables() {
  GameController* gc = Controller();
  if (gc) ApplyLoadables(gc->hooks.saveLoad.getString(StoreKeys::kLoadables));
}

}  // namespace game
