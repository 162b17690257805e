#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/PlatformType.h"
#include "engine/core/Vec2.h"

namespace engine {
class Engine;
}

namespace app {

// The command line of the zephlets executable. Tester options are listed in the README.
struct Options {
  bool headless = false;
  unsigned long long seed = 1;
  bool seedGiven = false;
  int frames = -1;  // -1: play until quit (windowed) or 60 frames (headless)
  std::string inputFile;
  std::string dumpFile;
  std::string storeFile;
  engine::PlatformType platform = engine::PlatformType::PC;
  std::string screenshotFile;
  std::optional<int> map;
  std::optional<engine::Vec2> pos;
  std::string party;  // SPECIES:LEVEL[,SPECIES:LEVEL...]
  std::string bag;    // CODE:N[,CODE:N...], codes or item names
  bool newGame = false;
  bool continueGame = false;    // --continue: load the saved game
  std::string time;             // HH:MM, checked by the clock
  std::string day;              // 1..140, checked by the clock
  std::string movement;         // grid|free
  std::string contentDir;       // --content DIR; else found by FindContent before the game starts
  std::string fontFile;         // found with the content; "" for the font the build found
  std::optional<float> energy;  // -10..100
  bool verbose = false;         // the log's info lines on the console too
  std::string battleAgent;      // first|random: answers every battle prompt
  int cards = 0;                // basic catching cards put into the bag
  bool help = false;
  std::string storage;        // SPECIES:LEVEL[,SPECIES:LEVEL...] into the storage cloud
  std::string quests;         // the quests' statuses as the "Quests" record holds them
  bool skipTutorial = false;  // the opening cutscene counts as played
  bool skipIntro = false;     // as a finished opening leaves the game
  std::optional<int> hotBar;  // --hotbar PLACE: 0..7, the place in hand
  std::string recordFile;     // --record FILE (windowed): the session's inputs as a script
  std::optional<int> money;   // --money N: the wallet, 0..2147483647
  std::string recipes;        // --recipes all|none|RECORD
  std::string crops;          // --crops RECORD: the farm's plots, as the save writes them
  std::string breakables;     // --breakables RECORD: the farm's rocks, trees, grass, bushes
  std::string fishingAgent;   // reel|early: answers the fishing prompts
  std::optional<std::array<int, 4>> skills;  // --skills F,H,C,R: life-skill experience
};

struct OptionsResult {
  Options options;
  std::string error;  // set when the command line was refused
};

OptionsResult ParseOptions(const std::vector<std::string>& args);
// The console shows the log's warnings and errors, and its info lines too with --verbose.
void EchoLog(engine::Engine& engine, const Options& options);
const char* UsageText();

}  // namespace app
