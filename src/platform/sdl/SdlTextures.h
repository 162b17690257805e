#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace platform {

// One frame of an atlas texture. pivot is a fraction of the frame from its top-left (y down);
// border is the 9-slice left, top, right, bottom in pixels (all 0 when the frame has none).
struct SdlSprite {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  int border[4] = {0, 0, 0, 0};
  bool opaque = false;        // every pixel of the frame is fully opaque
  bool opaqueCenter = false;  // the 9-slice centre is (the whole frame when it has no border)
};

// Every PNG atlas under the art folder with its JSON frame index, as textures of one renderer.
// Frames are found by name; a name no atlas has gets the placeholder (a magenta checker) so a
// missing frame is visible on screen instead of crashing. A small atlas drawn in code adds the
// built-in frames (the placeholder, white, the checker, the soft light).
class SdlTextures {
 public:
  SdlTextures();
  ~SdlTextures();
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  // Loads every *.json atlas index in artDir with the PNG it names. Returns false when an
  // atlas failed to load (reported to the log); the others and the placeholder still work.
  bool LoadAll(SDL_Renderer* renderer, const std::string& artDir, engine::Log& log);

  // Frees the textures (before their renderer goes).
  void Unload() { Clear(); }

  // nullptr when no atlas has the frame.
  const SdlSprite* Find(std::string_view name) const;
  const SdlSprite& Placeholder() const { return placeholder_; }

  // Find, or the placeholder.
  const SdlSprite& FindOrPlaceholder(std::string_view name) const;
  int AtlasCount() const { return static_cast<int>(textures_.size()); }
  // Draws tint atlas textures; this sets every one back to untinted and opaque.
  void ResetModulation() const;

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

  bool LoadAtlas(SDL_Renderer* renderer, const std::string& indexPath, engine::Log& log);
  void MakeBuiltIn(SDL_Renderer* renderer);
  void Clear();

  std::vector<TexturePtr> textures_;
  std::map<std::string, SdlSprite, std::less<>> frames_;
  SdlSprite placeholder_;
};

}  // namespace platform
