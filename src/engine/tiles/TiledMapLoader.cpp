#include "engine/tiles/TiledMapLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u,
                   kRotateHex = 0x10000000u;
constexpr int kMaxTilesPerSet = 1 << 16;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ContentError(where + ": " + what);
}

std::string ReadFile(const std::string& path, const std::string& from) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(from, "cannot open \"" + path + "\"");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

json ParseJson(std::string_view text, const std::string& where) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    Fail(where, std::string("not valid JSON: ") + e.what());
  }
}

TiledCell SplitGid(uint32_t raw) {
  TiledCell c;
  c.gid = raw & ~(kFlipH | kFlipV | kFlipD | kRotateHex);
  if (raw & kFlipH) c.flip = c.flip | TileFlip::Horizontal;
  if (raw & kFlipV) c.flip = c.flip | TileFlip::Vertical;
  if (raw & kFlipD) c.flip = c.flip | TileFlip::Diagonal;
  return c;
}

std::string PropertyText(const json& v, const std::string& type) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (type == "float" && v.is_number()) return FormatFloat(v.get<float>());
  if (v.is_number_integer()) return FormatInt(v.get<long long>());
  if (v.is_number()) return FormatFloat(v.get<float>());
  return v.dump();  // class values: kept as their JSON text
}

TiledProperties ReadProperties(const json& owner, const std::string& where) {
  TiledProperties props;
  auto it = owner.find("properties");
  if (it == owner.end()) return props;
  if (!it->is_array()) Fail(where, "properties is not a list");
  for (const json& p : *it) {
    TiledProperty prop;
    prop.name = p.at("name").get<std::string>();
    prop.type = p.value("type", std::string("string"));
    if (p.contains("value")) prop.value = PropertyText(p.at("value"), prop.type);
    props.items.push_back(std::move(prop));
  }
  return props;
}

std::string TypeOrClass(const json& j) {
  std::string t = j.value("type", std::string());
  return t.empty() ? j.value("class", std::string()) : t;
}

struct Context {
  const std::string& source;
  const std::string& baseDir;
  TiledMap& map;
};

// Tiled's "animation" of a tile: frames by local tile id with durations in milliseconds.
// Read once every tile has its sprite, since a frame may name a tile listed after it.
void ReadTileAnimations(const json& tiles, TiledTileSet& set, const std::string& where) {
  for (const json& t : tiles) {
    auto anim = t.find("animation");
    if (anim == t.end()) continue;
    const int id = t.at("id").get<int>();
    const std::string tileWhere = where + ": tile " + std::to_string(id) + ": animation";
    if (!anim->is_array()) Fail(tileWhere, "is not a list");
    TileAnimation animation;
    for (const json& f : *anim) {
      const int frame = f.value("tileid", -1);
      const int ms = f.value("duration", 0);
      if (frame < 0 || static_cast<size_t>(frame) >= set.tiles.size())
        Fail(tileWhere, "frame tile " + std::to_string(frame) + " is not in the tile set");
      if (ms <= 0) Fail(tileWhere, "duration " + std::to_string(ms) + " ms is not positive");
      animation.frames.push_back({set.tiles.Get(frame)->sprite, ms / 1000.f});
    }
    set.tiles.Get(id)->animation = std::move(animation);
  }
}

void ReadTiles(const json& ts, TiledTileSet& set, const std::string& where) {
  int count = ts.value("tilecount", 0);
  if (auto it = ts.find("tiles"); it != ts.end()) {
    for (const json& t : *it) count = std::max(count, t.at("id").get<int>() + 1);
  }
  // A corrupt count would otherwise make millions of tiles.
  if (count > kMaxTilesPerSet)
    Fail(where,
         "tile count " + std::to_string(count) + " is over " + std::to_string(kMaxTilesPerSet));
  set.tiles.name = set.name;
  for (int i = 0; i < count; ++i) {
    auto tile = std::make_shared<Tile>();
    tile->sprite = set.name + "_" + std::to_string(i);
    set.tiles.Add(std::move(tile));
  }
  auto it = ts.find("tiles");
  if (it == ts.end()) return;
  for (const json& t : *it) {
    int id = t.at("id").get<int>();
    if (id < 0) Fail(where, "tile id " + std::to_string(id) + " is negative");
    Tile& tile = *set.tiles.Get(id);
    std::string tileWhere = where + ": tile " + std::to_string(id);
    for (auto& p : ReadProperties(t, tileWhere).items) tile.properties[p.name] = p.value;
    if (std::string type = TypeOrClass(t); !type.empty()) tile.properties.try_emplace("type", type);
    if (auto s = tile.properties.find("sprite"); s != tile.properties.end())
      tile.sprite = s->second;
    if (tile.GetProperty("colliderType") == "None") tile.colliderType = TileColliderType::None;
  }
  ReadTileAnimations(*it, set, where);
}

