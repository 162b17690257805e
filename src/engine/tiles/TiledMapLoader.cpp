/*
 * Turns the JSON text of a Tiled map into a TiledMap whose cells and objects lie in world units
 * with y up. Load reads the file and passes its text and folder to Parse, which reads sizes and
 * offset first, then tile sets, then layers. That order matters: layers are placed with the offset
 * and height, and their gids are checked against the tile sets. The layer readers share a Context
 * with the map being filled and the cells it may still use. Bad input is reported through Fail on
 * the node concerned, so the message can name the place.
 */
#include "engine/tiles/TiledMapLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/FileText.h"
#include "engine/data/DataNode.h"
#include "engine/tiles/TiledLimits.h"
#include "engine/tiles/TiledTileData.h"
#include "engine/tiles/TiledTileSetReader.h"

namespace engine {

namespace {

using Limits = TiledLimits;

// Flags sit in the top four bits of a raw gid; the lower 28 bits are the gid itself, up to
// Limits::kMaxGid.
constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u,
                   kRotateHex = 0x10000000u;

std::string ReadFile(const std::string& path) {
  std::string error;
  auto text = FileText::Read(path, FileText::kContentCap, error);
  if (!text) throw ContentError(error);
  return std::move(*text);
}

// Splits a raw gid into tile and flips: 0xA0000005 gives gid 5 with Horizontal and Diagonal. The
// kRotateHex bit is cleared too but sets no flip, as TileFlip has no value for it.
TiledCell SplitGid(uint32_t raw) {
  TiledCell c;
  c.gid = raw & ~(kFlipH | kFlipV | kFlipD | kRotateHex);
  if (raw & kFlipH) c.flip = c.flip | TileFlip::Horizontal;
  if (raw & kFlipV) c.flip = c.flip | TileFlip::Vertical;
  if (raw & kFlipD) c.flip = c.flip | TileFlip::Diagonal;
  return c;
}

// Holds references to the caller's baseDir and map, so it must not outlive the Parse call that
// makes it.
struct Context {
  const std::string& baseDir;
  TiledMap& map;
  long long cellsLeft = Limits::kMaxTotalCells;
};

// Every cell decoded or laid out counts against the map's budget before it is allocated.
void TakeCells(Context& ctx, long long cells, const DataNode& where) {
  if (cells > ctx.cellsLeft)
    where.Fail(std::to_string(cells) + " cells would pass the " +
               std::to_string(Limits::kMaxTotalCells) + " cells a map may hold over its layers");
  // Checked first, so the budget never goes below zero.
  ctx.cellsLeft -= cells;
}

// Checks a gid against the tile sets, naming the layer when it fails.
void CheckGid(const TiledMap& map, uint32_t gid, const DataNode& where) {
  if (gid == 0) return;
  // The lookup is made just for its exception, which is replaced by an error that carries the path
  // of where.
  try {
    map.TileForGid(gid);
  } catch (const ContentError&) {
    where.Fail("gid " + std::to_string(gid) + " has no tile set");
  }
}

// One rectangle of gids (a whole layer or a chunk) at tile coordinates (tx, ty).
struct GidBlock {
  // Tiled counts rows downwards, so ty is the top row and gids run row by row from there.
  int tx, ty, w, h;
  std::vector<uint32_t> gids;
};

// Reads one block's size and gids. The budget is charged before the data is decoded, so an
// oversized block fails before its gids are built.
GidBlock ReadBlock(const DataNode& n, std::string_view compression, Context& ctx, int x, int y) {
  GidBlock b{
      x, y, n["width"].AsInt(0, Limits::kMaxCells), n["height"].AsInt(0, Limits::kMaxCells), {}};
  long long cells = static_cast<long long>(b.w) * b.h;
  TakeCells(ctx, cells, n);
  b.gids = TiledTileData::Read(n, compression, static_cast<size_t>(cells));
  return b;
}

// Merges the blocks into one grid that just covers them all. Cells that no block covers stay
// empty, and where blocks overlap the later one wins. Needs at least one block, since the search
// for the corners starts from blocks[0].
void FillCells(Context& ctx, TiledLayer& layer, const std::vector<GidBlock>& blocks,
               const DataNode& where) {
  const TiledMap& map = ctx.map;
  // Corners stay within +-2^24 plus a span of 4096, so int holds every sum below.
  int tx0 = blocks[0].tx, ty0 = blocks[0].ty;
  int tx1 = tx0 + blocks[0].w, ty1 = ty0 + blocks[0].h;
  for (const GidBlock& b : blocks) {
    tx0 = std::min(tx0, b.tx);
    ty0 = std::min(ty0, b.ty);
    tx1 = std::max(tx1, b.tx + b.w);
    ty1 = std::max(ty1, b.ty + b.h);
  }
  // Chunks far apart would otherwise make the loader allocate the whole span between them.
  if (tx1 - tx0 > Limits::kMaxCells || ty1 - ty0 > Limits::kMaxCells)
    where.Fail("tile data spans " + std::to_string(tx1 - tx0) + " x " + std::to_string(ty1 - ty0) +
               " cells, more than " + std::to_string(Limits::kMaxCells) + " on an axis");
  int rows = map.infinite ? 0 : map.height;
  // Flips y: in a finite map of height 20 with no offset, a layer from row 0 to 20 gets its bottom
  // at 20 - 20 = 0. An infinite map has no bottom edge to measure from, so rows is 0 and a chunk
  // at rows 0 to 16 spans y from -16 up to 0.
  layer.bounds = {{tx0 + map.offset.x, rows - ty1 + map.offset.y}, {tx1 - tx0, ty1 - ty0}};
  // This is the second charge for the same data, after ReadBlock: a plain 100 x 50 layer costs
  // 5000 cells decoded and 5000 laid out, 10000 in all.
  TakeCells(ctx, layer.bounds.Area(), where);
  layer.cells.assign(static_cast<size_t>(layer.bounds.Area()), TiledCell{});
  for (const GidBlock& b : blocks) {
    for (int r = 0; r < b.h; ++r)
      for (int c = 0; c < b.w; ++c) {
        TiledCell cell = SplitGid(b.gids[static_cast<size_t>(r) * b.w + c]);
        CheckGid(map, cell.gid, where);
        // Both are relative to the corner of bounds. With ty1 = 20 and a block at row 0, its first
        // row lands at y = 19 and its twentieth at y = 0.
        int x = b.tx + c - tx0, y = ty1 - 1 - (b.ty + r);  // row from the bottom
        layer.cells[static_cast<size_t>(y) * layer.bounds.size.x + x] = cell;
      }
  }
}

void ReadTileLayer(const DataNode& j, TiledLayer& layer, Context& ctx) {
  constexpr int kMax = Limits::kMaxCoordinate;
  layer.kind = TiledLayer::Kind::Tiles;
  std::string compression = j.GetString("compression", "");
  std::vector<GidBlock> blocks;
  if (j.Has("chunks")) {
    DataNode chunks = j["chunks"];
    if (!chunks.IsArray()) chunks.Fail("expected a list of chunks");
    for (size_t i = 0; i < chunks.Size(); ++i) {
      DataNode ch = chunks[i];
      blocks.push_back(
          ReadBlock(ch, compression, ctx, ch["x"].AsInt(-kMax, kMax), ch["y"].AsInt(-kMax, kMax)));
    }
  } else {
    blocks.push_back(ReadBlock(j, compression, ctx, j.GetInt("x", 0, -kMax, kMax),
                               j.GetInt("y", 0, -kMax, kMax)));
  }
  // An empty chunk list leaves the layer with empty bounds and no cells; FillCells could not take
  // it.
  if (blocks.empty()) return;
  FillCells(ctx, layer, blocks, j);
}

// Converts an object from pixels, y down, to tiles, y up. Its id is left for ReadObjects to set.
TiledObject ReadObject(const DataNode& o, const TiledMap& map) {
  constexpr float kPx = Limits::kMaxPixels;
  TiledObject obj;
  obj.name = o.GetString("name", "");
  obj.type = TiledTileSetReader::TypeOrClass(o);
  obj.point = o.GetBool("point", false);
  obj.ellipse = o.GetBool("ellipse", false);
  obj.rotation = o.GetFloat("rotation", 0.f, -kPx, kPx);
  obj.visible = o.GetBool("visible", true);
  obj.properties = TiledProperties::FromData(o);
  DataNode gidNode = o["gid"];
  TiledCell gid =
      SplitGid(gidNode.IsNull() ? 0u : static_cast<uint32_t>(gidNode.AsInt64(0, 0xFFFFFFFFll)));
  CheckGid(map, gid.gid, o);
  obj.gid = gid.gid;
  obj.flip = gid.flip;
  float tw = static_cast<float>(map.tileWidth), th = static_cast<float>(map.tileHeight);
  float rows = map.infinite ? 0.f : static_cast<float>(map.height);
  float x = o.GetFloat("x", 0.f, -kPx, kPx) / tw + static_cast<float>(map.offset.x);
  // With a height of 20 and 16-pixel tiles, y = 32 becomes 20 - 2 = 18 before the offset is added.
  float y = rows - o.GetFloat("y", 0.f, -kPx, kPx) / th + static_cast<float>(map.offset.y);
  Vec2 size{o.GetFloat("width", 0.f, -kPx, kPx) / tw, o.GetFloat("height", 0.f, -kPx, kPx) / th};
  // A point keeps no size even if the file gives one.
  obj.size = obj.point ? Vec2{} : size;
  obj.position = {x, y};
  // Tile objects hang up from their anchor, everything else down.
  obj.min = obj.gid ? Vec2{x, y} : Vec2{x, y - obj.size.y};
  return obj;
}

void ReadObjects(const DataNode& j, TiledLayer& layer, const TiledMap& map) {
  layer.kind = TiledLayer::Kind::Objects;
  DataNode objects = j["objects"];
  if (!objects.IsNull() && !objects.IsArray()) objects.Fail("expected a list of objects");
  for (size_t i = 0; i < objects.Size(); ++i) {
    DataNode o = objects[i];
    int id = o.GetInt("id", 0);
    // The new name puts the layer and the object id into any error raised while reading it.
    TiledObject obj = ReadObject(o.Renamed(j.Path() + ": object " + std::to_string(id)), map);
    obj.id = id;
    layer.objects.push_back(std::move(obj));
  }
}

// Declared ahead because ReadLayer and ReadLayers call each other for nested groups.
void ReadLayers(const DataNode& list, const std::string& prefix, int depth, Context& ctx);

// A group makes no layer of its own: its children are appended where it stood, named with its
// prefix, so "b" inside "a" becomes "a/b".
void ReadLayer(const DataNode& entry, const std::string& prefix, int depth, Context& ctx) {
  std::string type = entry.GetString("type", "");
  std::string name = prefix + entry.GetString("name", "");
  DataNode j = entry.Renamed("layer \"" + name + "\"");
  if (type == "group") {
    // Groups nested thousands deep would otherwise overflow the stack.
    if (depth >= Limits::kMaxGroupDepth)
      j.Fail("group layers nest deeper than " + std::to_string(Limits::kMaxGroupDepth));
    ReadLayers(j["layers"], name + "/", depth + 1, ctx);
    return;
  }
  if (type != "tilelayer" && type != "objectgroup") return;  // image layers draw nothing here
  TiledLayer layer;
  layer.name = name;
  layer.id = j.GetInt("id", 0);
  layer.visible = j.GetBool("visible", true);
  layer.opacity = j.GetFloat("opacity", 1.f, 0.f, 1.f);
  layer.properties = TiledProperties::FromData(j);
  if (type == "tilelayer")
    ReadTileLayer(j, layer, ctx);
  else
    ReadObjects(j, layer, ctx.map);
  ctx.map.layers.push_back(std::move(layer));
}

void ReadLayers(const DataNode& list, const std::string& prefix, int depth, Context& ctx) {
  if (list.IsNull()) return;
  if (!list.IsArray()) list.Fail("expected a list of layers");
  for (size_t i = 0; i < list.Size(); ++i) ReadLayer(list[i], prefix, depth, ctx);
}

// An offset in the options wins over the map's own properties. A property that is missing or does
// not parse counts as 0.
Vec2i ChooseOffset(const DataNode& root, const TiledMap& map, const TiledLoadOptions& options) {
  if (options.offset) return *options.offset;
  Vec2i offset{map.properties.GetInt("offsetX"), map.properties.GetInt("offsetY")};
  constexpr int kMax = Limits::kMaxCoordinate;
  if (offset.x < -kMax || offset.x > kMax || offset.y < -kMax || offset.y > kMax)
    root["properties"].Fail("offsetX and offsetY must lie within -" + std::to_string(kMax) + ".." +
                            std::to_string(kMax));
  return offset;
}

void ReadTileSets(const DataNode& list, Context& ctx) {
  if (list.IsNull()) return;
  if (!list.IsArray()) list.Fail("expected a list of tile sets");
  // One allowance goes to every Read call, since the limit covers all tile sets of the map
  // together.
  int tilesLeft = Limits::kMaxTiles;
  Vec2i tileSize{ctx.map.tileWidth, ctx.map.tileHeight};
  for (size_t i = 0; i < list.Size(); ++i)
    ctx.map.tileSets.push_back(TiledTileSetReader::Read(list[i], ctx.baseDir, tileSize, tilesLeft));
  // Sorted before any layer is read, so gid lookups already see the final order.
  std::sort(ctx.map.tileSets.begin(), ctx.map.tileSets.end(),
            [](const TiledTileSet& a, const TiledTileSet& b) { return a.firstGid < b.firstGid; });
}

}  // namespace

TiledMap TiledMapLoader::Parse(std::string_view text, const std::string& source,
                               const std::string& baseDir, const TiledLoadOptions& options) {
  DataNode root = DataNode::Parse(text, source);
  if (!root.IsObject() || root.GetString("type", "") != "map") root.Fail("not a Tiled map");
  TiledMap map;
  map.source = source;
  Context ctx{baseDir, map};
  map.width = root["width"].AsInt(0, Limits::kMaxCells);
  map.height = root["height"].AsInt(0, Limits::kMaxCells);
  map.tileWidth = root["tilewidth"].AsInt(1, Limits::kMaxTileSize);
  map.tileHeight = root["tileheight"].AsInt(1, Limits::kMaxTileSize);
  map.infinite = root.GetBool("infinite", false);
  map.properties = TiledProperties::FromData(root);
  // Must follow the properties, which may hold the offset, and come before the layers, which are
  // placed with it.
  map.offset = ChooseOffset(root, map, options);
  ReadTileSets(root["tilesets"], ctx);
  ReadLayers(root["layers"], "", 0, ctx);
  return map;
}

TiledMap TiledMapLoader::Load(const std::string& path, const TiledLoadOptions& options) {
  std::string text = ReadFile(path);
  // For "maps/town.json" this is "maps"; for a bare file name it is empty.
  std::string dir = std::filesystem::path(path).parent_path().string();
  return Parse(text, path, dir, options);
}

}  // namespace engine
