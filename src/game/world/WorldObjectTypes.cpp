/*
 * Builds the scene objects a map can place: a factory per type sets up name, layer, sprite and
 * colliders as needed and copies the properties into the component that does the work. Registering
 * ties the factories to their type names for the templates to run. Small helpers share the solid
 * body, the opening hours and the search for the owning map. Bad property text stops the build
 * through Fail on the node it came from. Lamps also change their map, giving it a common parent
 * for its lights.
 */
#include "game/world/WorldObjectTypes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Lamp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiPalette.h"
#include "game/presentation/PlayAnimSpriteRend.h"
#include "game/world/DoorObject.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapLoader.h"
#include "game/world/MapSign.h"
#include "game/world/Portal.h"
#include "game/world/Sit.h"
#include "game/world/Sleep.h"
#include "game/world/TerrainBuilder.h"

namespace game {

namespace {

// Less than a full cell, which leaves a gap of 0.1 on each side between an object and the next
// cell.
constexpr float kObjectBody = 0.8f;
constexpr float kLoaderInset = 0.2f;
constexpr int kDoorFrameCount = 4;
constexpr const char* kLampPostOff = "lamp_post_off";
constexpr const char* kLampPostOn = "lamp_post_on";

std::vector<std::string> DoorFrameNames(const std::string& prefix) {
  std::vector<std::string> out;
  for (int f = 0; f < kDoorFrameCount; ++f) out.push_back(prefix + "_" + std::to_string(f));
  return out;
}

FacingDirection ReadSpawnDir(const engine::DataNode& c) {
  // Must keep the order of FacingDirection's values, because the index is cast to it: "Left" is 2.
  // A missing property reads as Down.
  static const char* const names[] = {"Up", "Down", "Left", "Right", "None"};
  const std::string text = c.GetString("spawnDir", "Down");
  for (int d = 0; d < 5; ++d)
    if (text == names[d]) return static_cast<FacingDirection>(d);
  c["spawnDir"].Fail("\"" + text + "\" is not Up, Down, Left or Right");
}

// For a missing or empty openHours, timed comes back false and the hours keep their defaults. A
// text such as "9:00-17:00" sets it, and one that doesn't parse fails the build.
OpeningHours ReadHours(const engine::DataNode& c, bool& timed) {
  OpeningHours hours;
  const std::string text = c.GetString("openHours", "");
  timed = !text.empty();
  if (timed && !hours.Parse(text.c_str())) c["openHours"].Fail("\"" + text + "\" is not h:mm-h:mm");
  return hours;
}

// The object must already hang directly under its map when the factory runs; otherwise the build
// fails here.
MapArea& MapOf(engine::GameObject& o, const engine::DataNode& c) {
  MapArea* area = o.parent() ? o.parent()->GetComponent<MapArea>() : nullptr;
  if (!area) c.Fail("made outside a map");
  return *area;
}

engine::BoxCollider& ObjectBox(engine::GameObject& obj, engine::Vec2 size, bool trigger) {
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

void MakeSolid(engine::GameObject& o, const char* name, const std::string& sprite) {
  o.name = name;
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>(sprite).SetSortingLayer("Objects");
  ObjectBox(o, {kObjectBody, kObjectBody}, false);
}

void MakeSign(engine::GameObject& o, const engine::DataNode& c) {
  MakeSolid(o, "Sign", "signpost");
  o.AddComponent<MapSign>().text = c.GetString("text", "");
}

// Solid as furniture and found by the interaction check.
void MakeBed(engine::GameObject& o, const engine::DataNode&) {
  MakeSolid(o, "Bed", "bed");
  o.AddComponent<Sleep>();
}

// isHorizontal (the default): sat on from below, facing up; else from the side, isLeft
// saying which.
void MakeChair(engine::GameObject& o, const engine::DataNode& c) {
  auto& sit = o.AddComponent<Sit>();
  sit.isHorizontal = c.GetBool("isHorizontal", true);
  sit.isLeft = c.GetBool("isLeft", false);
  sit.isAbove = c.GetBool("isAbove", false);
  // The picture is named for the side opposite the one used: isLeft gives chair_right. On a
  // horizontal chair isLeft doesn't change it.
  MakeSolid(o, "Chair", sit.isHorizontal ? "chair_up" : sit.isLeft ? "chair_right" : "chair_left");
}

engine::Lamp& AddLight(engine::GameObject& o, float radius, bool post) {
  auto& lamp = o.AddComponent<engine::Lamp>();
  lamp.radius = radius;
  lamp.color = engine::palette::orange;
  if (post) {
    auto& head = o.AddComponent<engine::SpriteRenderer>(kLampPostOn);
    head.SetSortingLayer("Objects");
    head.sortingOrder = 1;
  }
  return lamp;
}

// Outdoors a lamp stands on a post, which is always there; its light (with the post's lit
// head over it) is what the clock switches, so it lives under the map's lights. Indoors the
// light alone.
void MakeLamp(engine::GameObject& o, const engine::DataNode& c) {
  MapArea& area = MapOf(o, c);
  // The first lamp of a map makes the parent and later ones reuse it.
  if (!area.lightParent)
    area.lightParent = engine::Ref<engine::GameObject>(area.gameObject().CreateChild("Lights"));
  // Without a setting of its own, a lamp gets a post where the map uses lighting.
  const bool post = c.GetBool("post", area.doesUseLighting);
  const float radius = c.GetFloat("radius", 3.f);
  if (!post) {
    o.name = "Lamp";
    o.SetParent(area.lightParent.Get());
    AddLight(o, radius, false);
    return;
  }
  o.name = "LampPost";
  o.layer = GameLayers::kSolidLayer;
  o.AddComponent<engine::SpriteRenderer>(kLampPostOff).SetSortingLayer("Objects");
  ObjectBox(o, {kObjectBody, kObjectBody}, false);
  engine::GameObject& light = area.lightParent->CreateChild("Lamp");
  // Lights is given no offset under the map, so copying the local position puts the light on its
  // post.
  light.localPosition = o.localPosition;
  AddLight(light, radius, true);
}

void MakeDoor(engine::GameObject& o, const engine::DataNode& c) {
  const std::vector<std::string> frames = DoorFrameNames(c.GetString("sprites", "door"));
  o.name = "Door";
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>(frames[0]).SetSortingLayer("Objects");
  ObjectBox(o, {1, 1}, false);
  auto& door = o.AddComponent<DoorObject>();
  door.sprites = frames;
  door.isLocked = c.GetBool("isLocked", false);
  door.doesAutoClose = c.GetBool("doesAutoClose", false);
  door.isVerticalDoor = c.GetBool("isVerticalDoor", false);
  door.hours = ReadHours(c, door.timeAffected);
  // A separate child, since an object has one layer and the exit needs the trigger layer. At 3
  // high against the door's 1, it reaches a cell above and a cell below.
  engine::GameObject& exit = o.CreateChild("DoorExit");
  exit.layer = GameLayers::kTriggerLayer;
  ObjectBox(exit, {1, 3}, true);
  exit.AddComponent<DoorObjectExit>();
}

void AddOpenSprite(engine::GameObject& o, Portal& portal, const std::string& door,
                   const engine::DataNode& c) {
  engine::GameObject& anim = o.CreateChild("OpenSprite");
  anim.AddComponent<engine::SpriteRenderer>(door + "_0").SetSortingLayer("Objects");
  auto& play = anim.AddComponent<PlayAnimSpriteRend>();
  play.anims = DoorFrameNames(door);
  play.animSpeed = 0.08f;
  play.repeat = 0;
  play.stopAtEnd = true;
  // Disabled so the opening doesn't run on its own; the portal reaches it through openSprite.
  play.SetEnabled(false);
  portal.openSprite = engine::Ref<PlayAnimSpriteRend>(play);
  // Read only for a portal with a door, so "sound" on any other has no effect.
  portal.openSound = c.GetString("sound", "door_open");
}

// Its destination and map are names and ids until the map builder links the world.
void MakePortal(engine::GameObject& o, const engine::DataNode& c) {
  if (!c.Has("destination")) c.Fail("portal without a destination");
  o.name = "Portal";
  o.layer = GameLayers::kPortalLayer;
  ObjectBox(o, {kObjectBody, kObjectBody}, true);
  auto& portal = o.AddComponent<Portal>();
  portal.destination = c["destination"].AsString();
  portal.mapToLoadId = c.GetInt("mapToLoad", -1);
  portal.spawnDir = ReadSpawnDir(c);
  portal.noAccessText = c.GetString("noAccessText", "");
  portal.hours = ReadHours(c, portal.timeAffected);
  const std::string door = c.GetString("door", "");
  if (!door.empty()) AddOpenSprite(o, portal, door, c);
}

// Its own map unless it names another.
void MakeMapLoader(engine::GameObject& o, const engine::DataNode& c) {
  o.name = "MapLoader";
  o.layer = GameLayers::kTriggerLayer;
  const float w = c.GetFloat("width", 1.f), h = c.GetFloat("height", 1.f);
  ObjectBox(o, {std::max(w - kLoaderInset, kLoaderInset), std::max(h - kLoaderInset, kLoaderInset)},
            true);
  // MapOf is evaluated even when "map" is given, so a loader outside a map fails either way.
  o.AddComponent<MapLoader>().mapId = c.GetInt("map", MapOf(o, c).mapID);
}

}  // namespace

// Must run before the maps are built, since their objects come from these templates. The list
// beside each type names the properties its factory reads, so the two have to change together.
void RegisterWorldObjectTypes(engine::Templates& templates) {
  templates.Register("MapSign", {"text"}, MakeSign);
  templates.Register("Spawn", {}, [](engine::GameObject&, const engine::DataNode&) {});
  templates.Register(
      "Portal",
      {"destination", "mapToLoad", "spawnDir", "noAccessText", "openHours", "door", "sound"},
      MakePortal);
  templates.Register("MapLoader", {"map", "width", "height"}, MakeMapLoader);
  templates.Register(
      "Door", {"sprites", "isLocked", "doesAutoClose", "isVerticalDoor", "openHours"}, MakeDoor);
  templates.Register("Lamp", {"post", "radius"}, MakeLamp);
  templates.Register("Bed", {}, MakeBed);
  templates.Register("Chair", {"isHorizontal", "isLeft", "isAbove"}, MakeChair);
  TerrainBuilder::Register(templates);
}

}  // namespace game
