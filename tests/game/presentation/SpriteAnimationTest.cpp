/*
 * Checks which sprite is on show as animations advance. SpriteAnimator is moved by hand with a
 * time step, while PlayAnimSpriteRend and PlayAnim are components that advance with the harness's
 * frames, after Play or on activation. Sprites are identified by name, so order, wrapping, repeats
 * and reversal can be compared as lists of strings. Tests whose object may be destroyed hold a Ref
 * to it and look only at that afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/presentation/PlayAnim.h"
#include "game/presentation/PlayAnimSpriteRend.h"
#include "game/presentation/SpriteAnimator.h"
#include "testkit/Harness.h"

namespace {

// One harness frame, a sixtieth of a second: nine of them make 0.15 s.
constexpr float kDt = testkit::Harness::kFrameTime;

class SpriteFixture : public ::testing::Test {
 protected:
  SpriteFixture() : obj(h.engine().CreateObject("Sprite")) {
    ren = &obj.AddComponent<engine::SpriteRenderer>();
  }
  testkit::Harness h;
  engine::GameObject& obj;
  engine::SpriteRenderer* ren = nullptr;
};

TEST_F(SpriteFixture, LoopShowsTheNextFrameOnTheFirstUpdatePastItsTimeAndWraps) {
  game::SpriteAnimator anim({"a", "b", "c"}, ren, 0.16f);
  anim.Start();
  EXPECT_EQ(ren->sprite(), "a");
  for (int i = 0; i < 9; ++i) anim.HandleUpdate(kDt);  // 0.15 s
  EXPECT_EQ(ren->sprite(), "a");
  anim.HandleUpdate(kDt);  // 0.1667 s
  EXPECT_EQ(ren->sprite(), "b");
  // At about ten updates per sprite, twenty more pass through c and come back to a.
  for (int i = 0; i < 20; ++i) anim.HandleUpdate(kDt);
  EXPECT_EQ(ren->sprite(), "a") << "wrapped from the last frame";
}

TEST_F(SpriteFixture, IdleAlternatesFrameZeroAndTwoOrTheLast) {
  game::SpriteAnimator four({"a", "b", "c", "d"}, ren, 0.1f);
  four.Start();
  // Seven updates are about 0.117 s, clearly past 0.1 s, where six would land on the limit and
  // depend on rounding.
  for (int i = 0; i < 7; ++i) four.HandleIdleUpdate(kDt);
  EXPECT_EQ(ren->sprite(), "c");
  for (int i = 0; i < 7; ++i) four.HandleIdleUpdate(kDt);
  EXPECT_EQ(ren->sprite(), "a");
  // With two frames there is no index 2, so the last one, b, takes its place.
  game::SpriteAnimator two({"a", "b"}, ren, 0.1f);
  two.Start();
  for (int i = 0; i < 7; ++i) two.HandleIdleUpdate(kDt);
  EXPECT_EQ(ren->sprite(), "b");
}

TEST_F(SpriteFixture, EmptyLoopShowsNothingAndNeverFails) {
  // A marker: if the empty animator wrote anything, this name would be gone.
  ren->SetSprite("kept");
  game::SpriteAnimator empty({}, ren, 0.1f);
  empty.Start();
  for (int i = 0; i < 30; ++i) {
    empty.HandleUpdate(kDt);
    empty.HandleIdleUpdate(kDt);
  }
  EXPECT_EQ(ren->sprite(), "kept");
}

TEST_F(SpriteFixture, ReflectionShowsTheSameFrame) {
  engine::GameObject& shadow = h.engine().CreateObject("Shadow");
  auto& shadowRen = shadow.AddComponent<engine::SpriteRenderer>();
  // The frame time of 0.01 s is shorter than kDt, so a single update is enough to move to b.
  game::SpriteAnimator anim({"a", "b"}, ren, 0.01f, &shadowRen);
  anim.Start();
  anim.HandleUpdate(kDt);
  EXPECT_EQ(shadowRen.sprite(), "b");
}

// Counts how often each frame was shown by sampling every frame.
std::vector<std::string> Record(testkit::Harness& h, engine::SpriteRenderer& ren, int frames) {
  std::vector<std::string> shown;
  for (int i = 0; i < frames; ++i) {
    // Equal neighbours merge into one entry, so this shows the order of changes but not how long a
    // sprite stayed, nor whether the same sprite was set twice running.
    if (shown.empty() || shown.back() != ren.sprite()) shown.push_back(ren.sprite());
    h.Step();
  }
  return shown;
}

TEST_F(SpriteFixture, RepeatTwoPlaysTheFramesThreeTimes) {
  auto& anim = obj.AddComponent<game::PlayAnimSpriteRend>();
  // Off, so that playback begins with the Play call below, once the list, speed and repeat count
  // are set.
  anim.autoStartOnEnable = false;
  anim.animSpeed = 0.1f;
  anim.anims = {"a", "b"};
  // Counts the replays after the first pass, so 2 gives three passes and 0 gives one.
  anim.repeat = 2;
  anim.Play();
  const auto shown = Record(h, *ren, 120);
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
  EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(SpriteFixture, EndlessRepeatNeverStops) {
  auto& anim = obj.AddComponent<game::PlayAnimSpriteRend>();
  anim.anims = {"a", "b"};
  anim.animSpeed = 0.1f;
  anim.Play();
  // Ten seconds, or about fifty passes of 0.2 s.
  h.Step(600);
  EXPECT_TRUE(anim.IsPlaying());
}

TEST_F(SpriteFixture, DoorPlaysForwardOnceThenBackToFrameZero) {
  auto& anim = obj.AddComponent<game::PlayAnimSpriteRend>();
  anim.autoStartOnEnable = false;
  anim.animSpeed = 0.05f;
  anim.anims = {"d0", "d1", "d2", "d3"};
  anim.repeat = 0;
  anim.doesReverseOnEnd = true;
  anim.Play();
  // Seven sprites at 0.05 s need about 0.35 s, well inside the 60 frames recorded.
  const auto shown = Record(h, *ren, 60);
  EXPECT_EQ(shown, (std::vector<std::string>{"d0", "d1", "d2", "d3", "d2", "d1", "d0"}));
  EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(SpriteFixture, ReverseOfAOneFrameListShowsItOnceAndEnds) {
  auto& anim = obj.AddComponent<game::PlayAnimSpriteRend>();
  anim.autoStartOnEnable = false;
  anim.anims = {"only"};
  anim.PlayInReverse();
  h.Step(30);
  EXPECT_EQ(ren->sprite(), "only");
  EXPECT_FALSE(anim.IsPlaying());
  // The index has to rest on 0; counting down past the only frame would leave it at -1.
  EXPECT_EQ(anim.currentImage, 0);
}

TEST_F(SpriteFixture, EmptyListsEndAtOnceInEveryMode) {
  auto& anim = obj.AddComponent<game::PlayAnimSpriteRend>();
  anim.autoStartOnEnable = false;
  anim.doesReverseOnEnd = true;
  // Forward play, with its reversal at the end, and reverse play both have no first frame to show,
  // so each must end without indexing the list.
  anim.Play();
  anim.PlayInReverse();
  h.Step(5);
  EXPECT_FALSE(anim.IsPlaying());
  anim.stopAtEnd = true;
  anim.Play();
  h.Step(5);
  EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(SpriteFixture, DestroyOnEndRemovesTheObjectAfterOneLoop) {
  auto& anim = obj.AddComponent<game::PlayAnimSpriteRend>();
  anim.autoStartOnEnable = false;
  anim.anims = {"a", "b"};
  anim.animSpeed = 0.1f;
  anim.destroyOnEnd = true;
  // Taken before the object goes: once it is destroyed, obj and anim refer to nothing and only the
  // Ref may be asked.
  engine::Ref<engine::GameObject> ref(obj);
  anim.Play();
  // Two sprites at 0.1 s end after about 12 frames, so 30 leaves room to spare.
  h.Step(30);
  EXPECT_FALSE(ref);
}

class ImageFixture : public ::testing::Test {
 protected:
  ImageFixture() : obj(h.engine().CreateObject("Image")) {
    obj.AddComponent<engine::UiRect>();
    image = &obj.AddComponent<engine::UiImage>();
    // Kept inactive so that a test can add PlayAnim and fill in its settings first; activating the
    // object is what starts playback here.
    obj.SetActive(false);
  }
  testkit::Harness h;
  engine::GameObject& obj;
  engine::UiImage* image = nullptr;
};

TEST_F(ImageFixture, DestroyingWhileTheFadeRunsTouchesNothingGone) {
  auto& anim = obj.AddComponent<game::PlayAnim>();
  anim.anims = {"a", "b"};
  anim.animSpeed = 0.05f;
  anim.deactivateOnEnd = true;
  anim.fadeOnDeactivate = true;
  engine::Ref<engine::GameObject> ref(obj);
  obj.SetActive(true);
  // The two sprites take 0.1 s, about six frames, so after ten the fade has begun but the object
  // is still there.
  h.Step(10);
  ASSERT_TRUE(ref);
  EXPECT_LT(image->color.a, 1.f) << "fading";
  // Destroyed in mid fade. The sequence must not touch the image again during the 60 frames that
  // follow.
  h.engine().Destroy(obj);
  h.Step(60);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(ImageFixture, FadeThenDestroyEndsTheObjectAfterTheLastFrame) {
  auto& anim = obj.AddComponent<game::PlayAnim>();
  anim.anims = {"a"};
  anim.fadeThenDestroy = true;
  anim.stopAtEnd = true;
  engine::Ref<engine::GameObject> ref(obj);
  obj.SetActive(true);
  h.Step(3);
  EXPECT_FALSE(ref);
}

TEST_F(ImageFixture, FadeOnDeactivateHidesOnceClear) {
  auto& anim = obj.AddComponent<game::PlayAnim>();
  anim.anims = {"a", "b"};
  anim.animSpeed = 0.05f;
  anim.deactivateOnEnd = true;
  anim.fadeOnDeactivate = true;
  obj.SetActive(true);
  h.Step(60);
  EXPECT_FALSE(obj.activeSelf());
  EXPECT_EQ(image->color.a, 0.f);
  // Hiding does not reset the image: it keeps the last sprite.
  EXPECT_EQ(image->sprite, "b");
}

TEST_F(ImageFixture, EmptyFramesShowNothing) {
  auto& anim = obj.AddComponent<game::PlayAnim>();
  anim.destroyOnEnd = true;
  engine::Ref<engine::GameObject> ref(obj);
  obj.SetActive(true);
  h.Step(10);
  EXPECT_TRUE(ref) << "no loop ran, so no end action";
  EXPECT_EQ(image->sprite, "");
}

}  // namespace
