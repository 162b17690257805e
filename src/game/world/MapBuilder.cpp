#include "game/world/MapBuilder.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Lamp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tiles/TiledMapBuilder.h"
#include "engine/tiles/TiledMapLoader.h"
#include "engine/tiles/Tilemap.h"
#include "engine/ui/UiPalette.h"
#include "game/presentation/PlayAnimSpriteRend.h"
#include "game/world/DoorObject.h"
#include "game/world/GameLayers.h"
#include "game/world/MapArea.h"
#include "game/world/MapLoader.h"
#include "game/world/MapSign.h"
#include "game/world/NightWindows.h"
#include "game/world/Portal.h"
#include "game/world/Sit.h"
#include "game/world/Sleep.h"
#include "game/world/TerrainBuilder.h"

namespace game {

namespace {

constexpr float kBodySize = 0.8f;
constexpr float kTriggerInset = 0.2f;
constexpr int kDoorFrames = 4;
constexpr const char* kLampPostOff = "lamp_post_off";
constexpr const char* kLampPostOn = "lamp_post_on";

const char* const kTypes[] = {"MapSign", "Spawn", "Portal", "MapLoader",
                              "Door",    "Lamp",  "Bed",    "Chair"};
// Checked in this order when saving; made from their templates once those parts exist.
const char* const kLoadableTypes[] = {"Pickup", "ForageObject", "CuttableTree", "ForageHelper"};
// Made by the template of the part that owns them; a world built without that part keeps a
// plain marker in their place.
const char* const kTemplateTypes[] = {"Trainer", "MapMonster", "ZephletPC"};

bool IsTemplateType(const std::string& type) {
  for (const char* t : kTemplateTypes)
    if (type == t) return true;
  return false;
}

std::string Where(const std::string& source, const engine::TiledObject& o) {
  return source + ": object " + std::to_string(o.id) +
         (o.name.empty() ? "" : " \"" + o.name + "\"");
}

std::vector<std::string> DoorFrames(const std::string& prefix) {
  std::vector<std::string> out;
  for (int f = 0; f < kDoorFrames; ++f) out.push_back(prefix + "_" + std::to_string(f));
  return out;
}

std::vector<int> ParseIds(const std::string& text, const std::string& source) {
  std::vector<int> ids;
  if (text.empty()) return ids;
  for (const std::string& part : engine::Split(text, ',')) {
    int id = 0;
    if (!engine::TryParseInt(part, id))
      throw engine::ContentError(source + ": mapsToLoad \"" + text + "\" is not a list of ids");
    ids.push_back(id);
  }
  return ids;
}

FacingDirection ParseDir(const std::string& text, const std::string& where) {
  static const char* const names[] = {"Up", "Down", "Left", "Right", "None"};
  for (int d = 0; d < 5; ++d)
    if (text == names[d]) return static_cast<FacingDirection>(d);
  throw engine::ContentError(where + ": spawnDir \"" + text + "\" is not Up, Down, Left or Right");
}

OpeningHours ParseHours(const engine::TiledObject& o, const std::string& where, bool& timed) {
  OpeningHours hours;
  const std::string text = o.properties.GetString("openHours");
  timed = !text.empty();
  if (timed && !hours.Parse(text.c_str()))
    throw engine::ContentError(where + ": openHours \"" + text + "\" is not h:mm-h:mm");
  return hours;
}

engine::GameObject& Child(engine::GameObject& parent, const engine::TiledObject& o,
                          const std::string& fallback, int layer) {
  engine::GameObject& obj = parent.CreateChild(o.name.empty() ? fallback : o.name);
  obj.layer = layer;
  obj.localPosition = o.Center();
  return obj;
}

engine::BoxCollider& Box(engine::GameObject& obj, engine::Vec2 size, bool trigger) {
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

void MakeSign(engine::GameObject& parent, const engine::TiledObject& o) {
  engine::GameObject& sign = Child(parent, o, "Sign", GameLayers::kInteractableLayer);
  sign.AddComponent<engine::SpriteRenderer>("signpost").SetSortingLayer("Objects");
  Box(sign, {kBodySize, kBodySize}, false);
  sign.AddComponent<MapSign>().text = o.properties.GetString("text");
}

// Solid as furniture and found by the interaction check.
void MakeBed(engine::GameObject& parent, const engine::TiledObject& o) {
  engine::GameObject& bed = Child(parent, o, "Bed", GameLayers::kInteractableLayer);
  bed.AddComponent<engine::SpriteRenderer>("bed").SetSortingLayer("Objects");
  Box(bed, {kBodySize, kBodySize}, false);
  bed.AddComponent<Sleep>();
}

// isHorizontal (the default): sat on from below, facing up; else from the side, isLeft
// saying which.
void MakeChair(engine::GameObject& parent, const engine::TiledObject& o) {
  engine::GameObject& chair = Child(parent, o, "Chair", GameLayers::kInteractableLayer);
  auto& sit = chair.AddComponent<Sit>();
  sit.isHorizontal = o.properties.GetBool("isHorizontal", true);
  sit.isLeft = o.properties.GetBool("isLeft");
  sit.isAbove = o.properties.GetBool("isAbove");
  const char* sprite = sit.isHorizontal ? "chair_up" : sit.isLeft ? "chair_right" : "chair_left";
  chair.AddComponent<engine::SpriteRenderer>(sprite).SetSortingLayer("Objects");
  Box(chair, {kBodySize, kBodySize}, false);
}

// Outdoors a lamp stands on a post, which is always there; its light (with the post's lit
// head over it) is what the clock switches. Indoors the light alone.
void MakeLamp(MapArea& area, const engine::TiledObject& o) {
  if (!area.lightParent)
    area.lightParent = engine::Ref<engine::GameObject>(area.gameObject().CreateChild("Lights"));
  const bool post = o.properties.GetBool("post", area.doesUseLighting);
  if (post) {
    engine::GameObject& stand = Child(area.gameObject(), o, "LampPost", GameLayers::kSolidLayer);
    stand.AddComponent<engine::SpriteRenderer>(kLampPostOff).SetSortingLayer("Objects");
    Box(stand, {kBodySize, kBodySize}, false);
  }
  engine::GameObject& obj = Child(*area.lightParent, o, "Lamp", 0);
  auto& lamp = obj.AddComponent<engine::Lamp>();
  lamp.radius = o.properties.GetFloat("radius", 3.f);
  lamp.color = engine::palette::orange;
  if (post) {
    auto& head = obj.AddComponent<engine::SpriteRenderer>(kLampPostOn);
    head.SetSortingLayer("Objects");
    head.sortingOrder = 1;
  }
}

void MakeDoor(engine::GameObject& parent, const engine::TiledObject& o, const std::string& where) {
  engine::GameObject& obj = Child(parent, o, "Door", GameLayers::kInteractableLayer);
  const std::vector<std::string> frames = DoorFrames(o.properties.GetString("sprites", "door"));
  obj.AddComponent<engine::SpriteRenderer>(frames[0]).SetSortingLayer("Objects");
  Box(obj, {1, 1}, false);
  auto& door = obj.AddComponent<DoorObject>();
  door.sprites = frames;
  door.isLocked = o.properties.GetBool("isLocked");
  door.doesAutoClose = o.properties.GetBool("doesAutoClose");
  door.isVerticalDoor = o.properties.GetBool("isVerticalDoor");
  door.hours = ParseHours(o, where, door.timeAffected);
  engine::GameObject& exit = obj.CreateChild("DoorExit");
  exit.layer = GameLayers::kTriggerLayer;
  Box(exit, {1, 3}, true);
  exit.AddComponent<DoorObjectExit>();
}

Portal& MakePortal(engine::GameObject& parent, const engine::TiledObject& o,
                   const std::string& where) {
  engine::GameObject& obj = Child(parent, o, "Portal", GameLayers::kPortalLayer);
  Box(obj, {kBodySize, kBodySize}, true);
  auto& portal = obj.AddComponent<Portal>();
  portal.spawnDir = ParseDir(o.properties.GetString("spawnDir", "Down"), where);
  portal.noAccessText = o.properties.GetString("noAccessText");
  portal.hours = ParseHours(o, where, portal.timeAffected);
  const std::string door = o.properties.GetString("door");
  if (!door.empty()) {
    engine::GameObject& anim = obj.CreateChild("OpenSprite");
    anim.AddComponent<engine::SpriteRenderer>(door + "_0").SetSortingLayer("Objects");
    auto& play = anim.AddComponent<PlayAnimSpriteRend>();
    play.anims = DoorFrames(door);
    play.animSpeed = 0.08f;
    play.repeat = 0;
    play.stopAtEnd = true;
    play.SetEnabled(false);
    portal.openSprite = engine::Ref<PlayAnimSpriteRend>(play);
    portal.openSound = o.properties.GetString("sound", "door_open");
  }
  return portal;
}

// A template's config: the object's custom properties by name, typed as Tiled types them.
engine::DataNode PropertiesNode(const engine::TiledObject& o, const std::string& where) {
  engine::JsonWriter w;
  w.BeginObject();
  for (const engine::TiledProperty& p : o.properties.items) {
    w.Key(p.name);
    if (p.type == "int") {
      w.Int(o.properties.GetInt(p.name));
    } else if (p.type == "float") {
      w.Float(o.properties.GetFloat(p.name));
    } else if (p.type == "bool") {
      w.Bool(o.properties.GetBool(p.name));
    } else {
      w.String(p.value);
    }
  }
  w.EndObject();
  return engine::DataNode::Parse(w.str(), where);
}

void MakeFromTemplate(engine::Engine& engine, engine::GameObject& parent,
                      const engine::TiledObject& o, const std::string& where) {
  engine::Templates& templates = engine.templates();
  if (!templates.Has(o.type)) {
    Child(parent, o, o.type, 0);
    return;
  }
  engine::GameObject* made =
      templates.Instantiate(o.type, PropertiesNode(o, where), o.Center(), &parent);
  if (!made) throw engine::ContentError(where + ": its " + o.type + " could not be made");
  if (!o.name.empty()) made->name = o.name;
}

// A finite map is its declared size at its offset; an infinite one is what its layers hold.
engine::BoundsInt MapBounds(const engine::TiledMap& map) {
  if (!map.infinite) return {map.offset, {map.width, map.height}};
  engine::BoundsInt out;
  for (const engine::TiledLayer& layer : map.layers) {
    if (layer.kind != engine::TiledLayer::Kind::Tiles || layer.bounds.Empty()) continue;
    if (out.Empty()) {
      out = layer.bounds;
      continue;
    }
    const int x0 = std::min(out.xMin(), layer.bounds.xMin());
    const int y0 = std::min(out.yMin(), layer.bounds.yMin());
    const int x1 = std::max(out.xMax(), layer.bounds.xMax());
    const int y1 = std::max(out.yMax(), layer.bounds.yMax());
    out = {{x0, y0}, {x1 - x0, y1 - y0}};
  }
  return out;
}

}  // namespace

bool MapBuilder::IsKnownType(const std::string& type) {
  for (const char* t : kTypes)
    if (type == t) return true;
  return IsTemplateType(type) || IsLoadableType(type) || TerrainBuilder::IsTerrainType(type);
}

bool MapBuilder::IsLoadableType(const std::string& type) {
  for (const char* t : kLoadableTypes)
    if (type == t) return true;
  return false;
}

MapBuilder::MapBuilder(engine::Engine& engine, engine::GameObject& holder)
    : engine_(engine), holder_(holder) {}

MapArea& MapBuilder::Add(const engine::TiledMap& map, const std::string& name) {
  const int id = static_cast<int>(holder_.children().size());
  engine::GameObject& root = holder_.CreateChild(name);
  auto& area = root.AddComponent<MapArea>();
  area.mapID = id;
  area.isSafeMap = map.properties.GetBool("isSafeMap");
  area.doesUseLighting = map.properties.GetBool("doesUseLighting", true);
  area.isInside = map.properties.GetBool("isInside");
  area.music = map.properties.GetString("music");
  area.bounds = MapBounds(map);
  engine::GameObject& tiles = root.CreateChild("Tiles");
  area.mapParent = engine::Ref<engine::GameObject>(tiles);
  for (engine::Tilemap* layer : engine::TiledMapBuilder::Build(map, tiles)) {
    const std::string& layerName = layer->gameObject().name;
    if (layerName == "objects") area.objectMap = engine::Ref<engine::Tilemap>(layer);
    if (layerName == "above") area.aboveMap = engine::Ref<engine::Tilemap>(layer);
  }
  NightWindows::Build(area);
  std::vector<const engine::TiledObject*> loadables;
  for (const engine::TiledLayer& layer : map.layers) {
    for (const engine::TiledObject& o : layer.objects) {
      if (IsLoadableType(o.type)) {
        loadables.push_back(&o);
      } else {
        AddObject(area, map, o);
      }
    }
  }
  AddLoadables(area, map, std::move(loadables));
  maps_.push_back(
      {&area, map.source, ParseIds(map.properties.GetString("mapsToLoad"), map.source)});
  return area;
}

void MapBuilder::AddObject(MapArea& area, const engine::TiledMap& map,
                           const engine::TiledObject& o) {
  const std::string where = Where(map.source, o);
  engine::GameObject& root = area.gameObject();
  if (o.type == "MapSign") {
    MakeSign(root, o);
  } else if (o.type == "Bed") {
    MakeBed(root, o);
  } else if (o.type == "Chair") {
    MakeChair(root, o);
  } else if (o.type == "Lamp") {
    MakeLamp(area, o);
  } else if (o.type == "Door") {
    MakeDoor(root, o, where);
  } else if (o.type == "Portal") {
    if (!o.properties.Has("destination"))
      throw engine::ContentError(where + ": portal without a destination");
    Portal& p = MakePortal(root, o, where);
    portals_.push_back({&p.gameObject(), map.source, o.name, o.properties.GetString("destination"),
                        o.properties.GetInt("mapToLoad", -1)});
  } else if (o.type == "MapLoader") {
    engine::GameObject& obj = Child(root, o, "MapLoader", GameLayers::kTriggerLayer);
    Box(obj,
        {std::max(o.size.x - kTriggerInset, kTriggerInset),
         std::max(o.size.y - kTriggerInset, kTriggerInset)},
        true);
    obj.AddComponent<MapLoader>();
    loaders_.push_back({&obj, map.source, o.name, o.properties.GetInt("map", area.mapID)});
  } else if (IsTemplateType(o.type)) {
    MakeFromTemplate(engine_, root, o, where);
  } else if (o.type != "Spawn" && !TerrainBuilder::Add(root, o, where)) {
    throw engine::ContentError(where + ": unknown type \"" + o.type + "\"");
  }
}

// Their order under the loadable parent is the save format's, so each names its place.
void MapBuilder::AddLoadables(MapArea& area, const engine::TiledMap& map,
                              std::vector<const engine::TiledObject*> loadables) {
  if (loadables.empty()) return;
  std::map<int, const engine::TiledObject*> byIndex;
  for (const engine::TiledObject* o : loadables) {
    const int index = o->properties.GetInt("saveIndex", -1);
    if (!o->properties.Has("saveIndex") || index < 0)
      throw engine::ContentError(Where(map.source, *o) + ": loadable without its saveIndex");
    if (!byIndex.emplace(index, o).second)
      throw engine::ContentError(Where(map.source, *o) + ": saveIndex " + std::to_string(index) +
                                 " is used twice");
  }
  if (byIndex.rbegin()->first != static_cast<int>(byIndex.size()) - 1)
    throw engine::ContentError(map.source + ": loadable saveIndex values must run 0.." +
                               std::to_string(byIndex.size() - 1) + " without gaps");
  engine::GameObject& parent = area.gameObject().CreateChild("Loadables");
  area.loadableParent = engine::Ref<engine::GameObject>(parent);
  engine::Templates& templates = engine_.templates();
  for (const auto& [index, o] : byIndex) {
    engine::GameObject* made =
        templates.Has(o->type)
            ? templates.Instantiate(o->type, PropertiesNode(*o, Where(map.source, *o)), &parent)
            : nullptr;
    engine::GameObject& obj = made ? *made : parent.CreateChild(o->type);
    if (!o->name.empty()) obj.name = o->name;
    obj.localPosition = o->Center();
  }
}

MapArea* MapBuilder::AreaFor(int id, const std::string& source, const std::string& what) const {
  if (id < 0 || static_cast<size_t>(id) >= maps_.size())
    throw engine::ContentError(source + ": " + what + " names map " + std::to_string(id) +
                               ", which does not exist");
  return maps_[static_cast<size_t>(id)].area;
}

void MapBuilder::Link() {
  for (PendingMap& m : maps_) {
    m.area->mapsToLoad.clear();
    for (int id : m.neighbours)
      m.area->mapsToLoad.emplace_back(*AreaFor(id, m.source, "mapsToLoad"));
  }
  std::map<std::string, Portal*> byName;
  for (const PendingPortal& p : portals_) {
    if (!byName.emplace(p.objectName, p.object->GetComponent<Portal>()).second)
      throw engine::ContentError(p.source + ": portal name \"" + p.objectName + "\" is used twice");
  }
  for (const PendingPortal& p : portals_) {
    auto* portal = p.object->GetComponent<Portal>();
    const std::string what = "portal \"" + p.objectName + "\"";
    auto dest = byName.find(p.destination);
    if (dest == byName.end())
      throw engine::ContentError(p.source + ": " + what + " leads to missing portal \"" +
                                 p.destination + "\"");
    portal->destinationPortal = engine::Ref<Portal>(*dest->second);
    if (p.mapToLoad >= 0)
      portal->mapToLoad = engine::Ref<MapArea>(*AreaFor(p.mapToLoad, p.source, what));
  }
  for (const PendingLoader& l : loaders_) {
    l.object->GetComponent<MapLoader>()->areaToLoad =
        engine::Ref<MapArea>(*AreaFor(l.map, l.source, "map loader \"" + l.objectName + "\""));
  }
}

namespace {

// The window draws a tile set from its image: a missing one is a content error, not a map
// drawn blank.
void CheckTileSetImages(const engine::TiledMap& map, const std::string& file) {
  namespace fs = std::filesystem;
  const fs::path mapDir = fs::path(file).parent_path();
  for (const engine::TiledTileSet& set : map.tileSets) {
    if (set.image.empty()) continue;
    const fs::path setDir = set.source.empty() ? mapDir : (mapDir / set.source).parent_path();
    std::error_code ec;
    if (fs::is_regular_file(setDir / set.image, ec)) continue;
    throw engine::ContentError(file + ": tile set \"" +
                               (set.source.empty() ? set.name : set.source) + "\": no image \"" +
                               (setDir / set.image).string() + "\"");
  }
}

}  // namespace

void MapBuilder::AddWorld(const std::string& mapsDir) {
  const engine::DataNode world = engine::DataNode::LoadFile(mapsDir + "/world.json");
  world.ExpectKeys({"maps"});
  const engine::DataNode maps = world["maps"];
  if (!maps.IsArray()) maps.Fail("expected a list of maps");
  for (size_t m = 0; m < maps.Size(); ++m) {
    maps[m].ExpectKeys({"id", "file", "name"});
    if (maps[m].GetInt("id", -1) != static_cast<int>(m))
      throw engine::ContentError(mapsDir + "/world.json: map " + std::to_string(m) +
                                 " carries id " + std::to_string(maps[m].GetInt("id", -1)));
    const std::string file = mapsDir + "/" + maps[m].GetString("file", "");
    engine::TiledMap map = engine::TiledMapLoader::Load(file);
    CheckTileSetImages(map, file);
    Add(std::move(map), maps[m].GetString("name", "Map" + std::to_string(m)));
  }
}

}  // namespace game
