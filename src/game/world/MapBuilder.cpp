/*
 * Builds the game's maps as trees of game objects under one holder, in two passes. AddWorld reads
 * the world list, checks each entry and its tile set images, and hands each loaded map to Add,
 * which makes the tile layers and objects and records the map in maps_. Link comes after the last
 * Add, because a neighbour id or a portal name may point to a map that is built later. A map's id
 * is its place both in the holder and in maps_, so the two must grow together.
 */
#include "game/world/MapBuilder.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tiles/TiledMapBuilder.h"
#include "engine/tiles/TiledMapLoader.h"
#include "engine/tiles/Tilemap.h"
#include "game/world/MapArea.h"
#include "game/world/MapLoader.h"
#include "game/world/NightWindows.h"
#include "game/world/PendingObjectTypes.h"
#include "game/world/Portal.h"

namespace game {

namespace {

// The property a saved object names its place with, and the size keys of an object covering
// cells: the builder's own, not passed on as properties.
constexpr const char* kSaveIndexKey = "saveIndex";
constexpr const char* kWidthKey = "width";
constexpr const char* kHeightKey = "height";

// Gives the prefix of an object's error messages, such as: town.json: object 7 "Gate". The quoted
// part is left out for an unnamed object, so the id alone has to identify it.
std::string Where(const std::string& source, const engine::TiledObject& o) {
  return source + ": object " + std::to_string(o.id) +
         (o.name.empty() ? "" : " \"" + o.name + "\"");
}

// "1,4" gives {1, 4} and an empty text gives no neighbours. Only the form is checked here. Whether
// the ids exist is left to AreaFor during Link, since later maps are not built yet.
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

// A null key list counts as stating nothing, so callers can pass the result of KeysOf without
// testing it.
bool States(const engine::Templates::Keys* keys, const char* key) {
  return keys && std::find(keys->begin(), keys->end(), key) != keys->end();
}

const PendingObjectType* FindPending(const std::string& type) {
  for (const PendingObjectType& p : kPendingObjectTypes)
    if (p.name == type) return &p;
  return nullptr;
}

// Custom properties by name, typed as Tiled types them.
void WriteProperties(const engine::TiledProperties& props, engine::JsonWriter& w) {
  for (const engine::TiledProperty& p : props.items) {
    w.Key(p.name);
    if (p.type == "int") {
      w.Int(props.GetInt(p.name));
    } else if (p.type == "float") {
      w.Float(props.GetFloat(p.name));
    } else if (p.type == "bool") {
      w.Bool(props.GetBool(p.name));
    } else {
      // A property of any other type reaches the config as its raw text.
      w.String(p.value);
    }
  }
}

// A template's config: the object's custom properties.
// An object stating the size keys gets its own size under them.
engine::DataNode PropertiesNode(const engine::TiledObject& o, const std::string& where,
                                const engine::Templates::Keys* keys) {
  engine::JsonWriter w;
  w.BeginObject();
  // The width key alone decides, and both sizes are then written together. A custom property of
  // either name is refused first, because it would put the same key into the object a second time.
  if (States(keys, kWidthKey)) {
    for (const char* key : {kWidthKey, kHeightKey})
      if (o.properties.Has(key))
        throw engine::ContentError(where + ": \"" + key +
                                   "\" is the object's own size, not a property");
    w.Key(kWidthKey).Float(o.size.x);
    w.Key(kHeightKey).Float(o.size.y);
  }
  WriteProperties(o.properties, w);
  w.EndObject();
  return engine::DataNode::Parse(w.str(), where).Renamed("properties");
}

// A misspelt map flag would read as its default too.
void CheckMapProperties(const engine::TiledMap& map) {
  // Has to name each property that Add reads from the map: a flag read there but not listed here
  // would make its maps fail this check.
  static constexpr std::string_view kMapKeys[] = {
      "isSafeMap", "doesUseLighting", "isInside", "music", "mapsToLoad", "offsetX", "offsetY"};
  engine::JsonWriter w;
  w.BeginObject();
  WriteProperties(map.properties, w);
  w.EndObject();
  engine::DataNode::Parse(w.str(), map.source).Renamed("map properties").ExpectKeys(kMapKeys);
}

// A finite map is its declared size at its offset; an infinite one is what its layers hold.
engine::BoundsInt MapBounds(const engine::TiledMap& map) {
  if (!map.infinite) return {map.offset, {map.width, map.height}};
  engine::BoundsInt out;
  for (const engine::TiledLayer& layer : map.layers) {
    // Object layers and empty tile layers are skipped, so they cannot stretch the bounds towards a
    // place with no tiles. With no filled layer at all the result stays empty.
    if (layer.kind != engine::TiledLayer::Kind::Tiles || layer.bounds.Empty()) continue;
    if (out.Empty()) {
      out = layer.bounds;
      continue;
    }
    // The union of two boxes: x ranges 0..10 and -5..4 give x0 = -5 and x1 = 10, so the width is
    // 15.
    const int x0 = std::min(out.xMin(), layer.bounds.xMin());
    const int y0 = std::min(out.yMin(), layer.bounds.yMin());
    const int x1 = std::max(out.xMax(), layer.bounds.xMax());
    const int y1 = std::max(out.yMax(), layer.bounds.yMax());
    out = {{x0, y0}, {x1 - x0, y1 - y0}};
  }
  return out;
}

}  // namespace

// A registered template decides by its own keys. The pending table's flag counts only while the
// type has no template, so a type that gains one must state saveIndex there to stay saved.
bool MapBuilder::IsSaved(const std::string& type) const {
  const engine::Templates& templates = engine_.templates();
  if (templates.Has(type)) return States(templates.KeysOf(type), kSaveIndexKey);
  const PendingObjectType* pending = FindPending(type);
  return pending && pending->saved;
}

MapBuilder::MapBuilder(engine::Engine& engine, engine::GameObject& holder)
    : engine_(engine), holder_(holder) {}

MapArea& MapBuilder::Add(const engine::TiledMap& map, const std::string& name) {
  // Checked before the child is created, so a map with a misspelt flag adds nothing to the holder.
  CheckMapProperties(map);
  // Taken before CreateChild, so the count equals the index the new child is about to get: with
  // two maps present the third gets id 2.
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
    // The layers are picked by exact name. A map without such a layer leaves the reference unset.
    if (layerName == "objects") area.objectMap = engine::Ref<engine::Tilemap>(layer);
    if (layerName == "above") area.aboveMap = engine::Ref<engine::Tilemap>(layer);
  }
  // Has to follow the tile layers, because it looks for window tiles in the area's tile maps.
  NightWindows::Build(area);
  // Saved objects are set aside because they are made in saveIndex order, while the others are
  // made at once in file order. The pointers lead into the map, which outlives this call.
  std::vector<const engine::TiledObject*> saved;
  for (const engine::TiledLayer& layer : map.layers) {
    for (const engine::TiledObject& o : layer.objects) {
      if (IsSaved(o.type)) {
        saved.push_back(&o);
      } else {
        AddObject(root, map, o);
      }
    }
  }
  AddSaved(area, map, std::move(saved));
  // Neighbours are kept as plain ids until Link turns them into references.
  maps_.push_back(
      {&area, map.source, ParseIds(map.properties.GetString("mapsToLoad"), map.source)});
  return area;
}

