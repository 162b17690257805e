#include "game/world/MapLoader.h"

#include "game/world/MapArea.h"
#include "game/world/MapManager.h"

namespace game {

void MapLoader::OnPlayerTriggered(PlayerController& /*player*/) {
  MapManager* maps = MapManager::i;
  const MapArea* area = areaToLoad.Get();
  if (!maps || !area || maps->currMapID == area->mapID) return;
  // The switch completes within the frame it starts in.
  maps->StartCo(maps->SetMap(area->mapID));
}

}  // namespace game
