/*
 * Turns the registered sprite renderers, tile maps, lamps and cameras into a view and a sorted
 * draw list for a back end. ComputeView comes first, since its result decides what BuildDrawList
 * collects: tile layers, then sprites, sorted together, and lamps in a list of their own. Showing
 * a renderer only queues it, and CatchUp files the queued, moved and resized ones just before the
 * index is asked. Frame and layer lookups are cached on the renderer and looked up again when the
 * catalog's or the layer list's version differs.
 */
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

// Among y-sorted items the higher y comes first: y 5 is drawn before y 2, which then covers it.
// Kind and texture matter only between items still tied, and keep equal textures next to each
// other. The sequence settles what is left, because std::sort does not keep the order of equal
// items and ties could otherwise swap between frames.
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

// Fills the gap with the last entry, so removal takes constant time but does not keep the list's
// order. The item's own index is reset last: when the item is itself the last entry, the line that
// renumbers the moved one writes to it too. An item that is not in the list is left alone.
template <typename T>
void RenderWorld::RemoveAt(std::vector<T*>& list, T& item) {
  int i = item.registryIndex_;
  if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)] != &item) return;
  list[static_cast<size_t>(i)] = list.back();
  list[static_cast<size_t>(i)]->registryIndex_ = i;
  list.pop_back();
  item.registryIndex_ = -1;
}

RenderWorld::RenderWorld(Engine& engine)
    : engine_(engine), feedReader_(engine.changes().AddReader()) {
  SetSortingLayers(std::vector<std::string>(std::begin(kDefaultLayers), std::end(kDefaultLayers)));
}

RenderWorld::~RenderWorld() = default;

bool RenderWorld::LoadSprites(const std::string& artDir) {
  return catalog_.LoadDirectory(artDir, engine_.log());
}

// The new version makes every cached layer index stale, and each is looked up again when its
// renderer is next drawn. Without a layer named "Default" the rearmost one, index 0, stands in.
// Names already reported are forgotten, so one still missing from the new list is logged again.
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

// A failed lookup is cached as well, so an unknown name costs one search per catalog version and
// not one per frame.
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

// Maps light 0 to the floor and light 1 to 1, channel by channel. With a floor of 0.2 and a light
// of 0.5 the result is 0.2 + 0.8 * 0.5 = 0.6.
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

// A 1366 x 768 window with a reference of 160 x 160 fits 8 times across and 4 times down, so the
// scale is 4, the target 341 x 192, and the 2 window pixels left over in width give offsetX 1. A
// window smaller than the reference gets scale 1 and shows less than the reference.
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
    // orthographicSize counts as half the view's height in units: a target 192 high with size 6
    // gives 16 pixels per unit.
    v.pixelsPerUnit = v.targetHeight / (2 * cam->orthographicSize);
  }
  const Vec2 half{v.targetWidth / (2 * v.pixelsPerUnit), v.targetHeight / (2 * v.pixelsPerUnit)};
  v.center = cam ? cam->ViewCenter(half) : Vec2{};
  // Rounds the centre just as PixelX and PixelY do, so it lands exactly on the target's middle
  // pixel. With a target 341 wide, centre x 10 and 16 pixels per unit, originX is 170 - 160 = 10
  // and PixelX(10) is 170. World y runs up and target y down, hence the plus for originY.
  v.originX = v.targetWidth / 2 - static_cast<int>(std::lround(v.center.x * v.pixelsPerUnit));
  v.originY = v.targetHeight / 2 + static_cast<int>(std::lround(v.center.y * v.pixelsPerUnit));
  return v;
}

Vec2 RenderWorld::Reach(const SpriteRenderer& r, int frame) const {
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
  return {rx, ry};
}

