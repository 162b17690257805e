/*
 * Merges atlases into one flat frame list with a name lookup. LoadDirectory empties the catalog,
 * which puts the built-in atlas back first, then adds each index found; an atlas that throws
 * ContentError is logged and the rest still load. Clear and each successful Add raise the version,
 * which tells holders of frame ids to look them up again.
 */
#include "engine/render/SpriteCatalog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DataNode.h"

namespace engine {

SpriteCatalog::SpriteCatalog() {
  Clear();
}

void SpriteCatalog::Clear() {
  atlases_.clear();
  frames_.clear();
  byName_.clear();
  reported_.clear();
  ++version_;
  Add(SpriteAtlas::BuiltIn());
}

bool SpriteCatalog::LoadDirectory(const std::string& artDir, Log& log) {
  Clear();
  bool ok = true;
  for (const std::string& path : SpriteAtlas::FindIndexes(artDir)) {
    try {
      Add(SpriteAtlas::Load(path));
    } catch (const ContentError& e) {
      log.Error(e.what());
      ok = false;
    }
  }
  return ok;
}

void SpriteCatalog::Add(SpriteAtlas atlas) {
  // Both loops of checks run before anything is stored, so a clash or a missing frame leaves the
  // catalog as it was.
  for (const SpriteFrame& f : atlas.frames) {
    auto it = byName_.find(f.name);
    if (it != byName_.end()) {
      const std::string& other = atlases_[static_cast<size_t>(AtlasOf(it->second))].source;
      throw ContentError(atlas.source + ": frames." + f.name + ": already in " + other);
    }
  }
  for (const auto& [name, anim] : atlas.animations) {
    for (const std::string& frame : anim.frames) {
      bool here = std::any_of(atlas.frames.begin(), atlas.frames.end(),
                              [&](const SpriteFrame& f) { return f.name == frame; });
      // A frame may come from this atlas or one added before it, not from a later one.
      if (!here && !byName_.contains(frame)) {
        throw ContentError(atlas.source + ": animations." + name + ": no frame \"" + frame + "\"");
      }
    }
  }
  int index = static_cast<int>(atlases_.size());
  for (const SpriteFrame& f : atlas.frames) {
    // The id is the place the next line fills, so ids run on across atlases.
    byName_[f.name] = static_cast<int>(frames_.size());
    frames_.push_back({f, index});
  }
  atlases_.push_back(std::move(atlas));
  ++version_;
}

int SpriteCatalog::FindFrame(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? -1 : it->second;
}

const FrameAnimation* SpriteCatalog::FindAnimation(std::string_view name) const {
  for (const SpriteAtlas& a : atlases_) {
    auto it = a.animations.find(name);
    if (it != a.animations.end()) return &it->second;
  }
  return nullptr;
}

void SpriteCatalog::ReportUnknown(std::string_view name, Log& log) const {
  if (reported_.contains(name)) return;
  // Remembered until Clear, so a name asked for again and again logs once per load.
  reported_.emplace(name);
  log.Error("no sprite frame named \"" + std::string(name) + "\" in any atlas");
}

}  // namespace engine
