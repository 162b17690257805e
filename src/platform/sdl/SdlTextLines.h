#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Color.h"

namespace engine {
class TextLayout;
class UiText;
}  // namespace engine

namespace platform {

class SdlTextAtlas;

// Each drawn line of interface text kept in its own texture until its text, colours, reveal
// or scale change, so a steady frame copies one texture a line instead of one glyph at a
// time (what the software renderer pays most for). Lines not drawn for a while are dropped.
class SdlTextLines {
 public:
  SdlTextLines(SDL_Renderer* renderer, SdlTextAtlas& atlas);
  ~SdlTextLines();
  SdlTextLines(const SdlTextLines&) = delete;
  SdlTextLines& operator=(const SdlTextLines&) = delete;

  // Draws line `line` of the laid-out `text` with its cell's top-left at (x, y) window
  // pixels, `revealed` of its glyphs shown, `scale` window pixels per font pixel.
  void Draw(const engine::UiText& text, const engine::TextLayout& layout, int line, int revealed,
            int x, int y, int scale);
  // Once a frame, after drawing.
  void EndFrame();

  int cachedLines() const { return static_cast<int>(lines_.size()); }
  long linesBuilt() const { return built_; }  // textures (re)drawn since the start

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  struct Key {
    const engine::UiText* owner;
    int line;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.owner) ^
             (static_cast<size_t>(k.line) * 0x9e3779b97f4a7c15u);
    }
  };
  struct Line {
    std::string text;
    int first = 0;
    int count = 0;
    int revealed = 0;
    int scale = 0;
    float fontSize = 0;
    engine::Color color;  // alpha not kept: it is applied when the texture is drawn
    engine::Color tint;
    engine::Color outline;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    int width = 0;
    int height = 0;
    long lastUsed = 0;
  };
  static constexpr long kKeepFrames = 120;

  bool Matches(const Line& cached, const engine::UiText& text, const engine::TextLayout& layout,
               int line, int revealed, int scale) const;
  void Build(Line& cached, const engine::UiText& text, const engine::TextLayout& layout, int line,
             int revealed, int scale);

  SDL_Renderer* renderer_;
  SdlTextAtlas& atlas_;
  std::unordered_map<Key, Line, KeyHash> lines_;
  long frame_ = 0;
  long built_ = 0;
};

}  // namespace platform
