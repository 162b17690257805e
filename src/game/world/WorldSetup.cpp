/*
 * Builds a playable world in the engine: layers, object types, maps, player and camera, then the
 * callbacks that join them to the game controller and the save manager. CreateWorld drives this in
 * a fixed order, because later steps look up what earlier ones made, and it turns a thrown
 * exception into an error text. A player without a given position is placed by a search for a door
 * or a free tile. InstallWorld wraps this for a program part, copying its context in and the
 * results out, and adds a dump that writes the world's state as JSON.
 */
#include "game/world/WorldSetup.h"

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/VelocityBody.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Lamp.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tiles/Tilemap.h"
#include "engine/ui/UiPalette.h"
#include "game/core/Directions.h"
#include "game/core/EnergyRules.h"
#include "game/core/GameController.h"
#include "game/core/Grid.h"
#include "game/core/PartContext.h"
#include "game/core/ProgramSettings.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapBuilder.h"
#include "game/world/MapLoader.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"
#include "game/world/PlayerVitals.h"
#include "game/world/Portal.h"
#include "game/world/Sit.h"
#include "game/world/Sleep.h"
#include "game/world/WorldHooks.h"
#include "game/world/WorldObjectTypes.h"

namespace game {

namespace {

constexpr float kBodySize = 0.8f;
constexpr float kPlayerLightRadius = 3.f;
// The circle tested at a cell's centre stays 0.2 inside the cell's edges, so what lies wholly in
// the next cell doesn't count.
constexpr float kArrivalClearance = 0.3f;
constexpr float kPlayerLightIntensity = 0.75f;

// Sprite names are put together from the prefix, direction and index: "hero_a" with count 4 gives
// hero_a_walk_up_0 to hero_a_walk_up_3, and likewise for the other directions.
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

// The emoji and the sleeping effect float above the head, hidden until wanted.
void BuildVitals(engine::GameObject& player) {
  auto& vitals = player.AddComponent<PlayerVitals>();
  auto above = [&player](const char* name, const char* sprite, engine::Vec2 at) {
    engine::GameObject& o = player.CreateChild(name);
    o.localPosition = at;
    o.AddComponent<engine::SpriteRenderer>(sprite).SetSortingLayer("Above");
    o.SetActive(false);
    return engine::Ref<engine::GameObject>(o);
  };
  vitals.emoji = above("Emoji", "emoji_tired_0", {0, 1.5f});
  // Lets the emoji go on playing while game time is stopped.
  vitals.emoji->AddComponent<engine::AnimationPlayer>().useUnscaledTime = true;
  vitals.sleepZs = above("SleepZs", PlayerVitals::kSleepZs, {0.5f, 1});
}

// A loaded position on a bed or a chair puts the player in it.
void PlugSeats(PlayerController& player) {
  // Answers true when the collider was a seat and has taken the player. The seat is found by its
  // component, so a collider of another kind just gives false.
  player.movement()->seatPlayer = [](engine::Collider& c) {
    if (auto* bed = c.gameObject().GetComponent<Sleep>()) {
      bed->SetInBed();
      return true;
    }
    if (auto* chair = c.gameObject().GetComponent<Sit>()) {
      chair->SetInChair();
      return true;
    }
    return false;
  };
}

PlayerController& BuildPlayer(engine::Engine& engine, engine::Vec2 at, bool grid) {
  engine::GameObject& o = engine.CreateObject("Player");
  o.layer = GameLayers::kPlayerLayer;
  o.localPosition = at;
  AddFigure(o, "hero_a", 4);
  auto& movement = o.AddComponent<PlayerMovement>();
  movement.isGridMovement = grid;
  auto& player = o.AddComponent<PlayerController>();
  // Entries 0 and 1 are the hero figures that the gender chooses between, so their order matters.
  // SetHeroSprites needs them in place.
  player.playerAnims = {PlayerAnims::FromAtlas("hero_a"), PlayerAnims::FromAtlas("hero_b")};
  player.SetHeroSprites();
  o.AddComponent<engine::BoxCollider>().size = {kBodySize, kBodySize};
  auto& body = o.AddComponent<engine::VelocityBody>();
  const GameLayers& layers = *GameLayers::i;
  // These layers stop the body. Ledges, portals and map loaders are left out, so the player can
  // move into their areas.
  body.collisionMask = layers.solidObjectsLayer | layers.interactableLayer | layers.waterLayer;

  engine::GameObject& trigger = o.CreateChild("FreeTrigger");
  trigger.layer = GameLayers::kPlayerLayer;
  auto& box = trigger.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  // With the size below, the box covers y -0.9 to -0.3 relative to the player: from just inside
  // the body, whose lower edge is at -0.4, into the tile beneath.
  box.offset = {0, -0.6f};
  box.size = {0.6f, 0.6f};
  movement.freeTrigger = engine::Ref<engine::GameObject>(trigger);

  BuildVitals(o);

  engine::GameObject& light = o.CreateChild("PlayerLight");
  auto& lamp = light.AddComponent<engine::Lamp>();
  lamp.radius = kPlayerLightRadius;
  lamp.color = engine::palette::sand;  // a warm pool about the player
  lamp.intensity = kPlayerLightIntensity;
  // Stays off until the showPlayerLight hook switches the object on.
  light.SetActive(false);
  player.playerLight = engine::Ref<engine::Lamp>(lamp);
  return player;
}

engine::Camera& BuildCamera(engine::Engine& engine, PlayerController& player) {
  // InstallWorld finds the camera by this name, so the two must match.
  engine::GameObject& o = engine.CreateObject("Main Camera");
  auto& cam = o.AddComponent<engine::Camera>();
  cam.target = engine::Ref<engine::GameObject>(player.gameObject());
  // Needs the target set first; it starts the view on the player.
  cam.SnapToTarget();
  // The reference depends on the platform, so a platform override has to be applied before the
  // camera is built.
  o.AddComponent<engine::PixelPerfectCamera>().SetReference(
      engine::PixelPerfectCamera::ReferenceFor(engine.app().platformType()));
  return cam;
}

Character& BuildFollower(engine::Engine& engine, PlayerController& player) {
  // Searches among the colliders already in the scene, so the map and the player must exist first.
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
  // Comes after the whole world is added, as a portal may name a destination on a map read later
  // than its own.
  builder.Link();
  return maps;
}

// The map's music and its indoor level go to the audio manager.
void PlugMapMusic(GameController& controller, MapManager& maps) {
  // The hook is looked up on each call, so the audio part may plug in later, but the controller
  // must outlive the maps.
  maps.setAudio = [&controller](std::string_view music) { controller.hooks.audio.setAudio(music); };
  maps.toggleIndoorOutdoor = [&controller](bool indoors) {
    controller.hooks.audio.toggleIndoorOutdoor(indoors);
  };
}

// The step sounds: walking on grass, running on a firmer beat (the movement keeps the
// player's footstep setting).
// A step's sound stops when the step is over.
void PlugStepSounds(engine::Engine& engine, PlayerController& player) {
  engine::AudioSystem* audio = &engine.audio();
  // Both callbacks share this voice number, so a stop reaches the sound the last step started; 0
  // means none.
  auto voice = std::make_shared<int>(0);
  player.movement()->playStepSound = [audio, voice](bool running) {
    *voice =
        audio->PlayOneShot(running ? "step_path" : "step_grass", engine::AudioSystem::kSfx, 0.5f);
  };
  player.movement()->stopStepSound = [audio, voice] {
    if (*voice != 0) audio->Stop(*voice);
    *voice = 0;
  };
}

// The player's one-shots (pick-ups, tools) face where the turn lock keeps it.
void PlugFacing(PlayerController& player) {
  engine::Ref<PlayerController> p(player);
  if (CharacterAnimator* anim = player.animator())
    anim->playerFacing = [p] { return p ? p->GetFacingDirection() : FacingDirection::Down; };
}

// The hooks kept on the world's components join the unplugged-hook check.
void ListComponentHooks(GameController& controller, MapManager& maps, PlayerController& player) {
  ComponentHooks& list = controller.hooks.components;
  list.Add("playerController", player);
  if (PlayerMovement* movement = player.movement()) list.Add("playerMovement", *movement);
  if (CharacterAnimator* anim = player.animator()) list.Add("playerAnimator", *anim);
  list.Add("mapManager", maps);
  for (MapArea* area : maps.GetAllMaps())
    if (area) list.Add("mapArea", *area);
}

// The camera keeps to the current map, except towards a neighbour shown beside it.
void PlugMaps(GameController& controller, MapManager& maps, PlayerController& player,
              engine::Camera& camera) {
  engine::Ref<MapManager> m(maps);
  engine::Ref<PlayerController> p(player);
  engine::Ref<engine::Camera> cam(camera);
  // Plugged before the first ChangeMap, or the camera would start without the map's bounds and the
  // player without its map id. Sleep::SetSpawnPoint later records that id.
  maps.onMapChanged = [p, cam](MapArea& area) {
    if (cam) cam->bounds = area.ViewBounds();
    if (!p) return;
    p->currentMapArea = engine::Ref<MapArea>(area);
    p->currMapID = area.mapID;
  };
  maps.showErrorWindow = [&controller](std::string text) {
    controller.hooks.ui.localMessage(std::move(text));
  };
}

// A tile the player may stand on: nothing solid, no water, no way out underfoot.
bool FreeCell(engine::Engine& engine, const MapArea& map, engine::Vec2i cell) {
  if (!map.bounds.Contains(cell)) return false;
  if (map.objectMap && map.objectMap->HasTile(cell)) return false;
  const GameLayers& l = *GameLayers::i;
  // Wider than what blocks walking: ledges and map loaders also rule a cell out, so the player
  // doesn't arrive on something that acts at once.
  const engine::LayerMask mask =
      l.ColliderLayers() | l.interactWalkLayer | l.waterLayer | l.ledgeLayer | l.MapLoaderLayers();
  const engine::Vec2 centre{cell.x + 0.5f, cell.y + 0.5f};
  return !engine.physics().OverlapCircle(centre, kArrivalClearance, mask);
}

// The free tile nearest to from (steps along the grid, in a fixed order); from's own tile when the
// map has none within reach.
engine::Vec2 FreeCellNear(engine::Engine& engine, const MapArea& map, engine::Vec2 from) {
  const engine::Vec2i start = Helpers::VecToVecInt2(from);
  // Width plus height is more steps than lie between any two cells of the map, so a search
  // starting on the map can try them all.
  const int reach = map.bounds.size.x + map.bounds.size.y;
  // Each r is a ring of cells exactly r steps away, taken from the bottom row up and left before
  // right. Around (5, 5), r = 1 tries (5, 4), (4, 5), (6, 5) and (5, 6).
  for (int r = 0; r <= reach; ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      const int k = r - std::abs(dy);
      for (int dx : {-k, k}) {
        const engine::Vec2i cell{start.x + dx, start.y + dy};
        if (FreeCell(engine, map, cell)) return {cell.x + 0.5f, cell.y + 0.5f};
        // At the ring's top and bottom, -k and k are the same cell, so one test is enough.
        if (k == 0) break;
      }
    }
  }
  return {start.x + 0.5f, start.y + 0.5f};
}

// Where a player placed on a map without a position stands: beside the map's first door, as
// if they had just come through it; on a map without one, on a free tile beside its first
// map loader, or else nearest its centre.
engine::Vec2 ArrivalPoint(engine::Engine& engine, MapManager& maps, int mapId) {
  if (mapId == MapManager::kHomeMap) return kNewGameSpawn;
  // Relies on the caller having checked that the map exists, as CreateWorld does.
  MapArea& map = *maps.MapAt(mapId);
  std::vector<Portal*> portals;
  map.gameObject().GetComponentsInChildren(portals);
  // The portal's offset alone decides the spot and FreeCell isn't asked, so the tile before a
  // map's first portal has to be walkable.
  if (!portals.empty())
    return portals.front()->gameObject().Position() +
           Portal::SpawnOffset(portals.front()->spawnDir);
  std::vector<MapLoader*> loaders;
  map.gameObject().GetComponentsInChildren(loaders);
  if (!loaders.empty()) return FreeCellNear(engine, map, loaders.front()->gameObject().Position());
  const engine::BoundsInt& b = map.bounds;
  return FreeCellNear(engine, map, {b.xMin() + b.size.x / 2.f, b.yMin() + b.size.y / 2.f});
}

// A tester's --pos must lie on the map it names.
void CheckOnMap(const MapArea& map, engine::Vec2 at) {
  if (map.Contains(at)) return;
  const engine::BoundsInt& b = map.bounds;
  throw engine::ContentError("position " + engine::FormatFloat(at.x) + "," +
                             engine::FormatFloat(at.y) + " is not on map " +
                             std::to_string(map.mapID) + " \"" + map.gameObject().name + "\" (x " +
                             std::to_string(b.xMin()) + " to " + std::to_string(b.xMax()) + ", y " +
                             std::to_string(b.yMin()) + " to " + std::to_string(b.yMax()) + ")");
}

void LoadInputAndArt(engine::Engine& engine, const std::string& contentDir) {
  // Bindings and sprites already loaded are kept, so a second world in the same engine doesn't
  // load them again. Finding the Move action stands for the whole bindings file.
  if (!engine.input().FindAction("PlayerInputActions.Player/Move"))
    engine.input().LoadBindingsFile(contentDir + "/input/bindings.json");
  if (!engine.render().sprites().HasContent()) engine.render().LoadSprites(contentDir + "/art");
}

}  // namespace

