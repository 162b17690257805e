// The farm as the executable builds it, headless, the player on the farm:
// - BM_FarmNewDay400: the turn of the day over 400 growing plots.
// - BM_FarmFrame400: steady frames with those plots (the shovel in hand, so the build cursor
//   follows the player), counting every allocation (0 a frame is the goal).
// - BM_PlacementAgainstBruteForce: 100,000 random place, remove and open operations on a
//   50 x 50 grid, each spot check compared with a brute-force rule check of its own.
// - BM_FarmSoak10000Days: 10,000 days of a bot that buys seed, sows, waters, harvests, breaks
//   a rock that grows back, and ships; money and items checked against what the bot did.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "WholeGame.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/SaveLoad.h"
#include "game/farm/Breakable.h"
#include "game/farm/Buildable.h"
#include "game/farm/DropPool.h"
#include "game/farm/FarmManager.h"
#include "game/farm/FarmPlot.h"
#include "game/items/BuildItem.h"
#include "game/items/HotBarMenu.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSlot.h"
#include "game/items/ItemSystem.h"
#include "game/npcs/NPC.h"
#include "game/trade/TradeRules.h"
#include "game/trade/Wallet.h"
#include "game/world/GameLayers.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kSide = 20;  // 400 plots on the farmland
constexpr engine::Vec2i kFieldCorner{29, 40};

// The farm in a whole game with its townspeople put away, so nothing walks onto the grid.
struct Farm : bench::WholeGame {
  game::FarmManager* farm = nullptr;
  game::Inventory* bag = nullptr;

  explicit Farm(engine::Vec2 at) {
    options.map = 3;
    options.pos = at;
    Start();
    setup->controller()->hooks.npcs.npcTransitions = nullptr;  // no schedule brings them back
    std::vector<game::NPC*> people;
    for (const auto& root : engine.activeScene().roots()) root->GetComponentsInChildren(people);
    for (game::NPC* n : people) n->gameObject().SetActive(false);
    farm = game::FarmManager::i;
    bag = farm ? farm->Bag() : nullptr;
    if (!farm || !bag) std::abort();
    farm->ClearFarm();
    engine.Step(kFrame);
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
};

// Every plot sown with the first crop and watered.
void SowField(Farm& f) {
  const game::FarmPlant& plant = f.farm->data.plants.front();
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      game::FarmPlot& plot = f.farm->CreatePlot({kFieldCorner.x + x, kFieldCorner.y + y});
      plot.PlantCrop(plant);
    }
}

void WaterAll(Farm& f) {
  for (game::FarmPlot* p : f.farm->Plots()) p->isWatered = true;
}

void BM_FarmNewDay400(benchmark::State& state) {
  Farm f({30.5f, 62.5f});
  SowField(f);
  f.Step(2);
  for (auto _ : state) {
    state.PauseTiming();
    WaterAll(f);
    for (game::FarmPlot* p : f.farm->Plots())
      if (p->IsRipe()) p->PlantCrop(*p->farmPlant);
    state.ResumeTiming();
    f.farm->DailyResetAllFarmObjects();
  }
  state.counters["plots"] = static_cast<double>(f.farm->Plots().size());
}
BENCHMARK(BM_FarmNewDay400)->Unit(benchmark::kMicrosecond);

void BM_FarmFrame400(benchmark::State& state) {
  Farm f({30.5f, 62.5f});
  SowField(f);
  // The shovel in hand (hot-bar place 4 of a new game): the cursor checks its cell each frame.
  if (game::ItemSystem* items = f.farm->items.Get())
    if (items->hotBarMenu) items->hotBarMenu->SetSelection(4);
  // Warm for a whole day, so each clock event has run once.
  const float tick = f.setup->controller()->clock.timePerTick;
  f.Step(static_cast<int>(24 * 12 * tick / kFrame));
  long allocations = 0;
  long allocatingFrames = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    f.engine.Step(kFrame);
    const long made = bench::Allocations() - before;
    allocations += made;
    allocatingFrames += made > 0;
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
}
BENCHMARK(BM_FarmFrame400)->Unit(benchmark::kMicrosecond);

// The brute force: a model of what stands on each cell, read without the physics.
struct Grid {
  static constexpr int kSize = 50;
  static constexpr engine::Vec2i kCorner{7, 38};
  std::array<std::array<bool, kSize>, kSize> solid{};

  static bool Inside(engine::Vec2i c) {
    return c.x >= kCorner.x && c.y >= kCorner.y && c.x < kCorner.x + kSize &&
           c.y < kCorner.y + kSize;
  }
  bool Solid(engine::Vec2i c) const {
    return solid[static_cast<size_t>(c.y - kCorner.y)][static_cast<size_t>(c.x - kCorner.x)];
  }
};

