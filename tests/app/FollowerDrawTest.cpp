// The player's monster is never drawn under the player: walking behind it in free roam and
// standing beside it in a wild battle, in every direction, on the computer and the phone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/app/AppServices.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleStage.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapMonster.h"
#include "game/core/Directions.h"
#include "game/core/GameController.h"
#include "game/party/ZephletParty.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"

namespace {

using engine::Vec2;
using game::FacingDirection;

constexpr Vec2 kOpenGround{12.5f, 10.5f};  // the home meadow, clear for five tiles around

struct Box {
  float left, right, bottom, top;
  bool Meets(const Box& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

struct FollowerRun {
  explicit FollowerRun(engine::PlatformType platform) {
    options.headless = true;
    options.newGame = true;
    options.platform = platform;
    options.map = 0;
    options.pos = kOpenGround;
    options.party = "Nibbun:30";
    options.contentDir = ZEPH_CONTENT_DIR;
    dump = std::make_unique<app::StateDump>(h.engine());
    setup = std::make_unique<app::GameSetup>(h.engine(), options);
    std::string error;
    started = setup->Start(*dump, error);
    EXPECT_TRUE(started) << error;
    if (!started) return;
    h.Step(2);
    party().SetFavMon(0);
    party().SummonFollowMon(0);
    h.Step(10);
  }
  game::ZephletParty& party() {
    return *game::PlayerController::Instance->gameObject().GetComponent<game::ZephletParty>();
  }
  engine::GameObject& player() { return game::PlayerController::Instance->gameObject(); }
  const engine::SpriteRenderer* Figure(const engine::GameObject* o) {
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  }

  // Solid stones on every spot a wild monster could take but the line towards `dir`.
  void LeaveOnlyTheLineTowards(FacingDirection dir) {
    const Vec2 step = game::Helpers::GetPosFacingDirection(dir, 1);
    const int reach = game::BattleStage::kMaxDistance;
    for (int i = -reach; i <= reach; ++i) {
      for (int j = -reach; j <= reach; ++j) {
        const float d = std::sqrt(static_cast<float>(i * i + j * j));
        if (d < game::BattleStage::kMinDistance || d > reach) continue;
        const bool onLine =
            (step.x != 0 && j == 0 && i * step.x > 0) || (step.y != 0 && i == 0 && j * step.y > 0);
        if (onLine) continue;
        engine::GameObject& stone = h.engine().CreateObject("Stone");
        stone.layer = game::GameLayers::kSolidLayer;
        stone.SetPosition(kOpenGround + Vec2{static_cast<float>(i), static_cast<float>(j)});
        stone.AddComponent<engine::BoxCollider>().size = {0.9f, 0.9f};
      }
    }
    h.Step();
  }

  Box BoxOf(const engine::SpriteRenderer& ren) {
    const engine::SpriteCatalog& sprites = h.engine().render().sprites();
    const int id = sprites.FindFrame(ren.sprite());
    EXPECT_GE(id, 0) << ren.sprite();
    const engine::SpriteFrame& f = sprites.Frame(std::max(id, 0));
    const float w = static_cast<float>(f.w) / engine::SpriteCatalog::kPixelsPerUnit;
    const float hgt = static_cast<float>(f.h) / engine::SpriteCatalog::kPixelsPerUnit;
    const Vec2 at = ren.gameObject().Position();
    return {at.x - f.pivotX * w, at.x + (1 - f.pivotX) * w, at.y - (1 - f.pivotY) * hgt,
            at.y + f.pivotY * hgt};
  }

  // The follower's and the player's places in the draw list, and whether their pictures meet.
  struct Order {
    int follower = -1, player = -1;
    bool meet = false;
    float followerY = 0, playerY = 0;
  };
  Order DrawOrder(const engine::GameObject* follower) {
    Order o;
    const engine::SpriteRenderer* mon = Figure(follower);
    const engine::SpriteRenderer* hero = Figure(&player());
    if (!mon || !hero) return o;
    engine::RenderWorld& render = h.engine().render();
    const std::vector<engine::DrawItem>& list = render.BuildDrawList(render.ComputeView(640, 360));
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].sprite == mon) o.follower = static_cast<int>(i);
      if (list[i].sprite == hero) o.player = static_cast<int>(i);
    }
    o.meet = BoxOf(*mon).Meets(BoxOf(*hero));
    o.followerY = follower->Position().y;
    o.playerY = player().Position().y;
    return o;
  }

