/*
 * Fills game objects for trainers and map monsters from content data, through builders registered
 * with the engine's templates. Registering loads the trainer list once and keeps it with the
 * trainer builder, which looks up an id for each object and adds the figure, controller, party and
 * view. A map monster takes its settings from its own node, and only the species comes from the
 * database. Both builders report an unknown name through Fail on the node that holds it.
 */
#include "game/battle/BattleTemplates.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/battle/MapMonster.h"
#include "game/battle/TrainerController.h"
#include "game/battle/TrainerFov.h"
#include "game/battle/TrainerLoader.h"
#include "game/core/PartContext.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

constexpr float kTrainerBody = 0.8f;  // and a map monster's
// Taken off the whole width and length, so the view stays 0.1 inside its cells on each side and
// does not touch the neighbouring ones.
constexpr float kFovInset = 0.2f;

// Builds the sprite names of one direction, numbered from 0 to kWalkFrames - 1: figure "a" facing
// "up" starts with "a_walk_up_0".
std::vector<std::string> WalkFrames(const std::string& figure, const char* dir) {
  std::vector<std::string> out;
  for (int i = 0; i < BattleTemplates::kWalkFrames; ++i)
    out.push_back(figure + "_walk_" + dir + "_" + std::to_string(i));
  return out;
}

void AddTrainerFigure(engine::GameObject& o, const TrainerInfo& t) {
  auto& ren = o.AddComponent<engine::SpriteRenderer>(t.figure + "_walk_down_0");
  ren.SetSortingLayer("Figures");
  ren.sortByY = true;
  auto& anim = o.AddComponent<CharacterAnimator>();
  anim.walkUpSprites = WalkFrames(t.figure, "up");
  anim.walkDownSprites = WalkFrames(t.figure, "down");
  anim.walkLeftSprites = WalkFrames(t.figure, "left");
  anim.walkRightSprites = WalkFrames(t.figure, "right");
  anim.defaultDirection = t.facing;
  anim.SetFacingDirection(t.facing);
  o.AddComponent<Character>();
  o.AddComponent<engine::BoxCollider>().size = {kTrainerBody, kTrainerBody};
}

// Its view, drawn facing down and turned to the trainer's facing: the cells 1..fov ahead.
engine::GameObject& AddFov(engine::GameObject& o, const TrainerInfo& t, TrainerController& c) {
  engine::GameObject& fov = o.CreateChild("Fov");
  fov.layer = GameLayers::kFovLayer;
  auto& box = fov.AddComponent<engine::BoxCollider>();
  // With a view of 3 the box is 2.8 long and centred 2 below the trainer, so it spans 0.6 to 3.4.
  // That lies within cells 1 to 3, which reach from 0.5 to 3.5, and leaves the trainer's own cell
  // out.
  const float length = static_cast<float>(t.fov);
  box.size = {1 - kFovInset, length - kFovInset};
  box.offset = {0, -(length + 1) * 0.5f};
  box.isTrigger = true;
  fov.AddComponent<TrainerFov>().trainer = engine::Ref<TrainerController>(c);
  return fov;
}

void BuildTrainer(engine::GameObject& o, const TrainerInfo& t, engine::Random& random) {
  o.name = t.id;
  o.layer = GameLayers::kInteractableLayer;
  AddTrainerFigure(o, t);
  auto& c = o.AddComponent<TrainerController>();
  c.trainerName = t.name;
  c.dialog = t.before;
  c.dialogAfterBattle = t.after;
  c.facing = t.facing;
  // Each trainer object gets its own monsters, made with draws from the given source. The order in
  // which trainers are built therefore affects what they roll.
  for (const PartyText::Entry& e : t.party) {
    Zephlet mon(*e.species, e.level);
    mon.Init(random);
    c.party.push_back(std::move(mon));
  }
  engine::GameObject& exclaim = o.CreateChild("Exclaim");
  exclaim.localPosition = {0, 1};
  auto& mark = exclaim.AddComponent<engine::SpriteRenderer>(BattleTemplates::kExclaimSprite);
  mark.SetSortingLayer("Effects");
  // Hidden from the start; the controller keeps a reference to it.
  exclaim.SetActive(false);
  c.exclaim = engine::Ref<engine::GameObject>(exclaim);
  c.fovObject = engine::Ref<engine::GameObject>(AddFov(o, t, c));
  // AddFov lays the view out facing down, so the turn comes last, once fovObject is set.
  c.SetFovRotation(t.facing);
}

