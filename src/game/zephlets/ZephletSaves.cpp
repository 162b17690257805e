/*
 * Connects the two monster lists and the species database to the save manager, and loads that
 * database at start-up. Saving writes each list as one string under its own key; loading and a new
 * game both empty the lists, then run the callback if there is one. The registered functions work
 * on the caller's own objects through pointers.
 */
#include "game/zephlets/ZephletSaves.h"

#include <memory>

#include "engine/data/DataNode.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/zephlets/ZephletDatabase.h"
#include "game/zephlets/ZephletRecord.h"

namespace game {

void InstallZephletSaves(SaveLoad& saves, std::vector<Zephlet>& party,
                         std::vector<Zephlet>& storage, ZephletDatabase& db, engine::Log& log,
                         std::function<void()> loaded) {
  auto* p = &party;
  auto* s = &storage;
  auto* d = &db;
  auto* l = &log;
  saves.Register(
      {.name = "party",
       .save =
           [p, s, l](SaveRecords& r) {
             r.SetString(StoreKeys::kCurrMons, ZephletRecord::GetAllZephletInListSaveData(*p, *l));
             r.SetString(StoreKeys::kStorageMons,
                         ZephletRecord::GetAllZephletInListSaveData(*s, *l));
           },
       // The reader appends: the lists are emptied first, so a second load (the
       // backup after a failed one) does not double them.
       .load =
           [p, s, d, l, loaded](const SaveRecords& r) {
             p->clear();
             s->clear();
             ZephletRecord::LoadAllZephletData(*p, r.GetString(StoreKeys::kCurrMons), *d, *l);
             ZephletRecord::LoadAllZephletData(*s, r.GetString(StoreKeys::kStorageMons), *d, *l);
             // Tested first because calling an empty std::function throws, and empty is the
             // default.
             if (loaded) loaded();
           },
       .newGame =
           [p, s, loaded] {
             p->clear();
             s->clear();
             if (loaded) loaded();
           }});
  saves.AddStarterData([d] {
    for (int id = 0; id < d->SpeciesCount(); ++id) {
      ZephletBase* species = d->MutableSpecies(id);
      // The id is set to the registry position, which is what Species looks up and what a record's
      // first field stores.
      species->monID = id;
      species->hasSeen = false;
    }
    d->MutableMoves().InitDatabase();
  });
}

bool InstallZephlets(PartContext& context) {
  try {
    // If loading throws, the assignment never happens: context.zephlets keeps its earlier value
    // and the message goes to context.error. Exceptions of other types pass through to the caller.
    context.zephlets = std::make_shared<ZephletDatabase>(ZephletDatabase::Load(context.contentDir));
  } catch (const engine::ContentError& e) {
    context.error = e.what();
    return false;
  }
  return true;
}

}  // namespace game
