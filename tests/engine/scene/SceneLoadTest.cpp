/*
 * Drives scene changes through the engine and checks which objects, scenes and errors are left
 * afterwards. The fixture registers three scenes whose builders each make one root object, named
 * after the scene, with a component that writes its destruction to a shared log. A test loads or
 * unloads by name, steps the harness so that updates and pending destruction run, then reads the
 * log, the update counts and the active scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/Harness.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

struct Counter : Component {
  Lines* out = nullptr;
  int updates = 0;
  void Update() override { ++updates; }
  void OnDestroy() override {
    if (out) out->push_back(gameObject().name + " OnDestroy");
  }
};

class SceneLoading : public testing::Test {
 protected:
  SceneLoading() {
    for (const char* name : {"Town", "Farm", "Overlay"}) {
      // The builder runs when the scene is loaded, after this loop has ended: name may be captured
      // by value because it points at a string literal, and log is reached through this.
      h.engine().RegisterScene(name, [this, name](Engine&, Scene& scene) {
        scene.CreateObject(std::string(name) + "Root").AddComponent<Counter>().out = &log;
      });
    }
  }
  Lines log;  // before the harness: its teardown still records
  testkit::Harness h;
};

TEST_F(SceneLoading, LoadReplacesScenesButKeepsPersistentObjects) {
  auto& keeper = h.engine().CreateObject("Keeper");
  auto& keeperCounter = keeper.AddComponent<Counter>();
  h.engine().DontDestroyOnLoad(keeper);
  ASSERT_TRUE(h.engine().LoadScene("Town"));
  EXPECT_EQ(h.engine().activeScene().name(), "Town");
  EXPECT_EQ(h.engine().FindScene("Main"), nullptr) << "the start scene was replaced";
  ASSERT_NE(h.engine().activeScene().Find("TownRoot"), nullptr);
  h.Step();
  ASSERT_TRUE(h.engine().LoadScene("Farm"));
  EXPECT_TRUE(h.engine().activeScene().Find("FarmRoot"));
  h.Step();
  // Keeper updates once in Town's step and once in Farm's, hence the 2 below. Its counter has a
  // null out and so writes nothing; the one entry expected is Town's.
  EXPECT_EQ(log, Lines{"TownRoot OnDestroy"});
  EXPECT_EQ(h.engine().FindScene("Town"), nullptr);
  EXPECT_EQ(keeperCounter.updates, 2);
  EXPECT_EQ(keeper.scene(), &h.engine().persistentScene());
}

TEST_F(SceneLoading, AdditiveLoadAddsAndUnloadRemovesOnlyThatScene) {
  h.engine().LoadScene("Town");
  h.engine().LoadScene("Overlay", true);
  EXPECT_EQ(h.engine().activeScene().name(), "Town") << "additive loads leave the active scene";
  auto* town = h.engine().activeScene().Find("TownRoot")->GetComponent<Counter>();
  auto* overlay = h.engine().FindScene("Overlay")->Find("OverlayRoot")->GetComponent<Counter>();
  h.Step();
  EXPECT_EQ(town->updates, 1);
  EXPECT_EQ(overlay->updates, 1);
  h.engine().UnloadScene("Overlay");
  h.Step();
  EXPECT_EQ(log, Lines{"OverlayRoot OnDestroy"});
  EXPECT_EQ(town->updates, 2);
}

TEST_F(SceneLoading, UnloadingTheActiveSceneMakesTheLatestOtherOneActive) {
  h.engine().LoadScene("Town");
  h.engine().LoadScene("Farm", true);
  h.engine().UnloadScene("Town");
  EXPECT_EQ(h.engine().activeScene().name(), "Farm");
  // Farm was the last ordinary scene, so the engine makes an empty one named Main rather than be
  // left without an active scene. The persistent scene stays even when it is unloaded by name.
  h.engine().UnloadScene("Farm");
  EXPECT_EQ(h.engine().activeScene().name(), "Main") << "a fresh empty scene";
  h.engine().UnloadScene("DontDestroyOnLoad");
  EXPECT_NE(h.engine().FindScene("DontDestroyOnLoad"), nullptr);
  h.Step();
}

TEST_F(SceneLoading, AnUnknownSceneIsRefusedAndNothingChanges) {
  h.engine().LoadScene("Town");
  EXPECT_FALSE(h.engine().LoadScene("Nowhere"));
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("Nowhere"), std::string::npos);
  EXPECT_EQ(h.engine().activeScene().name(), "Town");
  // A step gives pending destruction its chance to run, so an empty log shows that Town was left
  // whole.
  h.Step();
  EXPECT_TRUE(log.empty());
}

struct Loader : Component {
  std::string next;
  void Update() override { engine().LoadScene(next); }  // replaces its own scene
  void LateUpdate() override { ADD_FAILURE() << "a replaced scene's object got LateUpdate"; }
};

TEST_F(SceneLoading, AComponentMayReplaceItsOwnSceneFromUpdate) {
  h.engine().LoadScene("Town");
  // next is set after AddComponent but before the step, so the first Update already sees Farm.
  h.engine().activeScene().Find("TownRoot")->AddComponent<Loader>().next = "Farm";
  h.Step();
  EXPECT_EQ(h.engine().activeScene().name(), "Farm");
  EXPECT_EQ(log, Lines{"TownRoot OnDestroy"});
}

struct MakesOnDisable : Component {
  void OnDisable() override { engine().CreateObject("MadeOnDisable"); }
};

TEST_F(SceneLoading, ObjectsMadeWhileASceneUnloadsLandInTheNewScene) {
  h.engine().LoadScene("Town");
  h.engine().activeScene().Find("TownRoot")->AddComponent<MakesOnDisable>();
  h.engine().LoadScene("Farm");
  // The object is looked for after a step: had it landed in Town, it would have gone with that
  // scene.
  h.Step();
  EXPECT_NE(h.engine().activeScene().Find("MadeOnDisable"), nullptr);
}

TEST_F(SceneLoading, OnlyRootsCanBeKeptAcrossLoads) {
  auto& root = h.engine().CreateObject("root");
  auto& child = root.CreateChild("child");
  h.engine().DontDestroyOnLoad(child);
  EXPECT_EQ(child.parent(), &root);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("root/child"), std::string::npos) << h.errors()[0];
}

}  // namespace
