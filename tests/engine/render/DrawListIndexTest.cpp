// The draw list built from the spatial index must equal the one built by testing every
// renderer and walking the scenes for tile maps: same items, same order, on scenes that keep
// changing (moves, moved parents, hiding, re-parenting, sibling order, frames, scale, turns).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tilemap.h"
#include "testkit/Harness.h"

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;

namespace {

// A small random generator with a fixed rule, so one seed repeats the same stream of numbers. The
// unsigned multiplication wraps at 32 bits by definition, which the sequence relies on.
struct Lcg {
  uint32_t state;
  explicit Lcg(uint32_t seed) : state(seed) {}
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  // Drops the low 8 bits, which repeat with short periods in a generator of this kind. n must be
  // above zero, as the remainder by zero is undefined.
  int Below(int n) { return static_cast<int>((Next() >> 8) % static_cast<uint32_t>(n)); }
  float Range(float a, float b) {
    // The shifted value has 24 bits, which a float holds exactly. Half of the span gives
    // Range(-20, 60) = -20 + 80 * 0.5 = 20.
    return a + (b - a) * static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24);
  }
  bool Chance(int percent) { return Below(100) < percent; }
};

using Item = std::tuple<int, bool, int, int, float, int, uint32_t, int, const void*, const void*>;

// Turns draw items into tuples that compare field by field. Sprites and tile maps compare by
// address, and y must match exactly, so the two ways of building the list have to agree on the
// same objects and the same numbers.
std::vector<Item> Items(const std::vector<engine::DrawItem>& list) {
  std::vector<Item> out;
  for (const auto& d : list)
    out.emplace_back(static_cast<int>(d.kind), d.byY, d.layer, d.order, d.y, d.texture, d.sequence,
                     d.frame, d.sprite, d.tiles);
  return out;
}

// A scene of sprites and tile maps that changes at random but repeats from run to run. The pools
// hold plain pointers to objects the engine owns, so whatever destroys an object must also take it
// out of its pool.
class RandomDrawScene {
 public:
  RandomDrawScene() : rng_(5) {
    camera_ = &Engine().CreateObject("camera");
    camera_->AddComponent<engine::Camera>();
    camera_->AddComponent<engine::PixelPerfectCamera>().SetReference(160);
    for (int g = 0; g < 6; ++g) {
      auto& group = Engine().CreateObject("group" + std::to_string(g));
      group.SetPosition({rng_.Range(-10, 40), rng_.Range(-10, 40)});
      groups_.push_back(&group);
    }
    // Filled before the first AddSprite, which picks from it. One name is unknown on purpose.
    frames_ = {std::string(engine::kWhiteFrame), "builtin_red", "builtin_blue", "no_such_frame"};
    for (int i = 0; i < 500; ++i) AddSprite();
    for (int i = 0; i < 8; ++i) AddTiles();
  }

  engine::Engine& Engine() { return h_.engine(); }
  Lcg& rng() { return rng_; }
  std::vector<std::string>& frames() { return frames_; }

  // About 40 in 100 objects hang under a group, so that moving the group moves them without
  // touching them.
  GameObject& Place(const std::string& name) {
    GameObject* parent = rng_.Chance(40) ? Pick(groups_) : nullptr;
    GameObject& o = parent ? parent->CreateChild(name) : Engine().CreateObject(name);
    o.SetPosition({rng_.Range(-20, 60), rng_.Range(-20, 60)});
    return o;
  }

  void AddSprite() {
    GameObject& o = Place("s" + std::to_string(next_++));
    auto& r = o.AddComponent<SpriteRenderer>(rng_.Chance(5) ? std::string() : *Pick(frames_));
    static const char* const layers[] = {"Ground", "Objects", "Figures", "Default", "Nowhere"};
    // The unknown layer "Nowhere" is last in the list and can be drawn only when the range is
    // widened to 5, so it stays rare.
    r.SetSortingLayer(layers[rng_.Below(rng_.Chance(3) ? 5 : 4)]);
    r.sortingOrder = rng_.Below(3);
    r.sortByY = rng_.Chance(50);
    if (rng_.Chance(5)) r.color.a = 0;
    // A negative x scale mirrors the sprite, and bounds worked out from it must not come out
    // inside out.
    if (rng_.Chance(10)) o.localScale = {rng_.Range(-4, 4), rng_.Range(0.5f, 3)};
    if (rng_.Chance(10)) o.rotation = rng_.Range(0, 360);
    sprites_.push_back(&o);
  }

  void AddTiles() {
    // Some maps under other maps' objects, so tree order is more than the roots' order.
    GameObject* parent = !maps_.empty() && rng_.Chance(30) ? Pick(maps_) : nullptr;
    GameObject& o = parent ? parent->CreateChild("m" + std::to_string(next_++))
                           : Place("m" + std::to_string(next_++));
    auto& map = o.AddComponent<engine::Tilemap>();
    map.sortingLayerName = rng_.Chance(50) ? "Ground" : "Objects";
    map.sortingOrder = rng_.Below(2);  // ties, which tree order settles
    auto tile = std::make_shared<engine::Tile>();
    tile->sprite = std::string(engine::kWhiteFrame);
    int x0 = rng_.Below(40) - 10, y0 = rng_.Below(40) - 10;
    // Thirty draws from an 8 x 8 area. Repeats land on the same cell, so a map often has fewer
    // than 30 tiles.
    for (int i = 0; i < 30; ++i) map.SetTile({x0 + rng_.Below(8), y0 + rng_.Below(8)}, tile);
    maps_.push_back(&o);
  }

