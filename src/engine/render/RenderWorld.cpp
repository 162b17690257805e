#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Lamp.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiles/Tilemap.h"

namespace engine {

namespace {

// Back to front: the ground, what grows and stands on it, the figures, what hangs over them.
const char* const kDefaultLayers[] = {"Background", "Default", "Ground",  "Farm",
                                      "Foreground", "Objects", "Player",  "Figures",
                                      "FrontDecos", "Above",   "Effects", "Weather"};

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.byY != b.byY) return !a.byY;  // y-sorted figures over flat things of the same order
  if (a.byY && a.y != b.y) return a.y > b.y;
  if (a.kind != b.kind) return a.kind < b.kind;
  if (a.texture != b.texture) return a.texture < b.texture;
  return a.sequence < b.sequence;
}

}  // namespace

template <typename T>
void RenderWorld::RemoveAt(std::vector<T*>& list, T& item) {
  int i = item.registryIndex_;
  if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)] != &item) return;
  list[static_cast<size_t>(i)] = list.back();
  list[static_cast<size_t>(i)]->registryIndex_ = i;
  list.pop_back();
  item.registryIndex_ = -1;
}

RenderWorld::RenderWorld(Engine& engine) : engine_(engine) {
  SetSortingLayers(std::vector<std::string>(std::begin(kDefaultLayers), std::end(kDefaultLayers)));
}

RenderWorld::~RenderWorld() = default;

bool RenderWorld::LoadSprites(const std::string& artDir) {
  return catalog_.LoadDirectory(artDir, engine_.log());
}

void RenderWorld::SetSortingLayers(std::vector<std::string> names) {
  layers_ = std::move(names);
  int d = SortingLayerIndex("Default");
  defaultLayer_ = d >= 0 ? d : 0;
  reportedLayers_.clear();
  ++layersVersion_;
}

int RenderWorld::SortingLayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

int RenderWorld::LayerOf(std::string_view name) {
  int i = SortingLayerIndex(name);
  if (i >= 0) return i;
  if (std::find(reportedLayers_.begin(), reportedLayers_.end(), name) == reportedLayers_.end()) {
    reportedLayers_.emplace_back(name);
    engine_.log().Error("no sorting layer named \"" + std::string(name) + "\"; drawn on Default");
  }
  return defaultLayer_;
}

int RenderWorld::LayerOf(SpriteRenderer& r) {
  if (r.layerVersion_ != layersVersion_) {
    r.layerIndex_ = LayerOf(r.sortingLayer_);
    r.layerVersion_ = layersVersion_;
  }
  return r.layerIndex_;
}

int RenderWorld::FrameOf(SpriteRenderer& r) {
  if (r.frameVersion_ != catalog_.version()) {
    r.frameId_ = catalog_.FindFrame(r.sprite_);
    r.frameVersion_ = catalog_.version();
    if (r.frameId_ < 0 && catalog_.HasContent()) catalog_.ReportUnknown(r.sprite_, engine_.log());
  }
  return r.frameId_;
}

Color RenderWorld::GlobalLight() const {
  float k = std::clamp(globalLightIntensity, 0.f, 1.f);
  return {globalLightColor.r * k, globalLightColor.g * k, globalLightColor.b * k, 1};
}

Color RenderWorld::DrawnLight() const {
  Color light = GlobalLight();
  return {nightFloor.r + (1 - nightFloor.r) * light.r, nightFloor.g + (1 - nightFloor.g) * light.g,
          nightFloor.b + (1 - nightFloor.b) * light.b, 1};
}

bool RenderWorld::LightingActive() const {
  Color c = GlobalLight();
  return c.r < 1 || c.g < 1 || c.b < 1;
}

Camera* RenderWorld::ActiveCamera() const {
  return cameras_.empty() ? nullptr : cameras_.back();
}

RenderView RenderWorld::ComputeView(int windowWidth, int windowHeight) const {
  RenderView v;
  v.windowWidth = std::max(1, windowWidth);
  v.windowHeight = std::max(1, windowHeight);
  Camera* cam = ActiveCamera();
  auto* pixel = cam ? cam->gameObject().GetComponent<PixelPerfectCamera>() : nullptr;
  if (pixel && !pixel->enabled()) pixel = nullptr;
  int refX = std::max(1, pixel ? pixel->refResolutionX : defaultReferenceX);
  int refY = std::max(1, pixel ? pixel->refResolutionY : defaultReferenceY);
  v.scale = std::max(1, std::min(v.windowWidth / refX, v.windowHeight / refY));
  v.targetWidth = std::max(1, v.windowWidth / v.scale);
  v.targetHeight = std::max(1, v.windowHeight / v.scale);
  v.offsetX = (v.windowWidth - v.targetWidth * v.scale) / 2;
  v.offsetY = (v.windowHeight - v.targetHeight * v.scale) / 2;
  if (pixel) {
    v.pixelsPerUnit = static_cast<float>(std::max(1, pixel->pixelsPerUnit));
  } else if (cam && cam->orthographicSize > 0) {
    v.pixelsPerUnit = v.targetHeight / (2 * cam->orthographicSize);
  }
  const Vec2 half{v.targetWidth / (2 * v.pixelsPerUnit), v.targetHeight / (2 * v.pixelsPerUnit)};
  v.center = cam ? cam->ViewCenter(half) : Vec2{};
  v.originX = v.targetWidth / 2 - static_cast<int>(std::lround(v.center.x * v.pixelsPerUnit));
  v.originY = v.targetHeight / 2 + static_cast<int>(std::lround(v.center.y * v.pixelsPerUnit));
  return v;
}

