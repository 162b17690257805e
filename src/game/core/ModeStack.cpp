/*
 * Keeps the game's modes as a list whose last entry is on top. Each change becomes an Op that
 * Queue applies at once, or stores while the stack is held, for the outermost Release to apply in
 * order. The listener then hears of the top state before and after, if they differ. The base entry
 * must stay, because Top reads the last entry unchecked.
 */
#include "game/core/ModeStack.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Deep enough for a menu over a dialogue over a battle over a cutscene: no steady-frame growth.
constexpr size_t kReserved = 16;

}  // namespace

ModeStack::ModeStack() {
  entries_.reserve(kReserved);
  pending_.reserve(kReserved);
  entries_.push_back({GameState::FreeRoam, nullptr, 0, {}});
}

ModeHandle ModeStack::Push(GameState state, Owner owner, ModeHandler handler) {
  // The id is given out at once, but while held the entry joins the stack on release, so Holds is
  // false until then.
  const uint32_t id = nextId_++;
  Queue({OpKind::Push, {state, owner, id, std::move(handler)}});
  return ModeHandle{id};
}

void ModeStack::Pop(ModeHandle handle) {
  if (handle) Queue({OpKind::Pop, {GameState::FreeRoam, nullptr, handle.id, {}}});
}

void ModeStack::PopOwner(Owner owner) {
  if (owner) Queue({OpKind::PopOwner, {GameState::FreeRoam, owner, 0, {}}});
}

ModeHandle ModeStack::Set(GameState state, Owner owner, ModeHandler handler) {
  // Holding makes the removal and the push one change, so the listener never sees the mode
  // underneath in between.
  Hold();
  PopOwner(owner);
  const ModeHandle handle = Push(state, owner, std::move(handler));
  Release();
  return handle;
}

void ModeStack::PopFrom(Owner owner) {
  if (owner) Queue({OpKind::PopFrom, {GameState::FreeRoam, owner, 0, {}}});
}

void ModeStack::Clear() {
  Queue({OpKind::Clear, {GameState::FreeRoam, nullptr, 0, {}}});
}

void ModeStack::Hold() {
  ++held_;
}

void ModeStack::Release() {
  // Holds nest: the last Release applies the changes, and one without a Hold does nothing.
  if (held_ == 0 || --held_ > 0) return;
  if (pending_.empty()) return;
  const GameState from = Top();
  // The listener runs after the whole batch, unheld: what it changes applies at once.
  for (size_t i = 0; i < pending_.size(); ++i) Apply(pending_[i]);
  // Cleared before the listener runs, so a Hold and Release inside it can't apply these operations
  // again.
  pending_.clear();
  Notify(from);
}

bool ModeStack::Holds(Owner owner) const {
  return owner && std::any_of(entries_.begin(), entries_.end(),
                              [owner](const Entry& e) { return e.owner == owner; });
}

bool ModeStack::Holds(ModeHandle handle) const {
  return handle && std::any_of(entries_.begin(), entries_.end(),
                               [handle](const Entry& e) { return e.id == handle.id; });
}

GameState ModeStack::BelowTop() const {
  return entries_.size() > 1 ? entries_[entries_.size() - 2].state : GameState::FreeRoam;
}

void ModeStack::Queue(Op op) {
  if (held_ > 0) {
    pending_.push_back(std::move(op));
    return;
  }
  const GameState from = Top();
  Apply(op);
  Notify(from);
}

void ModeStack::Apply(Op& op) {
  switch (op.kind) {
    case OpKind::Push:
      entries_.push_back(std::move(op.entry));
      break;
    case OpKind::Pop:
      Erase(op.entry.id);
      break;
    case OpKind::PopOwner:
      EraseOwner(op.entry.owner);
      break;
    case OpKind::PopFrom: {
      // Finds the owner's lowest entry: with free roam, A, B, A, removing from A leaves free roam.
      // An owner not found gives the end, so nothing is erased.
      auto it = std::find_if(entries_.begin() + 1, entries_.end(),
                             [&op](const Entry& e) { return e.owner == op.entry.owner; });
      entries_.erase(it, entries_.end());
      break;
    }
    case OpKind::Clear:
      entries_.resize(1);
      break;
  }
}

// The base entry (id 0) is never matched: ids start at 1.
void ModeStack::Erase(uint32_t id) {
  auto it = std::find_if(entries_.begin() + 1, entries_.end(),
                         [id](const Entry& e) { return e.id == id; });
  if (it != entries_.end()) entries_.erase(it);
}

void ModeStack::EraseOwner(Owner owner) {
  entries_.erase(std::remove_if(entries_.begin() + 1, entries_.end(),
                                [owner](const Entry& e) { return e.owner == owner; }),
                 entries_.end());
}

void ModeStack::Notify(GameState from) {
  const GameState to = Top();
  // Compares states, not entries: another owner pushing the same state causes no call.
  if (from != to && onTopChanged) onTopChanged(from, to);
}

}  // namespace game
