#pragma once

#include <string>

#include "game/core/GameHooks.h"

namespace engine {
class Engine;
class PlainStore;
}  // namespace engine

namespace game {

class AudioManager;
class GameController;

// The audio manager on its own object with its four sources (music, night layer, two
// one-shots), the clip lists of contentDir/data/sounds.json and the player's sound
// settings from settings (null: the defaults) applied to the mixer. Its hooks are installed.
// Throws a ContentError for a bad list.
AudioManager& CreateAudioManager(engine::Engine& engine, GameController& controller,
                                 const std::string& contentDir, engine::PlainStore* settings);

// Plugs every hook of the audio group into manager.
void InstallAudioHooks(GameHooks::Audio& hooks, AudioManager& manager);

}  // namespace game
