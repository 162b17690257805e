#pragma once

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/RenderView.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteCatalog;
class Tilemap;
}  // namespace engine

namespace platform {

class SdlFrameTable;

// Tile layers drawn from textures of 16 x 16 cells, each rendered once and again only when
// a cell it shows has changed (the map's version tells when to look) or, for a chunk with
// animated tiles, when one of them turns to its next frame.
class SdlTileCache {
 public:
  static constexpr int kChunkCells = 16;
  static constexpr int kPad = 16;  // art pixels around a chunk for tiles taller than a cell

  SdlTileCache(SDL_Renderer* renderer, const SdlFrameTable& frames);
  ~SdlTileCache();
  SdlTileCache(const SdlTileCache&) = delete;
  SdlTileCache& operator=(const SdlTileCache&) = delete;

  // Draws the layer's chunks in view onto the current render target; animated tiles show
  // their frame at animationTime (seconds).
  void Draw(const engine::Tilemap& map, const engine::SpriteCatalog& catalog,
            const engine::RenderView& view, double animationTime);
  // Before the frame's layers are drawn.
  void BeginFrame() { nextChange_ = std::numeric_limits<double>::infinity(); }
  // Drops what no drawn layer used since the last call (call once a frame, after drawing).
  void EndFrame();
  // When the first animated cell drawn this frame turns to its next frame.
  double nextChange() const { return nextChange_; }
  // Render targets may be lost (device reset): draw everything again.
  void Invalidate();
  int chunksBuilt() const { return chunksBuilt_; }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  struct CellKey {
    int frame = -1;
    uint8_t flip = 0;
    uint32_t color = 0;
    bool operator==(const CellKey&) const = default;
  };
  struct Chunk {
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    std::vector<CellKey> cells;  // what the texture shows, row by row from the bottom
    uint64_t checkedVersion = 0;
    double nextChange = 0;  // when an animated cell turns next; infinity when none is
    bool empty = true;
  };
  struct Layer {
    engine::Ref<const engine::Tilemap> map;
    std::map<uint64_t, Chunk> chunks;
    int catalogVersion = -1;
    bool used = false;
  };

  Layer& LayerFor(const engine::Tilemap& map, const engine::SpriteCatalog& catalog);
  void Refresh(Chunk& chunk, const engine::Tilemap& map, const engine::SpriteCatalog& catalog,
               int cx, int cy, double time);
  void Build(Chunk& chunk, int cx, int cy);

  SDL_Renderer* renderer_;
  const SdlFrameTable& frames_;
  std::vector<std::unique_ptr<Layer>> layers_;
  std::vector<CellKey> scratch_;
  int chunksBuilt_ = 0;
  double nextChange_ = std::numeric_limits<double>::infinity();
};

}  // namespace platform