bool RenderWorld::SpriteVisible(const SpriteRenderer& r, int frame, const RenderView& view) const {
  Vec2 reach = Reach(r, frame);
  float rx = reach.x, ry = reach.y;
  Vec2 p = r.gameObject().Position();
  return p.x + rx >= view.Left() && p.x - rx <= view.Right() && p.y + ry >= view.Bottom() &&
         p.y - ry <= view.Top();
}

// ---- the index of renderers ----

// By index throughout: reporting an unknown frame reaches the log's listeners, which may
// show or hide renderers on the way.
void RenderWorld::CatchUp() {
  if (indexedCatalog_ != catalog_.version()) {  // every frame may have changed size
    indexedCatalog_ = catalog_.version();
    ReindexAll();
  }
  for (size_t i = 0; i < pending_.size(); ++i) {
    SpriteRenderer* r = pending_[i];
    if (!r) continue;
    // The slot is given up here because pending_ is emptied below, and Unregister writes through
    // any slot that is not -1.
    r->pendingSlot_ = -1;
    Reindex(*r);
  }
  pending_.clear();
  ChangeFeed& feed = engine_.changes();
  if (!feed.Pending(feedReader_)) return;
  // When Take returns false, every renderer is refiled instead of single objects.
  if (!feed.Take(feedReader_, [&](GameObject& o) { ReindexTree(o); })) ReindexAll();
}

// Also files renderers still waiting in pending_. The pending loop then finds their cell stored
// and updates it, so none is inserted twice.
void RenderWorld::ReindexAll() {
  for (size_t i = 0; i < renderers_.size(); ++i) Reindex(*renderers_[i]);
}

// Files the renderer under the area it can cover now. Its frame is resolved here as a draw
// would (unknown names reported), except for a clear one, which the draw skips.
void RenderWorld::Reindex(SpriteRenderer& r) {
  int frame = -1;
  if (!r.sprite_.empty()) {
    // FindFrame leaves the renderer's cached frame alone, so an unknown name can still be reported
    // once its colour is no longer clear.
    frame = r.color.a > 0 ? FrameOf(r) : catalog_.FindFrame(r.sprite_);
  }
  Vec2 p = r.gameObject().Position(), reach = Reach(r, frame);
  if (r.cell_.stored()) {
    index_.Update(r.cell_, p - reach, p + reach);
  } else {
    r.cell_ = index_.Insert(&r, p - reach, p + reach);
  }
}

// Walks the children too, so one report for a parent refiles the renderers below it. Renderers
// without a stored cell are hidden or still pending, and are skipped.
void RenderWorld::ReindexTree(const GameObject& o) {
  for (size_t i = 0; i < o.components().size(); ++i) {
    auto* r = As<SpriteRenderer>(*o.components()[i]);
    if (r && r->cell_.stored()) Reindex(*r);
  }
  for (size_t i = 0; i < o.children().size(); ++i) ReindexTree(*o.children()[i]);
}

// ---- the draw list ----

void RenderWorld::AddSprite(SpriteRenderer& r, const RenderView& view) {
  if (r.sprite_.empty() || r.color.a <= 0) return;
  int frame = FrameOf(r);
  if (!SpriteVisible(r, frame, view)) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  item.byY = r.sortByY;
  item.layer = LayerOf(r);
  item.order = r.sortingOrder;
  item.y = r.gameObject().Position().y;
  item.texture = frame >= 0 ? catalog_.AtlasOf(frame) : 0;
  item.sequence = r.sequence_;
  item.frame = frame;
  item.sprite = &r;
  drawList_.push_back(item);
}