// On false, error holds the reason and out should not be used; objects created before the failure
// stay in the engine.
bool CreateWorld(engine::Engine& engine, GameController& controller, const WorldOptions& options,
                 World& out, std::string& error) {
  try {
    Helpers::ApplyProgramSettings(engine);
    if (options.platform) engine.app().SetPlatformType(*options.platform);
    LoadInputAndArt(engine, options.contentDir);
    // FreeCell, BuildPlayer and BuildFollower read GameLayers::i without a test, so it has to
    // exist before them. An instance already present is kept.
    if (!GameLayers::i) engine.CreateObject("GameLayers").AddComponent<GameLayers>();
    RegisterWorldObjectTypes(engine.templates());
    MapManager& maps = BuildMaps(engine, options.contentDir + "/maps");
    if (!maps.MapAt(options.mapId))
      throw engine::ContentError("no map with id " + std::to_string(options.mapId) + " in " +
                                 options.contentDir + "/maps/world.json");
    if (options.position) CheckOnMap(*maps.MapAt(options.mapId), *options.position);
    engine::Vec2 start =
        options.position ? *options.position : ArrivalPoint(engine, maps, options.mapId);
    PlayerController& player = BuildPlayer(engine, start, options.gridMovement);
    engine::Camera& camera = BuildCamera(engine, player);
    PlugMapMusic(controller, maps);
    PlugStepSounds(engine, player);
    PlugSeats(player);
    PlugFacing(player);
    PlugMaps(controller, maps, player, camera);
    ListComponentHooks(controller, maps, player);
    // Comes after the callbacks are plugged, so the first map reaches camera and player like a
    // later one, and before out.map takes the current area.
    maps.ChangeMap(options.mapId);
    out = World{};
    out.root = engine::Ref<engine::GameObject>(maps.gameObject());
    out.map = maps.currMapArea;
    out.maps = engine::Ref<MapManager>(maps);
    out.player = engine::Ref<PlayerController>(player);
    if (options.follower) out.follower = engine::Ref<Character>(BuildFollower(engine, player));
    // A null SaveLoad::sl is allowed: the hooks are plugged and no save records are registered.
    InstallWorldHooks(controller.hooks.world, player, maps, SaveLoad::sl);
    player.movement()->SetMoveState();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool ParsePositionText(std::string_view text, engine::Vec2& out, std::string& error) {
  // The same reader as for saved positions, so both accept one format.
  if (PlayerMovement::GetSpawnPosFromFloat(text, out)) return true;
  error = "position \"" + std::string(text) + "\" must be two numbers X,Y";
  return false;
}

void WriteWorldDump(const World& world, engine::JsonWriter& out, const GameController* controller) {
  const MapManager* maps = world.maps.Get();
  // The manager's current map wins, as the player may have moved on from world.map, which was set
  // at creation.
  const MapArea* current = maps && maps->currMapArea ? maps->currMapArea.Get() : world.map.Get();
  out.Field("map", current ? current->mapID : -1);
  out.Key("shownMaps").BeginArray();
  if (maps) {
    for (int id : maps->ShownMapIds()) out.Int(id);
  }
  out.EndArray();
  const PlayerController* p = world.player.Get();
  // Without a player the dump ends after shownMaps, with no player or spawn object.
  if (!p) return;
  const engine::Vec2 pos = p->gameObject().Position();
  const Character* ch = p->character();
  out.Key("player").BeginObject();
  out.Field("x", pos.x);
  out.Field("y", pos.y);
  out.Field("facing", FacingDirectionName(p->GetFacingDirection()));
  out.Field("moving", ch && ch->isMoving);
  out.Field("running", ch && ch->isRunning);
  if (controller) out.Field("stepsSinceBattle", controller->stepsSinceBattle);
  out.Field("energy", p->energy);
  out.Field("isAsleep", p->isAsleep);
  // Energy exactly at the limit already counts as tired.
  out.Field("isTired", p->energy <= EnergyRules::kTired);
  // The intro's choices: the name and the hero figure (0 or 1).
  const SaveLoad* saves = SaveLoad::sl;
  out.Field("name", saves ? saves->playerName : std::string());
  out.Field("hero", saves ? saves->gender : 0);
  out.EndObject();
  // The store is what the pass-out reads; the player's copy stands in without a save manager.
  int spawnMap = p->spawnMap;
  std::string spawnPos = p->spawnPos;
  // An empty stored position means no spawn point is set, so the map is written as -1 and the
  // stored number isn't read.
  if (controller && controller->hooks.saveLoad.getString) {
    spawnPos = controller->hooks.saveLoad.getString(StoreKeys::kSpawnPos);
    spawnMap = spawnPos.empty() ? -1 : controller->hooks.saveLoad.getInt(StoreKeys::kSpawnMap);
  }
  out.Key("spawn").BeginObject();
  out.Field("map", spawnMap);
  out.Field("pos", spawnPos);
  out.EndObject();
}

bool InstallWorld(PartContext& context) {
  WorldOptions o;
  o.contentDir = context.contentDir;
  o.mapId = context.mapId;
  o.position = context.position;
  o.gridMovement = context.gridMovement;
  o.platform = context.platform;
  World world;
  if (!CreateWorld(context.engine, *context.controller, o, world, context.error)) return false;
  context.player = world.player.Get();
  context.maps = world.maps.Get();
  // World carries no camera, so it is found by the name BuildCamera gives it. The context gets a
  // plain pointer, not a Ref.
  for (const auto& root : context.engine.activeScene().roots())
    if (root->name == "Main Camera") context.camera = root.get();
  const GameController* controller = context.controller;
  // The closure copies world, so its Refs last beyond this function and can tell when an object
  // has gone. The controller is a plain pointer and must live as long as the dump is used.
  context.AddDump(
      [world, controller](engine::JsonWriter& w) { WriteWorldDump(world, w, controller); });
  return true;
}

}  // namespace game
