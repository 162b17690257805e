#pragma once

// The render benchmark's scene drawn with plain SDL calls and no engine: the floor an engine
// frame is measured against. Each tile layer is drawn from chunk textures made once, the 300
// figures from one sheet of four frames, and each of the 40 panels as a grey box with its
// line of text from a texture of its own, made once, in the order a plain interface would
// draw them. As the engine does, the world is drawn at its art's pixels into a texture that
// is copied up to the window once; the interface is drawn at window pixels.
#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

namespace bench {

class BareScene {
 public:
  static constexpr int kScale = 4;         // window pixels per art pixel (1280 x 720)
  static constexpr int kCell = 16;         // art pixels per tile and per figure
  static constexpr int kChunkCells = 16;   // tiles a chunk texture holds on a side
  static constexpr int kLayerCellsX = 24;  // both layers cover the view with a margin
  static constexpr int kLayerCellsY = 16;
  static constexpr int kFigures = 300;
  static constexpr int kPanels = 40;
  static constexpr int kGlyphWidth = 20;  // window pixels a letter of the labels takes
  static constexpr int kLineHeight = 32;

  explicit BareScene(SDL_Renderer* renderer) : renderer_(renderer) {
    MakeSheet();
    MakeChunks();
    MakeLabels();
  }

  void Draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int artW = w / kScale, artH = h / kScale;
    if (!world_) world_ = Target(artW, artH);
    SDL_SetTextureBlendMode(world_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, world_.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The view's centre is the world's origin, as the engine's camera sees it.
    const int originX = artW / 2, originY = artH / 2;
    const int chunkPixels = kChunkCells * kCell;
    for (const Texture& chunk : chunks_) {
      const int i = static_cast<int>(&chunk - chunks_.data()) % kChunksPerLayer;
      const int cx = i % kChunksX - kChunksX / 2, cy = i / kChunksX - kChunksY / 2;
      SDL_Rect dst{originX + cx * chunkPixels, originY + cy * chunkPixels, chunkPixels,
                   chunkPixels};
      SDL_RenderCopy(renderer_, chunk.get(), nullptr, &dst);
    }
    for (const Figure& f : figures_) {
      SDL_Rect src{f.frame * kCell, 0, kCell, kCell};
      SDL_Rect dst{originX + f.x, originY + f.y, kCell, kCell};
      if (f.flip) {
        SDL_RenderCopyEx(renderer_, sheet_.get(), &src, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
      } else {
        SDL_RenderCopy(renderer_, sheet_.get(), &src, &dst);
      }
    }
    // Up to the window at the view's scale, then the interface over it at window pixels.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_Rect whole{0, 0, artW * kScale, artH * kScale};
    SDL_RenderCopy(renderer_, world_.get(), nullptr, &whole);
    for (int i = 0; i < kPanels; ++i) {
      const int x = (2 + 40 * (i % 8)) * kScale, y = (2 + 36 * (i / 8)) * kScale;
      SDL_Rect box{x, y, 38 * kScale, 34 * kScale};
      SDL_RenderCopy(renderer_, panel_.get(), nullptr, &box);
      const Label& l = labels_[static_cast<size_t>(i)];
      SDL_Rect line{x, y + (box.h - kLineHeight) / 2, l.width, kLineHeight};
      SDL_RenderCopy(renderer_, l.texture.get(), nullptr, &line);
    }
  }

 private:
  struct Deleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  using Texture = std::unique_ptr<SDL_Texture, Deleter>;
  struct Figure {
    int x = 0, y = 0, frame = 0;
    bool flip = false;
  };
  struct Label {
    Texture texture;
    int width = 0;
  };
  static constexpr int kChunksX = 2, kChunksY = 1 + kLayerCellsY / kChunkCells;
  static constexpr int kChunksPerLayer = kChunksX * kChunksY;

  // The world's texture, drawn into each frame.
  Texture Target(int w, int h) {
    return Texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  }

  // Art is drawn once into pixels and uploaded, as a plain program loads its images.
  void Begin(int w, int h) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface_.get(), nullptr, 0);
  }

