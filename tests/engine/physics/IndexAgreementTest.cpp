// The spatial index must give exactly what testing every collider gives: the same colliders
// in the same order, the same nearest contact, the same trigger events, on scenes that keep
// changing between queries (teleports, moved parents, layers, hiding, new shapes, destroys).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/physics/VelocityBody.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tilemap.h"
#include "testkit/Harness.h"

using engine::Collider;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::RaycastHit;
using engine::Vec2;

namespace {

// The same numbers on every machine.
struct Lcg {
  uint32_t state;
  explicit Lcg(uint32_t seed) : state(seed) {}
  // Unsigned arithmetic wraps modulo 2^32, so the sequence depends on the seed alone.
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  // Multiplier and increment are both odd, so the lowest bit of the state merely alternates;
  // dropping the low 8 bits keeps that pattern out. n is the divisor and must be above zero:
  // Below(6) gives 0 to 5.
  int Below(int n) { return static_cast<int>((Next() >> 8) % static_cast<uint32_t>(n)); }
  float Range(float a, float b) {
    // The shifted value has 24 bits, which a float holds exactly. Zero gives a, and half of 2^24
    // gives the middle: Range(-5, 30) then returns 12.5.
    return a + (b - a) * static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24);
  }
  bool Chance(int percent) { return Below(100) < percent; }
};

// Writes every trigger contact of its object into a shared log, by object names.
struct ContactLog : engine::Component, engine::TriggerHandler {
  // Not owned. Several components share one vector, so its order is the order of events across the
  // whole scene. Names, unlike addresses, can be compared between two scenes.
  std::vector<std::string>* log;
  explicit ContactLog(std::vector<std::string>* l) : log(l) {}
  void OnTriggerEnter(Collider& other) override {
    log->push_back(gameObject().name + " enter " + other.gameObject().name);
  }
  void OnTriggerExit(Collider& other) override {
    log->push_back(gameObject().name + " exit " + other.gameObject().name);
  }
};

// A changing scene of a few hundred colliders, some grouped under parents that move, a few
// far larger than a tile, and a tile layer.
class RandomScene {
 public:
  // The same seed builds the same scene, since the random choices all come from rng_. Add picks
  // from groups_ by an index below 6, so the six groups must exist before the first Add.
  explicit RandomScene(uint32_t seed) : rng_(seed) {
    auto& tiles = Engine().CreateObject("tiles");
    tiles.layer = 1;
    auto& map = tiles.AddComponent<engine::Tilemap>();
    auto wall = std::make_shared<engine::Tile>();
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        if (rng_.Chance(6)) map.SetTile({x, y}, wall);
    tiles.AddComponent<engine::TilemapCollider>();
    for (int g = 0; g < 6; ++g) {
      auto& group = Engine().CreateObject("group" + std::to_string(g));
      group.SetPosition({rng_.Range(-5, 30), rng_.Range(-5, 30)});
      groups_.push_back(&group);
    }
    for (int i = 0; i < 250; ++i) Add();
  }

  engine::Engine& Engine() { return h_.engine(); }
  PhysicsWorld& physics() { return Engine().physics(); }
  testkit::Harness& harness() { return h_; }
  // Handed out by reference: a test's own draws and the scene's changes share one sequence, and an
  // extra draw shifts everything after it.
  Lcg& rng() { return rng_; }
  std::vector<std::string>& contacts() { return contacts_; }

  // A mover with a body and a reporting trigger, logging its contacts.
  void AddWalker() {
    // One counter numbers walkers, feet and plain objects, so their names stay unique in the log:
    // after the constructor's 250 objects come walker250 and its child feet251.
    auto& o = Engine().CreateObject("walker" + std::to_string(next_++));
    o.SetPosition({rng_.Range(0, 28), rng_.Range(0, 28)});
    o.layer = 2;
    o.AddComponent<engine::CircleCollider>().radius = rng_.Range(0.2f, 0.6f);
    auto& feet = o.CreateChild("feet" + std::to_string(next_++));
    auto& trigger = feet.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {0.4f, 0.4f};
    o.AddComponent<ContactLog>(&contacts_);
    auto& body = o.AddComponent<engine::VelocityBody>();
    body.velocity = {rng_.Range(-6, 6), rng_.Range(-6, 6)};
    // Bits 0, 1 and 3: the mask leaves out layer 2, the walkers' own.
    body.collisionMask = engine::LayerMask(0b1011);
    // Walkers stay out of objects_, so Mutate never destroys one and these pointers remain valid.
    walkers_.push_back(&body);
  }

