#pragma once

#include <string>
#include <vector>

#include "game/zephlets/ZephletDatabase.h"

namespace contentcheck {

// A species' mastery counters index its first three skill trees.
constexpr int MasteryCount = 3;
// Any species can be met at level 1 (wild tables, gifts), so each learns a move there.
constexpr int LowestLevel = 1;

// Loads the species, moves and skill trees and checks the rules the loader cannot: each
// problem names the file and the entry. A load error (bad id, missing reference, a move in
// another element's list) is reported as the only problem.
std::vector<std::string> CheckZephlets(const game::ZephletDatabase::Files& files);

// The rules on already loaded content.
std::vector<std::string> CheckZephletRules(const game::ZephletDatabase& db,
                                           const game::ZephletDatabase::Files& files);

}  // namespace contentcheck
