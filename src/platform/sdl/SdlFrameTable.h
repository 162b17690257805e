#pragma once

#include <vector>

#include "platform/sdl/SdlTextures.h"

namespace engine {
class SpriteCatalog;
}

namespace platform {

// Catalog frame id -> texture frame, rebuilt when the catalog reloads, so a frame costs an
// index instead of a name look-up when drawn.
class SdlFrameTable {
 public:
  explicit SdlFrameTable(const SdlTextures& textures) : textures_(textures) {}

  // Call once a frame before Get.
  void Sync(const engine::SpriteCatalog& catalog);
  void Invalidate() { version_ = -1; }
  // The placeholder for -1 or a frame the textures lack.
  const SdlSprite& Get(int frameId) const {
    return frameId >= 0 && frameId < static_cast<int>(sprites_.size())
               ? *sprites_[static_cast<size_t>(frameId)]
               : textures_.Placeholder();
  }

 private:
  const SdlTextures& textures_;
  std::vector<const SdlSprite*> sprites_;
  int version_ = -1;
};

}  // namespace platform