// Makes one object by its type: a template if one is registered, else a marker for a type in the
// pending table, else an error. The template is asked first, so a type listed in both places is
// really built.
engine::GameObject& MapBuilder::AddObject(engine::GameObject& parent, const engine::TiledMap& map,
                                          const engine::TiledObject& o) {
  const std::string where = Where(map.source, o);
  engine::Templates& templates = engine_.templates();
  engine::GameObject* made = nullptr;
  if (templates.Has(o.type)) {
    made = &templates.Make(o.type, PropertiesNode(o, where, templates.KeysOf(o.type)), o.Center(),
                           parent);
  } else if (FindPending(o.type)) {
    engine_.log().Warning(where + ": \"" + o.type + "\" is not built yet; a marker stands in");
    made = &parent.CreateChild(o.type);
    made->localPosition = o.Center();
  } else {
    throw engine::ContentError(where + ": unknown type \"" + o.type + "\"");
  }
  // The name given in the map replaces the one the object was made with. Portals depend on this,
  // since Link finds destinations by object name.
  if (!o.name.empty()) made->name = o.name;
  return *made;
}

// Their order under the loadable parent is the save format's, so each names its place.
void MapBuilder::AddSaved(MapArea& area, const engine::TiledMap& map,
                          std::vector<const engine::TiledObject*> saved) {
  if (saved.empty()) return;
  // The map sorts by index, so the order of the objects in the file has no effect on the save
  // order.
  std::map<int, const engine::TiledObject*> byIndex;
  for (const engine::TiledObject* o : saved) {
    // An absent saveIndex reads as -1, and the test below refuses it together with any negative
    // value.
    const int index = o->properties.GetInt(kSaveIndexKey, -1);
    if (!o->properties.Has(kSaveIndexKey) || index < 0)
      throw engine::ContentError(Where(map.source, *o) + ": loadable without its saveIndex");
    if (!byIndex.emplace(index, o).second)
      throw engine::ContentError(Where(map.source, *o) + ": saveIndex " + std::to_string(index) +
                                 " is used twice");
  }
  // The keys are distinct and not negative, so they run without gaps exactly when the largest is
  // the count less one. Indexes 0, 1, 3 have largest 3 but count 3, and 3 differs from 2, so they
  // are refused.
  if (byIndex.rbegin()->first != static_cast<int>(byIndex.size()) - 1)
    throw engine::ContentError(map.source + ": loadable saveIndex values must run 0.." +
                               std::to_string(byIndex.size() - 1) + " without gaps");
  // Created only for a map that has saved objects; otherwise loadableParent stays unset, which the
  // map manager tests for.
  engine::GameObject& parent = area.gameObject().CreateChild("Loadables");
  area.loadableParent = engine::Ref<engine::GameObject>(parent);
  // Walks the indexes upwards, so each object's child position under the parent equals its
  // saveIndex.
  for (const auto& [index, o] : byIndex) AddObject(parent, map, *o);
}

