#include "game/world/WorldSetup.h"

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/VelocityBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Lamp.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/Helpers.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapBuilder.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"
#include "game/world/Portal.h"
#include "game/world/WorldHooks.h"

namespace game {

namespace {

constexpr float kBodySize = 0.8f;
constexpr float kPlayerLightRadius = 3.f;

void AddFigure(engine::GameObject& o, const std::string& frames, int count) {
  auto& ren = o.AddComponent<engine::SpriteRenderer>();
  ren.SetSortingLayer("Figures");
  ren.sortByY = true;
  auto& anim = o.AddComponent<CharacterAnimator>();
  auto list = [&](const char* dir) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
      out.push_back(frames + "_walk_" + dir + "_" + std::to_string(i));
    return out;
  };
  anim.walkUpSprites = list("up");
  anim.walkDownSprites = list("down");
  anim.walkLeftSprites = list("left");
  anim.walkRightSprites = list("right");
  o.AddComponent<Character>();
}

PlayerController& BuildPlayer(engine::Engine& engine, engine::Vec2 at, bool grid) {
  engine::GameObject& o = engine.CreateObject("Player");
  o.layer = GameLayers::kPlayerLayer;
  o.localPosition = at;
  AddFigure(o, "hero_a", 4);
  auto& movement = o.AddComponent<PlayerMovement>();
  movement.isGridMovement = grid;
  auto& player = o.AddComponent<PlayerController>();
  player.playerAnims = {PlayerAnims::FromAtlas("hero_a"), PlayerAnims::FromAtlas("hero_b")};
  player.SetHeroSprites();
  o.AddComponent<engine::BoxCollider>().size = {kBodySize, kBodySize};
  auto& body = o.AddComponent<engine::VelocityBody>();
  const GameLayers& layers = *GameLayers::i;
  body.collisionMask = layers.solidObjectsLayer | layers.interactableLayer | layers.waterLayer;

  engine::GameObject& trigger = o.CreateChild("FreeTrigger");
  trigger.layer = GameLayers::kPlayerLayer;
  auto& box = trigger.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.offset = {0, -0.6f};
  box.size = {0.6f, 0.6f};
  movement.freeTrigger = engine::Ref<engine::GameObject>(trigger);

  engine::GameObject& light = o.CreateChild("PlayerLight");
  auto& lamp = light.AddComponent<engine::Lamp>();
  lamp.radius = kPlayerLightRadius;
  light.SetActive(false);
  player.playerLight = engine::Ref<engine::Lamp>(lamp);
  return player;
}

void BuildCamera(engine::Engine& engine, PlayerController& player) {
  engine::GameObject& o = engine.CreateObject("Main Camera");
  auto& cam = o.AddComponent<engine::Camera>();
  cam.target = engine::Ref<engine::GameObject>(player.gameObject());
  cam.SnapToTarget();
  o.AddComponent<engine::PixelPerfectCamera>().SetReference(
      engine::PixelPerfectCamera::ReferenceFor(engine.app().platformType()));
}

Character& BuildFollower(engine::Engine& engine, PlayerController& player) {
  const engine::Vec2 at = Helpers::GetEmptySpotAround(
      engine.physics(), GameLayers::i->InteractableLayers() | GameLayers::i->ColliderLayers(),
      player.gameObject().Position());
  engine::GameObject& o = engine.CreateObject("FollowMon");
  o.localPosition = at;
  AddFigure(o, "bouldrum", 2);
  auto& follower = *o.GetComponent<Character>();
  player.followerMonster = engine::Ref<Character>(follower);
  return follower;
}

MapManager& BuildMaps(engine::Engine& engine, const std::string& mapsDir) {
  engine::GameObject& window = engine.CreateObject("GameWindow");
  auto& maps = window.AddComponent<MapManager>();
  engine::GameObject& holder = window.CreateChild("MapHolder");
  maps.mapHolder = engine::Ref<engine::GameObject>(holder);
  MapBuilder builder(engine, holder);
  builder.AddWorld(mapsDir);
  builder.Link();
  return maps;
}

// LATER(audio): the map's music on the engine's mixer until an audio manager plugs in its own.
void PlugMapMusic(engine::Engine& engine, MapManager& maps) {
  auto voice = std::make_shared<int>(0);
  auto clip = std::make_shared<std::string>();
  engine::AudioSystem* audio = &engine.audio();
  maps.setAudio = [audio, voice, clip](std::string music) {
    if (music.empty() || (music == *clip && audio->IsPlaying(*voice))) return;
    if (*voice != 0) audio->Stop(*voice);
    *clip = music;
    *voice = audio->Play(music, engine::AudioSystem::kMusic, true, 1);
  };
}

// The step sounds: walking on grass, running on a firmer beat. LATER(settings): until the
// settings exist the sound is always on.
void PlugStepSounds(engine::Engine& engine, PlayerController& player) {
  engine::AudioSystem* audio = &engine.audio();
  player.movement()->playStepSound = [audio](bool running) {
    audio->PlayOneShot(running ? "step_path" : "step_grass", engine::AudioSystem::kSfx, 0.5f);
  };
}

void PlugMaps(GameController& controller, MapManager& maps, PlayerController& player) {
  engine::Ref<PlayerController> p(player);
  maps.onMapChanged = [p](MapArea& area) {
    if (!p) return;
    p->currentMapArea = engine::Ref<MapArea>(area);
    p->currMapID = area.mapID;
  };
  maps.showErrorWindow = [&controller](std::string text) {
    controller.hooks.ui.localMessage(std::move(text));
  };
}

// Where a player placed on a map without a position stands: beside the map's first way in,
// as if they had just arrived through it.
engine::Vec2 ArrivalPoint(MapManager& maps, int mapId) {
  if (mapId == MapManager::kHomeMap) return kNewGameSpawn;
  std::vector<Portal*> portals;
  if (MapArea* map = maps.MapAt(mapId)) map->gameObject().GetComponentsInChildren(portals);
  if (portals.empty()) return kNewGameSpawn;
  return portals.front()->gameObject().Position() + Portal::SpawnOffset(portals.front()->spawnDir);
}

void LoadInputAndArt(engine::Engine& engine, const std::string& contentDir) {
  if (!engine.input().FindAction("PlayerInputActions.Player/Move"))
    engine.input().LoadBindingsFile(contentDir + "/input/bindings.json");
  if (!engine.render().sprites().HasContent()) engine.render().LoadSprites(contentDir + "/art");
}

}  // namespace

