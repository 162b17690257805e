#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/physics/VelocityBody.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Bodies stop this far short of what they hit, so they never end up touching.
constexpr float kSkin = 1e-3f;

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Not-a-number or infinite input finds nothing rather than whatever the maths gives.
bool Finite(const Shape& s) {
  return Finite(s.center) && Finite(s.half) && std::isfinite(s.radius);
}

// A long cast gathers its candidates piece by piece, nearest first, and stops at the first
// piece that holds a contact; past this many pieces the rest is taken at once.
constexpr float kCastPiece = 4.f;
constexpr int kMaxCastPieces = 128;

// Candidates are found by bounds a little wider than the query, so rounding in the exact
// tests can never reach a collider the index left out.
float Slack(Vec2 lo, Vec2 hi) {
  float far = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
  return 1e-3f + far * 1e-5f;
}

Vec2 AbsExtents(const Shape& s) {
  Vec2 e = s.Extents();
  return {std::abs(e.x), std::abs(e.y)};
}

// A point along the cast; an axis the direction does not move along stays put (no 0 * inf).
float Along(float start, float dir, float t) {
  return dir == 0 ? start : start + dir * t;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), feedReader_(engine.changes().AddReader()) {}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_)
    if (c) c->world_ = nullptr;
  for (VelocityBody* b : bodies_)
    if (b) b->world_ = nullptr;
}

LayerMask PhysicsWorld::GetMask(std::initializer_list<std::string_view> names) {
  std::string unknown;
  LayerMask mask = layers_.GetMask(names, &unknown);
  if (!unknown.empty()) engine_.log().Error("unknown physics layer name(s): " + unknown);
  return mask;
}

// ---- registration ----

void PhysicsWorld::Register(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  c.order_ = nextOrder_++;
  c.slot_ = colliders_.size();
  colliders_.push_back(&c);
  Reindex(c);
}

void PhysicsWorld::Unregister(Collider& c, bool notify) {
  if (c.world_ != this) return;
  c.world_ = nullptr;
  colliders_[c.slot_] = nullptr;
  index_.Remove(c.cell_);
  SetReporting(c, false);
  needsCompact_ = true;
  // Contacts of a collider that is going away end now, while it can still be named. The
  // handlers may destroy more, so the list is settled before any of them runs.
  std::vector<Ref<Collider>> others;
  for (Contact& k : contacts_) {
    Collider* a = k.a.Get();
    Collider* b = k.b.Get();
    if (a != &c && b != &c) continue;
    k.first = k.second = 0;
    others.emplace_back(a == &c ? b : a);
  }
  std::erase_if(contacts_, [](const Contact& k) { return k.first == 0; });
  if (!notify) return;
  for (auto& ref : others) {
    Collider* other = ref.Get();
    if (other && other->live_) Notify(*other, c, false);
  }
}

void PhysicsWorld::Register(VelocityBody& b) {
  if (b.world_) return;
  b.world_ = this;
  bodies_.push_back(&b);
}

void PhysicsWorld::Unregister(VelocityBody& b) {
  if (b.world_ != this) return;
  b.world_ = nullptr;
  std::replace(bodies_.begin(), bodies_.end(), &b, static_cast<VelocityBody*>(nullptr));
  needsCompact_ = true;
}

void PhysicsWorld::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase(colliders_, nullptr);
  std::erase(bodies_, nullptr);
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->slot_ = i;
}

bool PhysicsWorld::Accepts(const Collider& c, const Filter& f) {
  if (!f.mask.Contains(c.gameObject().layer)) return false;
  if (c.isTrigger ? !f.triggers : !f.solids) return false;
  if (!f.ignore) return true;
  for (const GameObject* o = &c.gameObject(); o; o = o->parent())
    if (o == f.ignore) return false;  // the body's own colliders and its children's
  return true;
}

bool PhysicsWorld::Passes(const Collider& c, const Filter& f, Vec2& position) const {
  return Accepts(c, f) && c.Visible(position);
}

// ---- the index ----

void PhysicsWorld::CatchUp() {
  ChangeFeed& feed = engine_.changes();
  if (!feed.Pending(feedReader_)) return;
  if (!feed.Take(feedReader_, [&](GameObject& o) { ReindexTree(o); })) {
    for (Collider* c : colliders_)
      if (c) Reindex(*c);
  }
}

