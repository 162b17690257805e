#pragma once

namespace game {

class GameController;
class SaveLoad;

// The core's own records: the tutorial step, the player's name and hero, the demonstration
// game's name, the clock's days and time, and the death pack.
void InstallCoreSaveSections(SaveLoad& saves, GameController& controller);

}  // namespace game
