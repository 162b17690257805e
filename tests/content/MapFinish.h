#pragma once

#include <string>
#include <vector>

namespace engine {
struct TiledMap;
}

namespace contenttest {

// What keeps a map from being finished, one line each naming the map and the place: an empty
// cell of the ground layer, a tree trunk without every piece of its crown on the "above"
// layer, or nothing to do (no object to use, no fishing water and no encounter zone).
std::vector<std::string> UnfinishedParts(const engine::TiledMap& map, bool hasEncounterZone);

}  // namespace contenttest