// Files the collider under its bounds as they are now, shown or not: queries check the rest.
void PhysicsWorld::Reindex(Collider& c) {
  Vec2 pos;
  for (const GameObject* o = &c.gameObject(); o; o = o->parent()) pos += o->localPosition;
  Shape s;
  Vec2 lo{-kInfinity, -kInfinity}, hi{kInfinity, kInfinity};  // no bounds: every query
  if (c.HasBounds() && c.WorldShape(pos, s)) {
    Vec2 ext = AbsExtents(s);
    lo = s.center - ext;
    hi = s.center + ext;
  }
  if (c.cell_.stored()) {
    index_.Update(c.cell_, lo, hi);
  } else {
    c.cell_ = index_.Insert(&c, lo, hi);
  }
  SetReporting(c, c.reportsTriggers);
}

void PhysicsWorld::SetReporting(Collider& c, bool on) {
  constexpr size_t kNone = static_cast<size_t>(-1);
  if (on == (c.reportingSlot_ != kNone)) return;
  if (on) {
    c.reportingSlot_ = reporting_.size();
    reporting_.push_back(&c);
    return;
  }
  Collider* last = reporting_.back();
  reporting_[c.reportingSlot_] = last;
  last->reportingSlot_ = c.reportingSlot_;
  reporting_.pop_back();
  c.reportingSlot_ = kNone;
}

void PhysicsWorld::ReindexTree(const GameObject& o) {
  for (auto& comp : o.components()) {
    auto* c = As<Collider>(*comp);
    if (c && c->world_ == this && c->cell_.stored()) Reindex(*c);
  }
  for (auto& child : o.children()) ReindexTree(*child);
}

// The colliders whose bounds may meet [lo, hi] and that this query has not taken yet, in
// collider order. Without the index: every collider.
void PhysicsWorld::Gather(Vec2 lo, Vec2 hi) {
  candidates_.clear();
  auto take = [&](Collider* c) {
    if (c->queryStamp_ == queryStamp_) return;
    c->queryStamp_ = queryStamp_;
    candidates_.push_back(c);
  };
  if (!useIndex) {
    for (Collider* c : colliders_)
      if (c) take(c);
    return;
  }
  CatchUp();
  float slack = Slack(lo, hi);
  index_.ForEachNear(lo - Vec2{slack, slack}, hi + Vec2{slack, slack}, take);
  std::sort(candidates_.begin(), candidates_.end(),
            [](const Collider* a, const Collider* b) { return a->order_ < b->order_; });
}

// ---- queries ----

template <typename Fn>
void PhysicsWorld::ForEachOverlap(const Shape& shape, const Filter& f, Fn&& fn) {
  if (!Finite(shape)) return;
  BeginQuery();
  Vec2 ext = AbsExtents(shape);
  Gather(shape.center - ext, shape.center + ext);
  for (Collider* c : candidates_) {
    Vec2 pos;
    if (!Passes(*c, f, pos) || !c->Overlaps(shape, pos)) continue;
    if (!fn(*c)) return;
  }
}

Collider* PhysicsWorld::Overlap(const Shape& shape, LayerMask mask) {
  Collider* found = nullptr;
  ForEachOverlap(shape, {mask, queriesHitTriggers}, [&](Collider& c) {
    found = &c;
    return false;
  });
  return found;
}

size_t PhysicsWorld::OverlapAll(const Shape& shape, LayerMask mask, std::span<Collider*> out) {
  size_t n = 0;
  if (out.empty()) return 0;
  ForEachOverlap(shape, {mask, queriesHitTriggers}, [&](Collider& c) {
    out[n++] = &c;
    return n < out.size();
  });
  return n;
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask) {
  return Overlap(Shape::Point(point), mask);
}
Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  return Overlap(Shape::Circle(center, radius), mask);
}
Collider* PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, LayerMask mask) {
  return Overlap(Shape::Box(center, size), mask);
}
size_t PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, LayerMask mask,
                                      std::span<Collider*> out) {
  return OverlapAll(Shape::Circle(center, radius), mask, out);
}
size_t PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask,
                                   std::span<Collider*> out) {
  return OverlapAll(Shape::Box(center, size), mask, out);
}

const std::vector<Collider*>& PhysicsWorld::OverlapCircleAll(Vec2 center, float radius,
                                                             LayerMask mask) {
  allBuffer_.clear();
  ForEachOverlap(Shape::Circle(center, radius), {mask, queriesHitTriggers}, [&](Collider& c) {
    allBuffer_.push_back(&c);
    return true;
  });
  return allBuffer_;
}

const std::vector<Collider*>& PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask) {
  allBuffer_.clear();
  ForEachOverlap(Shape::Box(center, size), {mask, queriesHitTriggers}, [&](Collider& c) {
    allBuffer_.push_back(&c);
    return true;
  });
  return allBuffer_;
}

RaycastHit PhysicsWorld::OverlapAsHit(const Shape& shape, Vec2 dir, const Filter& f) {
  RaycastHit hit;
  ForEachOverlap(shape, f, [&](Collider& c) {
    hit.collider = &c;
    return false;
  });
  if (hit.collider) {
    hit.point = hit.centroid = shape.center;
    hit.normal = -dir;
  }
  return hit;
}

