/*
 * Reads custom properties into text and answers lookups on a loaded map. Property values are
 * stored as text by PropertyText and parsed again by the typed getters. Cells are found by world
 * position, and their gids become tiles through the map's tile sets.
 */
#include "engine/tiles/TiledMap.h"

#include <limits>

#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"

namespace engine {

namespace {

std::string PropertyText(const DataNode& v, const std::string& type) {
  if (v.IsString()) return v.AsString();
  if (v.IsBool()) return v.AsBool() ? "true" : "false";
  // Tiled may write a float property as a whole number, so an integer typed "float" goes on to
  // FormatFloat.
  if (v.IsInteger() && type != "float")
    return FormatInt(
        v.AsInt64(std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()));
  if (v.IsNumber()) return FormatFloat(v.AsFloat());
  return v.AsJsonText();  // class values: kept as their JSON text
}

}  // namespace

TiledProperties TiledProperties::FromData(const DataNode& owner) {
  TiledProperties props;
  DataNode list = owner["properties"];
  if (list.IsNull()) return props;
  if (!list.IsArray()) list.Fail("properties is not a list");
  props.items.reserve(list.Size());
  for (size_t i = 0; i < list.Size(); ++i) {
    DataNode p = list[i];
    TiledProperty prop;
    prop.name = p["name"].AsString();
    prop.type = p.GetString("type", "string");
    // A property without a value is kept with empty text, so Has still finds it.
    if (p.Has("value")) prop.value = PropertyText(p["value"], prop.type);
    props.items.push_back(std::move(prop));
  }
  return props;
}

const TiledProperty* TiledProperties::Find(std::string_view name) const {
  for (const auto& p : items) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::string TiledProperties::GetString(std::string_view name, std::string fallback) const {
  const TiledProperty* p = Find(name);
  return p ? p->value : std::move(fallback);
}

int TiledProperties::GetInt(std::string_view name, int fallback) const {
  const TiledProperty* p = Find(name);
  int v = 0;
  return p && TryParseInt(p->value, v) ? v : fallback;
}

float TiledProperties::GetFloat(std::string_view name, float fallback) const {
  const TiledProperty* p = Find(name);
  float v = 0;
  return p && TryParseFloat(p->value, v) ? v : fallback;
}

// Only the exact texts "true" and "false" count; "1" or "True" gives the fallback.
bool TiledProperties::GetBool(std::string_view name, bool fallback) const {
  const TiledProperty* p = Find(name);
  if (!p) return fallback;
  if (p->value == "true") return true;
  if (p->value == "false") return false;
  return fallback;
}

const TiledCell& TiledLayer::CellAt(Vec2i cell) const {
  static const TiledCell kEmpty;
  if (!bounds.Contains(cell)) return kEmpty;
  // Cells run row by row from the bottom. With bounds at (2, 3) and size 4 x 2, cell (3, 4) is at
  // 1 * 4 + 1 = 5.
  size_t i = static_cast<size_t>(cell.y - bounds.yMin()) * bounds.size.x +
             static_cast<size_t>(cell.x - bounds.xMin());
  return cells[i];
}

std::shared_ptr<Tile> TiledMap::TileForGid(uint32_t gid) const {
  if (gid == 0) return nullptr;
  // Walks back from the highest firstGid, so tileSets must be sorted. With sets starting at 1 and
  // 101, gid 105 is local id 4 of the second. The first set that starts at or below the gid
  // decides: past its end, the gid is an error.
  for (auto it = tileSets.rbegin(); it != tileSets.rend(); ++it) {
    if (gid < static_cast<uint32_t>(it->firstGid)) continue;
    uint32_t local = gid - static_cast<uint32_t>(it->firstGid);
    if (local < it->tiles.size()) return it->tiles.Get(static_cast<int>(local));
    break;
  }
  throw ContentError(source + ": gid " + std::to_string(gid) + " has no tile set");
}

const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
  for (const auto& l : layers) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

}  // namespace engine
