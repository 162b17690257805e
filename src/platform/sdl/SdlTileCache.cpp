/*
 * Paints tile maps into one texture per chunk of cells and copies the visible chunks to the
 * current render target. Draw finds the map's layer and walks the chunks in view, calling Refresh
 * when the map version or the animation time says a chunk may be stale. Refresh lists what every
 * cell should show and calls Build only if that differs from what the texture holds. The lowest
 * nextChange gathers in nextChange_, so BeginFrame must come before the frame's Draw calls.
 */
#include "platform/sdl/SdlTileCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tilemap.h"
#include "platform/sdl/SdlFrameTable.h"

namespace platform {

namespace {

constexpr int kCellPixels = engine::SpriteCatalog::kPixelsPerUnit;
constexpr int kChunkPixels = SdlTileCache::kChunkCells * kCellPixels + 2 * SdlTileCache::kPad;
// Differs from the -1 a CellKey starts with, so an empty cell is not mistaken for a default key.
constexpr int kEmptyCell = -2;

// Rounds down where plain division rounds toward zero, for b above 0. FloorDiv(-1, 16) is -1 and
// FloorDiv(-17, 16) is -2; plain division would put cell -1 in chunk 0.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The casts to 32 bits come first so a negative cy cannot spread its sign into cx's half: (-1, 0)
// gives 0xFFFFFFFF00000000.
uint64_t ChunkKey(int cx, int cy) {
  return static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32 | static_cast<uint32_t>(cy);
}

uint8_t Channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Red sits in the top byte and alpha in the lowest; Build unpacks with the same shifts. (1, 0.5,
// 0, 1) becomes 0xFF8000FF.
uint32_t Pack(engine::Color c) {
  return static_cast<uint32_t>(Channel(c.r)) << 24 | static_cast<uint32_t>(Channel(c.g)) << 16 |
         static_cast<uint32_t>(Channel(c.b)) << 8 | Channel(c.a);
}

// A cell's flips (diagonal first, then horizontal, then vertical, in image space) as the one
// flip and clockwise turn SDL applies: the eight cases are the symmetries of a square.
void ToSdlFlip(uint8_t bits, SDL_RendererFlip& flip, double& angle) {
  using engine::TileFlip;
  int a = 1, b = 0, c = 0, d = 1;  // (x, y) -> (a x + b y, c x + d y)
  if (bits & static_cast<uint8_t>(TileFlip::Diagonal)) std::swap(a, b), std::swap(c, d);
  if (bits & static_cast<uint8_t>(TileFlip::Horizontal)) a = -a, b = -b;
  if (bits & static_cast<uint8_t>(TileFlip::Vertical)) c = -c, d = -d;
  // Tries each turn with and without a flip until the matrices agree. Diagonal alone is (0, 1, 1,
  // 0), which matches a horizontal flip turned 270 degrees; diagonal plus horizontal matches a
  // plain 90 degree turn.
  static constexpr int kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
  for (int turn = 0; turn < 4; ++turn) {
    for (int h = 0; h < 2; ++h) {
      int fx = h ? -1 : 1;  // flip x first, then turn clockwise (y down)
      int ra = kCos[turn] * fx, rb = -kSin[turn], rc = kSin[turn] * fx, rd = kCos[turn];
      if (ra == a && rb == b && rc == c && rd == d) {
        flip = h ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        angle = 90.0 * turn;
        return;
      }
    }
  }
  flip = SDL_FLIP_NONE;
  angle = 0;
}

}  // namespace

SdlTileCache::SdlTileCache(SDL_Renderer* renderer, const SdlFrameTable& frames)
    : renderer_(renderer), frames_(frames) {}

SdlTileCache::~SdlTileCache() = default;

void SdlTileCache::Invalidate() {
  layers_.clear();
}

SdlTileCache::Layer& SdlTileCache::LayerFor(const engine::Tilemap& map,
                                            const engine::SpriteCatalog& catalog) {
  Layer* layer = nullptr;
  for (auto& l : layers_) {
    if (l->map.Get() == &map) layer = l.get();
  }
  if (!layer) {
    layers_.push_back(std::make_unique<Layer>());
    layer = layers_.back().get();
    layer->map = &map;
  }
  // Cell keys hold only frame numbers, so comparing them cannot show that a frame's picture
  // changed. A new catalog version therefore drops all of the layer's chunks.
  if (layer->catalogVersion != catalog.version()) {
    layer->chunks.clear();
    layer->catalogVersion = catalog.version();
  }
  layer->used = true;
  return *layer;
}

void SdlTileCache::Draw(const engine::Tilemap& map, const engine::SpriteCatalog& catalog,
                        const engine::RenderView& view, double animationTime) {
  engine::BoundsInt cells = engine::RenderWorld::VisibleCells(map, view);
  if (cells.Empty()) return;
  Layer& layer = LayerFor(map, catalog);
  engine::Vec2 origin = map.gameObject().Position();
  float unitsPerPixel = 1.f / kCellPixels;
  int size = static_cast<int>(std::lround(kChunkPixels * view.pixelsPerUnit * unitsPerPixel));
  engine::Color tint = map.color;
  // The max bounds are exclusive, hence the - 1: cells -3 up to 16 touch chunks -1 and 0, not
  // chunk 1.
  for (int cy = FloorDiv(cells.yMin(), kChunkCells); cy <= FloorDiv(cells.yMax() - 1, kChunkCells);
       ++cy) {
    for (int cx = FloorDiv(cells.xMin(), kChunkCells);
         cx <= FloorDiv(cells.xMax() - 1, kChunkCells); ++cx) {
      Chunk& chunk = layer.chunks[ChunkKey(cx, cy)];
      // Storing version + 1 keeps a new chunk's 0 from matching a map still at version 0.
      if (chunk.checkedVersion != map.version() + 1 || animationTime >= chunk.nextChange) {
        Refresh(chunk, map, catalog, cx, cy, animationTime);
        chunk.checkedVersion = map.version() + 1;
      }
      nextChange_ = std::min(nextChange_, chunk.nextChange);
      if (chunk.empty || !chunk.texture) continue;
      // The texture reaches kPad art pixels beyond the chunk's cells, so its corner moves out by
      // that much. World y points up, so the top edge comes from the next chunk row.
      float left = origin.x + cx * kChunkCells - kPad * unitsPerPixel;
      float top = origin.y + (cy + 1) * kChunkCells + kPad * unitsPerPixel;
      SDL_Rect dst{view.PixelX(left), view.PixelY(top), size, size};
      // The map's own colour is applied during the copy, over the cell tints already painted into
      // the texture.
      SDL_SetTextureColorMod(chunk.texture.get(), Channel(tint.r), Channel(tint.g),
                             Channel(tint.b));
      SDL_SetTextureAlphaMod(chunk.texture.get(), Channel(tint.a));
      SDL_RenderCopy(renderer_, chunk.texture.get(), nullptr, &dst);
    }
  }
}

void SdlTileCache::Refresh(Chunk& chunk, const engine::Tilemap& map,
                           const engine::SpriteCatalog& catalog, int cx, int cy, double time) {
  // Swapping with a new chunk's cells leaves scratch_ empty, so its size is set on every call.
  scratch_.resize(kChunkCells * kChunkCells);
  bool empty = true;
  chunk.nextChange = std::numeric_limits<double>::infinity();
  for (int ly = 0; ly < kChunkCells; ++ly) {
    for (int lx = 0; lx < kChunkCells; ++lx) {
      engine::Vec2i cell{cx * kChunkCells + lx, cy * kChunkCells + ly};
      const engine::TileData& data = map.GetTileData(cell);
      CellKey& key = scratch_[static_cast<size_t>(ly * kChunkCells + lx)];
      // scratch_ still holds keys from an earlier call; without the reset an empty cell would keep
      // an old flip and colour and compare as changed.
      key = {};
      if (data.sprite.empty()) {
        key.frame = kEmptyCell;
        continue;
      }
      empty = false;
      engine::Color tint = map.GetColor(cell);
      key.frame = catalog.FindFrame(data.SpriteAt(time));
      if (data.animation)
        chunk.nextChange = std::min(chunk.nextChange, data.animation->NextChange(time));
      key.flip = static_cast<uint8_t>(map.GetFlip(cell));
      key.color = Pack({data.color.r * tint.r, data.color.g * tint.g, data.color.b * tint.b,
                        data.color.a * tint.a});
    }
  }
  // A chunk with tiles but no texture goes on even when its keys match, so a failed texture
  // creation is tried again at the next refresh.
  if (chunk.cells == scratch_ && (chunk.texture || empty)) return;
  chunk.cells.swap(scratch_);
  chunk.empty = empty;
  if (!empty) Build(chunk, cx, cy);
}

void SdlTileCache::Build(Chunk& chunk, int, int) {
  if (!chunk.texture) {
    chunk.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, kChunkPixels, kChunkPixels));
    if (!chunk.texture) return;
    SDL_SetTextureBlendMode(chunk.texture.get(), SDL_BLENDMODE_BLEND);
  }
  ++chunksBuilt_;
  // Painting happens in the middle of Draw, so the caller's target is put back at the end. The
  // clear to transparent removes the old cells and lets the background show through gaps.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, chunk.texture.get());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Top row first, so a tall tile lower down overlaps the row above it.
  for (int ly = kChunkCells - 1; ly >= 0; --ly) {
    for (int lx = 0; lx < kChunkCells; ++lx) {
      const CellKey& key = chunk.cells[static_cast<size_t>(ly * kChunkCells + lx)];
      if (key.frame == kEmptyCell) continue;
      const SdlSprite& s = frames_.Get(key.frame);
      if (!s.texture) continue;
      SDL_RendererFlip flip;
      double angle;
      ToSdlFlip(key.flip, flip, angle);
      int centreX = kPad + lx * kCellPixels + kCellPixels / 2;
      // Row 0 is the chunk's bottom row while texture y grows downward, so the row is mirrored: ly
      // 15 lands just below the top padding.
      int centreY = kPad + (kChunkCells - 1 - ly) * kCellPixels + kCellPixels / 2;
      // Flipping mirrors the pivot as well, so 0.25 becomes 0.75 and the same point of the picture
      // stays on the cell's centre.
      float px = flip == SDL_FLIP_HORIZONTAL ? 1 - s.pivotX : s.pivotX;
      SDL_Rect dst{centreX - static_cast<int>(std::lround(px * s.rect.w)),
                   centreY - static_cast<int>(std::lround(s.pivotY * s.rect.h)), s.rect.w,
                   s.rect.h};
      SDL_SetTextureColorMod(s.texture, key.color >> 24, (key.color >> 16) & 0xff,
                             (key.color >> 8) & 0xff);
      SDL_SetTextureAlphaMod(s.texture, key.color & 0xff);
      if (flip == SDL_FLIP_NONE && angle == 0) {
        SDL_RenderCopy(renderer_, s.texture, &s.rect, &dst);
      } else {
        SDL_RenderCopyEx(renderer_, s.texture, &s.rect, &dst, angle, nullptr, flip);
      }
    }
  }
  SDL_SetRenderTarget(renderer_, previous);
}

void SdlTileCache::EndFrame() {
  std::erase_if(layers_, [](const std::unique_ptr<Layer>& l) { return !l->map; });
  for (auto& l : layers_) l->used = false;
}

}  // namespace platform
