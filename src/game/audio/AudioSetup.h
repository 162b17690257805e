#pragma once

#include <string>

#include "game/core/GameHooks.h"

namespace engine {
class Engine;
class JsonWriter;
class PlainStore;
}  // namespace engine

namespace game {

class AudioManager;
class GameController;
struct PartContext;

// The audio manager on its own object with its four sources (music, night layer, two
// one-shots), the clip lists of contentDir/data/sounds.json and the player's sound
// settings from settings (null: the defaults) applied to the mixer. Its hooks are installed.
// Throws a ContentError for a bad list.
AudioManager& CreateAudioManager(engine::Engine& engine, GameController& controller,
                                 const std::string& contentDir, engine::PlainStore* settings);

// Plugs every hook of the audio group into manager.
void InstallAudioHooks(GameHooks::Audio& hooks, AudioManager& manager);

// "audio" {music (the clip playing or coming in, or null), indoors, night (the night layer
// is up), soundOn, musicDb (the "Music" group now), recentSounds (the last one-shots started,
// oldest first)}; null without a manager.
void WriteAudioDump(const AudioManager* manager, engine::JsonWriter& out);

// Before the world, whose first map starts its music: the manager and its dump.
bool InstallAudio(PartContext& context);

}  // namespace game
