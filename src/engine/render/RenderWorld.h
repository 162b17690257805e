#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/BoxIndex.h"
#include "engine/tiles/BoundsInt.h"

namespace engine {

class Engine;
class GameObject;
class Camera;
class Lamp;
class SpriteRenderer;
class Tilemap;

// The back-end independent picture of the world: sorting layers, the registered sprite
// renderers, lamps and cameras, the sprite catalog and the global light. A back end asks it
// for the view of a window size and the sorted draw list, then draws that.
//
// Sprite renderers are kept in a spatial index by the area they can cover, so building the
// draw list looks only at those near the view; the objects' change feed tells it what moved.
// Shown tile maps register themselves; they are kept in scene-tree order.
class RenderWorld {
 public:
  explicit RenderWorld(Engine& engine);
  ~RenderWorld();

  SpriteCatalog& sprites() { return catalog_; }
  const SpriteCatalog& sprites() const { return catalog_; }
  // Loads content/art (or any folder of atlases); bad atlases go to the log.
  bool LoadSprites(const std::string& artDir);

  // Back to front. A renderer on a layer not in the list is drawn on "Default" and reported.
  void SetSortingLayers(std::vector<std::string> names);
  const std::vector<std::string>& sortingLayers() const { return layers_; }
  int SortingLayerIndex(std::string_view name) const;  // -1 when unknown

  // The light the whole world is multiplied by (1 and white: full daylight).
  float globalLightIntensity = 1;
  Color globalLightColor = Color::White();
  Color GlobalLight() const;
  bool LightingActive() const;
  // What the world is drawn multiplied by: the global light lifted onto a moonlit floor, so
  // the darkest night still shows the world in dim blue (lamps add over it).
  Color nightFloor = Color::FromRgba8(72, 84, 132);
  Color DrawnLight() const;

  // Where nothing is drawn.
  Color backgroundColor = Color::Black();

  // The view's reference resolution when the camera has no pixel-perfect component.
  int defaultReferenceX = 160;
  int defaultReferenceY = 160;

  Camera* ActiveCamera() const;
  RenderView ComputeView(int windowWidth, int windowHeight) const;

  // Sorted by layer, order, then y among figures; off-view things are left out. The list is
  // kept between frames so a steady frame does not allocate.
  // The draw list comes through the spatial index; false goes through every renderer, the
  // plain reference the index must agree with (tests and measurements).
  bool useIndex = true;
  const std::vector<DrawItem>& BuildDrawList(const RenderView& view);
  const std::vector<DrawItem>& drawList() const { return drawList_; }
  // Lamps that reach the view, filled by BuildDrawList.
  const std::vector<const Lamp*>& visibleLamps() const { return visibleLamps_; }
  // The cells of a tile layer the view can show (clipped to its cell bounds).
  static BoundsInt VisibleCells(const Tilemap& map, const RenderView& view);
  // Cells with a sprite among the visible ones.
  static int CountVisibleTiles(const Tilemap& map, const RenderView& view);

  int rendererCount() const { return static_cast<int>(renderers_.size()); }

  void Register(SpriteRenderer& r);
  void Unregister(SpriteRenderer& r);
  void Register(Lamp& l);
  void Unregister(Lamp& l);
  void Register(Camera& c);
  void Unregister(Camera& c);
  void Register(Tilemap& m);
  void Unregister(Tilemap& m);

 private:
  int LayerOf(SpriteRenderer& r);
  int LayerOf(std::string_view name);
  int FrameOf(SpriteRenderer& r);
  // How far the sprite can reach from its object's position.
  Vec2 Reach(const SpriteRenderer& r, int frame) const;
  bool SpriteVisible(const SpriteRenderer& r, int frame, const RenderView& view) const;
  void AddSprites(const RenderView& view);
  void AddSprite(SpriteRenderer& r, const RenderView& view);
  void AddTileLayers(const RenderView& view);
  void SortTilemaps();
  void TreePath(const Tilemap& map, std::vector<size_t>& path) const;
  void CollectTilemaps(const GameObject& object);

  // The index of renderers: filed when they are shown, brought up to date before each draw.
  void CatchUp();
  void CompactPending();
  void ReserveDrawList();
  void Reindex(SpriteRenderer& r);
  void ReindexAll();
  void ReindexTree(const GameObject& o);
  void AddLamps(const RenderView& view);
  template <typename T>
  static void RemoveAt(std::vector<T*>& list, T& item);

  Engine& engine_;
  SpriteCatalog catalog_;
  std::vector<std::string> layers_;
  int layersVersion_ = 0;
  int defaultLayer_ = 0;
  std::vector<std::string> reportedLayers_;
  std::vector<SpriteRenderer*> renderers_;
  std::vector<Lamp*> lamps_;
  std::vector<Camera*> cameras_;  // enable order; the last one draws
  uint32_t nextSequence_ = 1;
  std::vector<DrawItem> drawList_;
  BoxIndex<SpriteRenderer*> index_{2.f};
  std::vector<SpriteRenderer*> pending_;  // shown since the last draw; null once hidden again
  int feedReader_ = -1;
  int indexedCatalog_ = 0;  // the catalog version the index's reaches were worked out for
  std::vector<SpriteRenderer*> candidates_;
  std::vector<const Tilemap*> tilemaps_;  // shown ones, in scene-tree order once sorted
  bool tilemapsSorted_ = true;
  uint64_t tilemapsStructure_ = 0;  // the change feed's structure count they were sorted at
  struct MapPlace {
    const Tilemap* map = nullptr;
    std::vector<size_t> path;
  };
  std::vector<MapPlace> places_;
  std::vector<const Tilemap*> walkedMaps_;  // without the index: found by walking the scenes
  std::vector<const Lamp*> visibleLamps_;
};

}  // namespace engine
