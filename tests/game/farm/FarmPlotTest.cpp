#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmPlot.h"
#include "testkit/Harness.h"

namespace {

game::FarmPlant Crop(int days) {
  game::FarmPlant p;
  p.plantID = 0;
  p.plantName = "Turnip";
  p.growingDays = days;
  p.sprite = "crop_turnip";
  return p;
}

struct PlotFixture {
  testkit::Harness h;
  game::FarmPlot* plot = nullptr;
  PlotFixture() {
    engine::GameObject& o = h.engine().CreateObject("Plot");
    plot = &o.AddComponent<game::FarmPlot>();
    auto& crop = o.CreateChild("Crop").AddComponent<engine::SpriteRenderer>("crop_turnip_0");
    plot->plantSprite = engine::Ref<engine::SpriteRenderer>(crop);
  }
};

// Days as the player lives them: W watered, . left dry. The stage after each morning.
TEST(FarmPlot, AWateredCropGrowsAStageEachMorningAndNeverWithers) {
  struct Case {
    int days;
    const char* plan;
    const char* stages;
  } cases[] = {
      {3, "WWW", "123"},      // ripe on the morning after the third watered day
      {3, "W.WW", "1123"},    // a dry day moves ripening a day later
      {3, "WWWWW", "12333"},  // a ripe crop stays ripe
      {2, "....", "0000"},    // never watered: never grows, never withers
  };
  for (const Case& c : cases) {
    PlotFixture f;
    const game::FarmPlant plant = Crop(c.days);
    f.plot->PlantCrop(plant);
    std::string seen;
    for (const char* d = c.plan; *d; ++d) {
      if (*d == 'W') {
        EXPECT_TRUE(f.plot->Water());
      }
      f.plot->CheckNewDay();
      EXPECT_FALSE(f.plot->isWatered);
      seen += std::to_string(f.plot->currDays);
    }
    EXPECT_EQ(seen, c.stages) << c.plan;
    EXPECT_EQ(f.plot->IsRipe(), f.plot->currDays == c.days) << c.plan;
  }
}

// Walked through, a crop sways and comes back upright; an empty plot has nothing to sway.
TEST(FarmPlot, AWalkedThroughCropSwaysAndSettlesUpright) {
  PlotFixture f;
  engine::GameObject& crop = f.plot->plantSprite->gameObject();
  f.plot->ShakePlant();
  f.h.Step(3);
  EXPECT_EQ(crop.rotation, 0.f);  // no crop yet
  const game::FarmPlant plant = Crop(3);
  f.plot->PlantCrop(plant);
  f.plot->ShakePlant();
  f.h.Step(3);
  EXPECT_NE(crop.rotation, 0.f);
  f.h.StepSeconds(game::FarmPlot::kShakeSeconds + 0.1f);
  EXPECT_FLOAT_EQ(crop.rotation, 0.f);
}

TEST(FarmPlot, WateringAnEmptyPlotThenSowingCountsThatDay) {
  PlotFixture f;
  const game::FarmPlant plant = Crop(3);
  EXPECT_TRUE(f.plot->Water());
  EXPECT_FALSE(f.plot->Water());  // once a day
  f.plot->PlantCrop(plant);
  f.plot->CheckNewDay();
  EXPECT_EQ(f.plot->currDays, 1);
}

TEST(FarmPlot, TheCropPictureFollowsTheStage) {
  PlotFixture f;
  const game::FarmPlant plant = Crop(8);
  f.plot->PlantCrop(plant);
  const char* frames[] = {"crop_turnip_0", "crop_turnip_0", "crop_turnip_1",
                          "crop_turnip_1", "crop_turnip_2", "crop_turnip_2",
                          "crop_turnip_3", "crop_turnip_3", "crop_turnip_4"};
  for (int stage = 0; stage <= 8; ++stage) {
    f.plot->currDays = stage;
    f.plot->SetSprite();
    EXPECT_EQ(f.plot->plantSprite->sprite(), frames[stage]) << stage;
  }
  f.plot->ClearCrop();
  EXPECT_FALSE(f.plot->plantSprite->gameObject().activeSelf());
}

}  // namespace
