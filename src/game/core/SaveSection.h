#pragma once

#include <functional>
#include <string>

namespace game {

class SaveRecords;

// A part's share of the saved game, registered with SaveLoad by the part's install function.
// The name is a row of kSaveSections, which gives its place in both passes. Any function may
// be empty.
struct SaveSection {
  std::string name;
  std::function<void(SaveRecords&)> save = nullptr;
  // Replaces the part's state with the records' (a missing record gives the starter state);
  // throws on a record it cannot read.
  std::function<void(const SaveRecords&)> load = nullptr;
  // The part's state for a new game.
  std::function<void()> newGame = nullptr;
};

}  // namespace game