// Turns a map id into its area and never returns null for a bad id: it throws, with the source and
// the referring thing in the message.
MapArea* MapBuilder::AreaFor(int id, const std::string& source, const std::string& what) const {
  if (id < 0 || static_cast<size_t>(id) >= maps_.size())
    throw engine::ContentError(source + ": " + what + " names map " + std::to_string(id) +
                               ", which does not exist");
  return maps_[static_cast<size_t>(id)].area;
}

void MapBuilder::Link() {
  for (PendingMap& m : maps_) {
    // Cleared first, so linking again does not list the neighbours twice.
    m.area->mapsToLoad.clear();
    for (int id : m.neighbours)
      m.area->mapsToLoad.emplace_back(*AreaFor(id, m.source, "mapsToLoad"));
  }
  // One table for the whole world, as a portal names its destination without a map. Names must
  // therefore be unique across maps, and the table must be complete before any exit is linked.
  std::map<std::string, Portal*> byName;
  for (const PendingMap& m : maps_) {
    std::vector<Portal*> portals;
    m.area->gameObject().GetComponentsInChildren(portals);
    for (Portal* p : portals)
      if (!byName.emplace(p->gameObject().name, p).second)
        throw engine::ContentError(m.source + ": portal name \"" + p->gameObject().name +
                                   "\" is used twice");
  }
  for (const PendingMap& m : maps_) LinkExits(m, byName);
}

// Portals to the portals they name, map loaders to their maps.
void MapBuilder::LinkExits(const PendingMap& m,
                           const std::map<std::string, Portal*>& byName) const {
  std::vector<Portal*> portals;
  m.area->gameObject().GetComponentsInChildren(portals);
  for (Portal* portal : portals) {
    const std::string what = "portal \"" + portal->gameObject().name + "\"";
    auto dest = byName.find(portal->destination);
    if (dest == byName.end())
      throw engine::ContentError(m.source + ": " + what + " leads to missing portal \"" +
                                 portal->destination + "\"");
    portal->destinationPortal = engine::Ref<Portal>(*dest->second);
    // A negative id means the portal names no map, and mapToLoad is left as it is.
    if (portal->mapToLoadId >= 0)
      portal->mapToLoad = engine::Ref<MapArea>(*AreaFor(portal->mapToLoadId, m.source, what));
  }
  std::vector<MapLoader*> loaders;
  m.area->gameObject().GetComponentsInChildren(loaders);
  // Unlike a portal, a map loader must name a map: its default id of -1 makes AreaFor throw.
  for (MapLoader* l : loaders)
    l->areaToLoad = engine::Ref<MapArea>(
        *AreaFor(l->mapId, m.source, "map loader \"" + l->gameObject().name + "\""));
}

namespace {

// The window draws a tile set from its image: a missing one is a content error, not a map
// drawn blank.
void CheckTileSetImages(const engine::TiledMap& map, const std::string& file) {
  namespace fs = std::filesystem;
  const fs::path mapDir = fs::path(file).parent_path();
  for (const engine::TiledTileSet& set : map.tileSets) {
    if (set.image.empty()) continue;
    // An external tile set's image is relative to the tile set's own file, an embedded one's to
    // the map. For maps/town.json with source ../tiles/a.json and image a.png, the path checked is
    // maps/../tiles/a.png.
    const fs::path setDir = set.source.empty() ? mapDir : (mapDir / set.source).parent_path();
    // With an error code the test does not throw a file system exception; a path that cannot be
    // read counts as missing and gets the content error below.
    std::error_code ec;
    if (fs::is_regular_file(setDir / set.image, ec)) continue;
    throw engine::ContentError(file + ": tile set \"" +
                               (set.source.empty() ? set.name : set.source) + "\": no image \"" +
                               (setDir / set.image).string() + "\"");
  }
}

}  // namespace

// Adds the listed maps without linking them, so the caller still has to call Link afterwards.
void MapBuilder::AddWorld(const std::string& mapsDir) {
  const engine::DataNode world = engine::DataNode::LoadFile(mapsDir + "/world.json");
  world.ExpectKeys({"maps"});
  const engine::DataNode maps = world["maps"];
  if (!maps.IsArray()) maps.Fail("expected a list of maps");
  for (size_t m = 0; m < maps.Size(); ++m) {
    maps[m].ExpectKeys({"id", "file", "name"});
    // The id in the file must equal the entry's position, because the rest of the code finds maps
    // by index. An entry without an id reads as -1 and is refused too.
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