bool CreateWorld(engine::Engine& engine, GameController& controller, const WorldOptions& options,
                 World& out, std::string& error) {
  try {
    Helpers::ApplyProgramSettings(engine);
    if (options.platform) engine.app().SetPlatformType(*options.platform);
    LoadInputAndArt(engine, options.contentDir);
    if (!GameLayers::i) engine.CreateObject("GameLayers").AddComponent<GameLayers>();
    MapManager& maps = BuildMaps(engine, options.contentDir + "/maps");
    if (!maps.MapAt(options.mapId))
      throw engine::ContentError("no map with id " + std::to_string(options.mapId) + " in " +
                                 options.contentDir + "/maps/world.json");
    engine::Vec2 start = options.position ? *options.position : ArrivalPoint(maps, options.mapId);
    PlayerController& player = BuildPlayer(engine, start, options.gridMovement);
    PlugMapMusic(engine, maps);
    PlugStepSounds(engine, player);
    PlugMaps(controller, maps, player);
    maps.ChangeMap(options.mapId);
    BuildCamera(engine, player);
    out = World{};
    out.root = engine::Ref<engine::GameObject>(maps.gameObject());
    out.map = maps.currMapArea;
    out.maps = engine::Ref<MapManager>(maps);
    out.player = engine::Ref<PlayerController>(player);
    if (options.follower) out.follower = engine::Ref<Character>(BuildFollower(engine, player));
    InstallWorldHooks(controller.hooks.world, player, maps);
    player.movement()->SetMoveState();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool ParsePositionText(std::string_view text, engine::Vec2& out, std::string& error) {
  if (PlayerMovement::GetSpawnPosFromFloat(text, out)) return true;
  error = "position \"" + std::string(text) + "\" must be two numbers X,Y";
  return false;
}

void WriteWorldDump(const World& world, engine::JsonWriter& out) {
  const MapManager* maps = world.maps.Get();
  const MapArea* current = maps && maps->currMapArea ? maps->currMapArea.Get() : world.map.Get();
  out.Field("map", current ? current->mapID : -1);
  out.Key("shownMaps").BeginArray();
  if (maps) {
    for (int id : maps->ShownMapIds()) out.Int(id);
  }
  out.EndArray();
  const PlayerController* p = world.player.Get();
  if (!p) return;
  const engine::Vec2 pos = p->gameObject().Position();
  const Character* ch = p->character();
  out.Key("player").BeginObject();
  out.Field("x", pos.x);
  out.Field("y", pos.y);
  out.Field("facing", FacingDirectionName(p->GetFacingDirection()));
  out.Field("moving", ch && ch->isMoving);
  out.Field("running", ch && ch->isRunning);
  out.EndObject();
}

}  // namespace game
