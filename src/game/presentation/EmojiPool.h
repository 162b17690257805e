#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Pool;
}  // namespace engine

namespace game {

// Emoji pictures popping over figures for a while (an exclamation, a heart), drawn from a
// pool of hidden objects under this one: once the first few are made, an emoji makes nothing
// new. Time runs in real seconds, so a slowed battle does not hold them. An emoji named by an
// atlas animation ("emoji_talk") plays its frames; any other name shows as a still picture.
class EmojiPool : public engine::Component {
 public:
  static constexpr float kHeight = 1.f;  // above the figure's centre
  static constexpr const char* kSortingLayer = "Effects";

  ~EmojiPool() override;

  // The pool on holder, added the first time.
  static EmojiPool& On(engine::GameObject& holder);

  // The emoji (an atlas animation or a sprite name) over the figure, following it, for
  // `seconds`.
  void SpawnEmoji(engine::GameObject& figure, std::string_view sprite, float seconds);
  // Over a fixed point.
  void SpawnEmoji(engine::Vec2 over, std::string_view sprite, float seconds);
  // Makes objects up to `count` in all, hidden, so that play does not have to.
  void Prewarm(size_t count);

  size_t PooledCount() const;
  size_t ShownCount() const { return shown_.size(); }
  // Each emoji on show, for the state dump.
  template <typename F>
  void VisitShown(F&& visit) const {
    for (const Shown& s : shown_)
      if (const engine::GameObject* o = s.object.Get()) visit(*o);
  }

  void Update() override;

 private:
  struct Shown {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::GameObject> figure;  // null: it stays where it was put
    float left = 0;
  };

  engine::Pool& pool();
  engine::GameObject* Make();
  void Show(engine::GameObject* figure, engine::Vec2 over, std::string_view sprite, float seconds);
  // True when name is an atlas animation; every pooled object then knows its clip.
  bool LearnClip(std::string_view name);
  void Picture(engine::GameObject& o, std::string_view sprite);

  std::unique_ptr<engine::Pool> pool_;
  std::vector<Shown> shown_;
  // Each clip is added to every pooled object once, so a kind seen before allocates nothing.
  std::vector<engine::Ref<engine::GameObject>> made_;
  std::vector<std::string> clips_;
};

}  // namespace game
