/*
 * Covers the basic promises of a game object through a whole harness: callback order, deferred
 * destruction, inherited visibility, error handling and world positions. Callbacks are recorded as
 * plain strings in a vector owned by the test, and each Step runs one frame. Changes made between
 * steps show which callbacks run at once and which wait for the frame.
 */
#include <gtest/gtest.h>

#include "testkit/Harness.h"

using namespace engine;

namespace {
// Writes the name of each callback to a vector it does not own, so the vector has to be declared
// before the harness and is then destroyed after it.
struct Recorder : Component {
  std::vector<std::string>* out;
  explicit Recorder(std::vector<std::string>* o) : out(o) {}
  void Awake() override { out->push_back("Awake"); }
  void OnEnable() override { out->push_back("OnEnable"); }
  void Start() override { out->push_back("Start"); }
  void Update() override { out->push_back("Update"); }
  void LateUpdate() override { out->push_back("LateUpdate"); }
  void OnDisable() override { out->push_back("OnDisable"); }
  void OnDestroy() override { out->push_back("OnDestroy"); }
};
}  // namespace

TEST(GameObject, LifecycleRunsInOrder) {
  std::vector<std::string> log;  // outlives the harness, whose teardown still records
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("a");
  obj.AddComponent<Recorder>(&log);
  h.Step();
  obj.SetActive(false);
  h.Step();
  obj.SetActive(true);
  // The object is active again, so destroying it adds a second OnDisable, and OnDestroy follows in
  // the next step. Awake and Start are not repeated by the reactivation.
  h.engine().Destroy(obj);
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                           "OnDisable", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST(GameObject, RefExpiresAfterDeferredDestroy) {
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("a");
  auto& child = obj.CreateChild("b");
  // Refers to the child although only the parent is destroyed, so the mark and the later expiry
  // must both reach down the tree.
  Ref<GameObject> ref(&child);
  h.engine().Destroy(obj);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  EXPECT_TRUE(ref->IsDestroyed());
  h.Step();
  EXPECT_FALSE(ref);
}

TEST(GameObject, HiddenParentHidesChildren) {
  std::vector<std::string> log;  // outlives the harness, whose teardown still records
  testkit::Harness h;
  auto& parent = h.engine().CreateObject("p");
  auto& child = parent.CreateChild("c");
  child.AddComponent<Recorder>(&log);
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // Drops what was recorded while the child was being woken and hidden, leaving only what the step
  // adds.
  log.clear();
  h.Step();
  EXPECT_TRUE(log.empty());
}

TEST(GameObject, ExceptionInUpdateReachesLogAndFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("kaput"); }
  };
  std::vector<std::string> log;  // outlives the harness, whose teardown still records
  testkit::Harness h;
  h.engine().CreateObject("t").AddComponent<Thrower>();
  // Made after the thrower, so its Update comes later in the same frame and shows that the
  // exception did not end the loop.
  h.engine().CreateObject("r").AddComponent<Recorder>(&log);
  h.Step();
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_EQ(h.errors()[0], "kaput");
  EXPECT_NE(std::find(log.begin(), log.end(), "Update"), log.end());
}

TEST(GameObject, WorldPositionFollowsParent) {
  testkit::Harness h;
  auto& p = h.engine().CreateObject("p");
  p.localPosition = {2, 3};
  auto& c = p.CreateChild("c");
  c.SetPosition({5, 5});
  // SetPosition takes a world position, so the local one is the difference: 5 - 2 = 3 and 5 - 3 =
  // 2.
  EXPECT_EQ(c.localPosition, (Vec2{3, 2}));
  // Detaching keeps the world position and makes the child a root, which gives two roots.
  c.SetParent(nullptr);
  EXPECT_EQ(c.Position(), (Vec2{5, 5}));
  EXPECT_EQ(h.engine().activeScene().roots().size(), 2u);
}
