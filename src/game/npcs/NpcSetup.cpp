/*
 * Builds townspeople from their content records and connects them to the rest of the game, in two
 * stages. The first loads the records and registers a builder for the map object type, before the
 * maps exist. The second runs once the other systems are there: it creates the manager, fills the
 * services and sets the hooks, the save section and the dump. Both stages share one NpcServices
 * object, so a townsperson built in the first sees what the second fills in.
 */
#include "game/npcs/NpcSetup.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/battle/BattleTemplates.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/items/ItemSystem.h"
#include "game/npcs/Healer.h"
#include "game/npcs/ItemGiver.h"
#include "game/npcs/NPC.h"
#include "game/npcs/NPCManager.h"
#include "game/npcs/NpcLoader.h"
#include "game/npcs/NpcServices.h"
#include "game/npcs/Teacher.h"
#include "game/npcs/ZephletGiver.h"
#include "game/party/PartySetup.h"
#include "game/presentation/EmojiPool.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"

namespace game {

namespace {

constexpr const char* kType = "Townsperson";
// Side of the square collider in world units. A cell is one unit wide, so the body is narrower
// than its cell.
constexpr float kBody = 0.8f;
constexpr int kHealSound = 11;  // "heal" in data/sounds.json
// Shared by DeclareNpcObjectTypes and RegisterNpcObjectTypes, so the type takes the same key in
// both.
const engine::Templates::Keys kKeys = {"npc"};

// Frames are numbered from 0: figure "baker" and "up" give "baker_walk_up_0", "baker_walk_up_1"
// and so on, up to kWalkFrames - 1. The art must use these names.
std::vector<std::string> WalkFrames(const std::string& figure, const char* dir) {
  std::vector<std::string> out;
  for (int i = 0; i < BattleTemplates::kWalkFrames; ++i)
    out.push_back(figure + "_walk_" + dir + "_" + std::to_string(i));
  return out;
}

void AddFigure(engine::GameObject& o, const NpcInfo& n) {
  // The first picture is the downward one whatever the facing; the animator gets the real
  // direction below.
  auto& ren = o.AddComponent<engine::SpriteRenderer>(n.figure + "_walk_down_0");
  ren.SetSortingLayer("Figures");
  ren.sortByY = true;
  auto& anim = o.AddComponent<CharacterAnimator>();
  anim.walkUpSprites = WalkFrames(n.figure, "up");
  anim.walkDownSprites = WalkFrames(n.figure, "down");
  anim.walkLeftSprites = WalkFrames(n.figure, "left");
  anim.walkRightSprites = WalkFrames(n.figure, "right");
  anim.defaultDirection = n.facing;
  anim.SetFacingDirection(n.facing);
  o.AddComponent<Character>();
  o.AddComponent<engine::BoxCollider>().size = {kBody, kBody};
}

// Gifts, healing and teaching become components of their own. The quest and the merchant are plain
// ids that BuildNpc sets on the NPC.
void AddRoles(engine::GameObject& o, const NpcInfo& n) {
  if (n.giftItem) {
    auto& g = o.AddComponent<ItemGiver>();
    g.item = n.giftItem;
    g.count = n.giftCount;
    g.dialog = n.giftDialog;
  }
  if (n.giftSpecies) {
    auto& g = o.AddComponent<ZephletGiver>();
    // Holds just the species and level as a pattern; ZephletGiver copies it and runs Init on the
    // copy at the handover.
    g.zephletToGive.emplace(*n.giftSpecies, n.giftLevel);
    g.dialog = n.giftZephletDialog;
  }
  if (n.healer) o.AddComponent<Healer>();
  if (n.teaches) o.AddComponent<Teacher>().teaching = n.teaching;
}

void BuildNpc(engine::GameObject& o, const NpcInfo& n, std::shared_ptr<NpcServices> services) {
  o.name = n.id;
  o.layer = GameLayers::kInteractableLayer;
  AddFigure(o, n);
  auto& npc = o.AddComponent<NPC>();
  npc.npcName = n.name;
  npc.dialog = n.dialog;
  npc.movementPattern = n.pattern;
  npc.timeBetweenPattern = n.pause;
  npc.schedule.schedules = n.schedules;
  npc.quest = n.quest;
  npc.chapterDialog = n.chapterDialog;
  npc.merchant = n.merchant;
  // The pointer is shared, not the contents, so the entries may still be empty here and be filled
  // in later by InstallNpcs.
  npc.services = std::move(services);
  AddRoles(o, n);
}

// Without a pool the array is still written, empty, so the key is there either way.
void WriteEmojiDump(const EmojiPool* pool, engine::JsonWriter& w) {
  w.Key("emojis").BeginArray();
  if (pool) {
    pool->VisitShown([&w](const engine::GameObject& o) {
      const auto* ren = o.GetComponent<engine::SpriteRenderer>();
      std::string type = ren ? ren->sprite() : std::string();
      // Cuts the prefix and the last part off the sprite name: in "emoji_happy_2" the last '_' is
      // at 11, so 5 characters from 6 give "happy". In "emoji_happy" the last '_' is at 5, the
      // length wraps to the largest value and the rest, "happy", is taken.
      if (type.rfind("emoji_", 0) == 0) type = type.substr(6, type.rfind('_') - 6);
      w.BeginObject()
          .Field("type", type)
          .Field("x", o.Position().x)
          .Field("y", o.Position().y)
          .EndObject();
    });
  }
  w.EndArray();
}

// The quest talk and the shop are the quests' and trade's, asked through the core's hooks.
void PlugTalk(NPC& npc, GameController& gc) {
  // The lambdas hold the controller and look its hooks up at each call, so a hook set after this
  // point is still used. The controller must outlive them.
  GameController* c = &gc;
  npc.questTalk = [c](std::string key, engine::GameObject& o) {
    return c->hooks.quests.townspersonTalk(std::move(key), &o);
  };
  npc.trade = [c](std::string shop) { return c->hooks.trade.shopTrade(std::move(shop)); };
}

}  // namespace

void DeclareNpcObjectTypes(engine::Templates& templates) {
  templates.Declare(kType, kKeys);
}

void RegisterNpcObjectTypes(engine::Engine& engine, const ItemDatabase* items,
                            const ZephletDatabase& zephlets, const std::string& contentDir,
                            std::shared_ptr<NpcServices> services) {
  // The file is read once, here, and a content error leaves this function before the type is
  // registered. The builder shares ownership of the list, so the records live as long as it does.
  auto npcs = std::make_shared<const std::vector<NpcInfo>>(
      NpcLoader::Load(contentDir + "/data/townspeople.json", items, zephlets));
  engine.templates().Register(
      kType, kKeys, [npcs, services](engine::GameObject& o, const engine::DataNode& config) {
        const std::string id = config["npc"].AsString();
        const NpcInfo* n = NpcLoader::Find(*npcs, id);
        // An id is checked when a map object is built, so the error points at that object's
        // config.
        if (!n) config["npc"].Fail("no townsperson \"" + id + "\" in data/townspeople.json");
        BuildNpc(o, *n, services);
      });
}

bool InstallNpcMapObjects(PartContext& context) {
  // Made before registration, because the builder keeps this very pointer and InstallNpcs later
  // fills the object behind it.
  context.npcServices = std::make_shared<NpcServices>();
  try {
    RegisterNpcObjectTypes(context.engine, context.itemDb, *context.zephlets, context.contentDir,
                           context.npcServices);
  } catch (const engine::ContentError& e) {
    // A content error becomes the context's error text and a false result; other exceptions pass
    // through.
    context.error = e.what();
    return false;
  }
  return true;
}

bool InstallNpcs(PartContext& context) {
  GameController* gc = context.controller;
  // Without a controller or maps there is nothing to manage, which counts as success.
  if (!gc || !context.maps) return true;
  std::shared_ptr<NpcServices> services = context.npcServices;
  // Stands in when InstallNpcMapObjects hasn't run. Townspeople built with another services object
  // wouldn't see these entries.
  if (!services) services = std::make_shared<NpcServices>();
  engine::GameObject& holder = context.engine.CreateObject("Townspeople");
  NPCManager& manager = holder.AddComponent<NPCManager>();
  manager.maps = engine::Ref<MapManager>(*context.maps);
  manager.controller = gc;
  EmojiPool& emojis = EmojiPool::On(holder);
  services->controller = gc;
  services->random = &context.engine.random();
  services->emojis = engine::Ref<EmojiPool>(emojis);
  services->healSound = kHealSound;
  // The bag and the party are optional; an entry left empty makes the service that needs it do
  // nothing.
  if (context.items) services->bag = context.items->bag;
  if (context.party) services->party = engine::Ref<ZephletParty>(context.party->party);
  // The hooks may outlive the manager, so they hold a Ref and test it: once it is gone the calls
  // do nothing and trainerBeaten answers false.
  engine::Ref<NPCManager> m(manager);
  gc->hooks.npcs.npcTransitions = [m] {
    if (m) m->NPCTransitions();
  };
  context.maps->setAllNPCTimeState = [m] {
    if (m) m->SetAllNPCTimeState();
  };
  gc->hooks.npcs.trainerBeaten = [m](std::string id) { return m && m->TrainerBeaten(id); };
  // Covers the townspeople the manager finds at this moment, so the maps must have been built by
  // now for them to get their talk and trade hooks.
  for (NPC* npc : manager.AllNpcs()) {
    PlugTalk(*npc, *gc);
    gc->hooks.components.Add("townsperson", *npc);
  }
  if (context.saves) manager.Register(*context.saves, context.engine.log());
  const EmojiPool* pool = &emojis;
  context.AddDump([m, pool](engine::JsonWriter& w) {
    if (m) m->WriteDump(w);
    WriteEmojiDump(pool, w);
  });
  return true;
}

}  // namespace game
