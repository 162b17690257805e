#pragma once

#include <functional>
#include <vector>

#include "game/zephlets/Zephlet.h"

namespace engine {
class Log;
}

namespace game {

struct PartContext;
class SaveLoad;
class ZephletDatabase;

// The zephlets' share of the save: the party ("CurrMons") and the storage cloud
// ("StorageMons") in the list record, given by whoever holds the two lists, and the species
// and moves' starter data (registry ids, nothing seen). The lists, the database and the log
// must outlive the save manager. `loaded` runs after the lists were read (the follower is
// made from them).
void InstallZephletSaves(SaveLoad& saves, std::vector<Zephlet>& party,
                         std::vector<Zephlet>& storage, ZephletDatabase& db, engine::Log& log,
                         std::function<void()> loaded = {});

// The species, moves and skill trees of the context's content.
bool InstallZephlets(PartContext& context);

}  // namespace game