TiledTileSet ReadTileSet(const json& ref, Context& ctx) {
  TiledTileSet set;
  set.firstGid = ref.at("firstgid").get<int>();
  const json* body = &ref;
  json external;
  std::string where = ctx.source;
  if (auto src = ref.find("source"); src != ref.end()) {
    set.source = src->get<std::string>();
    std::filesystem::path p = std::filesystem::path(ctx.baseDir) / set.source;
    if (p.extension() != ".tsj" && p.extension() != ".json")
      Fail(ctx.source, "tile set \"" + set.source + "\" is not a JSON tile set (.tsj)");
    where = ctx.source + ": tile set \"" + set.source + "\"";
    external = ParseJson(ReadFile(p.string(), where), where);
    body = &external;
  } else {
    where += ": tile set \"" + ref.value("name", std::string()) + "\"";
  }
  try {
    set.name = body->value("name", std::string());
    set.tileWidth = body->value("tilewidth", ctx.map.tileWidth);
    set.tileHeight = body->value("tileheight", ctx.map.tileHeight);
    set.columns = body->value("columns", 0);
    set.image = body->value("image", std::string());
    set.properties = ReadProperties(*body, where);
    ReadTiles(*body, set, where);
  } catch (const json::exception& e) {
    Fail(where, e.what());
  }
  return set;
}

// Checks a gid against the tile sets, naming the layer when it fails.
void CheckGid(const TiledMap& map, uint32_t gid, const std::string& where) {
  if (gid == 0) return;
  try {
    map.TileForGid(gid);
  } catch (const ContentError&) {
    Fail(where, "gid " + std::to_string(gid) + " has no tile set");
  }
}

std::vector<uint32_t> DecodeBase64(const std::string& text, const std::string& where) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<uint8_t> bytes;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
    int v = value(c);
    if (v < 0) Fail(where, "bad base64 data");
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
    }
  }
  if (bytes.size() % 4 != 0) Fail(where, "base64 data is not a whole number of tiles");
  std::vector<uint32_t> gids(bytes.size() / 4);
  for (size_t i = 0; i < gids.size(); ++i) {
    gids[i] = bytes[4 * i] | (bytes[4 * i + 1] << 8) | (bytes[4 * i + 2] << 16) |
              (static_cast<uint32_t>(bytes[4 * i + 3]) << 24);
  }
  return gids;
}

std::vector<uint32_t> ReadGids(const json& block, const json& layer, const std::string& where) {
  const json& data = block.at("data");
  if (data.is_array()) return data.get<std::vector<uint32_t>>();
  std::string compression = layer.value("compression", std::string());
  if (!compression.empty())
    Fail(where, "compressed tile data (" + compression + ") is not supported");
  return DecodeBase64(data.get<std::string>(), where);
}

// One rectangle of gids (a whole layer or a chunk) at tile coordinates (tx, ty).
struct GidBlock {
  int tx, ty, w, h;
  std::vector<uint32_t> gids;
};

void FillCells(Context& ctx, TiledLayer& layer, const std::vector<GidBlock>& blocks,
               const std::string& where) {
  const TiledMap& map = ctx.map;
  int tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const GidBlock& b = blocks[i];
    if (b.gids.size() != static_cast<size_t>(b.w) * static_cast<size_t>(b.h))
      Fail(where, "tile data holds " + std::to_string(b.gids.size()) + " cells, expected " +
                      std::to_string(b.w * b.h));
    tx0 = i ? std::min(tx0, b.tx) : b.tx;
    ty0 = i ? std::min(ty0, b.ty) : b.ty;
    tx1 = i ? std::max(tx1, b.tx + b.w) : b.tx + b.w;
    ty1 = i ? std::max(ty1, b.ty + b.h) : b.ty + b.h;
  }
  int rows = map.infinite ? 0 : map.height;
  layer.bounds = {{tx0 + map.offset.x, rows - ty1 + map.offset.y}, {tx1 - tx0, ty1 - ty0}};
  layer.cells.assign(static_cast<size_t>(layer.bounds.Area()), TiledCell{});
  for (const GidBlock& b : blocks) {
    for (int r = 0; r < b.h; ++r)
      for (int c = 0; c < b.w; ++c) {
        TiledCell cell = SplitGid(b.gids[static_cast<size_t>(r) * b.w + c]);
        CheckGid(map, cell.gid, where);
        int x = b.tx + c - tx0, y = ty1 - 1 - (b.ty + r);  // row from the bottom
        layer.cells[static_cast<size_t>(y) * layer.bounds.size.x + x] = cell;
      }
  }
}

void ReadTileLayer(const json& j, TiledLayer& layer, Context& ctx, const std::string& where) {
  layer.kind = TiledLayer::Kind::Tiles;
  std::vector<GidBlock> blocks;
  if (auto chunks = j.find("chunks"); chunks != j.end()) {
    for (const json& ch : *chunks)
      blocks.push_back({ch.at("x").get<int>(), ch.at("y").get<int>(), ch.at("width").get<int>(),
                        ch.at("height").get<int>(), ReadGids(ch, j, where)});
  } else {
    blocks.push_back({j.value("x", 0), j.value("y", 0), j.at("width").get<int>(),
                      j.at("height").get<int>(), ReadGids(j, j, where)});
  }
  if (blocks.empty()) return;
  FillCells(ctx, layer, blocks, where);
}