  void Fill(int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface_.get(), &rect, SDL_MapRGBA(surface_->format, r, g, b, 255));
  }

  Texture Finish(SDL_BlendMode blend = SDL_BLENDMODE_BLEND) {
    Texture t(SDL_CreateTextureFromSurface(renderer_, surface_.get()));
    SDL_SetTextureBlendMode(t.get(), blend);
    surface_.reset();
    return t;
  }

  // Red, blue, yellow and white figures.
  void MakeSheet() {
    Begin(4 * kCell, kCell);
    const std::array<std::array<Uint8, 3>, 4> colours{
        {{200, 40, 40}, {40, 60, 200}, {220, 200, 40}, {255, 255, 255}}};
    for (int i = 0; i < 3; ++i) {
      Fill(i * kCell + 2, 1, kCell - 4, kCell - 2, colours[i][0], colours[i][1], colours[i][2]);
    }
    Fill(3 * kCell, 0, kCell, kCell, 255, 255, 255);
    sheet_ = Finish();
    // The panels' grey is opaque: copied without blending, as the engine copies opaque art.
    Begin(kCell, kCell);
    Fill(0, 0, kCell, kCell, 128, 128, 128);
    panel_ = Finish(SDL_BLENDMODE_NONE);
    for (int i = 0; i < kFigures; ++i) {
      // The engine scene's scatter, whole pixels apart, in art pixels from the origin.
      const float ux = ((i * 37) % 300) / 16.f - 9.f, uy = ((i * 53) % 170) / 16.f - 5.f;
      const int px = kCell;
      figures_.push_back({static_cast<int>(ux * px) - px / 2, -static_cast<int>(uy * px) - px / 2,
                          i % 4 == 3 ? 3 : i % 4, i % 3 == 0});
    }
  }

  // Both layers, each cell green or checked with a grey one every fifth, as in the scene.
  void MakeChunks() {
    for (int layer = 0; layer < 2; ++layer) {
      for (int c = 0; c < kChunksPerLayer; ++c) {
        Begin(kChunkCells * kCell, kChunkCells * kCell);
        const int baseX = (c % kChunksX - kChunksX / 2) * kChunkCells;
        const int baseY = (c / kChunksX - kChunksY / 2) * kChunkCells;
        for (int y = 0; y < kChunkCells; ++y) {
          for (int x = 0; x < kChunkCells; ++x) {
            const bool grey = (baseX + x + baseY + y) % 5 == 0;
            const int px = x * kCell, py = y * kCell;
            if (grey) {
              Fill(px, py, kCell, kCell, 128, 128, 128);
            } else if (layer == 0) {
              Fill(px, py, kCell, kCell, 60, 160, 60);
            } else {
              Fill(px, py, kCell / 2, kCell / 2, 230, 230, 230);
              Fill(px + kCell / 2, py + kCell / 2, kCell / 2, kCell / 2, 230, 230, 230);
            }
          }
        }
        chunks_.push_back(Finish());
      }
    }
  }

  // "Item N x3" as blocks a letter wide: the cost of a pre-rendered line is its size.
  void MakeLabels() {
    for (int i = 0; i < kPanels; ++i) {
      const int letters = i < 10 ? 9 : 10;
      Label l;
      l.width = letters * kGlyphWidth;
      Begin(l.width, kLineHeight);
      for (int k = 0; k < letters; ++k) {
        if (k != 4 && k != letters - 3)
          Fill(k * kGlyphWidth + 2, 4, kGlyphWidth - 4, 24, 255, 255, 255);
      }
      l.texture = Finish();
      labels_.push_back(std::move(l));
    }
  }

  SDL_Renderer* renderer_;
  std::unique_ptr<SDL_Surface, Deleter> surface_;
  Texture world_;
  Texture sheet_;
  Texture panel_;
  std::vector<Texture> chunks_;
  std::vector<Figure> figures_;
  std::vector<Label> labels_;
};

}  // namespace bench
