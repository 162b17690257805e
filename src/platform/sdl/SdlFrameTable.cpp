/*
 * Looks each catalog frame's name up once per catalog version and keeps the sprite's address,
 * which must stay valid until the table is refilled.
 */
#include "platform/sdl/SdlFrameTable.h"

#include "engine/render/SpriteCatalog.h"

namespace platform {

void SdlFrameTable::Sync(const engine::SpriteCatalog& catalog) {
  if (version_ == catalog.version()) return;
  version_ = catalog.version();
  sprites_.resize(static_cast<size_t>(catalog.FrameCount()));
  for (int i = 0; i < catalog.FrameCount(); ++i) {
    sprites_[static_cast<size_t>(i)] = &textures_.FindOrPlaceholder(catalog.Frame(i).name);
  }
}

}  // namespace platform