void RenderWorld::AddSprites(const RenderView& view) {
  if (!useIndex) {
    for (SpriteRenderer* r : renderers_) AddSprite(*r, view);
    return;
  }
  // Must come before the query, or moved renderers would be looked for at their old boxes.
  CatchUp();
  candidates_.clear();
  Vec2 lo{view.Left(), view.Bottom()}, hi{view.Right(), view.Top()};
  // A little wider than the view, so rounding never leaves out what the exact test keeps.
  float far = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
  // The slack grows with the distance from the world's origin, as float rounding does: at 1000
  // units it is 0.001 + 0.01 = 0.011.
  float slack = 1e-3f + far * 1e-5f;
  // Candidates are gathered before any is added: AddSprite can log, and a listener that hides a
  // renderer would change the index in the middle of its walk.
  index_.ForEachNear(lo - Vec2{slack, slack}, hi + Vec2{slack, slack},
                     [&](SpriteRenderer* r) { candidates_.push_back(r); });
  for (SpriteRenderer* r : candidates_) AddSprite(*r, view);
}

// The place of a map in a walk of the scenes (scene, root, child after child, then its place
// among its object's components), so maps compare in the order the walk would meet them.
void RenderWorld::TreePath(const Tilemap& map, std::vector<size_t>& path) const {
  // Built from the map upwards, then reversed. A map that is component 2 of a root's second child,
  // with scene and root both at 0, gets {0, 0, 2, 0, 2}; a map that is component 1 of the root
  // itself gets {0, 0, 0, 1} and sorts first. The + 1 on sibling indexes keeps 0 free for an
  // object's own maps.
  path.clear();
  const GameObject* o = &map.gameObject();
  const auto& comps = o->components();
  size_t k = 0;
  while (k < comps.size() && comps[k].get() != &map) ++k;
  path.push_back(k);
  path.push_back(0);  // an object's own maps come before its children's
  for (; o->parent(); o = o->parent()) path.push_back(o->SiblingIndex() + 1);
  const Scene* scene = o->scene();
  // A map whose object has no scene keeps the scene count as its index, and so sorts after the
  // maps of listed scenes.
  size_t root = 0, sceneIndex = engine_.scenes().size();
  if (scene) {
    const auto& roots = scene->roots();
    while (root < roots.size() && roots[root].get() != o) ++root;
    for (size_t i = 0; i < engine_.scenes().size(); ++i)
      if (engine_.scenes()[i].get() == scene) sceneIndex = i;
  }
  path.push_back(root);
  path.push_back(sceneIndex);
  std::reverse(path.begin(), path.end());
}

// Sorts again only after a map registered or the feed's structure count changed. Paths are worked
// out once per map beforehand, not in every comparison.
void RenderWorld::SortTilemaps() {
  uint64_t structure = engine_.changes().structure();
  if (tilemapsSorted_ && structure == tilemapsStructure_) return;
  tilemapsSorted_ = true;
  tilemapsStructure_ = structure;
  places_.resize(tilemaps_.size());
  for (size_t i = 0; i < tilemaps_.size(); ++i) {
    places_[i].map = tilemaps_[i];
    TreePath(*tilemaps_[i], places_[i].path);
  }
  std::sort(places_.begin(), places_.end(),
            [](const MapPlace& a, const MapPlace& b) { return a.path < b.path; });
  for (size_t i = 0; i < places_.size(); ++i) tilemaps_[i] = places_[i].map;
}

// Takes an object's own maps before its children's, the same order TreePath encodes. An inactive
// or destroyed object hides its whole subtree.
void RenderWorld::CollectTilemaps(const GameObject& object) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  for (const auto& c : object.components()) {
    auto* map = As<Tilemap>(*c);
    if (map && map->enabled()) walkedMaps_.push_back(map);
  }
  for (const auto& child : object.children()) CollectTilemaps(*child);
}

void RenderWorld::AddTileLayers(const RenderView& view) {
  const std::vector<const Tilemap*>* maps = &tilemaps_;
  if (useIndex) {
    SortTilemaps();
  } else {
    walkedMaps_.clear();
    for (const auto& scene : engine_.scenes()) {
      for (const auto& root : scene->roots()) CollectTilemaps(*root);
    }
    maps = &walkedMaps_;
  }
  uint32_t sequence = 0;
  for (const Tilemap* map : *maps) {
    // Counted before the visibility test, so a map's sequence does not depend on which others are
    // in view.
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
    // Tests the square around the lamp, so one near a corner may be kept although its circle
    // misses the view.
    if (p.x + l->radius < view.Left() || p.x - l->radius > view.Right() ||
        p.y + l->radius < view.Bottom() || p.y - l->radius > view.Top()) {
      continue;
    }
    visibleLamps_.push_back(l);
  }
}