bool RenderWorld::SpriteVisible(const SpriteRenderer& r, int frame, const RenderView& view) const {
  const GameObject& o = r.gameObject();
  float w = 16, h = 16, px = 0.5f, py = 0.5f;
  if (frame >= 0) {
    const SpriteFrame& f = catalog_.Frame(frame);
    w = static_cast<float>(f.w);
    h = static_cast<float>(f.h);
    px = f.pivotX;
    py = f.pivotY;
  }
  float unit = 1.f / SpriteCatalog::kPixelsPerUnit;
  float sx = std::abs(o.localScale.x) * w * unit, sy = std::abs(o.localScale.y) * h * unit;
  // Reach from the pivot to the farthest edge; rotation can swing it any way.
  float rx = std::max(std::abs(px), std::abs(1 - px)) * sx;
  float ry = std::max(std::abs(py), std::abs(1 - py)) * sy;
  if (o.rotation != 0) rx = ry = std::sqrt(rx * rx + ry * ry);
  Vec2 p = o.Position();
  return p.x + rx >= view.Left() && p.x - rx <= view.Right() && p.y + ry >= view.Bottom() &&
         p.y - ry <= view.Top();
}

void RenderWorld::AddSprites(const RenderView& view) {
  for (SpriteRenderer* r : renderers_) {
    if (r->sprite_.empty() || r->color.a <= 0) continue;
    int frame = FrameOf(*r);
    if (!SpriteVisible(*r, frame, view)) continue;
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.byY = r->sortByY;
    item.layer = LayerOf(*r);
    item.order = r->sortingOrder;
    item.y = r->gameObject().Position().y;
    item.texture = frame >= 0 ? catalog_.AtlasOf(frame) : 0;
    item.sequence = r->sequence_;
    item.frame = frame;
    item.sprite = r;
    drawList_.push_back(item);
  }
}

void RenderWorld::CollectTilemaps(const GameObject& object) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  for (const auto& c : object.components()) {
    auto* map = dynamic_cast<const Tilemap*>(c.get());
    if (map && map->enabled()) tilemaps_.push_back(map);
  }
  for (const auto& child : object.children()) CollectTilemaps(*child);
}

void RenderWorld::AddTileLayers(const RenderView& view) {
  tilemaps_.clear();
  for (const auto& scene : engine_.scenes()) {
    for (const auto& root : scene->roots()) CollectTilemaps(*root);
  }
  uint32_t sequence = 0;
  for (const Tilemap* map : tilemaps_) {
    ++sequence;
    if (map->color.a <= 0 || VisibleCells(*map, view).Empty()) continue;
    DrawItem item;
    item.kind = DrawItem::Kind::Tiles;
    item.layer = LayerOf(map->sortingLayerName);
    item.order = map->sortingOrder;
    item.y = map->gameObject().Position().y;
    item.sequence = sequence;
    item.tiles = map;
    drawList_.push_back(item);
  }
}

void RenderWorld::AddLamps(const RenderView& view) {
  visibleLamps_.clear();
  for (const Lamp* l : lamps_) {
    if (l->intensity <= 0 || l->radius <= 0) continue;
    Vec2 p = l->gameObject().Position();
    if (p.x + l->radius < view.Left() || p.x - l->radius > view.Right() ||
        p.y + l->radius < view.Bottom() || p.y - l->radius > view.Top()) {
      continue;
    }
    visibleLamps_.push_back(l);
  }
}

const std::vector<DrawItem>& RenderWorld::BuildDrawList(const RenderView& view) {
  drawList_.clear();
  AddTileLayers(view);
  AddSprites(view);
  std::sort(drawList_.begin(), drawList_.end(), DrawsBefore);
  AddLamps(view);
  return drawList_;
}

BoundsInt RenderWorld::VisibleCells(const Tilemap& map, const RenderView& view) {
  BoundsInt used = map.cellBounds();
  if (used.Empty()) return {};
  Vec2 o = map.gameObject().Position();
  // A tile's sprite may overhang its cell; one cell of margin keeps edges from popping.
  int x0 = static_cast<int>(std::floor(view.Left() - o.x)) - 1;
  int x1 = static_cast<int>(std::ceil(view.Right() - o.x)) + 1;
  int y0 = static_cast<int>(std::floor(view.Bottom() - o.y)) - 1;
  int y1 = static_cast<int>(std::ceil(view.Top() - o.y)) + 1;
  x0 = std::max(x0, used.xMin());
  y0 = std::max(y0, used.yMin());
  x1 = std::min(x1, used.xMax());
  y1 = std::min(y1, used.yMax());
  if (x1 <= x0 || y1 <= y0) return {};
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

int RenderWorld::CountVisibleTiles(const Tilemap& map, const RenderView& view) {
  BoundsInt b = VisibleCells(map, view);
  int n = 0;
  for (int y = b.yMin(); y < b.yMax(); ++y) {
    for (int x = b.xMin(); x < b.xMax(); ++x) n += !map.GetSprite({x, y}).empty();
  }
  return n;
}

void RenderWorld::Register(SpriteRenderer& r) {
  if (r.registryIndex_ >= 0) return;
  r.registryIndex_ = static_cast<int>(renderers_.size());
  r.sequence_ = nextSequence_++;
  renderers_.push_back(&r);
}

void RenderWorld::Unregister(SpriteRenderer& r) {
  RemoveAt(renderers_, r);
}

void RenderWorld::Register(Lamp& l) {
  if (l.registryIndex_ >= 0) return;
  l.registryIndex_ = static_cast<int>(lamps_.size());
  lamps_.push_back(&l);
}

void RenderWorld::Unregister(Lamp& l) {
  RemoveAt(lamps_, l);
}

void RenderWorld::Register(Camera& c) {
  std::erase(cameras_, &c);
  cameras_.push_back(&c);
}

void RenderWorld::Unregister(Camera& c) {
  std::erase(cameras_, &c);
}

}  // namespace engine