TiledObject ReadObject(const json& o, Context& ctx, const std::string& layerWhere) {
  const TiledMap& map = ctx.map;
  TiledObject obj;
  obj.id = o.value("id", 0);
  std::string where = layerWhere + ": object " + std::to_string(obj.id);
  try {
    obj.name = o.value("name", std::string());
    obj.type = TypeOrClass(o);
    obj.point = o.value("point", false);
    obj.ellipse = o.value("ellipse", false);
    obj.rotation = o.value("rotation", 0.f);
    obj.visible = o.value("visible", true);
    obj.properties = ReadProperties(o, where);
    TiledCell gid = SplitGid(o.value("gid", 0u));
    CheckGid(map, gid.gid, where);
    obj.gid = gid.gid;
    obj.flip = gid.flip;
    float tw = static_cast<float>(map.tileWidth), th = static_cast<float>(map.tileHeight);
    float rows = map.infinite ? 0.f : static_cast<float>(map.height);
    float x = o.value("x", 0.f) / tw + static_cast<float>(map.offset.x);
    float y = rows - o.value("y", 0.f) / th + static_cast<float>(map.offset.y);
    obj.size = obj.point ? Vec2{} : Vec2{o.value("width", 0.f) / tw, o.value("height", 0.f) / th};
    obj.position = {x, y};
    // Tile objects hang up from their anchor, everything else down.
    obj.min = obj.gid ? Vec2{x, y} : Vec2{x, y - obj.size.y};
  } catch (const json::exception& e) {
    Fail(where, e.what());
  }
  return obj;
}

void ReadLayers(const json& list, const std::string& prefix, Context& ctx);

void ReadLayer(const json& j, const std::string& prefix, Context& ctx) {
  std::string type = j.value("type", std::string());
  std::string name = prefix + j.value("name", std::string());
  std::string where = ctx.source + ": layer \"" + name + "\"";
  if (type == "group") {
    if (auto it = j.find("layers"); it != j.end()) ReadLayers(*it, name + "/", ctx);
    return;
  }
  if (type != "tilelayer" && type != "objectgroup") return;  // image layers draw nothing here
  TiledLayer layer;
  layer.name = name;
  try {
    layer.id = j.value("id", 0);
    layer.visible = j.value("visible", true);
    layer.opacity = j.value("opacity", 1.f);
    layer.properties = ReadProperties(j, where);
    if (type == "tilelayer") {
      ReadTileLayer(j, layer, ctx, where);
    } else {
      layer.kind = TiledLayer::Kind::Objects;
      for (const json& o : j.value("objects", json::array()))
        layer.objects.push_back(ReadObject(o, ctx, where));
    }
  } catch (const json::exception& e) {
    Fail(where, e.what());
  }
  ctx.map.layers.push_back(std::move(layer));
}

void ReadLayers(const json& list, const std::string& prefix, Context& ctx) {
  for (const json& j : list) ReadLayer(j, prefix, ctx);
}

Vec2i ChooseOffset(const TiledMap& map, const TiledLoadOptions& options) {
  if (options.offset) return *options.offset;
  return {map.properties.GetInt("offsetX"), map.properties.GetInt("offsetY")};
}

}  // namespace

TiledMap TiledMapLoader::Parse(std::string_view text, const std::string& source,
                               const std::string& baseDir, const TiledLoadOptions& options) {
  json root = ParseJson(text, source);
  TiledMap map;
  map.source = source;
  Context ctx{source, baseDir, map};
  try {
    if (!root.is_object() || root.value("type", std::string()) != "map")
      Fail(source, "not a Tiled map");
    map.width = root.at("width").get<int>();
    map.height = root.at("height").get<int>();
    map.tileWidth = root.at("tilewidth").get<int>();
    map.tileHeight = root.at("tileheight").get<int>();
    if (map.tileWidth <= 0 || map.tileHeight <= 0) Fail(source, "tile size must be positive");
    map.infinite = root.value("infinite", false);
    map.properties = ReadProperties(root, source);
    map.offset = ChooseOffset(map, options);
    for (const json& ts : root.value("tilesets", json::array()))
      map.tileSets.push_back(ReadTileSet(ts, ctx));
    std::sort(map.tileSets.begin(), map.tileSets.end(),
              [](const TiledTileSet& a, const TiledTileSet& b) { return a.firstGid < b.firstGid; });
    ReadLayers(root.value("layers", json::array()), "", ctx);
  } catch (const json::exception& e) {
    Fail(source, e.what());
  }
  return map;
}

TiledMap TiledMapLoader::Load(const std::string& path, const TiledLoadOptions& options) {
  std::string text = ReadFile(path, path);
  std::string dir = std::filesystem::path(path).parent_path().string();
  return Parse(text, path, dir, options);
}

}  // namespace engine