RaycastHit PhysicsWorld::CastFiltered(const Shape& shape, Vec2 dir, float distance,
                                      const Filter& f) {
  if (!Finite(shape) || !Finite(dir) || std::isnan(distance)) return {};
  if (!(distance > 0) || dir.SqrLength() == 0) return OverlapAsHit(shape, {}, f);
  dir = dir.Normalized();
  BeginQuery();
  Vec2 ext = AbsExtents(shape);
  RaycastHit best;
  // Piece by piece: a collider first gathered past `to` cannot be hit before `to`, so a
  // contact within the pieces so far is the nearest of all.
  float from = 0;
  for (int piece = 1;; ++piece) {
    float to =
        useIndex && piece < kMaxCastPieces ? std::min(distance, from + kCastPiece) : distance;
    Vec2 a{Along(shape.center.x, dir.x, from), Along(shape.center.y, dir.y, from)};
    Vec2 b{Along(shape.center.x, dir.x, to), Along(shape.center.y, dir.y, to)};
    Gather(Vec2{std::min(a.x, b.x), std::min(a.y, b.y)} - ext,
           Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} + ext);
    for (Collider* c : candidates_) {
      Vec2 pos;
      if (!Passes(*c, f, pos)) continue;
      CastContact contact;
      Vec2i cell;
      if (!c->Cast(shape, dir, distance, pos, contact, cell, f.skipStartOverlaps)) continue;
      // The nearest; at equal distance the earlier collider.
      if (best.collider &&
          (contact.distance > best.distance ||
           (contact.distance == best.distance && c->order_ > best.collider->order_)))
        continue;
      best.collider = c;
      best.distance = contact.distance;
      best.normal = contact.normal;
      best.point = contact.point;
      best.centroid = shape.center + dir * contact.distance;
      best.cell = cell;
    }
    if ((best.collider && best.distance <= to) || to >= distance) break;
    from = to;
  }
  return best;
}

RaycastHit PhysicsWorld::Cast(const Shape& shape, Vec2 direction, float distance, LayerMask mask) {
  return CastFiltered(shape, direction, distance, {mask, queriesHitTriggers});
}
RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  return Cast(Shape::Point(origin), direction, distance, mask);
}
RaycastHit PhysicsWorld::BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance,
                                 LayerMask mask) {
  return Cast(Shape::Box(origin, size), direction, distance, mask);
}
RaycastHit PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                    LayerMask mask) {
  return Cast(Shape::Circle(origin, radius), direction, distance, mask);
}

// ---- moving bodies and triggers ----

void PhysicsWorld::DispatchTriggers() {
  if (dispatching_) return;
  dispatching_ = true;
  Compact();
  MoveBodies();
  CollectReporters();
  FindContacts();
  DiffContacts();
  RaiseEvents();
  dispatching_ = false;
}

void PhysicsWorld::MoveBodies() {
  float dt = engine_.time().deltaTime;
  size_t count = bodies_.size();
  for (size_t i = 0; i < count; ++i) {
    VelocityBody* b = bodies_[i];
    if (b && b->live() && b->velocity.SqrLength() > 0) MoveBody(*b, dt);
  }
}

void PhysicsWorld::MoveBody(VelocityBody& body, float dt) {
  GameObject& obj = body.gameObject();
  Shape shape;
  bool hasShape = false;
  for (auto& comp : obj.components()) {
    auto* c = As<Collider>(*comp);
    Vec2 pos;
    if (c && !c->isTrigger && c->Visible(pos) && c->WorldShape(pos, shape)) {
      hasShape = true;
      break;
    }
  }
  Vec2 delta = body.velocity * dt;
  if (!Finite(delta)) return;  // a broken velocity must not carry the object off to NaN
  if (!hasShape) {
    obj.SetPosition(obj.Position() + delta);
    return;
  }
  // Already-overlapping colliders do not block, so a body placed inside one can leave it.
  Filter f{body.collisionMask, false, true, &obj, true};
  Vec2 moved;
  for (Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
    float along = Vec2::Dot(delta, axis);
    if (along == 0) continue;
    Vec2 dir = along > 0 ? axis : -axis;
    float dist = along > 0 ? along : -along;
    RaycastHit hit = CastFiltered(shape, dir, dist, f);
    float step = hit ? std::max(0.f, hit.distance - kSkin) : dist;
    shape.center += dir * step;
    moved += dir * step;
  }
  obj.SetPosition(obj.Position() + moved);
}

