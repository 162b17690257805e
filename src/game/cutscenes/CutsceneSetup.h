#pragma once

#include "game/cutscenes/CutsceneLoader.h"

namespace game {

struct PartContext;

// Before the world: the "Cutscene" map object (a scene's trigger area).
bool InstallCutsceneMapObjects(PartContext& context);
// Once the window, the bag and the quests exist: the cutscene player and its stage, the
// opening, the maps' cutscene areas and refresh, the "cutscenes" save section, the window's
// first cutscene (the opening, then the tutorial) and the dump's "cutscene" and "cutscenes".
bool InstallCutscenes(PartContext& context);
// The tester's --skip-tutorial: the opening and the tutorial count as played, the top button
// shows.
void SkipTutorial(PartContext& context);
// The tester's --skip-intro: as a finished opening leaves the game, the first trap's Zephlet
// chosen, the scenes after it played and the ranger's errand started.
void SkipIntro(PartContext& context);

}  // namespace game