engine::Vec2i CellOf(const game::Buildable& b) {
  const engine::Vec2 p = b.gameObject().Position();
  return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

// Free when nothing solid stands there and every piece on the cell is of the other kind.
bool BruteForceFree(const Grid& grid, const std::vector<game::Buildable*>& pieces,
                    const game::BuildableTemplate& kind, engine::Vec2i cell) {
  if (grid.Solid(cell)) return false;
  for (const game::Buildable* p : pieces)
    if (!p->isDestroyed && CellOf(*p) == cell && p->kind->ground == kind.ground) return false;
  return true;
}

// What the map itself puts on the grid (walls, the chest, the sign), before any piece.
Grid MapGrid(Farm& f) {
  Grid grid;
  engine::PhysicsWorld& physics = f.engine.physics();
  const engine::LayerMask blocking =
      game::GameLayers::i->solidObjectsLayer | game::GameLayers::i->InteractableLayers();
  for (int y = 0; y < Grid::kSize; ++y)
    for (int x = 0; x < Grid::kSize; ++x) {
      const engine::Vec2 at{Grid::kCorner.x + x + 0.5f, Grid::kCorner.y + y + 0.5f};
      grid.solid[static_cast<size_t>(y)][static_cast<size_t>(x)] =
          physics.OverlapCircle(at, game::FarmManager::kSolidRadius, blocking);
    }
  return grid;
}

void BM_PlacementAgainstBruteForce(benchmark::State& state) {
  Farm f({2.5f, 34.5f});  // off the grid
  const game::ItemDatabase* db = f.farm->itemDb;
  std::vector<const game::BuildItem*> kinds;
  for (const char* code : {"b0", "b1", "b2"})
    kinds.push_back(dynamic_cast<const game::BuildItem*>(db->GetItemType(code)));
  const Grid grid = MapGrid(f);
  engine::SeededRandom random(11);
  long ops = 0, placed = 0, removed = 0, opened = 0, mismatches = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i, ++ops) {
      std::vector<game::Buildable*> pieces = f.farm->Buildables();
      const int op = random.Range(0, 10);
      if (op < 6 || pieces.empty()) {
        const game::BuildItem& item = *kinds[static_cast<size_t>(random.Range(0, 3))];
        const game::BuildableTemplate& kind = *f.farm->data.BuildableNamed(item.buildable);
        const engine::Vec2i cell{Grid::kCorner.x + random.Range(0, Grid::kSize),
                                 Grid::kCorner.y + random.Range(0, Grid::kSize)};
        const bool expected = BruteForceFree(grid, pieces, kind, cell);
        const bool free = f.farm->IsSpotEmpty(kind, cell);
        mismatches += expected != free;
        if (free && f.farm->CreateBuildable(item, cell)) ++placed;
      } else if (op < 9) {
        pieces[static_cast<size_t>(random.Range(0, static_cast<int>(pieces.size())))]->Remove();
        ++removed;
      } else {
        game::Buildable& p =
            *pieces[static_cast<size_t>(random.Range(0, static_cast<int>(pieces.size())))];
        if (p.IsGate()) {
          p.ToggleGate();
          ++opened;
        }
      }
      f.engine.Step(kFrame);  // a frame apart, as the player's hits are
      if (i % 1000 == 0)
        if (game::DropPool* d = f.farm->drops.Get()) d->Clear();  // the refunds lying about
    }
  }
  state.counters["ops"] = static_cast<double>(ops);
  state.counters["placed"] = static_cast<double>(placed);
  state.counters["removed"] = static_cast<double>(removed);
  state.counters["opened"] = static_cast<double>(opened);
  state.counters["mismatches"] = static_cast<double>(mismatches);
  if (mismatches > 0) state.SkipWithError("a spot check disagreed with the brute force");
}
BENCHMARK(BM_PlacementAgainstBruteForce)->Iterations(1)->Unit(benchmark::kMillisecond);

// The soak's bot and what it expects.
struct Bot {
  static constexpr int kPlots = 16;
  static constexpr engine::Vec2i kRock{40, 58};

  Farm& f;
  const game::FarmPlant& plant;
  game::Inventory& chest;
  game::Wallet& wallet;
  long long expectedMoney = 0;
  long long harvested = 0;
  long long stone = 0;
  long problems = 0;

  explicit Bot(Farm& farm)
      : f(farm),
        plant(farm.farm->data.plants.front()),
        chest(*farm.farm->items->shippingChest),
        wallet(*game::Wallet::i) {
    for (int i = 0; i < kPlots; ++i)
      f.farm->CreatePlot({kFieldCorner.x + i % 4, kFieldCorner.y + i / 4});
    f.farm->CreateBreakable(0, kRock);
    wallet.SetMoney(1000);
    expectedMoney = wallet.money();
  }

  void Sow() {
    int empty = 0;
    for (game::FarmPlot* p : f.farm->Plots()) empty += p->farmPlant ? 0 : 1;
    if (empty == 0) return;
    // Bought as the shop sells them.
    wallet.TakeMoney(static_cast<long long>(empty) * plant.seed->price);
    expectedMoney -= static_cast<long long>(empty) * plant.seed->price;
    f.bag->AddItem(*plant.seed, empty);
    for (game::FarmPlot* p : f.farm->Plots()) {
      if (p->farmPlant) continue;
      f.bag->UseItem(*plant.seed, 1);
      p->PlantCrop(plant);
    }
  }

