/*
 * Shows short-lived emoji pictures using pooled objects. A request takes an object, places it,
 * gives it a clip or a still sprite and lists it with its remaining time; the frame update moves
 * it with its figure and returns it to the pool when time runs out. Clip names are learnt on first
 * use and shared with the objects already made, so any pooled object can play any known clip.
 */
#include "game/presentation/EmojiPool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"

namespace game {

namespace {

constexpr size_t kFirstShown = 4;  // room kept for the emojis shown at once before any grows

}  // namespace

// Defined here because the header only forward-declares Pool, and unique_ptr needs the full type
// to delete it.
EmojiPool::~EmojiPool() = default;

EmojiPool& EmojiPool::On(engine::GameObject& holder) {
  if (auto* pool = holder.GetComponent<EmojiPool>()) return *pool;
  return holder.AddComponent<EmojiPool>();
}

// The pool is created on first use; its factory captures this, which holds because the component
// owns the pool.
engine::Pool& EmojiPool::pool() {
  if (!pool_) {
    pool_ = std::make_unique<engine::Pool>(engine(), [this] { return Make(); });
    shown_.reserve(kFirstShown);
    made_.reserve(kFirstShown);
  }
  return *pool_;
}

// A new object gets the clips learnt so far and joins made_, through which LearnClip hands it the
// later ones.
engine::GameObject* EmojiPool::Make() {
  engine::GameObject& o = gameObject().CreateChild("Emoji");
  o.AddComponent<engine::SpriteRenderer>().SetSortingLayer(kSortingLayer);
  auto& player = o.AddComponent<engine::AnimationPlayer>();
  player.useUnscaledTime = true;  // as the emoji's own time
  for (const std::string& clip : clips_) player.AddClipFromCatalog(clip, clip);
  made_.emplace_back(o);
  return &o;
}

bool EmojiPool::LearnClip(std::string_view name) {
  if (std::find(clips_.begin(), clips_.end(), name) != clips_.end()) return true;
  if (!engine().render().sprites().FindAnimation(name)) return false;
  clips_.emplace_back(name);
  // Refs to destroyed objects are removed first, because the loop below dereferences each one.
  std::erase_if(made_, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  for (const auto& ref : made_)
    if (auto* player = ref->GetComponent<engine::AnimationPlayer>())
      player->AddClipFromCatalog(clips_.back(), name);
  return true;
}

void EmojiPool::Picture(engine::GameObject& o, std::string_view sprite) {
  auto* player = o.GetComponent<engine::AnimationPlayer>();
  if (player && LearnClip(sprite)) {
    player->Play(sprite, true);
    return;
  }
  // A reused object may still be playing its last clip, which could replace the still sprite.
  if (player) player->Stop();
  if (auto* ren = o.GetComponent<engine::SpriteRenderer>()) ren->SetSprite(sprite);
}

void EmojiPool::Prewarm(size_t count) {
  pool().Prewarm(count);
  if (shown_.capacity() < count) shown_.reserve(count);
}

size_t EmojiPool::PooledCount() const {
  return pool_ ? pool_->Size() : 0;
}

void EmojiPool::SpawnEmoji(engine::GameObject& figure, std::string_view sprite, float seconds) {
  Show(&figure, figure.Position(), sprite, seconds);
}

void EmojiPool::SpawnEmoji(engine::Vec2 over, std::string_view sprite, float seconds) {
  Show(nullptr, over, sprite, seconds);
}

void EmojiPool::Show(engine::GameObject* figure, engine::Vec2 over, std::string_view sprite,
                     float seconds) {
  engine::GameObject* o = pool().Get();
  if (!o) return;
  o->SetPosition(over + engine::Vec2{0, kHeight});
  Picture(*o, sprite);
  shown_.push_back(
      {engine::Ref<engine::GameObject>(o), engine::Ref<engine::GameObject>(figure), seconds});
}

// Swap-and-pop: the list keeps its room, so showing and hiding allocate nothing.
void EmojiPool::Update() {
  const float dt = engine().time().unscaledDeltaTime;
  // Going backwards makes the swap skip nothing: if entry 1 of 3 ends, entry 2 takes its place
  // already updated, and the loop goes on to 0.
  for (size_t i = shown_.size(); i-- > 0;) {
    Shown& s = shown_[i];
    s.left -= dt;
    engine::GameObject* o = s.object.Get();
    if (o && s.left > 0) {
      if (engine::GameObject* f = s.figure.Get())
        o->SetPosition(f->Position() + engine::Vec2{0, kHeight});
      continue;
    }
    // An entry whose object was destroyed is dropped from the list with nothing to release.
    if (o && pool_) pool_->Release(*o);
    s = shown_.back();
    shown_.pop_back();
  }
}

}  // namespace game