  void Add() {
    GameObject* parent = rng_.Chance(40) ? groups_[static_cast<size_t>(rng_.Below(6))] : nullptr;
    // A parent is always a group, never another entry of objects_, so destroying one object cannot
    // take a second listed one with it.
    GameObject& o = parent ? parent->CreateChild("o" + std::to_string(next_++))
                           : Engine().CreateObject("o" + std::to_string(next_++));
    o.SetPosition({rng_.Range(-3, 33), rng_.Range(-3, 33)});
    o.layer = rng_.Below(4);
    Collider* c;
    if (rng_.Chance(50)) {
      auto& box = o.AddComponent<engine::BoxCollider>();
      box.size = rng_.Chance(5) ? Vec2{rng_.Range(8, 40), rng_.Range(1, 30)}
                                : Vec2{rng_.Range(0.2f, 2.5f), rng_.Range(0.2f, 2.5f)};
      c = &box;
    } else {
      auto& circle = o.AddComponent<engine::CircleCollider>();
      circle.radius = rng_.Chance(5) ? rng_.Range(5, 15) : rng_.Range(0.1f, 1.2f);
      c = &circle;
    }
    c->isTrigger = rng_.Chance(30);
    // Only triggers are set to report here, about 9% of new objects (0.3 x 0.3).
    c->reportsTriggers = c->isTrigger && rng_.Chance(30);
    if (rng_.Chance(20)) c->offset = {rng_.Range(-1, 1), rng_.Range(-1, 1)};
    if (rng_.Chance(10)) o.rotation = rng_.Chance(50) ? 90.f : 30.f;
    if (rng_.Chance(10)) o.localScale = {rng_.Range(-2, 2), rng_.Range(0.5f, 2)};
    if (c->reportsTriggers) o.AddComponent<ContactLog>(&contacts_);
    objects_.push_back(&o);
  }

  // One change of the kinds the game makes between queries.
  void Mutate() {
    // Below would divide by zero on an empty list.
    if (objects_.empty()) return;
    GameObject& o = *objects_[static_cast<size_t>(rng_.Below(static_cast<int>(objects_.size())))];
    auto* box = o.GetComponent<engine::BoxCollider>();
    auto* circle = o.GetComponent<engine::CircleCollider>();
    switch (rng_.Below(11)) {
      case 0:
        o.SetPosition({rng_.Range(-3, 33), rng_.Range(-3, 33)});
        break;
      case 1:
        o.localPosition += Vec2{rng_.Range(-0.6f, 0.6f), rng_.Range(-0.6f, 0.6f)};
        break;
      // Moves a whole group with its children, whichever object was picked above.
      case 2: {
        GameObject& g = *groups_[static_cast<size_t>(rng_.Below(6))];
        g.localPosition += Vec2{rng_.Range(-3, 3), rng_.Range(-3, 3)};
        break;
      }
      case 3:
        o.layer = rng_.Below(4);
        break;
      case 4:
        o.SetActive(!o.activeSelf());
        break;
      case 5:
        o.SetParent(rng_.Chance(50) ? groups_[static_cast<size_t>(rng_.Below(6))] : nullptr,
                    rng_.Chance(50));
        break;
      case 6:
        if (box) box->size = {rng_.Range(0.2f, 3), rng_.Range(0.2f, 3)};
        if (circle) circle->radius = rng_.Range(0.1f, 2);
        break;
      case 7:
        o.localScale = {rng_.Range(-2, 2), rng_.Range(-2, 2)};
        o.rotation = rng_.Chance(50) ? 0.f : 90.f;
        break;
      case 8:
        if (Collider* c = o.GetComponent<Collider>()) c->SetEnabled(!c->enabled());
        break;
      case 9:
        if (Collider* c = o.GetComponent<Collider>()) c->isTrigger = !c->isTrigger;
        break;
      // Case 10, one change in eleven. Destroying and adding are equally likely, so the number of
      // objects stays near 250.
      default:
        if (rng_.Chance(50)) {
          Engine().Destroy(o);
          Engine().FlushDestroys();
          std::erase(objects_, &o);
        } else {
          Add();
        }
    }
  }

  void MoveWalkers() {
    for (auto* w : walkers_)
      if (rng_.Chance(10)) w->velocity = {rng_.Range(-6, 6), rng_.Range(-6, 6)};
  }

 private:
  testkit::Harness h_;
  Lcg rng_;
  int next_ = 0;
  std::vector<GameObject*> groups_;
  std::vector<GameObject*> objects_;
  std::vector<engine::VelocityBody*> walkers_;
  // Each ContactLog holds the address of this vector, so the scene must not be copied or moved
  // once built.
  std::vector<std::string> contacts_;
};

// Everything a cast reports, to compare as a whole.
struct Hit {
  const Collider* collider;
  float distance;
  Vec2 point, normal, centroid;
  engine::Vec2i cell;
  // Compares the floats exactly, with no tolerance: skipping colliders through the index must not
  // change the numbers of the nearest contact.
  bool operator==(const Hit&) const = default;
};

Hit Of(const RaycastHit& h) {
  return {h.collider, h.distance, h.point, h.normal, h.centroid, h.cell};
}

// GoogleTest uses this to print a failed comparison. Only name and distance are shown, so two hits
// that print alike can still differ in point, normal, centroid or cell.
std::ostream& operator<<(std::ostream& os, const Hit& h) {
  return os << (h.collider ? h.collider->gameObject().name : "none") << " at " << h.distance;
}

