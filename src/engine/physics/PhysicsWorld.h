#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerNames.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/scene/BoxIndex.h"
#include "engine/scene/Ref.h"

namespace engine {

class Engine;
class Collider;
class GameObject;
class VelocityBody;

// Queries over every collider that is enabled, on a shown and live object, and on a layer
// of the mask. They read the objects as they are now, so a teleport, a layer or trigger
// change or a hide is seen by the very next query. Overlaps are strict: touching only is no
// overlap. Results come in collider order (the order colliders first became active); casts
// give the nearest contact, ties in collider order. Queries do not allocate (the
// world-owned result buffer only grows to its largest size once).
//
// A spatial index keeps the colliders by their bounds, so a query tests only those near it
// (tile colliders, with their own cell lookup, are tested by every query). The objects'
// change feed tells it what moved; it catches up at the start of each query.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Whether queries see trigger colliders.
  bool queriesHitTriggers = true;
  // Queries go through the spatial index; false tests every collider, the plain reference
  // the index must agree with (tests and measurements).
  bool useIndex = true;

  LayerNames& layers() { return layers_; }
  int NameToLayer(std::string_view name) const { return layers_.NameToLayer(name); }
  // Unknown names add nothing and are reported to the log.
  LayerMask GetMask(std::initializer_list<std::string_view> names);

  Collider* OverlapPoint(Vec2 point, LayerMask mask);
  Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask);
  Collider* OverlapBox(Vec2 center, Vec2 size, LayerMask mask);
  Collider* Overlap(const Shape& shape, LayerMask mask);
  // Fills out in collider order and returns how many were written (at most out.size()).
  size_t OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::span<Collider*> out);
  size_t OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask, std::span<Collider*> out);
  size_t OverlapAll(const Shape& shape, LayerMask mask, std::span<Collider*> out);
  // Into a buffer owned by the world, valid until the next *All call.
  const std::vector<Collider*>& OverlapCircleAll(Vec2 center, float radius, LayerMask mask);
  const std::vector<Collider*>& OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask);

  // direction need not be unit length. A zero direction or distance makes these overlap
  // tests at the origin; a negative distance counts as zero.
  RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
  RaycastHit BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance, LayerMask mask);
  RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);
  RaycastHit Cast(const Shape& shape, Vec2 direction, float distance, LayerMask mask);

  // Once a frame, before Update: moves velocity bodies, then raises trigger exits and
  // enters (in that order) for the contacts that ended or began.
  void DispatchTriggers();

  // Called by colliders and bodies as they first become active and as they are destroyed.
  void Register(Collider& c);
  // notify: raise exits for its contacts (not from a destructor: it can no longer be named).
  void Unregister(Collider& c, bool notify = true);
  void Register(VelocityBody& b);
  void Unregister(VelocityBody& b);

 private:
  struct Filter {
    LayerMask mask;
    bool triggers = true;
    bool solids = true;
    const GameObject* ignore = nullptr;
    bool skipStartOverlaps = false;
  };
  struct Contact {
    uint64_t first = 0, second = 0;  // collider orders, first < second
    Ref<Collider> a, b;
    bool operator<(const Contact& o) const {
      return first != o.first ? first < o.first : second < o.second;
    }
    bool SameAs(const Contact& o) const { return first == o.first && second == o.second; }
  };
  struct TriggerEvent {
    bool enter = false;
    Ref<Collider> a, b;
  };

  static bool Accepts(const Collider& c, const Filter& f);
  bool Passes(const Collider& c, const Filter& f, Vec2& position) const;
  template <typename Fn>
  void ForEachOverlap(const Shape& shape, const Filter& f, Fn&& fn);
  RaycastHit CastFiltered(const Shape& shape, Vec2 dir, float distance, const Filter& f);
  RaycastHit OverlapAsHit(const Shape& shape, Vec2 dir, const Filter& f);

  // The index: filed at registration, brought up to date from the change feed before each
  // query; candidates_ holds what a query tests.
  void CatchUp();
  void Reindex(Collider& c);
  void ReindexTree(const GameObject& o);
  void BeginQuery() { ++queryStamp_; }
  void Gather(Vec2 lo, Vec2 hi);

  void MoveBodies();
  void MoveBody(VelocityBody& body, float dt);
  void CollectReporters();
  void MarkBodyColliders(const GameObject& o, const GameObject& body);
  void FindContacts();
  void AddContactsOf(Collider& reporter);
  void DiffContacts();
  void AppendMissing(const std::vector<Contact>& from, const std::vector<Contact>& other,
                     bool enter);
  void RaiseEvents();
  void Notify(Collider& self, Collider& other, bool enter);
  void Compact();

  Engine& engine_;
  LayerNames layers_;
  std::vector<Collider*> colliders_;  // registration order; null once gone
  BoxIndex<Collider*> index_{2.f};
  std::vector<Collider*> candidates_;
  uint64_t queryStamp_ = 0;
  int feedReader_ = -1;
  std::vector<VelocityBody*> bodies_;
  uint64_t nextOrder_ = 1;
  bool needsCompact_ = false;
  std::vector<Collider*> allBuffer_;
  std::vector<Collider*> reporters_;
  std::vector<Collider*> reporting_;  // those with reportsTriggers set, kept by Reindex
  void SetReporting(Collider& c, bool on);
  std::vector<Contact> contacts_, nextContacts_;
  std::vector<TriggerEvent> events_;
  uint64_t frameStamp_ = 0;
  bool dispatching_ = false;
};

}  // namespace engine
