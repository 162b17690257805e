// Bag and chest costs: adding to a slot, and writing and reading the slot records of a full
// bag and of 30 full chests.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDatabase.h"
#include "game/items/SlotRecord.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

// The statics initialise in order: the moves must be loaded before the items that are read with
// them. The comma expression makes db.Load run once, on the first call, whatever it returns.
const game::ItemDatabase& Items() {
  static const game::ZephletDatabase zephlets = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
  static game::ItemDatabase db;
  static const bool loaded = (db.Load(ZEPH_CONTENT_DIR "/data/items.json", zephlets.Moves()), true);
  (void)loaded;
  return db;
}

// The first `kinds` items of the database, list after list.
void Fill(game::Inventory& inv, int kinds) {
  int n = 0;
  for (int l = 0; l < game::ItemDatabase::ListCount && n < kinds; ++l) {
    for (const auto& item : Items().Items(l)) {
      // Leaves the current list only; the outer condition then ends the search. With fewer items
      // than kinds, the inventory just gets fewer.
      if (n == kinds) break;
      // Counts rise from 123, so they differ from item to item: 20 kinds get 123 to 142.
      inv.AddItem(*item, 123 + n++);
    }
  }
}

void BM_AddItemToHeldSlot(benchmark::State& state) {
  game::Inventory bag;
  bag.isPlayerInv = true;
  Fill(bag, 20);
  const game::ItemBase& last = *bag.slots().back()->item;
  // Read after Fill, so the setup allocations are not counted.
  const long before = bench::Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(&bag.AddItem(last, 1));
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AddItemToHeldSlot);

void BM_AddNewItemAndRemove(benchmark::State& state) {
  game::Inventory bag;
  Fill(bag, 19);
  // Dereferenced unchecked, so the database must contain this id. It measures a new item only
  // while q0 is not among the 19 that Fill added.
  const game::ItemBase& fresh = *Items().GetItemType("q0");
  for (auto _ : state) {
    game::ItemSlot& s = bag.AddItem(fresh, 1);
    // Takes back the one just added, so the stock does not grow with the number of iterations.
    bag.RemoveItem(s, 1);
  }
}
BENCHMARK(BM_AddNewItemAndRemove);

void BM_WriteFullBag(benchmark::State& state) {
  game::Inventory bag;
  Fill(bag, 30);
  // Declared outside the loop so that the string can keep its buffer between writes.
  std::string out;
  for (auto _ : state) {
    game::SlotRecord::Write(bag.slots(), false, out, nullptr);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_WriteFullBag);

void BM_ReadFullBag(benchmark::State& state) {
  game::Inventory bag;
  Fill(bag, 30);
  // Made once before the loop, which leaves only the reading to be timed.
  const std::string record = bag.GetSlotData(false);
  game::Inventory loaded;
  // The same inventory is loaded each time, so from the second pass on it already holds the
  // previous contents.
  for (auto _ : state) loaded.SetSlotData(record, Items(), nullptr);
}
BENCHMARK(BM_ReadFullBag);

void BM_WriteAndRead30FullChests(benchmark::State& state) {
  std::vector<std::unique_ptr<game::Inventory>> chests;
  for (int c = 0; c < 30; ++c) {
    chests.push_back(std::make_unique<game::Inventory>());
    Fill(*chests.back(), 30);
  }
  std::string out;
  // The reported time covers 30 writes and 30 reads, not one chest.
  for (auto _ : state) {
    for (auto& chest : chests) {
      game::SlotRecord::Write(chest->slots(), false, out, nullptr);
      // Each chest reads back the record just written from its own slots, before out is used for
      // the next chest.
      chest->SetSlotData(out, Items(), nullptr);
    }
  }
}
BENCHMARK(BM_WriteAndRead30FullChests);

}  // namespace

BENCHMARK_MAIN();
