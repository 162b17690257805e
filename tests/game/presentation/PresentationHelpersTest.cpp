/*
 * Runs the presentation helpers on fresh objects and reads back what they wrote: bar scale and
 * tint, shader values, camera resolution, image alpha and the item pop-up's counter. Immediate
 * helpers are checked straight after the call, while timed ones are sequences started on the
 * scheduler and moved on by stepping the harness. A sequence runs up to its first wait inside
 * Start, so several checks see a first change before any step, and the frame counts that follow
 * are one lower than the number of changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/presentation/Bars.h"
#include "game/presentation/CameraMoves.h"
#include "game/presentation/ItemPopUp.h"
#include "game/presentation/MaterialEffects.h"
#include "game/presentation/SceneEffects.h"
#include "testkit/Harness.h"

namespace {

TEST(Bars, TheBarScalesByCurrOverMaxAndKeepsItsHeight) {
  testkit::Harness h;
  engine::GameObject& bar = h.engine().CreateObject("Bar");
  bar.AddComponent<engine::SpriteRenderer>();
  bar.localScale = engine::Vec2{1, 0.5f};
  struct Case {
    float curr, max, x;
  };
  // A maximum of 0 has to give an empty bar, whatever the current value, instead of a division by
  // zero.
  for (const Case& c : {Case{0, 100, 0}, Case{50, 100, 0.5f}, Case{100, 100, 1}, Case{0, 0, 0},
                        Case{7, 0, 0}, Case{1, 3, 1.f / 3.f}}) {
    game::Bars::UpdateAnyBarHorizontal(bar, c.curr, c.max, true);
    EXPECT_EQ(bar.localScale.get().x, c.x) << c.curr << "/" << c.max;
    EXPECT_EQ(bar.localScale.get().y, 0.5f);
  }
  // A share of 0.2 lies in the yellow band, which runs from above 0.1 up to 0.3.
  game::Bars::UpdateAnyBarHorizontal(bar, 20, 100, true);
  EXPECT_EQ(bar.GetComponent<engine::SpriteRenderer>()->color, game::Bars::kYellow);
}

// Each border belongs to the lower colour: 31 of 100 is green but 30 is yellow, and 11 is yellow
// but 10 is red. With no maximum there is no share to compute, so 5 of 0 is red too.
TEST(Bars, HealthColoursByShareAndNoMaximumIsRed) {
  struct Case {
    int curr, max;
    engine::Color color;
  };
  using game::Bars;
  for (const Case& c :
       {Case{100, 100, Bars::kGreen}, Case{31, 100, Bars::kGreen}, Case{30, 100, Bars::kYellow},
        Case{11, 100, Bars::kYellow}, Case{10, 100, Bars::kRed}, Case{0, 100, Bars::kRed},
        Case{5, 0, Bars::kRed}, Case{0, 0, Bars::kRed}}) {
    EXPECT_EQ(Bars::GetHealthColor(c.curr, c.max), c.color) << c.curr << "/" << c.max;
  }
}

TEST(Bars, StatusColoursByConditionNumber) {
  using game::Bars;
  EXPECT_EQ(Bars::GetStatusColor(0), engine::Color::White());
  // Conditions count from 1 and the table from 0, so condition 1 reads entry 0 and condition 6
  // reads entry 5. Numbers outside that range fall back to white.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Bars::GetStatusColor(i), Bars::kStatusColors[i - 1]);
  EXPECT_EQ(Bars::GetStatusColor(7), engine::Color::White());
  EXPECT_EQ(Bars::GetStatusColor(-1), engine::Color::White());
}

TEST(MaterialEffects, EachEffectDrivesItsNamedValue) {
  testkit::Harness h;
  engine::GameObject& o = h.engine().CreateObject("Mon");
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  const std::vector<std::pair<game::MatEffect, const char*>> names = {
      {game::MatEffect::Hologram, "_HologramFade"}, {game::MatEffect::Glitch, "_GlitchFade"},
      {game::MatEffect::Frozen, "_FrozenFade"},     {game::MatEffect::Rainbow, "_RainbowFade"},
      {game::MatEffect::Camo, "_CamouflageFade"},   {game::MatEffect::Metal, "_MetalFade"},
      {game::MatEffect::Shine, "_ShineFade"},       {game::MatEffect::Burn, "_BurnFade"}};
  for (const auto& [effect, name] : names) {
    game::MaterialEffects::ShaderToggle(o, effect, true);
    EXPECT_EQ(sprite.GetFloat(name), 1.f) << name;
    game::MaterialEffects::ShaderToggle(o, effect, false);
    EXPECT_EQ(sprite.GetFloat(name), 0.f) << name;
  }
  EXPECT_EQ(game::MatEffectName(game::MatEffect::Poison), std::string("_PoisonFade"));
  // None drives no shader value, so its name is a null pointer and must not be turned into a
  // string.
  EXPECT_EQ(game::MatEffectName(game::MatEffect::None), nullptr);
  engine::GameObject& other = h.engine().CreateObject("Other");
  // This object has no SpriteRenderer yet, so the call has nothing to write to; the renderer added
  // on the next line must still read 0.
  game::MaterialEffects::SetOuterOutlineFade(other, 0.4f);  // o's material is full
  EXPECT_EQ(other.AddComponent<engine::SpriteRenderer>().GetFloat("_OuterOutlineFade"), 0.f);
  auto& outlined = h.engine().CreateObject("Outlined").AddComponent<engine::SpriteRenderer>();
  game::MaterialEffects::SetOuterOutlineFade(outlined.gameObject(), 0.4f);
  EXPECT_EQ(outlined.GetFloat("_OuterOutlineFade"), 0.4f);
}

// The value climbs from 0 to 1 and falls back: 1 / 0.02 is 50 frames each way, 100 in all.
TEST(MaterialEffects, AWaveOfSpeedPointZeroTwoLastsAHundredFrames) {
  testkit::Harness h;
  engine::GameObject& o = h.engine().CreateObject("Mon");
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  engine::SeqHandle wave = h.engine().scheduler().Start(game::MaterialEffects::ShaderWaveEffect(
      engine::Ref<engine::GameObject>(o), game::MatEffect::Glitch, 0.02f));
  float peak = 0;
  int frames = 0;
  // The cap of 300 ends the loop if the wave never finishes; the frame count check then fails
  // instead of the test hanging.
  while (wave.IsRunning() && frames < 300) {
    // Sampled before the step, so the value set inside Start is counted too.
    peak = std::max(peak, sprite.GetFloat("_GlitchFade"));
    h.Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 100, 4);  // summed float steps may take one more each way
  // The tolerance is a little more than one step of 0.02, in case the rise turns just short of 1.
  EXPECT_NEAR(peak, 1.f, 0.03f);
  EXPECT_EQ(sprite.GetFloat("_GlitchFade"), 0.f);
}

TEST(MaterialEffects, ASlowToggleEndsOnItsValue) {
  testkit::Harness h;
  engine::GameObject& o = h.engine().CreateObject("Mon");
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  engine::Ref<engine::GameObject> ref(o);
  // Switching on climbs from 0 to the given value of 0.5, not to 1.
  h.engine().scheduler().Start(
      game::MaterialEffects::SlowToggleShader(ref, game::MatEffect::Metal, true, 0.5f));
  EXPECT_EQ(sprite.GetFloat("_MetalFade"), 0.f);
  h.Step(5);
  // Five frames reach 0.25, which is 0.05 a frame.
  EXPECT_NEAR(sprite.GetFloat("_MetalFade"), 0.25f, 1e-5f);
  // Five more frames would reach 0.5 at that rate; the rest show that it stops there. The exact
  // comparison needs the last step to land on the target, not on a rounded sum.
  h.Step(10);
  EXPECT_EQ(sprite.GetFloat("_MetalFade"), 0.5f);
  // Switching off begins at the given value of 1, so the sprite jumps up from 0.5 before it fades
  // to 0.
  h.engine().scheduler().Start(
      game::MaterialEffects::SlowToggleShader(ref, game::MatEffect::Metal, false, 1));
  EXPECT_EQ(sprite.GetFloat("_MetalFade"), 1.f);
  h.Step(25);
  EXPECT_EQ(sprite.GetFloat("_MetalFade"), 0.f);
}

TEST(CameraMoves, ZoomStepsSixteenPixelsFromThePlatformsView) {
  engine::PixelPerfectCamera cam;
  const int mobile = engine::PixelPerfectCamera::ReferenceFor(engine::PlatformType::Mobile);
  // The mobile view is 144 and each zoom step adds 16, so a zoom of 2 gives 144 + 32 = 176 on both
  // axes.
  game::CameraMoves::ZoomCameraPixelPerfect(cam, mobile, 2);
  EXPECT_EQ(cam.refResolutionX, 176);
  EXPECT_EQ(cam.refResolutionY, 176);
  // The zoom is counted from the view passed in, not from the camera's present 176, so repeated
  // calls do not add up.
  game::CameraMoves::ZoomCameraPixelPerfect(cam, mobile, 0);
  EXPECT_EQ(cam.refResolutionX, 144);
}

TEST(CameraMoves, ZoomCamMovesOnePixelPerUnitAFrame) {
  testkit::Harness h;
  auto& cam = h.engine().CreateObject("Cam").AddComponent<engine::PixelPerfectCamera>();
  cam.pixelsPerUnit = 16;
  // Start already moves 16 to 17, and three steps bring it to 20. One more frame passes before the
  // sequence ends.
  engine::SeqHandle zoom = h.engine().scheduler().Start(
      game::CameraMoves::ZoomCam(engine::Ref<engine::PixelPerfectCamera>(cam), 20));
  EXPECT_EQ(cam.pixelsPerUnit, 17);
  h.Step(3);
  EXPECT_EQ(cam.pixelsPerUnit, 20);
  h.Step();
  EXPECT_FALSE(zoom.IsRunning());
}

TEST(SceneEffects, AFadeLowersTheAlphaAndHidesAtZero) {
  testkit::Harness h;
  engine::GameObject& o = h.engine().CreateObject("Img");
  o.AddComponent<engine::UiRect>();
  auto& image = o.AddComponent<engine::UiImage>();
  // The 0.25 is the alpha lost per frame: 1 becomes 0.75 inside Start and reaches 0 three steps
  // later.
  h.engine().scheduler().Start(
      game::SceneEffects::FadeOutObject(engine::Ref<engine::UiImage>(image), 0.25f, true));
  EXPECT_EQ(image.color.a, 0.75f);
  h.Step(3);
  EXPECT_EQ(image.color.a, 0.f);
  // The object stays active on the frame that reaches zero and is hidden on the next one.
  EXPECT_TRUE(o.activeSelf());
  h.Step();
  EXPECT_FALSE(o.activeSelf());
}

class ItemPopUpTest : public ::testing::Test {
 protected:
  ItemPopUpTest() : popUp(game::CreateItemPopUp(h.engine())) {}
  // The numbers shown, frame by frame, until the runner ends.
  std::vector<int> Counted(int maxFrames = 600) {
    std::vector<int> seen;
    for (int i = 0; i < maxFrames && popUp.IsRunning(); ++i) {
      // Only changes are recorded, so a number held for many frames appears once. Reading before
      // the step keeps the value shown at the moment of the call.
      if (seen.empty() || seen.back() != popUp.shownAmount()) seen.push_back(popUp.shownAmount());
      h.Step();
    }
    return seen;
  }
  // Declared before popUp because members are initialised in declaration order and popUp is
  // created from this harness's engine.
  testkit::Harness h;
  game::ItemPopUp& popUp;
};

TEST_F(ItemPopUpTest, AddingThreeToTwoCountsThreeFourFive) {
  // Three were added and the total is now 5, so the count begins after 5 - 3 = 2. The leading 0 in
  // the expected list is what was shown before counting began.
  popUp.OpenItemAddPopUp("item_berry", 3, 5);
  ASSERT_TRUE(popUp.IsRunning());
  EXPECT_TRUE(popUp.itemAddUI->gameObject().activeSelf());
  EXPECT_EQ(Counted(), (std::vector<int>{0, 3, 4, 5}));
  EXPECT_FALSE(popUp.itemAddUI->gameObject().activeSelf());
  EXPECT_EQ(popUp.itemImg->sprite, "item_berry");
}

TEST_F(ItemPopUpTest, ItSlidesInShowsEachForASecondAndSlidesOutAfterTheLast) {
  popUp.OpenItemAddPopUp("a", 1, 1);
  popUp.OpenItemAddPopUp("b", 2, 4);  // the same frame
  const float hidden = popUp.layout.hiddenX;
  EXPECT_EQ(popUp.itemAddUI->anchoredPosition.x, hidden);
  // Half a second is enough for the whole slide in.
  h.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(popUp.itemAddUI->anchoredPosition.x, popUp.layout.shownX);
  h.Step(2);
  EXPECT_EQ(popUp.itemImg->sprite, "a");
  EXPECT_EQ(popUp.shownAmount(), 1);
  // The first item has been up for its second by now, so the second one takes over the box in
  // place.
  h.StepSeconds(1.f);
  EXPECT_EQ(popUp.itemImg->sprite, "b");  // next, without sliding out between
  EXPECT_FLOAT_EQ(popUp.itemAddUI->anchoredPosition.x, popUp.layout.shownX);
  // Two added to reach 4, so the last number shown is the total, not the amount added.
  EXPECT_EQ(Counted().back(), 4);
  EXPECT_FALSE(popUp.itemAddUI->gameObject().activeSelf());
  EXPECT_EQ(popUp.itemAddUI->anchoredPosition.x, hidden);
}

TEST_F(ItemPopUpTest, AnAdditionWhileItSlidesOutIsShownToo) {
  popUp.OpenItemAddPopUp("a", 1, 1);
  // An empty queue with 1 on show means that the only item has been taken and counted, so the
  // timing below starts from its hold.
  ASSERT_TRUE(h.RunUntil([this] { return popUp.itemsQueue.empty() && popUp.shownAmount() == 1; }));
  // Just past the one second hold. The runner must look at the queue again before it ends, or this
  // late addition would stay unseen.
  h.StepSeconds(1.1f);  // now sliding out
  popUp.OpenItemAddPopUp("b", 1, 7);
  const std::vector<int> seen = Counted();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 7);
  EXPECT_EQ(popUp.itemImg->sprite, "b");
}

}  // namespace