  void Harvest() {
    for (game::FarmPlot* p : f.farm->Plots()) {
      if (!p->IsRipe()) continue;
      f.bag->AddItem(*plant.itemToDrop, plant.dropsPerHarvest);
      harvested += plant.dropsPerHarvest;
      p->ClearCrop();
    }
  }

  // Three hammer hits; its stone is picked up, and a new rock grows in its place.
  void BreakRock() {
    game::Breakable* rock = nullptr;
    for (game::Breakable* b : f.farm->Breakables()) rock = b;
    if (!rock) {
      ++problems;
      return;
    }
    constexpr int kMostHits = 10;  // the new game's hammer breaks a rock in three
    bool broke = false;
    for (int hit = 0; hit < kMostHits && !broke; ++hit) broke = rock->Hit();
    if (!broke) {
      ++problems;
      return;
    }
    rock->ProduceItem();
    game::DropPool& pool = *f.farm->drops;
    for (const game::DropItem* d : pool.Shown()) {
      f.bag->AddItem(*d->itemToGet, d->amtToGet);
      stone += d->amtToGet;
    }
    pool.Clear();
    f.engine.Destroy(rock->gameObject());
    f.farm->CreateBreakable(0, kRock);
  }

  // Everything but the tools goes into the shipping chest and sells.
  void Ship() {
    std::map<const game::ItemBase*, int> held;
    for (const auto& slot : f.bag->slots())
      if (slot->item && game::TradeRules::CanSell(*slot->item)) held[slot->item] += slot->quantity;
    for (const auto& [item, qty] : held) {
      f.bag->UseItem(*item, qty);
      chest.AddItem(*item, qty);
      expectedMoney += game::TradeRules::ShipValue(qty, item->price);
    }
    f.setup->controller()->hooks.trade.sellAllChestItems();
  }

  void Check() {
    if (wallet.money() != game::Wallet::Clamp(expectedMoney)) ++problems;
    for (const auto& slot : f.bag->slots())
      if (slot->quantity <= 0 || slot->quantity > game::ItemSlot::kMaxCount) ++problems;
    for (const game::FarmPlot* p : f.farm->Plots())
      if (p->currDays < 0 || (p->farmPlant && p->currDays > p->farmPlant->GetLifeTime()))
        ++problems;
    if (f.farm->Plots().size() != kPlots || f.farm->Breakables().size() != 1) ++problems;
  }
};

std::string FarmRecords(const game::FarmManager& farm) {
  return farm.CropsRecord() + "|" + farm.BreakablesRecord() + "|" + farm.BuildablesRecord();
}

void BM_FarmSoak10000Days(benchmark::State& state) {
  constexpr int kDays = 10000;
  Farm f({30.5f, 62.5f});
  Bot bot(f);
  long roundTripsDiffering = 0;
  long failedSaves = 0;
  long fullSaves = 0;
  for (auto _ : state) {
    for (int day = 0; day < kDays; ++day) {
      bot.Harvest();
      bot.Sow();
      WaterAll(f);
      bot.BreakRock();
      bot.Ship();
      f.farm->DailyResetAllFarmObjects();
      f.engine.Step(kFrame);
      bot.Check();
      // The farm's own records read back into the farm give the same records, and so does the
      // whole save (a save, then a load that replaces what the game holds).
      const std::string before = FarmRecords(*f.farm);
      f.farm->LoadCrops(f.farm->CropsRecord());
      f.farm->LoadFarmBreakables(f.farm->BreakablesRecord());
      f.engine.Step(kFrame);
      roundTripsDiffering += FarmRecords(*f.farm) != before;
      const bool saved = f.setup->saves()->SaveAll();
      const bool loaded = saved && f.setup->saves()->LoadAll();
      failedSaves += !loaded;
      ++fullSaves;
      f.engine.Step(kFrame);
      roundTripsDiffering += FarmRecords(*f.farm) != before;
    }
  }
  state.counters["days"] = kDays;
  state.counters["harvested"] = static_cast<double>(bot.harvested);
  state.counters["stone"] = static_cast<double>(bot.stone);
  state.counters["money"] = static_cast<double>(bot.wallet.money());
  state.counters["problems"] = static_cast<double>(bot.problems);
  state.counters["round_trips_differing"] = static_cast<double>(roundTripsDiffering);
  state.counters["full_saves"] = static_cast<double>(fullSaves);
  state.counters["failed_saves"] = static_cast<double>(failedSaves);
  if (bot.problems > 0 || roundTripsDiffering > 0 || failedSaves > 0)
    state.SkipWithError("a value left its range or a round trip changed the farm");
}
BENCHMARK(BM_FarmSoak10000Days)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
