#pragma once

#include <string>
#include <vector>

#include "game/cutscenes/Cutscene.h"

namespace game {

class ZephletDatabase;

// content/data/cutscenes.json: {"cutscenes": [...]} in record order, each key checked. A
// move is in whole tiles and a teleport lands on a tile centre, so figures stay on the grid;
// a gift's species must exist (when the species are given).
std::vector<Cutscene> LoadCutscenes(const std::string& file, int mapCount,
                                    const ZephletDatabase* species = nullptr);
// The same file's "opening": the names of the opening's sequences in playing order, each a
// cutscene of the list.
std::vector<std::string> LoadOpening(const std::string& file,
                                     const std::vector<Cutscene>& cutscenes);

}  // namespace game
