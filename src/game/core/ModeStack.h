#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/GameState.h"

namespace game {

// One entry of the stack, as its pusher holds it: the id is never reused.
struct ModeHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// The frame's bound actions, read once and handed to the top mode only: Back, Menu, Bag,
// and free roam's Party.
struct ModeActions {
  bool back = false;
  bool menu = false;
  bool bag = false;
  bool party = false;
  bool any() const { return back || menu || bag || party; }
};

// The bound actions' names (content/input/bindings.json).
inline constexpr const char* kBackAction = "PlayerInputActions.Player/Back";
inline constexpr const char* kMenuAction = "PlayerInputActions.Player/Menu";
inline constexpr const char* kBagAction = "PlayerInputActions.Player/Bag";

// A mode's answer to the actions while it is on top; a mode without one gets its state's
// default (the controller's).
using ModeHandler = std::function<void(const ModeActions&)>;

// The modes the game is in, one on another: free roam at the bottom (never popped), then a
// dialogue, a battle, a menu... The top one receives the frame. An entry is removed by its
// handle or its owner wherever it sits, so closing in either order leaves the right one on
// top. While held (Hold/Release), changes queue and apply together on release; the
// controller holds the stack over its own frame.
class ModeStack {
 public:
  using Owner = const void*;

  ModeStack();

  ModeHandle Push(GameState state, Owner owner, ModeHandler handler = {});
  void Pop(ModeHandle handle);
  // Every entry of that owner goes.
  void PopOwner(Owner owner);
  // The owner's entries and every entry above them: what was opened on it closes with it.
  void PopFrom(Owner owner);
  // The owner's one entry, on top: a second call changes its state rather than nesting.
  ModeHandle Set(GameState state, Owner owner, ModeHandler handler = {});
  // Back to free roam alone.
  void Clear();

  void Hold();
  void Release();
  bool held() const { return held_ > 0; }

  GameState Top() const { return entries_.back().state; }
  Owner TopOwner() const { return entries_.back().owner; }
  ModeHandle TopHandle() const { return ModeHandle{entries_.back().id}; }
  const ModeHandler& TopHandler() const { return entries_.back().handler; }
  bool Holds(Owner owner) const;
  bool Holds(ModeHandle handle) const;
  // The state the top one covers (free roam under free roam).
  GameState BelowTop() const;
  int depth() const { return static_cast<int>(entries_.size()); }

  // The top's state changed: from, to.
  std::function<void(GameState, GameState)> onTopChanged;

 private:
  enum class OpKind : uint8_t { Push, Pop, PopOwner, PopFrom, Clear };
  struct Entry {
    GameState state;
    Owner owner;
    uint32_t id;
    ModeHandler handler;
  };
  struct Op {
    OpKind kind;
    Entry entry;
  };

  void Queue(Op op);
  void Apply(Op& op);
  void Erase(uint32_t id);
  void EraseOwner(Owner owner);
  void Notify(GameState from);

  std::vector<Entry> entries_;
  std::vector<Op> pending_;
  uint32_t nextId_ = 1;
  int held_ = 0;
};

}  // namespace game
