#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/GameClock.h"

namespace engine {
class Engine;
class JsonWriter;
class PlainStore;
class SecureStore;
}  // namespace engine

namespace game {

struct PartContext;

class GameController;
class SaveLoad;

// Set-up of the game core in a scene and the runner's view of it.

// The controller's object with its fader (hidden, clear) and the clock and date labels in
// the engine's active scene; the clock's sounds and music play on the engine's mixer until
// an audio manager plugs in its own hooks. The runner of flows that outlive their objects
// (Flows) comes with it.
GameController& CreateGameCore(engine::Engine& engine);

// The save manager on the controller's object, over the stores: the save hooks plugged, the
// core's own records registered, saving when the application is paused or closed.
SaveLoad& CreateSaveLoad(GameController& controller, engine::SecureStore& secure,
                         engine::PlainStore& plain);

// A new game's clock: day 1 (or `day`), 6:00 (or `time`), year 0; the game counts as
// started and the clock runs.
void SetUpNewGameCore(GameController& controller, std::optional<GameTime> time = std::nullopt,
                      std::optional<int> day = std::nullopt);

// Moves the clock and shows the result at once (light, lamps, labels) without a tick.
void SetClockTime(GameController& controller, GameTime time);
void SetClockDay(GameController& controller, int day);

// "N" with 1 <= N <= 140; the error text when not.
std::optional<int> ParseDayText(std::string_view text, std::string& error);

// gameState, clock {day, year, hour, minute, season, weekday, timeOfDay} and light, as keys
// of the object being written.
void WriteCoreDump(const GameController& controller, engine::JsonWriter& out);

// The controller and, over the context's stores, the save manager; the core's dump.
bool InstallCore(PartContext& context);

}  // namespace game
