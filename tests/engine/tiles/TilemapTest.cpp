/*
 * These tests cover a Tilemap's cells, bounds, coordinate conversion, edit version, tints and
 * flips, and block copies, and then the numbering of tiles in a TileSet. The fixture gives each
 * test a fresh map on its own object and two distinct tiles, which the map tests paint and read
 * back. Tiles are shared by the cells that show them, while flip and tint belong to a single cell.
 */
#include "engine/tiles/TileSet.h"
#include "engine/tiles/Tilemap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "testkit/Harness.h"

using namespace engine;

namespace {

std::shared_ptr<Tile> MakeTile(const std::string& sprite) {
  auto t = std::make_shared<Tile>();
  t->sprite = sprite;
  return t;
}

class TilemapFixture : public ::testing::Test {
 protected:
  // The harness comes first because the object and the map are created in its engine and held here
  // only by reference.
  testkit::Harness h;
  GameObject& object = h.engine().CreateObject("layer");
  Tilemap& map = object.AddComponent<Tilemap>();
  std::shared_ptr<Tile> grass = MakeTile("grass");
  std::shared_ptr<Tile> sand = MakeTile("sand");
};

}  // namespace

TEST_F(TilemapFixture, SetGetAndClearCells) {
  EXPECT_FALSE(map.HasTile({0, 0}));
  EXPECT_EQ(map.GetTile({0, 0}), nullptr);
  map.SetTile({2, 3}, grass);
  map.SetTile({-5, -7}, sand);  // far away and negative: the map grows
  EXPECT_EQ(map.GetTile({2, 3}), grass.get());
  EXPECT_EQ(map.GetTileAsset({-5, -7}), sand);
  EXPECT_EQ(map.GetSprite({2, 3}), "grass");
  EXPECT_EQ(map.GetSprite({0, 0}), "");
  EXPECT_EQ(map.tileCount(), 2);
  map.SetTile({2, 3}, nullptr);
  EXPECT_FALSE(map.HasTile({2, 3}));
  EXPECT_EQ(map.tileCount(), 1);
  // Tile data can be asked for an empty cell too, and it then reports no collider.
  EXPECT_EQ(map.GetTileData({2, 3}).colliderType, TileColliderType::None);
}

TEST_F(TilemapFixture, GrowingKeepsEveryCell) {
  // Paint outward in all directions so storage is rebuilt many times.
  for (int i = 0; i < 40; ++i) {
    map.SetTile({i, i / 2}, grass);
    map.SetTile({-i, -i * 3}, sand);
  }
  for (int i = 0; i < 40; ++i) {
    // Both paints hit cell (0, 0) when i is 0, and sand was painted second, so it wins there.
    EXPECT_EQ(map.GetTile({i, i / 2}), i == 0 ? sand.get() : grass.get()) << i;
    EXPECT_EQ(map.GetTile({-i, -i * 3}), sand.get()) << i;
  }
  // 40 grass and 40 sand cells share only (0, 0), which leaves 79.
  EXPECT_EQ(map.tileCount(), 79);
}

TEST_F(TilemapFixture, CellBoundsCoverUsedCellsOnly) {
  EXPECT_TRUE(map.cellBounds().Empty());
  map.SetTile({-2, 1}, grass);
  map.SetTile({3, 4}, grass);
  // Bounds are a corner and a size, with both end cells counted: x from -2 to 3 is 6 cells and y
  // from 1 to 4 is 4.
  EXPECT_EQ(map.cellBounds(), (BoundsInt{{-2, 1}, {6, 4}}));
  map.SetTile({3, 4}, nullptr);  // shrinks back when a corner cell is cleared
  EXPECT_EQ(map.cellBounds(), (BoundsInt{{-2, 1}, {1, 1}}));
  map.ClearAllTiles();
  EXPECT_TRUE(map.cellBounds().Empty());
  EXPECT_EQ(map.tileCount(), 0);
}

