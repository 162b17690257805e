/*
 * Steps small scenes frame by frame and checks when rain, lightning, falling leaves and a lamp
 * change. Random waits and distances come from a script of four draws that the fixture builds anew
 * for each test and that is used up in order: the first two suit the rain, the last two the
 * leaves. Leaf tests therefore discard two draws before they create anything. Objects whose fields
 * matter at the start are kept inactive until those fields are set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "game/core/Lamplight.h"
#include "game/core/LeafFall.h"
#include "game/core/Rain.h"
#include "testkit/Harness.h"

namespace {

class WorldEffectsTest : public ::testing::Test {
 protected:
  WorldEffectsTest() : h(MakeScript()) {}
  static std::unique_ptr<engine::Random> MakeScript() {
    auto script = std::make_unique<engine::ScriptedRandom>();
    // The order is the contract: 1.0 and 2.0 are the two lightning waits, 1.3 and 1.5 the
    // distances of two leaf falls. An extra draw anywhere in the engine would shift the later
    // values.
    script->Float(1.0f).Float(2.0f).Float(1.3f).Float(1.5f);
    return script;
  }
  testkit::Harness h;
};

TEST_F(WorldEffectsTest, RainScrollsPerFrameAndStrikesAfterTheDrawnWait) {
  engine::GameObject& flashObject = h.engine().CreateObject("Lightning");
  auto& flash = flashObject.AddComponent<engine::UiImage>();
  flash.color = engine::Color::Clear();
  engine::GameObject& object = h.engine().CreateObject("Rain");
  // Activation draws the first wait, so the object stays inactive until the wait range and the
  // image are in place.
  object.SetActive(false);
  auto& rain = object.AddComponent<game::Rain>();
  rain.xSpeed = 0.01f;
  rain.ySpeed = -0.02f;
  rain.lightWaitTimes = {0.5f, 3.0f};
  rain.lightEndColor = {1, 1, 0.8f, 0.6f};
  rain.lightning = engine::Ref<engine::UiGraphic>(flash);
  object.SetActive(true);
  EXPECT_FLOAT_EQ(rain.timeToWait, 1.0f);

  // Scrolling counts frames, not seconds: ten frames at 0.01 and -0.02 give 0.1 and -0.2.
  h.Step(10);
  EXPECT_NEAR(rain.uvOffset.x, 0.1f, 1e-5f);
  EXPECT_NEAR(rain.uvOffset.y, -0.2f, 1e-5f);
  // The ten frames above already used about 0.17 s of the 1.0 s wait. Another 0.8 s stops just
  // short of the strike and the next 0.1 s passes it.
  h.StepSeconds(0.8f);
  EXPECT_EQ(rain.strikes, 0);
  h.StepSeconds(0.1f);
  EXPECT_EQ(rain.strikes, 1);
  EXPECT_FLOAT_EQ(rain.timeToWait, 2.0f);  // drawn again
  // Two flashes with half a second of dark between them.
  std::vector<float> alphas;
  for (int i = 0; i < 60; ++i) {
    h.Step();
    alphas.push_back(flash.color.a);
  }
  // Each sample is one frame, and the range leaves out its end. Frames 4 to 7 are in no checked
  // window, which leaves the first flash time to fade.
  auto peak = [&alphas](size_t from, size_t to) {
    float m = 0;
    for (size_t i = from; i < to; ++i) m = std::max(m, alphas[i]);
    return m;
  };
  EXPECT_NEAR(peak(0, 4), 0.6f, 1e-3f);
  EXPECT_FLOAT_EQ(peak(8, 36), 0.0f);  // 0.5 s of dark
  EXPECT_NEAR(peak(36, 48), 0.6f, 1e-3f);
  EXPECT_FLOAT_EQ(alphas.back(), 0.0f);
  // The second wait is 2.0 s and the 60 sampled frames last about one, so both flashes belong to a
  // single strike.
  EXPECT_EQ(rain.strikes, 1);
}

TEST_F(WorldEffectsTest, RainWithoutALightningImageStillCountsDown) {
  engine::GameObject& object = h.engine().CreateObject("Rain");
  object.SetActive(false);
  auto& rain = object.AddComponent<game::Rain>();
  // The image reference stays unset; the countdown must still finish its 1.0 s wait and count the
  // strike without reporting an error.
  rain.lightWaitTimes = {0.5f, 3.0f};
  object.SetActive(true);
  h.StepSeconds(1.1f);
  EXPECT_EQ(rain.strikes, 1);
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(WorldEffectsTest, ALeafFallsUntilItsEndAndHides) {
  h.engine().random().Range(0.f, 1.f);  // skip the two rain draws
  h.engine().random().Range(0.f, 3.f);
  engine::GameObject& leaf = h.engine().CreateObject("Leaf");
  leaf.SetActive(false);
  leaf.SetPosition({3, 10});
  leaf.AddComponent<game::LeafFall>();
  leaf.SetActive(true);  // draws 1.3
  EXPECT_NEAR(leaf.GetComponent<game::LeafFall>()->endPos, 8.7f, 1e-4f);
  // The leaf drops 0.02 a frame from 10, so after 60 frames it is at 8.8, still above its end at
  // 8.7. That end is 65 frames away, and the six further steps below cover it.
  h.Step(60);
  EXPECT_NEAR(leaf.Position().y, 10 - 60 * 0.02f, 1e-3f);
  EXPECT_TRUE(leaf.activeSelf());
  h.Step(6);
  EXPECT_FALSE(leaf.activeSelf());
  // Hiding the leaf has to end its wobble as well, or the tween would go on turning a hidden
  // object.
  EXPECT_EQ(h.engine().tweens().RunningCount(), 0u);
  leaf.SetActive(true);  // pooled: shown again, falls again from here (draws 1.5)
  EXPECT_NEAR(leaf.GetComponent<game::LeafFall>()->endPos, leaf.Position().y - 1.5f, 1e-4f);
}

TEST_F(WorldEffectsTest, TheLeafWobblesBackToUpright) {
  h.engine().random().Range(0.f, 1.f);
  h.engine().random().Range(0.f, 3.f);
  engine::GameObject& leaf = h.engine().CreateObject("Leaf");
  // An end this far down keeps the leaf falling through all 30 frames, so only the wobble is under
  // test.
  leaf.AddComponent<game::LeafFall>().endPos = -100;
  h.Step(30);
  EXPECT_NE(leaf.rotation, 0.0f);
  // A new wobble may start only when the last has gone; otherwise tweens would pile up on one
  // leaf.
  EXPECT_LE(h.engine().tweens().RunningCount(), 1u);
}

TEST_F(WorldEffectsTest, ALampSwitchesItsLightAFrameLater) {
  engine::GameObject& lamp = h.engine().CreateObject("Lamp");
  engine::GameObject& light = lamp.CreateChild("Light");
  auto& lamplight = lamp.AddComponent<game::Lamplight>();
  EXPECT_TRUE(lamplight.CanInteract());
  EXPECT_EQ(lamplight.InteractImg(), 1);
  // The plain component serves only as a host to run the coroutine. Starting it leaves the light
  // as it was; the switch comes with the next frame.
  lamp.AddComponent<engine::Component>().StartCo(lamplight.Interact());
  EXPECT_TRUE(light.activeSelf());
  h.Step();
  EXPECT_FALSE(light.activeSelf());
  lamp.GetComponent<engine::Component>()->StartCo(lamplight.Interact());
  h.Step();
  EXPECT_TRUE(light.activeSelf());
}

}  // namespace
