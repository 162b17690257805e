/*
 * Checks from which tiles the player may use a bed or a chair. Each case puts the player on or
 * beside furniture at (5.5, 5.5), sets the furniture's flags and asks CanInteract, which takes no
 * argument and so has to find the player by itself.
 */
#include "WorldFixture.h"
#include "game/world/Sit.h"
#include "game/world/Sleep.h"

namespace worldtest {
namespace {

using engine::Vec2;

class SeatTest : public GridFixture {
 protected:
  SeatTest() {
    engine::GameObject& p = h.engine().CreateObject("Player");
    player = &p.AddComponent<game::PlayerController>();
  }
  template <typename T>
  T& Furniture(Vec2 at) {
    engine::GameObject& o = h.engine().CreateObject("Seat");
    o.localPosition = at;
    return o.AddComponent<T>();
  }
  void StandAt(Vec2 at) { player->gameObject().SetPosition(at); }

  game::PlayerController* player = nullptr;
};

TEST_F(SeatTest, BedOnlyFromItsOwnRowOrFromInside) {
  game::Sleep& bed = Furniture<game::Sleep>({5.5f, 5.5f});
  struct Case {
    Vec2 at;
    bool inBed;
    bool can;
  };
  // Beside the bed means the same y of 5.5, from either side. The last case stands off that row at
  // y 6.5 and passes only because inBed is set.
  const Case cases[] = {
      {{6.5f, 5.5f}, false, true},  {{4.5f, 5.5f}, false, true}, {{5.5f, 4.5f}, false, false},
      {{6.5f, 6.5f}, false, false}, {{5.5f, 6.5f}, true, true},
  };
  for (const Case& c : cases) {
    StandAt(c.at);
    bed.isInBed = c.inBed;
    EXPECT_EQ(bed.CanInteract(), c.can) << c.at.x << "," << c.at.y;
    // The call also stores its answer in the field, so the two must agree.
    EXPECT_EQ(bed.canInteract, c.can);
  }
}

TEST_F(SeatTest, ChairFromBelowOrFromItsSide) {
  struct Case {
    bool horizontal, left, sitting;
    Vec2 at;
    bool can;
  };
  // A horizontal chair accepts the player from below only, at y 4.5. Otherwise isLeft picks the
  // side: x 4.5 when set, x 6.5 when not. A sitting player may interact from the chair's own tile.
  const Case cases[] = {
      {true, false, false, {5.5f, 4.5f}, true},   {true, false, false, {5.5f, 6.5f}, false},
      {true, false, false, {4.5f, 5.5f}, false},  {false, true, false, {4.5f, 5.5f}, true},
      {false, true, false, {6.5f, 5.5f}, false},  {false, false, false, {6.5f, 5.5f}, true},
      {false, false, false, {5.5f, 4.5f}, false}, {false, true, true, {5.5f, 5.5f}, true},
  };
  for (const Case& c : cases) {
    game::Sit& chair = Furniture<game::Sit>({5.5f, 5.5f});
    chair.isHorizontal = c.horizontal;
    chair.isLeft = c.left;
    chair.isSitting = c.sitting;
    StandAt(c.at);
    EXPECT_EQ(chair.CanInteract(), c.can)
        << "horizontal=" << c.horizontal << " left=" << c.left << " at " << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace worldtest
