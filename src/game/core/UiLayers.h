#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumNames.h"

namespace game {

// The game's canvases, bottom to top: each layer draws over every layer before it. Every
// canvas takes its draw order from here, so no two screens tie and a new screen finds its
// place among the others by name.
enum class UiLayer {
  Clock,          // the time and the date over the world
  TouchControls,  // the on-screen pad or stick and buttons
  Fishing,        // the reel's pull and sideways buttons
  EnergyBar,      // beside the clock
  HotBar,
  ItemGained,   // what the bag gains slides in over the hot bar
  QuestBanner,  // a quest started or completed, over the hot bar
  Watch,        // the wrist watch and its buttons, the desktop's top button
  QuestMenu,    // the watch's Quests page, over the watch
  Build,        // the farm's build menu, opened from the watch
  Sleep,
  Battle,       // the fighters' panels and the battle's box
  Bag,          // over the battle: the Bag action opens it
  Party,        // over the bag, which opens it to choose a member
  InfoMenu,     // over the party screen, which opens it
  Shop,         // a shop visit's goods or the bag to sell from; its questions over it
  Cooking,      // the recipes of a kitchen top or a camp fire
  PlayerInfo,   // the player's pages, opened from the watch
  Dialogue,     // over the menus: a deposit's message shows over the party screen
  Notices,      // a short message reads over whatever is open
  Title,        // the splash and the title over the world's widgets
  Settings,     // over the title and the watch, both of which open it
  Fader,        // the fade to black and its text, over every menu
  ErrorWindow,  // over everything, the fader too
};

class UiLayers {
 public:
  static constexpr int kCount = static_cast<int>(UiLayer::ErrorWindow) + 1;
  // Draw orders step by ten, leaving room for a screen the table does not know yet (a test
  // canvas, a debug overlay).
  static constexpr int kStep = 10;

  static constexpr int Order(UiLayer layer) { return (static_cast<int>(layer) + 1) * kStep; }
  static std::string_view Name(UiLayer layer) { return EnumName(kNames, layer); }

 private:
  static constexpr std::array<std::string_view, kCount> kNames{
      "Clock",   "TouchControls", "EnergyBar", "HotBar",  "ItemGained", "QuestBanner",
      "Watch",   "QuestMenu",     "Build",     "Sleep",   "Battle",     "Bag",
      "Party",   "InfoMenu",      "Shop",      "Cooking", "PlayerInfo", "Dialogue",
      "Notices", "Title",         "Settings",  "Fader",   "ErrorWindow"};
};

}  // namespace game