TEST_F(TilemapFixture, WorldToCellFloorsRelativeToTheObject) {
  object.SetPosition({10, -4});
  struct Case {
    Vec2 world;
    Vec2i cell;
  };
  // Points are taken relative to the object at (10, -4) and rounded down. For 9.99 the offset is
  // -0.01, which gives cell -1, where cutting off the fraction would give 0; 12.7 gives 2.7 and so
  // cell 2.
  const Case cases[] = {
      {{10.5f, -3.5f}, {0, 0}}, {{10, -4}, {0, 0}}, {{9.99f, -4.01f}, {-1, -1}},
      {{12.7f, 0}, {2, 4}},     {{0, 0}, {-10, 4}}, {{9.5f, -4.5f}, {-1, -1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(map.WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
  EXPECT_EQ(map.CellToWorld({2, 3}), (Vec2{12, -1}));
  // Converting NaN or a float beyond the integer's range is undefined in C++, so the map must
  // handle both first: NaN becomes 0 and huge values stop at 1000000000.
  EXPECT_EQ(map.WorldToCell({std::nanf(""), 1e30f}), (Vec2i{0, 1000000000}));
  // The centre lies half a cell in from the corner: 10 - 1 + 0.5 = 9.5 and -4 + 0 + 0.5 = -3.5.
  EXPECT_EQ(map.GetCellCenterWorld({-1, 0}), (Vec2{9.5f, -3.5f}));
}

TEST_F(TilemapFixture, VersionChangesOnEveryEdit) {
  map.SetTile({0, 0}, grass);
  uint64_t v = map.version();
  // Each call also moves the remembered version on, so every check covers only the edits since the
  // previous check.
  auto changed = [&] {
    bool c = map.version() != v;
    v = map.version();
    return c;
  };
  map.SetTile({1, 0}, sand);
  EXPECT_TRUE(changed());
  map.SetFlip({1, 0}, TileFlip::Horizontal);
  EXPECT_TRUE(changed());
  map.SetColor({1, 0}, Color::Black());
  EXPECT_TRUE(changed());
  map.RefreshTile({0, 0});
  EXPECT_TRUE(changed());
  grass->sprite = "grass_summer";  // shared assets change through a full refresh
  map.RefreshAllTiles();
  EXPECT_TRUE(changed());
  EXPECT_EQ(map.GetSprite({0, 0}), "grass_summer");
}

// Cells of one tile share what it shows, never their tint, and keep both as the map grows.
TEST_F(TilemapFixture, ATintStaysWithItsCellWhenTheMapGrows) {
  map.SetTile({0, 0}, grass);
  map.SetTile({1, 0}, grass);
  map.SetColor({0, 0}, Color::Black());
  map.SetTile({-40, 60}, sand);  // grows the storage on two sides
  EXPECT_EQ(map.GetColor({0, 0}), Color::Black());
  EXPECT_EQ(map.GetColor({1, 0}), Color::White());
  // The addresses are compared, not the contents: both cells must refer to the same data although
  // their tints differ.
  EXPECT_EQ(&map.GetTileData({0, 0}), &map.GetTileData({1, 0}));
  EXPECT_EQ(map.GetSprite({-40, 60}), map.GetTileData({-40, 60}).sprite);
  map.SetColor({0, 0}, Color::White());
  map.SetTile({0, 0}, nullptr);
  map.SetTile({0, 0}, grass);
  EXPECT_EQ(map.GetColor({0, 0}), Color::White());
}

TEST_F(TilemapFixture, FlipsAndTintsBelongToTheCell) {
  map.SetTile({0, 0}, grass, TileFlip::Horizontal | TileFlip::Diagonal);
  EXPECT_TRUE(HasFlip(map.GetFlip({0, 0}), TileFlip::Diagonal));
  EXPECT_FALSE(HasFlip(map.GetFlip({0, 0}), TileFlip::Vertical));
  map.color = {1, 1, 1, 0.5f};
  map.SetColor({0, 0}, {0.5f, 1, 1, 1});
  // The map's colour and the cell's tint are multiplied channel by channel, so red is 1 * 0.5 and
  // alpha is 0.5 * 1.
  EXPECT_EQ(map.GetColor({0, 0}), (Color{0.5f, 1, 1, 0.5f}));
  map.SetTile({0, 0}, sand);  // a new tile starts plain
  EXPECT_EQ(map.GetFlip({0, 0}), TileFlip::None);
  // The cell's tint is back to white, while the map's own half alpha still applies.
  EXPECT_EQ(map.GetColor({0, 0}), (Color{1, 1, 1, 0.5f}));
  map.SetFlip({5, 5}, TileFlip::Vertical);  // empty cells keep nothing
  EXPECT_EQ(map.GetFlip({5, 5}), TileFlip::None);
}

TEST_F(TilemapFixture, BlocksRoundTripBottomRowFirst) {
  // Six entries fill 3 by 2 cells: the first three are row y = 2 from x = -1 to 1, the last three
  // row y = 3. The null entries leave (0, 2) and (1, 3) empty.
  std::vector<std::shared_ptr<Tile>> block{grass, nullptr, sand, sand, grass, nullptr};
  map.SetTilesBlock({{-1, 2}, {3, 2}}, block);
  EXPECT_EQ(map.GetTile({-1, 2}), grass.get());
  EXPECT_EQ(map.GetTile({1, 2}), sand.get());
  EXPECT_EQ(map.GetTile({-1, 3}), sand.get());
  EXPECT_EQ(map.GetTile({1, 3}), nullptr);
  // The vector starts with a stale entry to show that reading a block replaces the contents and
  // does not append.
  std::vector<std::shared_ptr<Tile>> out{grass};
  map.GetTilesBlock({{-1, 2}, {3, 2}}, out);
  EXPECT_EQ(out, block);
  // A block of zero width holds no cells, so the output is emptied.
  map.GetTilesBlock({{0, 0}, {0, 5}}, out);
  EXPECT_TRUE(out.empty());
  // Six tiles are given for a block of four cells, and a size mismatch is refused.
  EXPECT_THROW(map.SetTilesBlock({{0, 0}, {2, 2}}, block), std::invalid_argument);
}

TEST(TileSet, IdsFollowInsertionOrder) {
  TileSet set;
  auto a = set.Add(MakeTile("a"));
  auto b = set.Add(MakeTile("b"));
  EXPECT_EQ(a->id, 0);
  EXPECT_EQ(b->id, 1);
  EXPECT_EQ(set.Get(1), b);
  // Ids one past the end or below zero give null, not an error.
  EXPECT_EQ(set.Get(2), nullptr);
  EXPECT_EQ(set.Get(-1), nullptr);
  EXPECT_EQ(set.FindBySprite("a"), a);
  EXPECT_EQ(set.FindBySprite("c"), nullptr);
  // Adding null returns null and uses up no id, so the size stays 2.
  EXPECT_EQ(set.Add(nullptr), nullptr);
  EXPECT_EQ(set.size(), 2u);
}
