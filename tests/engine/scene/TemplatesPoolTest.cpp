/*
 * Tests how game objects are made from named templates and reused through pools. Templates runs a
 * registered factory on a new object with its config, and a Pool calls a template or a function of
 * its own when it has no idle object to hand out. The Drop component counts its lifecycle calls,
 * which shows when objects wake, get enabled or are reused. Errors are read from the harness, and
 * a step runs a frame where the state after it matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

// Awake copies `item`, so seenInAwake tells whether the factory had filled in the config by then:
// it would stay empty if the object woke first.
struct Drop : Component {
  std::string item;
  int amount = 0;
  std::string seenInAwake;
  int awakes = 0;
  int enables = 0;
  int destroys = 0;
  void Awake() override {
    ++awakes;
    seenInAwake = item;
  }
  void OnEnable() override { ++enables; }
  void OnDestroy() override { ++destroys; }
};

// Both keys are optional; an empty config gives "none" and 1.
void MakeDrop(GameObject& o, const DataNode& config) {
  auto& d = o.AddComponent<Drop>();
  d.item = config.GetString("item", "none");
  d.amount = config.GetInt("amount", 1);
}

class TemplatesTest : public testing::Test {
 protected:
  TemplatesTest() {
    templates.Register("drop", MakeDrop);
    // Adds its component before it throws, so the failure comes when the object is already partly
    // built.
    templates.Register("broken", [](GameObject& o, const DataNode& config) {
      o.AddComponent<Drop>();
      config["missing"].AsInt();  // throws a content error naming the key
    });
  }
  testkit::Harness h;
  // Must stay below `h`: members are initialised in the order they are declared, and this
  // reference comes from the harness's engine.
  Templates& templates = h.engine().templates();
};

TEST_F(TemplatesTest, AFactoryConfiguresTheObjectBeforeItWakes) {
  DataNode config = DataNode::Parse(R"({"item": "berry", "amount": 3})", "drops.json");
  GameObject* o = templates.Instantiate("drop", config, Vec2{2, 3});
  ASSERT_NE(o, nullptr);
  auto* d = o->GetComponent<Drop>();
  EXPECT_EQ(d->seenInAwake, "berry");
  EXPECT_EQ(d->amount, 3);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(o->Position(), (Vec2{2, 3}));
  EXPECT_EQ(o->name, "drop");
  EXPECT_EQ(o->scene(), &h.engine().activeScene());
}

TEST_F(TemplatesTest, InstancesGoUnderAParentOrIntoAScene) {
  auto& parent = h.engine().CreateObject("drops");
  GameObject* child = templates.Instantiate("drop", &parent);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parent(), &parent);
  GameObject* kept =
      templates.Instantiate("drop", DataNode::Parse("{}", "x"), h.engine().persistentScene());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->scene(), &h.engine().persistentScene());
}

TEST_F(TemplatesTest, AnUnknownNameGivesNullAndAnError) {
  EXPECT_EQ(templates.Instantiate("dorp"), nullptr);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("\"dorp\""), std::string::npos);
  // The name is looked up without leaving an empty object in the scene.
  EXPECT_TRUE(h.engine().activeScene().roots().empty());
}

TEST_F(TemplatesTest, AFailingFactoryLeavesNoObjectAndNoHalfWokenComponent) {
  GameObject* o = templates.Instantiate("broken", DataNode::Parse("{}", "bad.json"));
  EXPECT_EQ(o, nullptr);
  ASSERT_EQ(h.errors().size(), 1u);
  // The error carries the source name that was given to Parse, which leads back to the faulty
  // content.
  EXPECT_NE(h.errors()[0].find("bad.json"), std::string::npos) << h.errors()[0];
  // Runs a frame first, so that the check covers what is left after it and not only the state
  // right after the failure.
  h.Step();
  EXPECT_TRUE(h.engine().activeScene().roots().empty());
}

TEST_F(TemplatesTest, ConfigCanKeepTheObjectHidden) {
  GameObject* o = templates.Instantiate("drop", DataNode::Parse(R"({"active": false})", "x"));
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(o->activeSelf());
  // Awake waits until the object becomes active, so a hidden object is built and configured but
  // not yet woken.
  EXPECT_EQ(o->GetComponent<Drop>()->awakes, 0);
}

TEST_F(TemplatesTest, StatedKeysRefuseAnyOtherBeforeTheFactoryRuns) {
  templates.Register("checked", {"item", "amount"}, MakeDrop);
  // "active" passes although it is not among the stated keys: it belongs to the template system,
  // and MakeDrop never reads it.
  GameObject* good = templates.Instantiate(
      "checked", DataNode::Parse(R"({"item": "berry", "active": true})", "drops.json"));
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->GetComponent<Drop>()->item, "berry");
  EXPECT_EQ(templates.Instantiate("checked", DataNode::Parse(R"({"amont": 2})", "drops.json")),
            nullptr);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("\"amont\" (did you mean \"amount\"?)"), std::string::npos)
      << h.errors()[0];
  ASSERT_NE(templates.KeysOf("checked"), nullptr);
  // Null means that no keys were stated, so nothing in a config is refused.
  EXPECT_EQ(templates.KeysOf("drop"), nullptr);  // takes any config
}

// Make reports a failure by throwing, where Instantiate returns null and logs. The harness's error
// list therefore stays empty to the end of this test.
TEST_F(TemplatesTest, MakeThrowsTheFactorysErrorAndLeavesNothing) {
  auto& parent = h.engine().CreateObject("map");
  templates.Register("checked", {"item"}, MakeDrop);
  EXPECT_THROW(
      templates.Make("checked", DataNode::Parse(R"({"iten": "x"})", "m.tmj"), {1, 2}, parent),
      ContentError);
  EXPECT_THROW(templates.Make("nothing", DataNode::Parse("{}", "m.tmj"), {1, 2}, parent),
               ContentError);
  h.Step();
  // Neither the refused key nor the unknown name may leave a child behind.
  EXPECT_TRUE(parent.children().empty());
  GameObject& made = templates.Make("checked", DataNode::Parse("{}", "m.tmj"), {1, 2}, parent);
  EXPECT_EQ(made.localPosition, (Vec2{1, 2}));
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(TemplatesTest, ADeclaredTypeIsABareObjectAndNeverReplacesAFactory) {
  templates.Declare("marker", {"name"});
  // "drop" already has a factory from the fixture; the Drop component found at the end shows that
  // the factory is still the one used.
  templates.Declare("drop", {});
  GameObject* marker = templates.Instantiate("marker", DataNode::Parse(R"({"name": "a"})", "x"));
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->components().empty());
  // A declared type checks its keys as well, so the misspelt "nmae" is refused.
  EXPECT_EQ(templates.Instantiate("marker", DataNode::Parse(R"({"nmae": "a"})", "x")), nullptr);
  GameObject* drop = templates.Instantiate("drop");
  ASSERT_NE(drop, nullptr);
  EXPECT_NE(drop->GetComponent<Drop>(), nullptr);
}

// Waits before it counts, so the counter stays 0 if the coroutine is stopped before its first
// frame. The int must outlive the coroutine.
Co SpinCo(int* ticks) {
  for (;;) {
    co_await WaitFrame();
    ++*ticks;
  }
}

TEST_F(TemplatesTest, APoolReusesReleasedObjectsAndResetsTheirMotion) {
  auto& parent = h.engine().CreateObject("drops");
  Pool pool(h.engine(), "drop", DataNode::Parse(R"({"item": "stone"})", "x"), &parent);
  GameObject* a = pool.Get();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), &parent);
  int ticks = 0;
  a->GetComponent<Drop>()->StartCo(SpinCo(&ticks));
  TweenHandle t = h.engine().tweens().MoveX(*a, 10, 1);
  // Release hides the object and ends both the tween and the coroutine; otherwise the old motion
  // would go on in the object's next use.
  EXPECT_TRUE(pool.Release(*a));
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(t.IsRunning());
  h.Step();
  EXPECT_EQ(ticks, 0);
  GameObject* again = pool.Get();
  EXPECT_EQ(again, a);
  EXPECT_TRUE(a->activeSelf());
  auto* d = a->GetComponent<Drop>();
  // Reuse enables the object again but does not wake it again: one Awake, and one OnEnable for
  // each of the two Get calls. State set up only in Awake is therefore not renewed.
  EXPECT_EQ(d->awakes, 1);
  EXPECT_EQ(d->enables, 2);
  // The first object is in use, so the pool has to make a second. Size counts idle and used
  // objects alike.
  GameObject* b = pool.Get();
  EXPECT_NE(b, a);
  EXPECT_EQ(pool.Size(), 2u);
  EXPECT_EQ(pool.InUseCount(), 2u);
}

TEST_F(TemplatesTest, AnObjectDestroyedElsewhereLeavesThePool) {
  Pool pool(h.engine(), "drop", DataNode::Parse("{}", "x"));
  GameObject* a = pool.Get();
  h.engine().Destroy(*a);
  // The pool stops counting the object as soon as Destroy is called, before any frame has run, so
  // the next Get cannot hand it out.
  EXPECT_EQ(pool.Size(), 0u);
  GameObject* b = pool.Get();
  EXPECT_NE(b, nullptr);
  EXPECT_FALSE(b->IsDestroyed());
  h.Step();
  EXPECT_EQ(pool.Size(), 1u);
}

TEST_F(TemplatesTest, AForeignObjectIsNotReleased) {
  Pool pool(h.engine(), "drop", DataNode::Parse("{}", "x"));
  auto& stranger = h.engine().CreateObject("stranger");
  // An object the pool did not make is refused with false and stays active.
  EXPECT_FALSE(pool.Release(stranger));
  EXPECT_TRUE(stranger.activeSelf());
}

TEST_F(TemplatesTest, PrewarmMakesHiddenObjectsThatGetHandsOut) {
  int made = 0;
  // Uses a function in place of a template and counts its calls, to tell new objects from reused
  // ones.
  Pool pool(h.engine(), [&]() -> GameObject* {
    ++made;
    return &h.engine().CreateObject("pooled");
  });
  pool.Prewarm(3);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(pool.InUseCount(), 0u);
  for (int i = 0; i < 3; ++i) EXPECT_NE(pool.Get(), nullptr);
  // The three Get calls used up the prepared objects without making any; only the fourth, below,
  // runs the function again.
  EXPECT_EQ(made, 3);
  pool.Get();
  EXPECT_EQ(made, 4);
}

TEST_F(TemplatesTest, APoolWhoseParentIsGoneMakesNothing) {
  auto* parent = &h.engine().CreateObject("drops");
  Pool pool(h.engine(), "drop", DataNode::Parse("{}", "x"), parent);
  h.engine().Destroy(*parent);
  h.Step();
  // With its parent destroyed, the pool returns null and logs one error instead of placing an
  // object elsewhere.
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(h.errors().size(), 1u);
}

}  // namespace