// Accepts exactly one tile along one axis, because the absolute values must add up to 1: "0,-1"
// passes, while "1,1" gives 2 and "0,0" gives 0. The size is tested first, so xy[1] is not read
// from a shorter list.
engine::Vec2 ReadStep(const std::string& text, const engine::DataNode& node) {
  const std::vector<std::string> xy = engine::Split(text, ',');
  int x = 0, y = 0;
  if (xy.size() != 2 || !engine::TryParseInt(xy[0], x) || !engine::TryParseInt(xy[1], y) ||
      std::abs(x) + std::abs(y) != 1)
    node.Fail("step \"" + text + "\" is not one of 1,0 -1,0 0,1 0,-1");
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Steps are split at semicolons, so "1,0;0,1" gives two. An empty text is a valid pattern with no
// steps.
std::vector<engine::Vec2> ReadPattern(const engine::DataNode& node) {
  std::vector<engine::Vec2> out;
  const std::string text = node.AsString();
  if (text.empty()) return out;
  for (const std::string& step : engine::Split(text, ';')) out.push_back(ReadStep(step, node));
  return out;
}

// Register and Declare share these lists, so a key added here is known to both.
const engine::Templates::Keys kMapMonsterKeys = {"species", "pattern", "random", "pause"};
const engine::Templates::Keys kTrainerKeys = {"trainer"};

void RegisterMapMonster(engine::Engine& engine, const ZephletDatabase& db) {
  // The builder keeps this pointer and not a copy, so the database must outlive the registered
  // template.
  const ZephletDatabase* zephlets = &db;
  engine.templates().Register(
      BattleTemplates::kMapMonster, kMapMonsterKeys,
      [zephlets](engine::GameObject& o, const engine::DataNode& c) {
        const std::string name = c["species"].AsString();
        const ZephletBase* species = zephlets->FindSpecies(name);
        // The species is dereferenced just below, so this counts on Fail not returning.
        if (!species) c["species"].Fail("no species \"" + name + "\"");
        o.layer = GameLayers::kInteractableLayer;
        MapMonster& mon = MapMonster::Build(o, *species);
        o.AddComponent<engine::BoxCollider>().size = {kTrainerBody, kTrainerBody};
        if (c.Has("pattern")) mon.movementPattern = ReadPattern(c["pattern"]);
        mon.isRandomMove = c.GetBool("random", false);
        mon.timeBetweenPattern = c.GetFloat("pause", 1.f, 0.1f, 60.f);
      });
}

}  // namespace

void BattleTemplates::Register(engine::Engine& engine, const ZephletDatabase& db,
                               const std::string& contentDir) {
  // The builder shares ownership of the list, which keeps the TrainerInfo pointers from Find valid
  // for as long as the builder exists. Loading comes before either template is registered, so a
  // load that throws leaves neither behind.
  auto trainers = std::make_shared<const std::vector<TrainerInfo>>(
      TrainerLoader::Load(contentDir + "/data/trainers.json", db));
  engine::Engine* e = &engine;
  RegisterMapMonster(engine, db);
  engine.templates().Register(
      kTrainer, kTrainerKeys, [trainers, e](engine::GameObject& o, const engine::DataNode& config) {
        const std::string id = config["trainer"].AsString();
        const TrainerInfo* t = TrainerLoader::Find(*trainers, id);
        if (!t) config["trainer"].Fail("no trainer \"" + id + "\" in data/trainers.json");
        BuildTrainer(o, *t, e->random());
      });
}

// Turns a ContentError into a message in context.error and false; other exceptions pass through to
// the caller.
bool InstallBattleMapObjects(PartContext& context) {
  try {
    BattleTemplates::Register(context.engine, *context.zephlets, context.contentDir);
  } catch (const engine::ContentError& e) {
    context.error = e.what();
    return false;
  }
  return true;
}

// Makes the names and keys known without builders, so it needs neither the database nor the
// trainer file.
void BattleTemplates::Declare(engine::Templates& templates) {
  templates.Declare(kTrainer, kTrainerKeys);
  templates.Declare(kMapMonster, kMapMonsterKeys);
}

}  // namespace game
