/*
 * Checks that emojis appear over a figure or a point, follow a moving figure, hide when their time
 * is up and return from a pool of hidden objects. The pool's emojis are children of the holder
 * object, so the tests tell what is on show by which children are active. Time passes only when a
 * test steps the harness.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/EmojiPool.h"
#include "testkit/Harness.h"

namespace {

class EmojiPoolTest : public ::testing::Test {
 protected:
  // The objects are made by the engine in h, so h must come first. The figure is made apart from
  // the holder, which keeps the holder's children to the pool's own objects.
  testkit::Harness h;
  engine::GameObject& holder = h.engine().CreateObject("Effects");
  game::EmojiPool& emojis = game::EmojiPool::On(holder);
  engine::GameObject& figure = h.engine().CreateObject("Figure");

  // Collects addresses, so two rounds can be compared object by object whatever order they were
  // shown in.
  std::set<const engine::GameObject*> Shown() const {
    std::set<const engine::GameObject*> out;
    for (const auto& child : holder.children())
      if (child->activeSelf()) out.insert(child.get());
    return out;
  }
};

TEST_F(EmojiPoolTest, AnEmojiPopsOverItsFigureFollowsItAndGoesAfterItsTime) {
  figure.SetPosition({3, 4});
  emojis.SpawnEmoji(figure, "emoji_exclaim_0", 0.5f);
  ASSERT_EQ(Shown().size(), 1u);
  const engine::GameObject& emoji = **Shown().begin();
  // Read before any step: the emoji must be in place as soon as it is spawned. Following a moved
  // figure takes the next step.
  EXPECT_EQ(emoji.Position(), (engine::Vec2{3, 4 + game::EmojiPool::kHeight}));
  EXPECT_EQ(emoji.GetComponent<engine::SpriteRenderer>()->sprite(), "emoji_exclaim_0");
  figure.SetPosition({5, 4});
  h.Step();
  EXPECT_EQ(emoji.Position(), (engine::Vec2{5, 4 + game::EmojiPool::kHeight}));
  h.Step(40);  // past half a second
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(emojis.ShownCount(), 0u);
}

// After the first round the same hidden objects come back: nothing new is made.
TEST_F(EmojiPoolTest, LaterEmojisReuseTheHiddenObjects) {
  for (int i = 0; i < 3; ++i) emojis.SpawnEmoji(engine::Vec2{float(i), 0}, "emoji_tired_0", 0.2f);
  const auto first = Shown();
  ASSERT_EQ(first.size(), 3u);
  for (int round = 0; round < 5; ++round) {
    h.Step(20);
    ASSERT_TRUE(Shown().empty()) << round;
    // The first round was placed at points and these are placed over a figure; both must draw on
    // the same three objects.
    for (int i = 0; i < 3; ++i) emojis.SpawnEmoji(figure, "emoji_heart_0", 0.2f);
    EXPECT_EQ(Shown(), first) << round;
  }
  EXPECT_EQ(emojis.PooledCount(), 3u);
  EXPECT_EQ(holder.children().size(), 3u);
}

TEST_F(EmojiPoolTest, AnEmojiOverAFigureThatGoesStaysItsTimeWhereItWas) {
  emojis.Prewarm(2);
  EXPECT_EQ(emojis.PooledCount(), 2u);
  EXPECT_TRUE(Shown().empty());
  figure.SetPosition({1, 1});
  emojis.SpawnEmoji(figure, "emoji_exclaim_0", 0.5f);
  // The emoji outlives its figure, so it must keep the last position it had and still go back to
  // the pool when its time ends.
  h.engine().Destroy(figure);
  h.Step(5);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ((*Shown().begin())->Position(), (engine::Vec2{1, 1 + game::EmojiPool::kHeight}));
  h.Step(40);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(emojis.PooledCount(), 2u);
}

// An emoji named by an atlas animation plays its frames in real time (a slowed game does not
// hold them), holds the last one, and starts again from the first when shown anew.
TEST_F(EmojiPoolTest, AnAnimatedEmojiPlaysItsFramesAndStartsOverEachTime) {
  engine::SpriteAtlas atlas;
  atlas.source = "emojis.json";
  atlas.frames = {{"emoji_talk_0", 0, 0, 16, 16},
                  {"emoji_talk_1", 16, 0, 16, 16},
                  {"emoji_talk_2", 32, 0, 16, 16}};
  atlas.animations["emoji_talk"] =
      engine::FrameAnimation{{"emoji_talk_0", "emoji_talk_1", "emoji_talk_2"}, 10, false};
  h.engine().render().sprites().Add(atlas);
  // At 10 frames a second the second frame is due after 0.1 seconds. A clip that ran on the slowed
  // clock would reach it only after 0.4, and the check at 7 steps would still find the first
  // frame.
  h.engine().time().timeScale = 0.25f;
  emojis.Prewarm(2);  // made before the kind was known: still taught its clip
  emojis.SpawnEmoji(figure, "emoji_talk", 1.f);
  ASSERT_EQ(Shown().size(), 1u);
  const auto* ren = (*Shown().begin())->GetComponent<engine::SpriteRenderer>();
  const struct {
    int frames;  // stepped since the emoji was shown
    const char* sprite;
  } cases[] = {
      {0, "emoji_talk_0"}, {7, "emoji_talk_1"}, {13, "emoji_talk_2"}, {40, "emoji_talk_2"}};
  int stepped = 0;
  for (const auto& c : cases) {
    // The counts run from the spawn, so only the difference is stepped: 0, 7, 6, then 27.
    h.Step(c.frames - stepped);
    stepped = c.frames;
    EXPECT_EQ(ren->sprite(), c.sprite) << c.frames;
  }
  h.Step(40);
  ASSERT_TRUE(Shown().empty());
  // Two at once put both pooled objects on show, so the one that already played the clip is
  // checked as well as the other.
  emojis.SpawnEmoji(figure, "emoji_talk", 1.f);
  emojis.SpawnEmoji(figure, "emoji_talk", 1.f);
  for (const engine::GameObject* o : Shown())
    EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->sprite(), "emoji_talk_0");
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