  // Makes one random change to an object from a pool, to the camera or to a group. Groups are in
  // neither pool and new parents are groups or none, so re-parenting cannot form a loop.
  void Mutate() {
    std::vector<GameObject*>& pool = rng_.Chance(80) ? sprites_ : maps_;
    // Pick divides by the pool's size, so an empty pool has to leave here.
    if (pool.empty()) return;
    GameObject& o = *Pick(pool);
    // Null when the object came from the map pool, which is why the sprite cases test it.
    auto* r = o.GetComponent<SpriteRenderer>();
    switch (rng_.Below(12)) {
      case 0:
        o.SetPosition({rng_.Range(-20, 60), rng_.Range(-20, 60)});
        break;
      case 1:
        // Moves a group and not the chosen object: the children change place though nothing was
        // set on them, and the index has to notice.
        Pick(groups_)->localPosition += Vec2{rng_.Range(-4, 4), rng_.Range(-4, 4)};
        break;
      case 2:
        o.SetActive(!o.activeSelf());
        break;
      case 3:
        o.SetParent(rng_.Chance(60) ? Pick(groups_) : nullptr, rng_.Chance(50));
        break;
      case 4:
        if (o.parent()) o.SetSiblingIndex(static_cast<size_t>(rng_.Below(8)));
        break;
      case 5:
        if (r) r->SetSprite(*Pick(frames_));
        break;
      case 6:
        o.localScale = {rng_.Range(-3, 3), rng_.Range(-3, 3)};
        // Half of the turns reset the angle to zero, so both upright and turned shapes keep
        // occurring.
        o.rotation = rng_.Chance(50) ? 0.f : rng_.Range(0, 360);
        break;
      case 7:
        if (r) r->SetEnabled(!r->enabled());
        if (auto* map = o.GetComponent<engine::Tilemap>()) map->SetEnabled(!map->enabled());
        break;
      case 8:
        if (r) r->sortingOrder = rng_.Below(3);
        break;
      case 9:
        camera_->SetPosition({rng_.Range(-10, 50), rng_.Range(-10, 50)});
        break;
      case 10:
        if (!o.children().empty()) break;  // its children stay listed
        Engine().Destroy(o);
        // Removes the object now rather than at a later step, so the next list is built without
        // it. The pool entry goes right after, before another Pick could return it.
        Engine().FlushDestroys();
        std::erase(pool, &o);
        break;
      default:
        if (&pool == &maps_) {
          AddTiles();
        } else {
          AddSprite();
        }
    }
  }

  template <typename T>
  T* Pick(std::vector<T>& v) {
    return &v[static_cast<size_t>(rng_.Below(static_cast<int>(v.size())))];
  }
  // Chosen over the template for lists of pointers. It returns the stored pointer itself, not the
  // address of the slot, which would go stale when the list grows.
  GameObject* Pick(std::vector<GameObject*>& v) {
    return v[static_cast<size_t>(rng_.Below(static_cast<int>(v.size())))];
  }

 private:
  testkit::Harness h_;
  Lcg rng_;
  int next_ = 0;
  GameObject* camera_ = nullptr;
  std::vector<GameObject*> groups_, sprites_, maps_;
  std::vector<std::string> frames_;
};

TEST(DrawListIndexTest, MatchesTestingEveryRendererOnChangingScenes) {
  RandomDrawScene scene;
  engine::RenderWorld& render = scene.Engine().render();
  size_t drawn = 0;
  for (int round = 0; round < 300; ++round) {
    if (round == 150) {
      // Frames of other sizes and pivots: every renderer reaches differently now.
      ASSERT_TRUE(render.LoadSprites(std::string(ZEPH_CONTENT_DIR) + "/art"));
      const auto& catalog = render.sprites();
      // Every seventh frame is enough for variety. Later sprite changes and new sprites draw from
      // the longer list.
      for (int id = 0; id < catalog.FrameCount(); id += 7)
        scene.frames().push_back(catalog.Frame(id).name);
    }
    int changes = scene.rng().Below(12);
    for (int m = 0; m < changes; ++m) scene.Mutate();
    // Widths run from 320 to 320 + 16 * 19 = 624, so the edge that decides what is visible keeps
    // shifting.
    engine::RenderView view = render.ComputeView(320 + 16 * scene.rng().Below(20), 180);
    // Not every round through the index, so it also catches up on many changes at once.
    if (round % 3 == 2) continue;
    // Both lists come from the same view with no change in between. The first is copied by Items
    // before the second is built.
    render.useIndex = false;
    auto plain = Items(render.BuildDrawList(view));
    render.useIndex = true;
    auto indexed = Items(render.BuildDrawList(view));
    // Stops at the first difference, because later rounds would mostly repeat it.
    ASSERT_EQ(indexed, plain) << "round " << round;
    drawn += plain.size();
  }
  // Two of three rounds are compared, 200 in all, so this asks for more than 10 items a round on
  // average. Empty lists would match without proving anything.
  EXPECT_GT(drawn, 2000u);  // the view sees a good share of the scene, not an empty corner
}

}  // namespace
