#pragma once

#include <string>
#include <vector>

#include "game/cutscenes/Cutscene.h"

namespace game {

struct PartContext;
class ItemDatabase;

// content/data/cutscenes.json: {"cutscenes": [...]} in record order, each key checked.
std::vector<Cutscene> LoadCutscenes(const std::string& file, int mapCount);

// Once the window, the bag and the quests exist: the cutscene player, the "cutscenes" save
// section, the window's first cutscene (the tutorial) and the dump's "cutscene" and
// "cutscenes".
bool InstallCutscenes(PartContext& context);
// The tester's --skip-tutorial: the tutorial counts as played.
void SkipTutorial(PartContext& context);

}  // namespace game
