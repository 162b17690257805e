#pragma once

namespace game {

class PlayerController;
class SaveLoad;

// The player's energy in the saved game ("Energy", a whole number); a new game is rested.
void InstallEnergySave(SaveLoad& saves, PlayerController& player);

}  // namespace game
