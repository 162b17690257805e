// Days of cooking, selling and shipping with the trade and cooking parts as the game installs
// them: each day a harvest of tomatoes, carrots and turnips, salads cooked at the menu (Cook,
// the timed step), some salads sold at a merchant's list (pick, count, confirm), the turnips
// shipped and sold by the clock at 19:30, then midnight. After every day the money, the bag
// and the chest follow a closed form, money stays in its range, no slot is left empty and
// no mode is left open; a fault stops the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"
#include "engine/store/Stores.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSetup.h"
#include "game/items/ItemSlot.h"
#include "game/items/ItemSystem.h"
#include "game/trade/CookingMenu.h"
#include "game/trade/CookingSetup.h"
#include "game/trade/ShopController.h"
#include "game/trade/TradeRules.h"
#include "game/trade/TradeSetup.h"
#include "game/trade/Wallet.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletSaves.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "trade days: %s\n", what);
  std::abort();
}

constexpr float kFrame = 1.f / 60.f;
constexpr float kTick = 0.5f;        // five game minutes: the clock sped up as the town's day is
constexpr int kSell = 1, kQuit = 2;  // the merchant's question: Buy, Sell, Quit

struct TradeDays {
  platform::HeadlessPlatform headless;
  engine::Engine engine{std::make_unique<engine::SeededRandom>(5)};
  std::vector<game::Zephlet> party;
  std::optional<game::PartContext> context;
  game::GameController* gc = nullptr;
  game::Inventory* bag = nullptr;
  game::Inventory* chest = nullptr;
  game::Wallet* wallet = nullptr;
  game::ShopController* shop = nullptr;
  game::CookingMenu* menu = nullptr;
  const game::ItemBase *tomato = nullptr, *carrot = nullptr, *turnip = nullptr, *salad = nullptr;
  int answer = kQuit;
  unsigned rng = 2024;
  // The closed form.
  long long money = 0;
  long long tomatoes = 0, carrots = 0, salads = 0;
  long long sold = 0, cooked = 0;

  TradeDays() {
    engine.SetPlatform(&headless);
    context.emplace(engine);
    context->contentDir = ZEPH_CONTENT_DIR;
    context->partyMembers = &party;
    gametest::DeclareObjectTypesOfEveryPart(engine);
    if (!game::InstallParts(*context, {{"core", game::InstallCore},
                                       {"zephlets", game::InstallZephlets},
                                       {"item map objects", game::InstallItemMapObjects},
                                       {"trade map objects", game::InstallTradeMapObjects},
                                       {"world", game::InstallWorld},
                                       {"items", game::InstallItems},
                                       {"trade", game::InstallTrade},
                                       {"cooking", game::InstallCooking}}))
      Fail("the parts did not install");
    gc = context->controller;
    game::SetUpNewGameCore(*gc);
    gc->clock.timePerTick = kTick;
    // The merchant's question answered as the day's step wants.
    gc->hooks.dialogue.showDialogText = [this](std::string, std::vector<std::string>) {
      return Answer(answer);
    };
    Step(2);
    bag = context->items->bag.Get();
    chest = context->items->shippingChest.Get();
    wallet = game::Wallet::i;
    shop = game::ShopController::i;
    menu = game::CookingMenu::i;
    const game::ItemDatabase& db = *context->itemDb;
    tomato = db.FindByName("Tomato");
    carrot = db.FindByName("Carrot");
    turnip = db.FindByName("Turnip");
    salad = db.FindByName("Salad");
    if (!bag || !chest || !wallet || !shop || !menu || !tomato || !carrot || !turnip || !salad)
      Fail("a part or an item is missing");
  }

  static engine::CoOf<int> Answer(int choice) { co_return choice; }

  void Step(int frames) {
    for (int f = 0; f < frames; ++f) engine.Step(kFrame);
  }
  template <typename Done>
  void StepUntil(Done done, int cap, const char* what) {
    for (int f = 0; f < cap && !done(); ++f) engine.Step(kFrame);
    if (!done()) Fail(what);
  }
  int Next(int below) {
    rng = rng * 1103515245u + 12345u;
    return static_cast<int>((rng >> 16) % static_cast<unsigned>(below));
  }
  long long Held(const game::Inventory& inv, const game::ItemBase* item) const {
    const game::ItemSlot* s = inv.GetItemSlot(*item);
    return s ? s->quantity : 0;
  }