void PhysicsWorld::CollectReporters() {
  ++frameStamp_;
  reporters_.clear();
  for (VelocityBody* b : bodies_)
    if (b && b->live()) MarkBodyColliders(b->gameObject(), b->gameObject());
  // Contacts are sorted afterwards, so the order reporters are taken in does not matter.
  auto add = [&](Collider* c) {
    if (c && c->reportsTriggers && c->reportStamp_ != frameStamp_) reporters_.push_back(c);
  };
  if (useIndex) {
    CatchUp();
    for (Collider* c : reporting_) add(c);
  } else {
    for (Collider* c : colliders_) add(c);
  }
}

// A body carries the colliders of its object and of its children, down to another body.
void PhysicsWorld::MarkBodyColliders(const GameObject& o, const GameObject& body) {
  for (auto& comp : o.components())
    if (auto* c = As<Collider>(*comp)) {
      if (c->world_ == this && c->reportStamp_ != frameStamp_) reporters_.push_back(c);
      c->reportStamp_ = frameStamp_;
      c->body_ = &body;
    }
  for (auto& child : o.children())
    if (!child->GetComponent<VelocityBody>()) MarkBodyColliders(*child, body);
}

void PhysicsWorld::FindContacts() {
  nextContacts_.clear();
  for (Collider* r : reporters_) AddContactsOf(*r);
  std::sort(nextContacts_.begin(), nextContacts_.end());
  auto last = std::unique(nextContacts_.begin(), nextContacts_.end(),
                          [](const Contact& x, const Contact& y) { return x.SameAs(y); });
  nextContacts_.erase(last, nextContacts_.end());
}

void PhysicsWorld::AddContactsOf(Collider& r) {
  Vec2 rpos;
  Shape shape;
  if (!r.Visible(rpos) || !r.WorldShape(rpos, shape)) return;
  const GameObject* own = &r.gameObject();
  Vec2 ext = AbsExtents(shape);
  BeginQuery();
  Gather(shape.center - ext, shape.center + ext);
  for (Collider* candidate : candidates_) {
    Collider& c = *candidate;
    Vec2 pos;
    if (&c == &r || &c.gameObject() == own || !c.Visible(pos)) continue;
    bool sameBody =
        r.reportStamp_ == frameStamp_ && c.reportStamp_ == frameStamp_ && r.body_ == c.body_;
    if (sameBody) continue;  // parts of one body do not trigger each other
    if (!r.isTrigger && !c.isTrigger) continue;
    if (!r.triggerMask.Contains(c.layer()) || !c.Overlaps(shape, pos)) continue;
    bool rFirst = r.order_ < c.order_;
    Contact k;
    k.first = rFirst ? r.order_ : c.order_;
    k.second = rFirst ? c.order_ : r.order_;
    k.a = rFirst ? &r : &c;
    k.b = rFirst ? &c : &r;
    nextContacts_.push_back(std::move(k));
  }
}

void PhysicsWorld::DiffContacts() {
  events_.clear();
  AppendMissing(contacts_, nextContacts_, false);  // exits first
  AppendMissing(nextContacts_, contacts_, true);
  contacts_.swap(nextContacts_);
}

// Adds an event for each contact of `from` that `other` lacks; both lists are sorted.
void PhysicsWorld::AppendMissing(const std::vector<Contact>& from,
                                 const std::vector<Contact>& other, bool enter) {
  size_t j = 0;
  for (const Contact& k : from) {
    while (j < other.size() && other[j] < k) ++j;
    if (j < other.size() && other[j].SameAs(k)) continue;
    events_.push_back({enter, k.a, k.b});
  }
}

void PhysicsWorld::RaiseEvents() {
  for (size_t i = 0; i < events_.size(); ++i) {
    Ref<Collider> ra = events_[i].a, rb = events_[i].b;
    bool enter = events_[i].enter;
    Collider* a = ra.Get();
    Collider* b = rb.Get();
    if (!a || !b) continue;  // gone colliders already ended their contacts
    if (a->live_) Notify(*a, *b, enter);
    a = ra.Get();
    b = rb.Get();
    if (a && b && b->live_) Notify(*b, *a, enter);
  }
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter) {
  Ref<GameObject> owner = &self.gameObject();
  Ref<Collider> keep = &other;
  const char* where = enter ? "OnTriggerEnter" : "OnTriggerExit";
  // By index: a handler may add components to this object.
  for (size_t i = 0; owner && keep && i < owner->components().size(); ++i) {
    Component* comp = owner->components()[i].get();
    auto* h = As<TriggerHandler>(*comp);
    if (!h || !comp->IsActiveAndEnabled()) continue;
    engine_.Guard(where, [&] {
      if (enter) {
        h->OnTriggerEnter(other);
      } else {
        h->OnTriggerExit(other);
      }
    });
  }
}

}  // namespace engine
