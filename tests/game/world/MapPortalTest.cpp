/*
 * Runs portals, doors and map changes in a loaded world, driving the player with key presses and
 * watching the game state, fade, current map and position. A portal takes many frames, so the
 * fixture walks the player in until free roam ends, then samples each frame until it returns; this
 * lets tests check the order of events as well as the result. Rules that need special portals use
 * a pair built by hand on map 0. Opening hours are tested on their own, without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/Templates.h"
#include "game/core/Fader.h"
#include "game/world/DoorObject.h"
#include "game/world/IPlayerTriggerable.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "game/world/OpeningHours.h"
#include "game/world/Portal.h"

namespace {

using engine::Key;
using engine::Vec2;
using game::GameState;
using worldtest::MapFixture;

constexpr Vec2 kFrontOfDoor{45.5f, 14.5f};  // map 0, below the house door
constexpr Vec2 kInsideDoor{204.5f, 1.5f};   // map 5, above its way out
constexpr int kHouse = 5;

TEST(OpeningHours, ClosedAtBothBoundaryMinutes) {
  const game::OpeningHours hours{8, 0, 20, 0};
  struct Case {
    int minute;
    bool open;
  };
  // Times are minutes since midnight, and both ends are exclusive: 480 (8:00) and 1200 (20:00) are
  // closed, 485 and 1195 are open.
  for (Case c : {Case{8 * 60, false}, Case{8 * 60 + 5, true}, Case{19 * 60 + 55, true},
                 Case{20 * 60, false}, Case{3 * 60, false}})
    EXPECT_EQ(hours.IsOpenAt(c.minute), c.open) << c.minute;
}

TEST(OpeningHours, ParsesOnlyTwoTimes) {
  game::OpeningHours h;
  EXPECT_TRUE(h.Parse("8:30-20:05"));
  EXPECT_EQ(h.startHour * 60 + h.startMinute, 510);
  EXPECT_EQ(h.endHour * 60 + h.endMinute, 1205);
  // Rejected are a missing or incomplete end time, hours without minutes, trailing text and a
  // minute above 59.
  for (const char* bad : {"", "8:00", "8:00-", "8-20", "8:00-20:00x", "8:70-9:00"})
    EXPECT_FALSE(h.Parse(bad)) << bad;
}

class PortalFixture : public MapFixture {
 protected:
  // What one frame looked like, taken together so that a map switch can be matched with the
  // position in that same frame.
  struct Sample {
    GameState state;
    float alpha;
    int map;
    Vec2 pos;
  };

  game::MapManager& maps() { return *world.maps; }
  // Without a fader this gives -1, which cannot be mistaken for a clear screen at 0.
  float Alpha() { return gc.fader ? gc.fader->alpha() : -1; }
  // Steps until free roam is back, sampling each frame.
  std::vector<Sample> RunPortal(int maxFrames = 240) {
    std::vector<Sample> out;
    for (int f = 0; f < maxFrames; ++f) {
      h.Step();
      out.push_back({gc.state(), Alpha(), maps().currMapID, pos()});
      // The first three frames never end the run, even if free roam shows in them. The sample is
      // stored before the break, so the last one shows the state at the end. Running out of frames
      // also returns normally, so callers check the state themselves.
      if (gc.state() == GameState::FreeRoam && f > 2) break;
    }
    return out;
  }
  // The key is let go once the state changes, so the player does not walk on after arriving. A
  // timeout is not reported here.
  void WalkInto(Key key) {
    h.Press(key);
    h.RunUntil([this] { return gc.state() != GameState::FreeRoam; }, 60);
    h.Release(key);
  }
  std::vector<int> Shown() { return maps().ShownMapIds(); }
};

TEST_F(PortalFixture, StartsOnMapZeroWithItsNeighboursShown) {
  EXPECT_EQ(maps().currMapID, 0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(player().currMapID, 0);
}

TEST_F(PortalFixture, HouseDoorFadesThenSwitchesAndPlacesThePlayerInside) {
  PlaceAt(kFrontOfDoor);
  WalkInto(Key::Up);
  ASSERT_EQ(gc.state(), GameState::Dialog) << "input is off while the portal runs";
  const std::vector<Sample> run = RunPortal();
  ASSERT_FALSE(run.empty());
  // The size stands for "no switch seen", which the ASSERT_LT after the loop catches before
  // run[switched] is read.
  size_t switched = run.size();
  for (size_t f = 0; f < run.size(); ++f) {
    if (run[f].map == kHouse) {
      switched = f;
      break;
    }
    EXPECT_EQ(run[f].map, 0);
    // The player walks into the doorway while the screen goes black.
    EXPECT_EQ(run[f].pos.x, kFrontOfDoor.x);
    EXPECT_GE(run[f].pos.y, kFrontOfDoor.y);
    EXPECT_LE(run[f].pos.y, kFrontOfDoor.y + 1);
    EXPECT_NE(run[f].state, GameState::FreeRoam);
  }
  ASSERT_LT(switched, run.size()) << "never arrived";
  // Half a second is 30 frames. The bound is lower because WalkInto may already have used some
  // before sampling began.
  EXPECT_GE(switched, 25u) << "the map switches only after the half-second fade";
  EXPECT_EQ(run[switched].pos, kInsideDoor) << "placed in the frame of the switch";
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_EQ(maps().currMapID, kHouse);
  EXPECT_EQ(player().currMapID, kHouse);
  EXPECT_EQ(Shown(), (std::vector<int>{kHouse}));
  h.RunUntil([this] { return Alpha() <= 0; }, 60);
  EXPECT_EQ(Alpha(), 0.f) << "the screen clears again";
}

TEST_F(PortalFixture, WalkOutOfTheHouseAlongTheRouteIntoTheTownHouseAndBack) {
  PlaceAt(kInsideDoor);
  // No portal brought the player here, so the current map is set by hand to match the position.
  maps().ChangeMap(kHouse);
  WalkInto(Key::Down);
  RunPortal();
  ASSERT_EQ(maps().currMapID, 0);
  EXPECT_EQ(pos(), kFrontOfDoor);
  // East along the path in front of the house onto the route, then into the town.
  h.Press(Key::Right);
  // The limit is 20 seconds of frames. On failure the printed x shows how far the player got.
  ASSERT_TRUE(h.RunUntil([this] { return maps().currMapID == 1; }, 60 * 20)) << pos().x;
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  ASSERT_TRUE(h.RunUntil([this] { return maps().currMapID == 2; }, 60 * 20)) << pos().x;
  h.Release(Key::Right);
  SettleStep();
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 7}));
  // The town house door is at x 150 on row 4, the path on row 14.
  PlaceAt({150.5f, 3.5f});
  WalkInto(Key::Up);
  RunPortal();
  EXPECT_EQ(maps().currMapID, 6);
  EXPECT_EQ(pos(), (Vec2{225.5f, 1.5f}));
  WalkInto(Key::Down);
  RunPortal();
  EXPECT_EQ(maps().currMapID, 2);
  // Leaving puts the player back on the tile from which the house was entered.
  EXPECT_EQ(pos(), (Vec2{150.5f, 3.5f}));
}

TEST_F(PortalFixture, DumpNamesTheCurrentAndShownMaps) {
  PlaceAt(kFrontOfDoor);
  WalkInto(Key::Up);
  RunPortal();
  engine::JsonWriter out;
  // WriteWorldDump adds its keys to an object that is already open, so the caller has to begin and
  // end it. Parsing the text again also proves that it is valid JSON.
  out.BeginObject();
  game::WriteWorldDump(world, out);
  out.EndObject();
  const engine::DataNode dump = engine::DataNode::Parse(out.str(), "dump");
  // The default of -1 makes a missing key fail instead of passing for a map.
  EXPECT_EQ(dump.GetInt("map", -1), kHouse);
  ASSERT_EQ(dump["shownMaps"].Size(), 1u);
  EXPECT_EQ(dump["shownMaps"][0].AsInt(), kHouse);
  EXPECT_EQ(dump["player"].GetFloat("x", 0), kInsideDoor.x);
  EXPECT_EQ(dump["player"].GetFloat("y", 0), kInsideDoor.y);
}

// A hand-made pair of portals on map 0 for the rules the content does not show.
class PortalRules : public PortalFixture {
 protected:
  // Builds a portal as a child of map 0. It leads nowhere until the caller sets destinationPortal.
  // The 0.8 box ends 0.1 short of the tile's edges, so it does not touch a player on the next
  // tile.
  game::Portal& MakePortal(const char* name, Vec2 at, game::FacingDirection dir) {
    engine::GameObject& o = maps().MapAt(0)->gameObject().CreateChild(name);
    o.layer = game::GameLayers::kPortalLayer;
    o.localPosition = at;
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {0.8f, 0.8f};
    auto& p = o.AddComponent<game::Portal>();
    p.spawnDir = dir;
    return p;
  }
};

TEST_F(PortalRules, ArrivalBesideADestinationFacingLeft) {
  game::Portal& from = MakePortal("From", {50.5f, 15.5f}, game::FacingDirection::Down);
  game::Portal& to = MakePortal("To", {30.5f, 20.5f}, game::FacingDirection::Left);
  from.destinationPortal = engine::Ref<game::Portal>(to);
  // Arrival is one tile from the destination in the destination's own spawnDir: 30.5 - 1 = 29.5.
  // The direction of the portal that was entered plays no part.
  EXPECT_EQ(from.GetSpawnPos(), (Vec2{29.5f, 20.5f}));
  PlaceAt({50.5f, 14.5f});
  WalkInto(Key::Up);
  RunPortal();
  EXPECT_EQ(pos(), (Vec2{29.5f, 20.5f}));
  EXPECT_EQ(maps().currMapID, 0) << "no map to load: the map stays";
}

TEST_F(PortalRules, ClosedPortalShowsItsTextAndLeavesThePlayer) {
  game::Portal& from = MakePortal("Shut", {50.5f, 15.5f}, game::FacingDirection::Down);
  from.destinationPortal =
      engine::Ref<game::Portal>(MakePortal("Far", {30.5f, 20.5f}, game::FacingDirection::Down));
  from.timeAffected = true;
  from.hours = game::OpeningHours{8, 0, 20, 0};
  // Exactly 8:00 is a boundary minute, which still counts as closed.
  game::SetClockTime(gc, game::GameTime{8, 0});
  std::string shown;
  // Replaces the text display with one that records the text and returns an empty coroutine, so
  // nothing waits for a key. It writes to the local string by reference, so the string must live
  // as long as the hook is used.
  gc.hooks.dialogue.showPassingText = [&](std::string t) -> engine::Co {
    shown = t;
    return engine::Co();
  };
  PlaceAt({50.5f, 14.5f});
  WalkInto(Key::Up);
  h.Step(3);
  EXPECT_EQ(shown, game::Portal::kLockedText);
  EXPECT_EQ(pos(), (Vec2{50.5f, 14.5f}));
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  EXPECT_FALSE(from.hasTriggered);
}

// Arriving on it starts a battle, as a night encounter or long grass would.
class BattleOnArrival : public engine::Component, public game::IPlayerTriggerable {
 public:
  void OnPlayerTriggered(game::PlayerController&) override {
    game::GameController::Instance->StartBattle(nullptr, 1);
  }
  bool TriggerRepeatedly() const override { return true; }
};

TEST_F(PortalRules, BattleStartedOnArrivalIsNotTurnedIntoFreeRoam) {
  game::Portal& from = MakePortal("From", {50.5f, 15.5f}, game::FacingDirection::Down);
  game::Portal& to = MakePortal("To", {30.5f, 20.5f}, game::FacingDirection::Down);
  from.destinationPortal = engine::Ref<game::Portal>(to);
  engine::GameObject& grass = maps().MapAt(0)->gameObject().CreateChild("Ambush");
  grass.layer = game::GameLayers::kTriggerLayer;
  // One tile below the destination at y 20.5, which is where its Down direction puts the player.
  grass.localPosition = {30.5f, 19.5f};
  grass.AddComponent<engine::BoxCollider>().isTrigger = true;
  grass.AddComponent<BattleOnArrival>();
  PlaceAt({50.5f, 14.5f});
  WalkInto(Key::Up);
  h.RunUntil([&] { return pos() == Vec2{30.5f, 19.5f}; }, 120);
  // These frames give the portal time to finish after the battle has begun; its ending must not
  // overwrite the Battle state.
  h.Step(5);
  EXPECT_EQ(gc.state(), GameState::Battle);
  EXPECT_FALSE(from.hasTriggered);
}

TEST_F(PortalFixture, LockedDoorSoundsOnlyWhenUsed) {
  maps().ChangeMap(2);
  // A locked door of its own on the town's grass, the player below it.
  const engine::DataNode locked = engine::DataNode::Parse(R"({"isLocked": true})", "test");
  ASSERT_NE(h.engine().templates().Instantiate("Door", locked, Vec2{120.5f, 10.5f},
                                               &maps().MapAt(2)->gameObject()),
            nullptr);
  h.Step();
  PlaceAt({120.5f, 9.5f});
  h.Hold(Key::Up, 40);  // walking into it refreshes the icon every step
  SettleStep();
  // Bumping into the door for 40 frames must stay silent; the single sound comes from the key
  // press below.
  EXPECT_EQ(h.audio().PlayCount("door_close"), 0);
  h.Tap(Key::Space);
  h.Step(5);
  EXPECT_EQ(h.audio().PlayCount("door_close"), 1);
  EXPECT_EQ(pos(), (Vec2{120.5f, 9.5f}));
}

TEST_F(PortalFixture, DoorOpensInPlaceAndLetsThePlayerThrough) {
  maps().ChangeMap(6);
  PlaceAt({227.5f, 3.5f});  // west of the bedroom door
  h.Hold(Key::Right, 30);
  SettleStep();
  ASSERT_EQ(pos(), (Vec2{227.5f, 3.5f})) << "closed: it blocks";
  h.Tap(Key::Space);
  h.Step(20);
  engine::GameObject* object = maps().MapAt(6)->gameObject().FindChild("BedroomDoor");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->GetComponent<game::DoorObject>()->isOpen);
  h.Press(Key::Right);
  // x 228.5 is the centre of the door's own tile, one to the right of the start, so reaching it
  // proves the door no longer blocks.
  EXPECT_TRUE(h.RunUntil([this] { return pos().x >= 228.5f; }, 60)) << "open: it lets through";
}

}  // namespace