// The next call overwrites the returned list, and its items point at the renderers and maps
// themselves, so it must not be read after one of those is destroyed.
const std::vector<DrawItem>& RenderWorld::BuildDrawList(const RenderView& view) {
  drawList_.clear();
  AddTileLayers(view);
  AddSprites(view);
  std::sort(drawList_.begin(), drawList_.end(), DrawsBefore);
  AddLamps(view);
  return drawList_;
}

// Cells are one world unit wide and the upper bounds are exclusive. With the map at x 0 and a view
// from -4.3 to 4.3, x0 is -6 and x1 is 6, so cells -6 to 5 are kept before clipping to the used
// bounds.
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
  // Each showing takes a new sequence, so a renderer hidden and shown again is drawn after those
  // it ties with.
  r.sequence_ = nextSequence_++;
  renderers_.push_back(&r);
  ReserveDrawList();
  // Without a draw (headless) nothing empties the list: shows and hides would grow it forever.
  if (pending_.size() == pending_.capacity()) CompactPending();
  r.pendingSlot_ = static_cast<int>(pending_.size());
  pending_.push_back(&r);
}

// The frame's lists hold at most every renderer and map: sized as they register, so a view
// that shows more of them than any before does not grow them in a steady frame.
void RenderWorld::ReserveDrawList() {
  // Uses capacity and not size, so these lists grow only when the registries themselves do.
  const size_t most = renderers_.capacity() + tilemaps_.capacity();
  drawList_.reserve(most);
  candidates_.reserve(renderers_.capacity());
  walkedMaps_.reserve(tilemaps_.capacity());
}

void RenderWorld::CompactPending() {
  std::erase(pending_, nullptr);
  for (size_t i = 0; i < pending_.size(); ++i) pending_[i]->pendingSlot_ = static_cast<int>(i);
}

void RenderWorld::Unregister(SpriteRenderer& r) {
  if (r.registryIndex_ < 0) return;
  RemoveAt(renderers_, r);
  if (r.pendingSlot_ >= 0) {
    // Nulled and not erased, so the slots held by other waiting renderers stay right.
    pending_[static_cast<size_t>(r.pendingSlot_)] = nullptr;
    r.pendingSlot_ = -1;
  }
  // A renderer hidden before it was ever filed has no stored cell, and Remove then only resets the
  // handle.
  index_.Remove(r.cell_);
}

void RenderWorld::Register(Tilemap& m) {
  if (std::find(tilemaps_.begin(), tilemaps_.end(), &m) != tilemaps_.end()) return;
  tilemaps_.push_back(&m);
  ReserveDrawList();
  // The map was appended at the end, which need not be its place in the tree.
  tilemapsSorted_ = false;
}

void RenderWorld::Unregister(Tilemap& m) {
  std::erase(tilemaps_, &m);  // the others keep their order
}

void RenderWorld::Register(Lamp& l) {
  if (l.registryIndex_ >= 0) return;
  l.registryIndex_ = static_cast<int>(lamps_.size());
  lamps_.push_back(&l);
  visibleLamps_.reserve(lamps_.capacity());
}

void RenderWorld::Unregister(Lamp& l) {
  RemoveAt(lamps_, l);
}

// Registering a camera again moves it to the end, which makes it the active one. When it
// unregisters, the one registered before it takes over.
void RenderWorld::Register(Camera& c) {
  std::erase(cameras_, &c);
  cameras_.push_back(&c);
}

void RenderWorld::Unregister(Camera& c) {
  std::erase(cameras_, &c);
}

}  // namespace engine
