// Random buy, cancel and ship steps: purchases through the shop's real entry points (pick,
// count, confirm or cancel), the shipment priced by its rule into the wallet; every coin and
// item is accounted for by a closed form and money never goes below 0. The time and the
// allocations per step once warm. The shipment keeps its chest slot here (the day's sale
// empties the chest, which frees the slot, once a day).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/trade/ShippingChest.h"
#include "game/trade/ShopController.h"
#include "game/trade/TradeRules.h"
#include "game/trade/Wallet.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

struct TradeSoak {
  engine::Engine engine;
  game::ItemBase seed, crop;
  game::Wallet* wallet = nullptr;
  game::ShopController* shop = nullptr;
  game::Inventory* bag = nullptr;
  game::Inventory* chest = nullptr;
  long long money = 1000;  // the closed form
  long long seeds = 0, crops = 0, charges = 0, confirmed = 0;
  unsigned rng = 12345;

  TradeSoak() {
    game::GameController& gc = game::CreateGameCore(engine);
    game::SetUpNewGameCore(gc);
    seed.itemName = "Seed";
    seed.price = 9;
    crop.itemName = "Crop";
    crop.price = 60;
    engine::GameObject& o = engine.CreateObject("Trade");
    wallet = &o.AddComponent<game::Wallet>();
    shop = &o.AddComponent<game::ShopController>();
    bag = &o.CreateChild("Bag").AddComponent<game::Inventory>();
    bag->isPlayerInv = true;
    chest = &o.CreateChild("Chest").AddComponent<game::Inventory>();
    shop->bag = engine::Ref<game::Inventory>(*bag);
    shop->wallet = engine::Ref<game::Wallet>(*wallet);
    wallet->SetMoney(money);
    wallet->eventOnMoneyChanged.Subscribe([this] { ++charges; });
    engine.scheduler().Start(shop->StartTrading({&seed}, false, ""));
    for (int f = 0; f < 4; ++f) engine.Step(kFrame);
    bag->AddItem(seed, 1);  // the slots exist from the start
    chest->AddItem(crop, 1);
    seeds = crops = 1;
  }

  unsigned Next() {
    rng = rng * 1103515245u + 12345u;
    return (rng >> 16) & 0x7fff;
  }

  void Buy() {
    const int more = 1 + static_cast<int>(Next() % 5);
    shop->PickEntry(0);
    if (!shop->selector.open) return;
    shop->ChangeCount(more - 1);
    const int count = shop->selector.count;
    if (Next() % 4 == 0) {
      shop->CancelSelector();
      return;
    }
    const long long total = game::TradeRules::Total(seed.price, count);
    shop->ConfirmSelector();
    if (money >= total) {
      money -= total;
      seeds += count;
      ++confirmed;
    }
  }

  // The day's crops are shipped: one crop grows from a seed (the bag keeps its slot).
  void Ship() {
    if (seeds > 1) {
      bag->RemoveItem(*bag->GetItemSlot(seed), 1);
      --seeds;
      chest->GetItemSlot(crop)->quantity += 1;
      ++crops;
    }
    const game::ItemSlot* s = chest->GetItemSlot(crop);
    const long long value = game::TradeRules::ShipValue(s->quantity, crop.price);
    // Sold as the shipment sells, leaving the slot for the next day's crops.
    wallet->AddMoney(value);
    money += value;
    crops = 0;
    chest->GetItemSlot(crop)->quantity = 0;
  }

  void Step() {
    if (Next() % 3 == 0)
      Ship();
    else
      Buy();
    if (wallet->money() != money || wallet->money() < 0 ||
        bag->GetItemSlot(seed)->quantity != seeds)
      std::abort();
  }
};

void BM_TradeSoak(benchmark::State& state) {
  TradeSoak soak;
  for (int k = 0; k < 1000; ++k) soak.Step();  // warm
  const long before = bench::Allocations();
  long steps = 0;
  for (auto _ : state) {
    for (int k = 0; k < 100; ++k) soak.Step();
    steps += 100;
  }
  state.counters["allocs/step"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(steps));
  state.counters["confirmed"] = static_cast<double>(soak.confirmed);
}
BENCHMARK(BM_TradeSoak);

// 100,000 steps, once: the closed form holds throughout (the step aborts otherwise).
void BM_TradeSoak100k(benchmark::State& state) {
  for (auto _ : state) {
    TradeSoak soak;
    for (int k = 0; k < 100000; ++k) soak.Step();
    benchmark::DoNotOptimize(soak.money);
  }
}
BENCHMARK(BM_TradeSoak100k)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
