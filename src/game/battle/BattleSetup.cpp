/*
 * Installs the battle at startup and ties it to the rest of the game through callbacks.
 * InstallBattle turns the context into options, and InstallBattleHooks then builds the battle
 * object, its stage and its interface, lays the grass and water triggers over the maps, and last
 * connects music and the controller's hooks. From then on the controller starts battles through
 * those hooks, and the battle reports its end back through the controller. Callbacks hold scene
 * objects as Refs and test them before use, while the engine, audio, controller and party are bare
 * pointers that must outlive them. The dump functions only read the running battle.
 */
#include "game/battle/BattleSetup.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/BattleAgentDriver.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleStage.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BattleUi.h"
#include "game/battle/EncounterLoader.h"
#include "game/battle/LongGrass.h"
#include "game/battle/SurfableWater.h"
#include "game/battle/TrainerController.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

constexpr size_t kNightCandidates = 64;  // room for the rows of a map and its grass
// Taken off the full width and height, not off each side: a one-cell patch gets a box of 0.8 by
// 0.8.
constexpr float kGrassInset = 0.2f;
constexpr const char* kGrassMaskSprite = "long_grass_0";
constexpr const char* kTypingClip = "dialogue_blip";

// A trigger over the cells x0..x1, y0..y1 of a map, inset a little so that only a step onto
// those cells touches it.
engine::GameObject& AddCellTrigger(MapArea& area, const std::string& name, int layer, int x0,
                                   int y0, int x1, int y1) {
  // The night table searches only the direct children of mapParent for grass, so the triggers must
  // hang right under it to be counted there.
  engine::GameObject& parent = area.mapParent ? *area.mapParent : area.gameObject();
  engine::GameObject& o = parent.CreateChild(name);
  o.layer = layer;
  // Both end cells belong to the area, hence the + 1: x0 = 3 and x1 = 5 give a width of 3 and a
  // centre at x = 4.5.
  const float w = static_cast<float>(x1 - x0 + 1);
  const float h = static_cast<float>(y1 - y0 + 1);
  o.localPosition = {static_cast<float>(x0) + w * 0.5f, static_cast<float>(y0) + h * 0.5f};
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = {w - kGrassInset, h - kGrassInset};
  box.isTrigger = true;
  return o;
}

void AddGrass(MapArea& area, const GrassPatch& patch) {
  engine::GameObject& o = AddCellTrigger(area, "LongGrass " + patch.name, GameLayers::kGrassLayer,
                                         patch.x0, patch.y0, patch.x1, patch.y1);
  o.AddComponent<LongGrass>().wildMons = patch.wildMons;
}

// Over the water's own tiles, on their layer: found by steps while surfing.
void AddWater(MapArea& area, const WaterArea& w) {
  engine::GameObject& o =
      AddCellTrigger(area, "Water " + w.name, GameLayers::kWaterLayer, w.x0, w.y0, w.x1, w.y1);
  auto& water = o.AddComponent<SurfableWater>();
  water.wildWaterMons = w.wildWaterMons;
  water.fishAreaType = static_cast<FishAreaType>(w.fishAreaType);
  water.canFishHere = w.canFishHere;
  water.canSwimHere = w.canSwimHere;
}

// The grass over the lower half of the player's figure while it stands in long grass: the
// grass tile squashed to half height, drawn over the figure.
void AddGrassMask(PlayerController& player) {
  engine::GameObject& mask = player.gameObject().CreateChild("GrassMask");
  // Half height and a quarter down go together: a one-unit tile centred on its object then spans
  // -0.5 to 0, the lower half of the figure. Changing one number without the other moves the grass
  // line.
  mask.localPosition = {0, -0.25f};
  mask.localScale = {1, 0.5f};
  auto& ren = mask.AddComponent<engine::SpriteRenderer>(kGrassMaskSprite);
  ren.SetSortingLayer("Above");
  // It starts hidden and is handed over through player.masks, so no grass covers the player until
  // that object is activated.
  mask.SetActive(false);
  player.masks.emplace_back(mask);
}

// The night rows: every long-grass patch under the map's parent, then the map's own.
void PlugNightTable(engine::Engine& engine, MapArea& area, std::vector<MonEncounterRate> own) {
  // The callback is stored in the area itself, so it holds a Ref and tests it rather than assuming
  // the area is there.
  engine::Ref<MapArea> ref(area);
  engine::Engine* e = &engine;
  // Shared ownership keeps the rows at one address even when the function object is copied, so the
  // pointers put into the candidate list stay valid during a draw.
  auto rows = std::make_shared<std::vector<MonEncounterRate>>(std::move(own));
  // The list of candidates is kept between steps: a night walk allocates nothing.
  auto kept = std::make_shared<std::vector<const MonEncounterRate*>>();
  // This is a starting capacity, not a limit: more than 64 rows still fit, at the price of one
  // growth that is then kept.
  kept->reserve(kNightCandidates);
  // The list is rebuilt at each call because it points into the rows of the LongGrass components,
  // which may have changed or gone since the last step. Clearing keeps the capacity. Nothing may
  // hold on to these pointers after the draw.
  area.getRandomWildNightMon = [ref, e, rows, kept]() -> WildPick {
    std::vector<const MonEncounterRate*>& candidates = *kept;
    candidates.clear();
    if (ref && ref->mapParent) {
      for (const auto& child : ref->mapParent->children())
        if (auto* grass = child->GetComponent<LongGrass>())
          for (const MonEncounterRate& r : grass->wildMons.rows) candidates.push_back(&r);
    }
    for (const MonEncounterRate& r : *rows) candidates.push_back(&r);
    return EncounterTable::DrawNight(candidates, e->random(), e->log());
  };
}

