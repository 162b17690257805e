/*
 * Applies one change at a time to an object and checks whether a registered reader of the change
 * feed hears about it. The reader is drained after setup, so what a later Take delivers comes from
 * the case alone. Taking also empties the reader's list, so a second Take must deliver nothing.
 * The object's own changeCount is compared as well and has to agree with the feed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ChangeFeed.h"
#include "engine/scene/GameObject.h"
#include "testkit/Harness.h"

namespace {

struct ChangeCase {
  const char* what;
  // The second object serves the parent case; the others leave it alone.
  std::function<void(engine::GameObject& o, engine::GameObject& other)> change;
  // True when the change must be listed and must raise changeCount, false when both must stay as
  // they were.
  bool counts;
};

class ChangeFeedTest : public ::testing::TestWithParam<ChangeCase> {};

// What an index must hear about, and what is no change at all.
TEST_P(ChangeFeedTest, ChangesReachTheFeedOnce) {
  testkit::Harness h;
  engine::ChangeFeed& feed = h.engine().changes();
  int reader = feed.AddReader();
  ASSERT_GE(reader, 0);
  auto& o = h.engine().CreateObject("o");
  auto& other = h.engine().CreateObject("other");
  o.localPosition = {1, 2};
  o.AddComponent<engine::BoxCollider>();
  o.AddComponent<engine::SpriteRenderer>("a");
  // Creating the object, moving it and adding components may all count as changes, so they are
  // taken and dropped here. Without this, the cases that expect silence would see o or other.
  feed.Take(reader, [](engine::GameObject&) {});
  uint32_t before = o.changeCount();

  GetParam().change(o, other);
  GetParam().change(o, other);  // twice: still listed once

  std::vector<std::string> taken;
  feed.Take(reader, [&](engine::GameObject& g) { taken.push_back(g.name); });
  EXPECT_EQ(taken, GetParam().counts ? std::vector<std::string>{"o"} : std::vector<std::string>{});
  EXPECT_EQ(o.changeCount() > before, GetParam().counts);
  taken.clear();
  feed.Take(reader, [&](engine::GameObject& g) { taken.push_back(g.name); });
  EXPECT_TRUE(taken.empty());
}

using engine::GameObject;
using engine::Vec2;

// The silent rows assign a value the object already has: position {1, 2} from the setup, layer 0
// and the name o. They fail if a write is counted without comparing old and new values.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeFeedTest,
    ::testing::Values(
        ChangeCase{"position",
                   [](GameObject& o, GameObject&) {
                     o.localPosition += Vec2{1, 0};
                   },
                   true},
        ChangeCase{"same position",
                   [](GameObject& o, GameObject&) {
                     o.SetPosition({1, 2});
                   },
                   false},
        ChangeCase{"layer", [](GameObject& o, GameObject&) { o.layer = 3; }, true},
        ChangeCase{"same layer", [](GameObject& o, GameObject&) { o.layer = 0; }, false},
        ChangeCase{"scale",
                   [](GameObject& o, GameObject&) {
                     o.localScale = {2, 2};
                   },
                   true},
        ChangeCase{"turn", [](GameObject& o, GameObject&) { o.rotation = 90; }, true},
        ChangeCase{"hidden", [](GameObject& o, GameObject&) { o.SetActive(false); }, true},
        ChangeCase{"parent", [](GameObject& o, GameObject& p) { o.SetParent(&p); }, true},
        ChangeCase{"collider shape",
                   [](GameObject& o, GameObject&) {
                     o.GetComponent<engine::BoxCollider>()->size = {3, 1};
                   },
                   true},
        ChangeCase{"sprite frame",
                   [](GameObject& o, GameObject&) {
                     o.GetComponent<engine::SpriteRenderer>()->SetSprite("b");
                   },
                   true},
        ChangeCase{"name only", [](GameObject& o, GameObject&) { o.name = "o"; }, false}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "same position" becomes
      // same_position.
      std::string n = info.param.what;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

TEST(ChangeFeed, GoneObjectsAreSkipped) {
  testkit::Harness h;
  engine::ChangeFeed& feed = h.engine().changes();
  int reader = feed.AddReader();
  auto& o = h.engine().CreateObject("o");
  o.localPosition = {5, 5};
  h.engine().Destroy(o);
  // Carries out the pending destroy without running a frame, so the object is gone while its
  // earlier move has not yet been taken by the reader.
  h.engine().FlushDestroys();
  int calls = 0;
  feed.Take(reader, [&](engine::GameObject&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
