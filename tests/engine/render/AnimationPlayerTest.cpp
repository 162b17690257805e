/*
 * Checks that AnimationPlayer shows the right sprite at the right frame and raises its events and
 * finish signals in order. The fixture puts a player and a SpriteRenderer on one object and
 * collects both signals in lists. Tests add clips, call Play and then step, either in frames of a
 * sixtieth of a second or with one long step given in seconds. Clip rates are chosen so that a
 * clip frame lasts a whole number of engine frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/AnimationPlayer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "testkit/Harness.h"

using engine::AnimationPlayer;
using engine::FrameAnimation;
using engine::SpriteRenderer;

namespace {

class AnimationPlayerTest : public ::testing::Test {
 protected:
  AnimationPlayerTest() {
    auto& o = h.engine().CreateObject("door");
    sprite = &o.AddComponent<SpriteRenderer>();
    player = &o.AddComponent<AnimationPlayer>();
    // Subscribed before any handler a test adds, so an event is recorded before that handler can
    // react to it.
    player->OnEvent.Subscribe([this](const std::string& e) { events.push_back(e); });
    player->OnFinished.Subscribe([this](const std::string& c) { finished.push_back(c); });
  }

  // Frames (at 60 per second) until the sprite changes from what it shows now.
  int FramesUntilChange() {
    // Holds the name by value, because the renderer's own name changes while the loop steps.
    std::string before = sprite->sprite();
    for (int i = 1; i <= 600; ++i) {
      h.Step();
      if (sprite->sprite() != before) return i;
    }
    // Ten seconds passed without a change. No frame count can be -1, so a frozen animation fails
    // the comparison instead of hanging the test.
    return -1;
  }

  testkit::Harness h;
  SpriteRenderer* sprite;
  AnimationPlayer* player;
  std::vector<std::string> events;
  std::vector<std::string> finished;
};

TEST_F(AnimationPlayerTest, FramesChangeOnTimeAndLoopWraps) {
  player->AddClip("water", FrameAnimation{{"w0", "w1", "w2"}, 4, true});
  ASSERT_TRUE(player->Play("water"));
  EXPECT_EQ(sprite->sprite(), "w0");   // shown at once, not a frame later
  EXPECT_EQ(FramesUntilChange(), 15);  // 0.25 s at 60 frames a second
  EXPECT_EQ(sprite->sprite(), "w1");
  EXPECT_EQ(FramesUntilChange(), 15);
  // The third change wraps from w2 to w0. The last frame gets its full 15 engine frames too,
  // otherwise the loop would run short.
  EXPECT_EQ(FramesUntilChange(), 15);
  EXPECT_EQ(sprite->sprite(), "w0");
  EXPECT_EQ(player->currentFrame(), 0);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(finished.empty());
}

TEST_F(AnimationPlayerTest, OneShotHoldsItsLastFrameAndStopsAfterIt) {
  player->AddClip("open", FrameAnimation{{"d0", "d1", "d2"}, 10, false});
  player->Play("open");
  // At 10 a second each clip frame lasts 6 engine frames, so after 12 the index is 2. Showing the
  // last frame does not yet finish the clip.
  h.Step(12);  // 0.2 s: the last frame is showing
  EXPECT_EQ(sprite->sprite(), "d2");
  EXPECT_TRUE(player->IsPlaying());
  h.Step(6);  // 0.3 s: the last frame has had its time
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(sprite->sprite(), "d2");
  EXPECT_EQ(finished, std::vector<std::string>{"open"});
  // Further time must not raise the finish signal again.
  h.Step(30);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AnimationPlayerTest, EventsFireInOrderEvenWhenAFrameSkipsPast) {
  // Events are pairs of frame index and name. "shake" is listed after "recover" but belongs to
  // frame 2, so it must come first, while "hit" and "shake" on the same frame keep their listed
  // order.
  player->AddClip("attack", FrameAnimation{{"a0", "a1", "a2", "a3"}, 60, false},
                  {{0, "start"}, {2, "hit"}, {3, "recover"}, {2, "shake"}});
  player->Play("attack");
  // The event of frame 0 fires inside Play, before any step.
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  h.engine().Step(3.f / 60.f);  // one long frame passes frames 1, 2 and 3
  EXPECT_EQ(events, (std::vector<std::string>{"start", "hit", "shake", "recover"}));
  EXPECT_EQ(sprite->sprite(), "a3");
}

TEST_F(AnimationPlayerTest, PlayingTheSameClipGoesOnUnlessRestarted) {
  player->AddClip("walk", FrameAnimation{{"k0", "k1"}, 6, true}, {{0, "step"}});
  player->Play("walk");
  h.Step(10);
  EXPECT_EQ(sprite->sprite(), "k1");
  player->Play("walk");
  EXPECT_EQ(sprite->sprite(), "k1");
  EXPECT_EQ(events.size(), 1u);
  // The second argument forces a restart: the clip goes back to frame 0 and that frame's event
  // fires again.
  player->Play("walk", true);
  EXPECT_EQ(sprite->sprite(), "k0");
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnimationPlayerTest, StopFreezesTheFrame) {
  player->AddClip("walk", FrameAnimation{{"k0", "k1"}, 6, true});
  player->Play("walk");
  h.Step(10);
  player->Stop();
  h.Step(60);
  EXPECT_EQ(sprite->sprite(), "k1");
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, AHandlerThatSwitchesClipsEndsTheOldClipsEvents) {
  // Both events sit on frame 1, so "late" is still waiting when the handler for "switch" runs.
  player->AddClip("a", FrameAnimation{{"a0", "a1"}, 60, true}, {{1, "switch"}, {1, "late"}});
  player->AddClip("b", FrameAnimation{{"b0", "b1"}, 1, true});
  player->OnEvent.Subscribe([this](const std::string& e) {
    if (e == "switch") player->Play("b");
  });
  player->Play("a");
  // Long enough for clip a to loop and pass frame 1 again. After the switch neither the rest of
  // that frame's events nor the remaining loops may be played.
  h.engine().Step(5.f / 60.f);
  EXPECT_EQ(events, std::vector<std::string>{"switch"});
  EXPECT_EQ(player->currentClip(), "b");
  EXPECT_EQ(sprite->sprite(), "b0");
}

TEST_F(AnimationPlayerTest, ScaledTimeSlowsItUnscaledDoesNot) {
  player->AddClip("w", FrameAnimation{{"f0", "f1"}, 2, true});
  h.engine().time().timeScale = 0.5f;
  player->Play("w");
  EXPECT_EQ(FramesUntilChange(), 60);
  // Switched right after a change, so the next count starts on a fresh frame: 0.5 s is 30 engine
  // frames, or 60 at half speed.
  player->useUnscaledTime = true;
  EXPECT_EQ(FramesUntilChange(), 30);
}

TEST_F(AnimationPlayerTest, BadClipsAndUnknownNamesAreReported) {
  EXPECT_FALSE(player->AddClip("empty", FrameAnimation{{}, 4, true}));
  EXPECT_FALSE(player->AddClip("still", FrameAnimation{{"x"}, 0, true}));
  // The rejected clip was not stored, so playing it counts as an unknown name and gives the third
  // error.
  EXPECT_FALSE(player->Play("empty"));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(h.errors().size(), 3u);
  EXPECT_NE(h.errors()[2].find("empty"), std::string::npos);
}

TEST_F(AnimationPlayerTest, ClipsComeFromAtlasAnimations) {
  // The first argument is the clip's name in the player, the second the animation looked up in the
  // catalog. The lookup fails until the atlas is added below.
  EXPECT_FALSE(player->AddClipFromCatalog("idle", "nothing_here"));
  engine::SpriteAtlas atlas;
  atlas.source = "test.json";
  atlas.frames = {{"i0", 0, 0, 16, 16}, {"i1", 16, 0, 16, 16}};
  atlas.animations["idle"] = FrameAnimation{{"i0", "i1"}, 5, true};
  h.engine().render().sprites().Add(atlas);
  ASSERT_TRUE(player->AddClipFromCatalog("idle", "idle"));
  player->Play("idle");
  EXPECT_EQ(FramesUntilChange(), 12);
  EXPECT_EQ(sprite->sprite(), "i1");
}

}  // namespace