void AddEncounters(engine::Engine& engine, const BattleSetupOptions& o) {
  // Without maps or a species database there is nothing to attach encounters to; the rest of the
  // battle is still installed.
  if (!o.maps || !o.zephlets) return;
  const std::string file = o.contentDir + "/data/encounters.json";
  for (const MapEncounters& m : EncounterLoader::Load(file, *o.zephlets)) {
    MapArea* area = o.maps->MapAt(m.map);
    // An id that matches no map counts as bad content and stops the installation, instead of
    // quietly leaving that map without encounters.
    if (!area) throw engine::ContentError(file + ": no map with id " + std::to_string(m.map));
    for (const GrassPatch& p : m.grass) AddGrass(*area, p);
    for (const WaterArea& w : m.water) AddWater(*area, w);
    // Set even when the entry has no night rows of its own; the grass rows then make up the whole
    // table. The callback is replaced, not extended, so if a map is listed twice its grass adds up
    // but only the last entry's own night rows are used.
    PlugNightTable(engine, *area, m.wildNightMons);
  }
}

// The battle's music takes the map music's place and the map's own comes back after.
void PlugMusic(BattleSystem& battle, engine::Ref<MapManager> maps) {
  if (!maps) return;
  battle.playMusic = [maps](std::string_view clip) {
    if (maps) maps->setAudio(clip);
  };
  // The area is looked up when the music is restored, not now, so the tune is that of the area
  // current at that moment.
  battle.restoreMusic = [maps] {
    if (maps && maps->currMapArea) maps->setAudio(maps->currMapArea->music);
  };
}

void PlugCore(engine::Engine& engine, GameController& controller, BattleSystem& battle,
              engine::GameObject& canvas, std::vector<Zephlet>* party) {
  engine::Ref<BattleSystem> b(battle);
  engine::Ref<engine::GameObject> ui(canvas);
  engine::Engine* e = &engine;
  GameHooks::Battle& h = controller.hooks.battle;
  h.showBattleSystem = [ui](bool on) {
    if (ui) ui->SetActive(on);
  };
  // FirstHealthy gives an index, and 0 is a valid one: a party whose first member is healthy can
  // fight. A negative result means nobody can.
  h.partyCanFight = [party] { return party && BattleSystem::FirstHealthy(*party) >= 0; };
  h.startWildBattle = [b, e, party](const ZephletBase* species, int level, BattleTrigger trigger) {
    if (!b || !species || !party) return;
    // The date is read as the battle starts, so it is fixed before any catch, even if midnight
    // passes during the fight.
    const auto now = e->app().Now();
    b->StartWildBattle(*party, *species, level, e->random(),
                       FormatCatchDate(now.month, now.day, now.year), trigger);
  };
  GameController* gc = &controller;
  h.startTrainerBattle = [b, party, gc](IBattleTrainer& t) {
    // Only a TrainerController can supply an Opponent(). Any other trainer type, a missing party
    // or a vanished battle ends through EndBattleNoSpots, so the controller is told; the wild hook
    // above simply returns in such cases.
    auto* trainer = dynamic_cast<TrainerController*>(&t);
    if (!b || !party || !trainer) {
      gc->EndBattleNoSpots();
      return;
    }
    b->StartTrainerBattle(*party, trainer->Opponent());
  };
  battle.noSpots = [gc] { gc->EndBattleNoSpots(); };
  if (!b) return;
  // The controller's own handler is already subscribed to its event; the battle only relays.
  // A bare pointer fits inside the function object, which the event copies on each call; the
  // controller outlives the battle as the hooks above already assume.
  b->OnBattleOver.Subscribe(
      [gc](bool won, bool didRun) { gc->events.OnBattleOver.Invoke(won, didRun); });
}

}  // namespace

