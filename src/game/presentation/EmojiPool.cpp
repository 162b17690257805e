#include "game/presentation/EmojiPool.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"

namespace game {

namespace {

constexpr size_t kFirstShown = 4;  // room kept for the emojis shown at once before any grows

}  // namespace

EmojiPool::~EmojiPool() = default;

EmojiPool& EmojiPool::On(engine::GameObject& holder) {
  if (auto* pool = holder.GetComponent<EmojiPool>()) return *pool;
  return holder.AddComponent<EmojiPool>();
}

engine::Pool& EmojiPool::pool() {
  if (!pool_) {
    engine::GameObject* holder = &gameObject();
    pool_ = std::make_unique<engine::Pool>(engine(), [holder]() -> engine::GameObject* {
      engine::GameObject& o = holder->CreateChild("Emoji");
      o.AddComponent<engine::SpriteRenderer>().SetSortingLayer(kSortingLayer);
      return &o;
    });
    shown_.reserve(kFirstShown);
  }
  return *pool_;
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
  if (auto* ren = o->GetComponent<engine::SpriteRenderer>()) ren->SetSprite(sprite);
  shown_.push_back(
      {engine::Ref<engine::GameObject>(o), engine::Ref<engine::GameObject>(figure), seconds});
}

// Swap-and-pop: the list keeps its room, so showing and hiding allocate nothing.
void EmojiPool::Update() {
  const float dt = engine().time().unscaledDeltaTime;
  for (size_t i = shown_.size(); i-- > 0;) {
    Shown& s = shown_[i];
    s.left -= dt;
    engine::GameObject* o = s.object.Get();
    if (o && s.left > 0) {
      if (engine::GameObject* f = s.figure.Get())
        o->SetPosition(f->Position() + engine::Vec2{0, kHeight});
      continue;
    }
    if (o && pool_) pool_->Release(*o);
    s = shown_.back();
    shown_.pop_back();
  }
}

}  // namespace game
