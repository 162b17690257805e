/*
 * Holds the scene tree: parents own their children, and an object's world position and active
 * state are worked out by walking up the parent links each time they are asked for. Changes to an
 * object go to the engine's change feed through NoteChange, changes to the tree's shape through
 * NoteStructure. When the active state of a subtree flips, PropagateActive carries this to its
 * components by way of the engine.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name_)
    : name(std::move(name_)), engine_(&engine) {}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

Vec2 GameObject::Position() const {
  return parent_ ? parent_->Position() + localPosition : localPosition;
}

void GameObject::SetPosition(Vec2 world) {
  // With the parent at (3, 1), a world position of (10, 4) is stored as (7, 3). The assignment
  // goes through Tracked, which calls NoteChange if the value differs.
  localPosition = parent_ ? world - parent_->Position() : world;
}

void GameObject::NoteChange() {
  ++changeCount_;
  engine_->changes().Note(*this);
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  activeSelf_ = active;
  NoteChange();
  // Under a hidden parent the subtree stays hidden whatever this flag says, so no callbacks are
  // due; the flag counts once the parent is shown.
  if (parentActive && !destroyed_) PropagateActive(active);
}

// Runs the enable/disable callbacks of this subtree after its hierarchy state changed.
void GameObject::PropagateActive(bool nowActive) {
  for (auto& c : components_) {
    if (nowActive) {
      engine_->ActivateComponent(*c);
    } else {
      engine_->DeactivateComponent(*c);
    }
  }
  for (auto& ch : children_) {
    // A child switched off by itself was hidden before and stays hidden, so its whole subtree is
    // left out.
    if (ch->activeSelf_) ch->PropagateActive(nowActive);
  }
}

GameObject* GameObject::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (auto& ch : children_) {
    if (ch->name == childName && !ch->destroyed_) return ch.get();
  }
  return nullptr;
}

GameObject& GameObject::CreateChild(std::string childName) {
  auto obj = std::make_unique<GameObject>(*engine_, std::move(childName));
  obj->parent_ = this;
  obj->destroyed_ = destroyed_;  // a child made under a dying parent goes with it
  children_.push_back(std::move(obj));
  engine_->changes().NoteStructure();
  return *children_.back();
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this object.
    auto owned = std::move(*it);
    sib.erase(it);
    parent_ = nullptr;
    engine_->changes().NoteStructure();
    return owned;
  }
  return scene_ ? scene_->Release(this) : nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // These three are read through the parent and scene links, which detaching clears, so they must
  // be taken first.
  bool wasActive = ActiveInHierarchy();
  Vec2 world = Position();
  Scene* home = scene();
  auto owned = DetachFromOwner();
  // Null means the object was neither under a parent nor held by a scene, so there is no ownership
  // to hand on.
  if (!owned) return;
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
  } else if (home) {
    home->Adopt(std::move(owned));
  }
  // Without this the local position is kept, and the object shifts in the world by the difference
  // between the two parents' positions.
  if (keepWorldPosition) SetPosition(world);
  NoteChange();
  bool nowActive = ActiveInHierarchy();
  if (wasActive != nowActive && activeSelf_) PropagateActive(nowActive);
}

size_t GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i) {
    if (sib[i].get() == this) return i;
  }
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  size_t from = SiblingIndex();
  // The index is the place after removal: moving A to 2 in A B C D gives B C A D. Too large an
  // index means the last place.
  index = std::min(index, sib.size() - 1);
  auto owned = std::move(sib[from]);
  sib.erase(sib.begin() + static_cast<long>(from));
  sib.insert(sib.begin() + static_cast<long>(index), std::move(owned));
  engine_->changes().NoteStructure();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_->RegisterComponent(ref);
  // On a hidden object activation waits for the PropagateActive call that shows it.
  if (ActiveInHierarchy() && !destroyed_) engine_->ActivateComponent(ref);
}

}  // namespace engine