  void Harvest() {
    const int n = 1 + Next(4);
    bag->AddItem(*tomato, n);
    const int c = n + Next(2);
    bag->AddItem(*carrot, c);
    tomatoes += n;
    carrots += c;
  }

  // Open, pick the salad, Cook while the menu offers it, each time through the timed step.
  void Cook() {
    menu->OpenCookingMenu();
    menu->ItemClicked(0);
    const int wanted = 1 + Next(3);
    for (int k = 0; k < wanted && menu->CanCookCurrent(); ++k) {
      menu->CookButtonClicked();
      StepUntil([this] { return !menu->IsStepRunning(); }, 600, "the cooking step never ended");
      --tomatoes;
      --carrots;
      ++salads;
      ++cooked;
    }
    menu->ExitCookingMenu();
    Step(2);
  }

  // The salad's entry of the bag's list, a count, confirmed; then Quit.
  void Sell() {
    if (salads == 0) return;
    answer = kSell;
    engine.scheduler().Start(shop->StartTrading({}, true, "Cook"));
    StepUntil([this] { return shop->state == game::ShopState::Selling; }, 30, "no selling list");
    answer = kQuit;
    Step(3);
    int row = -1;
    for (int k = 0; k < static_cast<int>(bag->slots().size()); ++k)
      if (bag->slots()[static_cast<size_t>(k)]->item == salad) row = k;
    shop->PickEntry(row);
    if (!shop->selector.open) Fail("the salad offered no count");
    const int count = 1 + Next(static_cast<int>(salads));
    shop->ChangeCount(count - 1);
    const int took = shop->selector.count;
    shop->ConfirmSelector();
    money += game::TradeRules::Total(game::TradeRules::SellUnit(salad->price), took);
    salads -= took;
    sold += took;
    shop->CloseList();
    StepUntil([this] { return !shop->InVisit(); }, 60, "the visit never ended");
  }

  // Turnips into the chest as the deposit does, sold by the clock at 19:30.
  void Ship() {
    const int n = 1 + Next(20);
    chest->AddItem(*turnip, n);
    money += game::TradeRules::ShipValue(n, turnip->price);
    gc->clock.gameTime = {19, 25};
    StepUntil([this] { return chest->slots().empty(); }, 2400, "no sale at 19:30");
  }

  void Midnight() {
    const int day = gc->clock.currGameDay;
    gc->clock.gameTime = {23, 55};
    StepUntil([this, day] { return gc->clock.currGameDay != day; }, 2400, "no new day");
    Step(10);
  }

  void CheckSound() const {
    const long long held = wallet->money();
    if (held != money || held < 0 || held > game::Wallet::kMaxMoney) Fail("the money is off");
    if (Held(*bag, tomato) != tomatoes || Held(*bag, carrot) != carrots ||
        Held(*bag, salad) != salads)
      Fail("the bag is off");
    if (!chest->slots().empty()) Fail("the chest kept items");
    for (const auto& s : bag->slots())
      if (s->quantity <= 0) Fail("an empty slot stayed");
    if (gc->state() != game::GameState::FreeRoam || menu->isCooking) Fail("a mode stayed open");
  }

  void Day() {
    Harvest();
    Cook();
    Sell();
    Ship();
    Midnight();
    CheckSound();
  }
};

// Argument: the days played.
void BM_TradeDays(benchmark::State& state) {
  TradeDays soak;
  soak.Day();  // warm
  double seconds = 0;
  long days = 0;
  for (auto _ : state) {
    for (long d = 0; d < state.range(0); ++d) {
      const auto start = std::chrono::steady_clock::now();
      soak.Day();
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++days;
    }
  }
  state.counters["days"] = static_cast<double>(days);
  state.counters["cooked"] = static_cast<double>(soak.cooked);
  state.counters["sold"] = static_cast<double>(soak.sold);
  state.counters["money"] = static_cast<double>(soak.money);
  state.counters["day_ms"] = seconds / static_cast<double>(days) * 1e3;
}
BENCHMARK(BM_TradeDays)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