// The options are taken by value because the agent is moved out of them into the driver. The order
// matters: the interface is built before dialogBox is read, and AddEncounters, which throws on bad
// content, runs before PlugCore, so a failed load leaves the controller's battle hooks unplugged.
BattleParts InstallBattleHooks(engine::Engine& engine, GameController& controller,
                               BattleSetupOptions options) {
  engine::GameObject& o = engine.CreateObject("BattleSystem");
  BattleSystem& battle = o.AddComponent<BattleSystem>();
  auto& stage = o.AddComponent<BattleStage>();
  battle.stage = engine::Ref<BattleStage>(stage);
  if (options.player) {
    stage.player = engine::Ref<engine::GameObject>(options.player->gameObject());
    battle.playerName = options.player->trainerName;
    engine::Ref<PlayerController> p = options.player;
    std::vector<Zephlet>* party = options.party;
    options.player->partyHasHealthyMon = [party] {
      return party && BattleSystem::FirstHealthy(*party) >= 0;
    };
    AddGrassMask(*options.player);
  }
  stage.camera = options.camera;
  // With no current area the stage keeps an empty objectMap, and its spot search then skips the
  // tile test.
  if (options.maps && options.maps->currMapArea)
    stage.objectMap = options.maps->currMapArea->objectMap;
  if (options.zephlets) battle.toilMoveBase = options.zephlets->Moves().FallbackMove();
  // The multiplier scales durations, so it is the inverse of speed: speed 2 gives 0.5 and halves
  // the waits. Zero or a negative speed falls back to 1, which also avoids dividing by zero.
  battle.speedMultiplier = options.battleSpeed > 0 ? 1.f / options.battleSpeed : 1.f;
  engine::AudioSystem* audio = &engine.audio();
  battle.playSound = [audio](std::string clip) { audio->PlayOneShot(clip); };
  engine::GameObject& canvas = CreateBattleUi(engine, battle);
  // The dialogue's typing blip, one a letter (silent with the sound off: the master group is).
  if (BattleDialogueBox* box = battle.dialogBox.Get())
    box->playClick = [audio] { audio->PlayOneShot(kTypingClip); };
  // The driver exists only when an agent was given.
  if (options.agent) {
    auto& driver = o.AddComponent<BattleAgentDriver>();
    driver.battle = engine::Ref<BattleSystem>(battle);
    driver.agent = std::move(options.agent);
  }
  AddEncounters(engine, options);
  PlugMusic(battle, options.maps);
  PlugCore(engine, controller, battle, canvas, options.party);
  controller.hooks.components.Add("battleSystem", battle);
  if (BattleDialogueBox* box = battle.dialogBox.Get())
    controller.hooks.components.Add("battleDialogueBox", *box);
  return {engine::Ref<BattleSystem>(battle), engine::Ref<engine::GameObject>(canvas)};
}

namespace {

void WriteSide(const Zephlet* mon, engine::JsonWriter& out) {
  // The caller has already written the key, so a missing monster must still produce a value, or
  // the JSON would be malformed.
  if (!mon) {
    out.Null();
    return;
  }
  out.BeginObject();
  out.Field("species", mon->Base().monName);
  out.Field("level", mon->Level());
  out.Field("hp", mon->HP());
  out.Field("maxHp", mon->MaxHP());
  out.Field("status", ConditionsDB::GetStatusText(mon->Status()));
  out.EndObject();
}

}  // namespace

// The key is written before the check, so the dump holds a "battle" entry in both cases. A null
// battle is accepted and treated like an inactive one.
void WriteBattleDump(const BattleSystem* battle, engine::JsonWriter& out) {
  out.Key("battle");
  if (!battle || !battle->active) {
    out.Null();
    return;
  }
  out.BeginObject();
  out.Field("state", BattleStateName(battle->state));
  out.Field("isTrainerBattle", battle->isTrainerBattle);
  out.Field("turn", battle->turn);
  out.Key("player");
  WriteSide(battle->PlayerMon(), out);
  out.Key("enemy");
  WriteSide(battle->EnemyMon(), out);
  out.Key("messages").BeginArray();
  for (const std::string& m : battle->messages) out.String(m);
  out.EndArray();
  out.EndObject();
}

// The context's controller must be set, as it is dereferenced without a test. On failure the text
// goes to context.error, and context.battle and the dump stay untouched, since both are set only
// after the installation has succeeded.
bool InstallBattle(PartContext& context) {
  BattleSetupOptions o;
  o.party = context.partyMembers;
  o.zephlets = context.zephlets.get();
  o.contentDir = context.contentDir;
  o.player = engine::Ref<PlayerController>(context.player);
  o.maps = engine::Ref<MapManager>(context.maps);
  o.camera = engine::Ref<engine::GameObject>(context.camera);
  o.battleSpeed = context.battleSpeed;  // held in range: a tiny one would stall every wait
  o.saves = context.saves;
  // An empty name leaves the agent null. Making it outside the try block means an exception thrown
  // there is passed to the caller rather than turned into context.error.
  if (!context.battleAgent.empty()) o.agent = BattleAgent::Make(context.battleAgent, context.seed);
  BattleSystem* battle = nullptr;
  try {
    battle = InstallBattleHooks(context.engine, *context.controller, std::move(o)).battle.Get();
  } catch (const std::exception& e) {
    context.error = e.what();
    return false;
  }
  context.battle = battle;
  engine::Ref<BattleSystem> ref(battle);
  // The dump outlives this call, so it keeps a Ref instead of the bare pointer.
  context.AddDump([ref](engine::JsonWriter& w) { WriteBattleDump(ref.Get(), w); });
  return true;
}

}  // namespace game