  testkit::Harness h;
  app::Options options;
  std::unique_ptr<app::StateDump> dump;
  std::unique_ptr<app::GameSetup> setup;
  bool started = false;
};

struct FollowerCase {
  engine::PlatformType platform;
  FacingDirection dir;
};

std::string CaseName(const ::testing::TestParamInfo<FollowerCase>& info) {
  const char* platform = info.param.platform == engine::PlatformType::PC ? "Pc" : "Mobile";
  return std::string(platform) + game::FacingDirectionName(info.param.dir);
}

class FollowerDraw : public ::testing::TestWithParam<FollowerCase> {};

// Three steps one way: the follower walks on the tiles the player leaves. Where the pictures
// meet, the figure lower on the screen is drawn over the other, as depth goes.
TEST_P(FollowerDraw, WalkingBehindThePlayerTheLowerFigureIsOnTop) {
  FollowerRun run(GetParam().platform);
  ASSERT_TRUE(run.started);
  const engine::Key keys[] = {engine::Key::W, engine::Key::S, engine::Key::A, engine::Key::D};
  const engine::Key key = keys[static_cast<int>(GetParam().dir)];
  for (int i = 0; i < 3; ++i) {
    run.h.Hold(key, 2);
    run.h.Step(6);  // mid-step: the two figures are closest
    game::MapMonster* f = run.party().follower.Get();
    ASSERT_NE(f, nullptr);
    const FollowerRun::Order o = run.DrawOrder(&f->gameObject());
    ASSERT_GE(o.follower, 0) << "step " << i << ": the follower is not drawn";
    ASSERT_GE(o.player, 0) << "step " << i << ": the player is not drawn";
    if (o.meet && o.followerY != o.playerY) {  // side by side either may come first
      EXPECT_EQ(o.follower > o.player, o.followerY < o.playerY) << "step " << i;
    }
    run.h.Step(8);
  }
}

// The wild monster stands only towards `dir`: the follower comes out on its spot beside the
// player (or in front of it) and is drawn after the player, never under it.
TEST_P(FollowerDraw, BesideThePlayerInAWildBattle) {
  FollowerRun run(GetParam().platform);
  ASSERT_TRUE(run.started);
  run.LeaveOnlyTheLineTowards(GetParam().dir);
  game::GameController& gc = *run.setup->controller();
  const game::ZephletBase* foe = run.setup->parts().zephlets->FindSpecies("Sproutle");
  ASSERT_NE(foe, nullptr);
  gc.StartBattle(foe, 2);
  game::BattleSystem& battle = *run.setup->battle();
  ASSERT_TRUE(battle.active);
  ASSERT_TRUE(run.h.RunUntil([&] { return battle.PlayerMon() != nullptr; }, 60 * 30));
  run.h.Step(30);
  const Vec2 at = run.player().Position();
  const Vec2 foeAt = battle.enemyUnit.originalPos;
  ASSERT_EQ(game::Helpers::GetFacingDirection(at, foeAt), GetParam().dir) << "the foe stands wrong";
  const FollowerRun::Order o = run.DrawOrder(battle.playerUnit.monster.Get());
  ASSERT_GE(o.follower, 0) << "the player's monster is not drawn";
  ASSERT_GE(o.player, 0) << "the player is not drawn";
  EXPECT_GT(o.follower, o.player);
}

std::vector<FollowerCase> Cases() {
  std::vector<FollowerCase> out;
  for (engine::PlatformType p : {engine::PlatformType::PC, engine::PlatformType::Mobile})
    for (FacingDirection d : {FacingDirection::Up, FacingDirection::Down, FacingDirection::Left,
                              FacingDirection::Right})
      out.push_back({p, d});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryFacing, FollowerDraw, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
