/*
 * Turns the JSON of a Tiled tile set into a TiledTileSet with one Tile per local id. Read takes a
 * map's entry, embedded or pointing to a file, and Parse takes loose text; both hand the node to
 * ReadBody, which fills the set's own fields and then calls ReadTiles. The set's name must be in
 * place by then, as default sprite names are built from it. tilesLeft goes down the chain by
 * reference, so each set read lowers what the next may use.
 */
#include "engine/tiles/TiledTileSetReader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/FileText.h"
#include "engine/data/DataNode.h"
#include "engine/tiles/TiledLimits.h"

namespace engine {

namespace {

std::string ReadTileSetFile(const std::string& path) {
  std::string error;
  auto text = FileText::Read(path, FileText::kContentCap, error);
  if (!text) throw ContentError(error);
  return std::move(*text);
}

// Tiled's "animation" of a tile: frames by local tile id with durations in milliseconds.
// Read once every tile has its sprite, since a frame may name a tile listed after it.
void ReadTileAnimations(const DataNode& list, TiledTileSet& set) {
  for (size_t i = 0; i < list.Size(); ++i) {
    DataNode t = list[i];
    if (!t.Has("animation")) continue;
    const int id = t["id"].AsInt(0, TiledLimits::kMaxTiles - 1);
    DataNode anim =
        t["animation"].Renamed(t.Path() + ": tile " + std::to_string(id) + ": animation");
    if (!anim.IsArray()) anim.Fail("is not a list");
    TileAnimation animation;
    for (size_t f = 0; f < anim.Size(); ++f) {
      // A missing tileid becomes -1 and a missing duration 0, and the checks below refuse both.
      const int frame = anim[f].GetInt("tileid", -1);
      const int ms = anim[f].GetInt("duration", 0);
      if (frame < 0 || static_cast<size_t>(frame) >= set.tiles.size())
        anim.Fail("frame tile " + std::to_string(frame) + " is not in the tile set");
      if (ms <= 0) anim.Fail("duration " + std::to_string(ms) + " ms is not positive");
      // Frame times are kept in seconds: 250 ms becomes 0.25.
      animation.frames.push_back({set.tiles.Get(frame)->sprite, ms / 1000.f});
    }
    set.tiles.Get(id)->animation = std::move(animation);
  }
}

}  // namespace

std::string TiledTileSetReader::TypeOrClass(const DataNode& n) {
  std::string t = n.GetString("type", "");
  return t.empty() ? n.GetString("class", "") : t;
}

void TiledTileSetReader::ReadTiles(const DataNode& body, TiledTileSet& set, int& tilesLeft) {
  constexpr int kMax = TiledLimits::kMaxTiles;
  DataNode count = body["tilecount"];
  // The set gets as many tiles as the larger of tilecount and the highest listed id plus one:
  // tilecount 4 with a listed id 9 makes 10 tiles. This gives every listed id a tile for the
  // lookups further down. A missing tilecount counts as 0.
  long long n = count.IsNull() ? 0 : count.AsInt64(0, std::numeric_limits<long long>::max());
  DataNode list = body["tiles"];
  if (!list.IsNull() && !list.IsArray()) list.Fail("expected a list of tiles");
  for (size_t i = 0; i < list.Size(); ++i)
    n = std::max<long long>(n, list[i]["id"].AsInt(0, kMax - 1) + 1);
  // A corrupt count, or many sets, would otherwise make millions of tiles.
  if (n > tilesLeft)
    count.Fail("tile count " + std::to_string(n) + " is over the " + std::to_string(kMax) +
               " tiles all tile sets of a map may hold (" + std::to_string(tilesLeft) + " left)");
  tilesLeft -= static_cast<int>(n);
  set.tiles.name = set.name;
  // Added in id order, as tiles are looked up by local id later. Ids the list leaves out keep this
  // default sprite, such as "ground_3" for id 3 of the set "ground".
  for (int i = 0; i < n; ++i) {
    auto tile = std::make_shared<Tile>();
    tile->sprite = set.name + "_" + std::to_string(i);
    set.tiles.Add(std::move(tile));
  }
  for (size_t i = 0; i < list.Size(); ++i) {
    DataNode t = list[i];
    int id = t["id"].AsInt(0, kMax - 1);
    Tile& tile = *set.tiles.Get(id);
    for (auto& p : TiledProperties::FromData(t).items) tile.properties[p.name] = p.value;
    // try_emplace keeps a custom property named "type" if there is one; the tile's own type or
    // class only fills the gap.
    if (std::string type = TypeOrClass(t); !type.empty()) tile.properties.try_emplace("type", type);
    if (auto s = tile.properties.find("sprite"); s != tile.properties.end())
      tile.sprite = s->second;
    if (tile.GetProperty("colliderType") == "None") tile.colliderType = TileColliderType::None;
  }
  ReadTileAnimations(list, set);
}

void TiledTileSetReader::ReadBody(const DataNode& body, TiledTileSet& set, Vec2i mapTileSize,
                                  int& tilesLeft) {
  constexpr int kPixels = TiledLimits::kMaxTileSize;
  set.name = body.GetString("name", "");
  set.tileWidth = body.GetInt("tilewidth", mapTileSize.x, 1, kPixels);
  set.tileHeight = body.GetInt("tileheight", mapTileSize.y, 1, kPixels);
  set.columns = body.GetInt("columns", 0, 0, TiledLimits::kMaxTiles);
  set.image = body.GetString("image", "");
  set.properties = TiledProperties::FromData(body);
  ReadTiles(body, set, tilesLeft);
}

TiledTileSet TiledTileSetReader::Read(const DataNode& ref, const std::string& baseDir,
                                      Vec2i mapTileSize, int& tilesLeft) {
  TiledTileSet set;
  // Starts at 1 because gid 0 marks an empty cell in Tiled.
  set.firstGid = ref["firstgid"].AsInt(1, static_cast<int>(TiledLimits::kMaxGid));
  if (!ref.Has("source")) {
    ReadBody(ref.Renamed("tile set \"" + ref.GetString("name", "") + "\""), set, mapTileSize,
             tilesLeft);
    return set;
  }
  set.source = ref["source"].AsString();
  std::filesystem::path p = std::filesystem::path(baseDir) / set.source;
  std::string where = ref.Source() + ": tile set \"" + set.source + "\"";
  // Checked before the file is opened, so Tiled's XML form (.tsx) is refused by name. The
  // comparison is case-sensitive.
  if (p.extension() != ".tsj" && p.extension() != ".json")
    throw ContentError(where + " is not a JSON tile set (.tsj)");
  try {
    DataNode body = DataNode::Parse(ReadTileSetFile(p.string()), p.string());
    int firstGid = set.firstGid;
    ReadBody(body, set, mapTileSize, tilesLeft);
    set.firstGid = firstGid;
  } catch (const ContentError& e) {
    // Puts the map and the tile set's source in front, since the inner message knows only the tile
    // set file.
    throw ContentError(where + ": " + e.what());
  }
  return set;
}

TiledTileSet TiledTileSetReader::Parse(std::string_view json, const std::string& source) {
  TiledTileSet set;
  int tilesLeft = TiledLimits::kMaxTiles;
  ReadBody(DataNode::Parse(json, source), set, {16, 16}, tilesLeft);
  return set;
}

}  // namespace engine
