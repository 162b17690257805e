// Loading a 100 x 100 Tiled map with two tile layers and 200 objects: parsing alone, and
// parsing plus building the Tilemap objects; and the start of a 512 x 512 map (parsed and
// built), with the bytes its tile layers hold a cell. The maps are generated into a temp
// folder first.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tiles/TiledMapBuilder.h"
#include "engine/tiles/TiledMapLoader.h"

namespace {

// Default side of the square map in cells. ObjectLayer also wraps object positions by it, so the
// objects stay within the first 100 x 100 cells even when a larger map is written.
constexpr int kSize = 100;
constexpr int kObjects = 200;

// Owns a unique directory for the generated map files and deletes it with its contents when the
// benchmark function returns.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zeph-tmj-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp overwrites the XXXXXX in place, which is why the pattern is first copied to a
    // writable, null-terminated buffer.
    if (mkdtemp(buffer.data())) path_ = buffer.data();
  }
  ~TempFolder() {
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Builds one layer as JSON text with a tile in each cell whose index divides by `every` and 0, an
// empty cell, elsewhere: 1 fills the layer, 7 leaves about one cell in seven.
std::string TileLayer(int id, const char* name, int every, int size = kSize) {
  const std::string side = std::to_string(size);
  std::string s = R"({"type":"tilelayer","id":)" + std::to_string(id) + R"(,"name":")" + name +
                  R"(","x":0,"y":0,"width":)" + side + R"(,"height":)" + side +
                  R"(,"opacity":1,"visible":true,"data":[)";
  for (int i = 0; i < size * size; ++i) {
    // Ids run from 1 to 16, matching a tileset of 16 tiles with firstgid 1. With `every` 7, cell
    // 14 gets 15 and cell 21 gets 1 + 5 = 6.
    int gid = i % every == 0 ? 1 + i % 16 : 0;
    // Sets bit 30, Tiled's vertical flip flag, which still fits a positive int: cell 0 turns from
    // 1 into 1073741825. Empty cells stay 0.
    if (i % 97 == 0 && gid) gid |= static_cast<int>(0x80000000u >> 1);  // some flipped cells
    s += (i ? "," : "") + std::to_string(static_cast<unsigned>(gid));
  }
  return s + "]}";
}

std::string ObjectLayer() {
  std::string s = R"({"type":"objectgroup","id":3,"name":"objects","objects":[)";
  for (int i = 0; i < kObjects; ++i) {
    // Wraps in cells first, then scales to pixels, so objects sit on the 16-pixel grid: i = 3
    // gives x = 11 * 16 = 176 and y = 59 * 16 = 944. Positions repeat after 100 objects.
    int x = (i * 37) % kSize * 16, y = (i * 53) % kSize * 16;
    // The std::string wrapper makes this a string concatenation; two plain char pointers cannot be
    // added.
    s += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"name":"npc)" +
         std::to_string(i) + R"(","type":"Townsperson","x":)" + std::to_string(x) + R"(,"y":)" +
         std::to_string(y) +
         R"(,"width":16,"height":16,"properties":[)"
         R"({"name":"dialogue","type":"string","value":"hello there"},)"
         R"({"name":"walkRadius","type":"int","value":3},)"
         R"({"name":"speed","type":"float","value":2.5},)"
         R"({"name":"friendly","type":"bool","value":true}]})";
  }
  return s + "]}";
}

void WriteFixture(const TempFolder& folder, int size = kSize) {
  // Each ofstream is a temporary, flushed and closed at the end of its statement, so both files
  // are complete before a load begins.
  std::ofstream(folder.File("terrain.tsj"))
      << R"({"type":"tileset","name":"terrain","tilewidth":16,"tileheight":16,"tilecount":16,)"
         R"("columns":4,"image":"terrain.png","tiles":[{"id":3,"properties":[)"
         R"({"name":"solid","type":"bool","value":true}]}]})";
  std::ofstream(folder.File("big.tmj"))
      << R"({"type":"map","width":)" << size << R"(,"height":)" << size
      << R"(,"tilewidth":16,"tileheight":16,)"
         R"("infinite":false,"tilesets":[{"firstgid":1,"source":"terrain.tsj"}],"layers":[)"
      << TileLayer(1, "ground", 1, size) << "," << TileLayer(2, "above", 7, size) << ","
      << ObjectLayer() << "]}";
}

void BM_LoadTiledMap(benchmark::State& state) {
  TempFolder folder;
  WriteFixture(folder);
  std::string path = folder.File("big.tmj");
  for (auto _ : state) {
    engine::TiledMap map = engine::TiledMapLoader::Load(path);
    benchmark::DoNotOptimize(map.layers.data());
  }
}

void BM_LoadAndBuildTilemaps(benchmark::State& state) {
  TempFolder folder;
  WriteFixture(folder);
  std::string path = folder.File("big.tmj");
  engine::Engine engine;
  for (auto _ : state) {
    engine::TiledMap map = engine::TiledMapLoader::Load(path);
    auto& root = engine.CreateObject("map");
    auto made = engine::TiledMapBuilder::Build(map, root);
    benchmark::DoNotOptimize(made.data());
    // Teardown is kept off the clock, and removing the root each pass stops maps piling up in the
    // shared engine.
    state.PauseTiming();
    engine.Destroy(root);
    engine.FlushDestroys();
    state.ResumeTiming();
  }
}

// The heap grown by building the layers, over their cells (read from mallinfo2).
size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void BM_StartLargeMap(benchmark::State& state) {
  constexpr int kLarge = 512;
  TempFolder folder;
  WriteFixture(folder, kLarge);
  std::string path = folder.File("big.tmj");
  engine::Engine engine;
  double bytesPerCell = 0;
  for (auto _ : state) {
    engine::TiledMap map = engine::TiledMapLoader::Load(path);
    auto& root = engine.CreateObject("map");
    // Sampled after parsing, so the parsed map's own memory stays out of the difference.
    const size_t before = HeapInUse();
    auto made = engine::TiledMapBuilder::Build(map, root);
    // Divides by the cells of both layers, 2 * 512 * 512 = 524288, so 1 MiB of growth reads as 2
    // bytes. Each pass overwrites the value and the last one is reported.
    bytesPerCell = static_cast<double>(HeapInUse() - before) / (2.0 * kLarge * kLarge);
    benchmark::DoNotOptimize(made.data());
    state.PauseTiming();
    engine.Destroy(root);
    engine.FlushDestroys();
    state.ResumeTiming();
  }
  state.counters["bytes_per_layer_cell"] = bytesPerCell;
}

}  // namespace

BENCHMARK(BM_LoadTiledMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndBuildTilemaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartLargeMap)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