// Asks the same query through the index and by testing every collider.
template <typename Query>
void ExpectAgreement(PhysicsWorld& physics, Query&& query, const std::string& what) {
  // Both runs see an unchanged scene, so a difference can come only from the flag. useIndex is
  // left true, so queries made after this call use the index.
  physics.useIndex = false;
  auto plain = query();
  physics.useIndex = true;
  auto indexed = query();
  EXPECT_EQ(indexed, plain) << what;
}

std::vector<const Collider*> All(PhysicsWorld& p, const engine::Shape& s, engine::LayerMask m) {
  // Room for 64 colliders: the returned count marks the end of the copied range and must not
  // exceed that.
  std::array<Collider*, 64> out{};
  size_t n = p.OverlapAll(s, m, out);
  return {out.begin(), out.begin() + static_cast<long>(n)};
}

TEST(IndexAgreementTest, EveryKindOfQueryMatchesTestingEveryCollider) {
  RandomScene scene(7);
  PhysicsWorld& p = scene.physics();
  Lcg& rng = scene.rng();
  const float distances[] = {0, 0.5f, 1, 3, 12, 60, PhysicsWorld::kInfinity};
  int hits = 0;
  for (int round = 0; round < 60; ++round) {
    for (int m = 0; m < 6; ++m) scene.Mutate();
    p.queriesHitTriggers = rng.Chance(70);
    for (int q = 0; q < 40; ++q) {
      Vec2 at{rng.Range(-8, 40), rng.Range(-8, 40)};
      // 1 + 0..14 gives 1 to 15, a non-empty mix of layers 0 to 3, the ones the objects use.
      engine::LayerMask mask = rng.Chance(40) ? engine::LayerMask::Everything()
                                              : engine::LayerMask(1u + rng.Next() % 15);
      float radius = rng.Chance(10) ? 0 : rng.Range(0, 3);
      Vec2 size{rng.Range(0, 4), rng.Range(0, 4)};
      // Three in ten directions use only -1, 0 and 1: along an axis, diagonal or, one time in
      // nine, the zero vector.
      Vec2 dir = rng.Chance(30) ? Vec2{static_cast<float>(rng.Below(3) - 1),
                                       static_cast<float>(rng.Below(3) - 1)}
                                : Vec2{rng.Range(-1, 1), rng.Range(-1, 1)};
      float distance = distances[rng.Below(7)];
      std::string what = "round " + std::to_string(round) + " query " + std::to_string(q);
      ExpectAgreement(
          p, [&] { return static_cast<const Collider*>(p.OverlapCircle(at, radius, mask)); },
          what + " circle");
      ExpectAgreement(
          p, [&] { return All(p, engine::Shape::Circle(at, radius), mask); }, what + " all");
      ExpectAgreement(
          p, [&] { return static_cast<const Collider*>(p.OverlapBox(at, size, mask)); },
          what + " box");
      ExpectAgreement(
          p,
          [&] {
            // OverlapBoxAll hands back a reference, so the elements are copied out before the
            // second query runs.
            const auto& list = p.OverlapBoxAll(at, size, mask);
            return std::vector<const Collider*>(list.begin(), list.end());
          },
          what + " box all");
      ExpectAgreement(
          p, [&] { return Of(p.BoxCast(at, size * 0.5f, dir, distance, mask)); },
          what + " box cast");
      ExpectAgreement(
          p, [&] { return Of(p.Raycast(at, dir, distance, mask)); }, what + " ray");
      ExpectAgreement(
          p, [&] { return Of(p.CircleCast(at, radius, dir, distance, mask)); },
          what + " circle cast");
      hits += p.OverlapCircle(at, radius, mask) != nullptr;
    }
  }
  // The scenes are dense enough that agreement is not just two empty answers.
  EXPECT_GT(hits, 500);
}

// Two copies of one scene stepped side by side, one without the index: the same contacts
// begin and end in the same order.
TEST(IndexAgreementTest, TriggerEventsMatchTestingEveryCollider) {
  // Equal seeds give equal scenes, each with its own engine and generator, so both go through the
  // same changes.
  RandomScene indexed(11), plain(11);
  plain.physics().useIndex = false;
  for (RandomScene* s : {&indexed, &plain})
    for (int i = 0; i < 25; ++i) s->AddWalker();
  for (int frame = 0; frame < 240; ++frame) {
    // Each scene must get the same calls in the same order: MoveWalkers and Mutate draw from its
    // generator, and one extra draw would send the two apart for good.
    for (RandomScene* s : {&indexed, &plain}) {
      s->MoveWalkers();
      if (frame % 4 == 0) s->Mutate();
      s->harness().Step();
    }
    // The logs only grow, so after a first difference the later frames would fail too; ASSERT
    // stops there.
    ASSERT_EQ(indexed.contacts(), plain.contacts()) << "frame " << frame;
  }
  EXPECT_GT(indexed.contacts().size(), 50u);
}

}  // namespace
