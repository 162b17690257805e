/*
 * Pins down when component callbacks run, by comparing recorded lines with exact expected
 * sequences. Probes write to a log owned by the test, and small helper components create, destroy
 * or throw from inside callbacks. Waking, enabling and disabling happen within the call that
 * causes them, whereas Start, the updates and the freeing of destroyed objects belong to a frame.
 * Logs are declared before the harness because its teardown can still write to them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/seq/Scheduler.h"
#include "engine/seq/Wait.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Records "<tag> <Callback>" lines into a log that outlives the harness.
struct Probe : Component {
  Lines* out;
  // Tells probes apart in a shared log. It must contain no space, since Only splits each line at
  // the first one.
  std::string tag;
  Probe(Lines* o, std::string t) : out(o), tag(std::move(t)) {}
  void Note(const char* what) { out->push_back(tag + " " + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Keeps the lines of one callback in their recorded order, so "p Start" is kept for Start. The
// whole remainder is compared, so Update does not also match LateUpdate.
Lines Only(const Lines& lines, const std::string& callback) {
  Lines out;
  for (auto& l : lines) {
    if (l.substr(l.find(' ') + 1) == callback) out.push_back(l);
  }
  return out;
}

TEST(Lifecycle, AwakeRunsOnceOnFirstActivationAndEnableDisablePair) {
  Lines log;
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  // Hidden before the probe is added, so adding it must not wake it.
  obj.SetActive(false);
  auto& p = obj.AddComponent<Probe>(&log, "p");
  EXPECT_TRUE(log.empty()) << "nothing wakes on a hidden object";
  // The first activation gives Awake and OnEnable, and hiding gives OnDisable. Of the calls that
  // follow, only the first SetEnabled(true) changes whether the probe is effectively on, so it
  // adds the single last OnEnable.
  obj.SetActive(true);
  obj.SetActive(false);
  p.SetEnabled(false);  // while hidden: no second OnDisable
  obj.SetActive(true);  // still disabled: no OnEnable
  p.SetEnabled(true);
  p.SetEnabled(true);
  EXPECT_EQ(log, (Lines{"p Awake", "p OnEnable", "p OnDisable", "p OnEnable"}));
}

TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdateEvenWhenEnabledLate) {
  Lines log;
  testkit::Harness h;
  auto& p = h.engine().CreateObject("o").AddComponent<Probe>(&log, "p");
  p.SetEnabled(false);
  h.Step(2);
  EXPECT_EQ(Only(log, "Start").size(), 0u);
  // The probe was awake and enabled before it was switched off, so those lines are dropped to
  // leave only the late start.
  log.clear();
  p.SetEnabled(true);
  h.Step(2);
  EXPECT_EQ(log, (Lines{"p OnEnable", "p Start", "p Update", "p LateUpdate", "p Update",
                        "p LateUpdate"}));
}

// Creates one probe in its first Update; the flag keeps later frames from adding more.
struct Spawner : Component {
  Lines* out;
  bool done = false;
  explicit Spawner(Lines* o) : out(o) {}
  void Update() override {
    if (done) return;
    done = true;
    engine().CreateObject("late").AddComponent<Probe>(out, "late");
  }
};

TEST(Lifecycle, ComponentsMadeDuringUpdateStartNextFrame) {
  Lines log;
  testkit::Harness h;
  h.engine().CreateObject("s").AddComponent<Spawner>(&log);
  h.Step();
  // Adding the probe wakes and enables it at once, but it misses the rest of this frame, including
  // LateUpdate.
  EXPECT_EQ(log, (Lines{"late Awake", "late OnEnable"}));
  h.Step();
  EXPECT_EQ(log,
            (Lines{"late Awake", "late OnEnable", "late Start", "late Update", "late LateUpdate"}));
}

// Suspends once, then adds the probe when the scheduler resumes it. Both raw pointers are used
// after the suspension, so the object and the log have to live until then.
Co AddProbeCo(GameObject* where, Lines* out) {
  co_await WaitFrame();
  where->AddComponent<Probe>(out, "fromSeq");
}

TEST(Lifecycle, AComponentMadeAfterUpdateGetsNoLateUpdateBeforeItsStart) {
  Lines log;
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  h.engine().scheduler().Start(AddProbeCo(&obj, &log));
  h.Step();
  // The probe came into being after the updates of this frame but before its end. A LateUpdate
  // line here would mean it ran before its Start.
  EXPECT_EQ(log, (Lines{"fromSeq Awake", "fromSeq OnEnable"}));
  h.Step();
  EXPECT_EQ(log[2], "fromSeq Start");
}

TEST(Lifecycle, UpdatesRunInCreationOrderNotHierarchyOrder) {
  Lines log;
  testkit::Harness h;
  auto& first = h.engine().CreateObject("first");
  auto& second = h.engine().CreateObject("second");
  second.AddComponent<Probe>(&log, "b");
  first.CreateChild("child").AddComponent<Probe>(&log, "c");
  first.AddComponent<Probe>(&log, "a");
  h.Step();
  // The order is that in which the components were added: b, c, a. Sorting by object creation or
  // by hierarchy would put a component of first or its child ahead of b.
  EXPECT_EQ(Only(log, "Update"), (Lines{"b Update", "c Update", "a Update"}));
  EXPECT_EQ(Only(log, "LateUpdate"), (Lines{"b LateUpdate", "c LateUpdate", "a LateUpdate"}));
}

TEST(Lifecycle, HiddenObjectsAndDisabledComponentsGetNoUpdates) {
  Lines log;
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  auto& off = obj.AddComponent<Probe>(&log, "off");
  obj.AddComponent<Probe>(&log, "on");
  auto& hidden = h.engine().CreateObject("hidden");
  hidden.AddComponent<Probe>(&log, "hidden");
  off.SetEnabled(false);
  hidden.SetActive(false);
  // Removes the lines from waking and switching off, so the step must show only the probe that is
  // still on.
  log.clear();
  h.Step();
  EXPECT_EQ(log, (Lines{"on Start", "on Update", "on LateUpdate"}));
}

// Asks for its own destruction and then keeps running, which works because the memory is not freed
// until the end of the frame.
struct SelfDestroyer : Component {
  Lines* out;
  explicit SelfDestroyer(Lines* o) : out(o) {}
  void Update() override {
    engine().Destroy(gameObject());
    out->push_back("destroyed self");
  }
  void LateUpdate() override { out->push_back("self LateUpdate"); }
  void OnDestroy() override { out->push_back("self OnDestroy"); }
};

TEST(Lifecycle, DestroyHidesAtOnceAndFreesAtTheEndOfTheFrame) {
  Lines log;
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  obj.AddComponent<SelfDestroyer>(&log);
  obj.AddComponent<Probe>(&log, "sibling");
  Ref<GameObject> ref(obj);
  // Discards the sibling's Awake and OnEnable, which were written when it was added.
  log.clear();
  h.Step();
  // The sibling's OnDisable comes before "destroyed self" because Destroy disables the object
  // before it returns. The sibling is then hidden before its turn, so it gets neither Start nor
  // Update, and the destroyer gets no LateUpdate.
  EXPECT_EQ(log,
            (Lines{"sibling OnDisable", "destroyed self", "self OnDestroy", "sibling OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(h.engine().activeScene().roots().empty());
}

TEST(Lifecycle, OnDestroyRunsParentFirstThenChildrenInOrder) {
  Lines log;
  testkit::Harness h;
  auto& root = h.engine().CreateObject("root");
  auto& a = root.CreateChild("a");
  a.AddComponent<Probe>(&log, "a");
  a.CreateChild("a1").AddComponent<Probe>(&log, "a1");
  root.CreateChild("b").AddComponent<Probe>(&log, "b");
  // The root's probes are added last, yet must be destroyed first, so the order comes from the
  // hierarchy: an object's components, then each child with its whole subtree.
  root.AddComponent<Probe>(&log, "root1");
  root.AddComponent<Probe>(&log, "root2");
  h.engine().Destroy(root);
  EXPECT_TRUE(Only(log, "OnDestroy").empty()) << "not before the end of the frame";
  h.Step();
  EXPECT_EQ(Only(log, "OnDestroy"), (Lines{"root1 OnDestroy", "root2 OnDestroy", "a OnDestroy",
                                           "a1 OnDestroy", "b OnDestroy"}));
}

// The probe never had an Awake, so it has nothing to undo and must stay silent to the end.
TEST(Lifecycle, ANeverActiveComponentGetsNoOnDestroy) {
  Lines log;
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  obj.SetActive(false);
  obj.AddComponent<Probe>(&log, "p");
  h.engine().Destroy(obj);
  h.Step();
  EXPECT_TRUE(log.empty());
}

// Passes the destruction on to another object. The reference is tested first because that object
// may already be gone, also when the harness is torn down.
struct ChainDestroyer : Component {
  Ref<GameObject> next;
  void OnDestroy() override {
    if (next) engine().Destroy(*next);
  }
};

TEST(Lifecycle, ADestroyFromOnDestroyHappensInTheSameFrame) {
  Lines log;
  testkit::Harness h;
  auto& a = h.engine().CreateObject("a");
  auto& b = h.engine().CreateObject("b");
  b.AddComponent<Probe>(&log, "b");
  a.AddComponent<ChainDestroyer>().next = Ref<GameObject>(b);
  h.engine().Destroy(a);
  h.Step();
  // One step is enough for both objects, so destroys requested during the end-of-frame work are
  // handled in that same pass and not left for the next frame.
  EXPECT_EQ(Only(log, "OnDestroy"), Lines{"b OnDestroy"});
  EXPECT_TRUE(h.engine().activeScene().roots().empty());
}

// Adds to the object while it is being taken apart: a component when it is disabled and a child
// when it is destroyed. The child carries another Maker, so the test also needs the teardown to
// come to an end.
struct Maker : Component {
  void OnDestroy() override { gameObject().CreateChild("orphan").AddComponent<Maker>(); }
  void OnDisable() override { gameObject().AddComponent<Component>(); }
};

TEST(Lifecycle, ObjectsMadeByOnDestroyUnderADyingParentGoWithIt) {
  testkit::Harness h;
  auto& obj = h.engine().CreateObject("o");
  obj.AddComponent<Maker>();
  h.engine().Destroy(obj);
  h.Step();
  EXPECT_TRUE(h.engine().activeScene().roots().empty());
  h.Step();  // nothing dangling in the update list
}

struct Thrower : Component {
  void Update() override { throw std::runtime_error("kaput"); }
};

TEST(Lifecycle, AnExceptionInUpdateIsLoggedWithItsComponentAndTheFrameGoesOn) {
  Lines log;
  testkit::Harness h;
  std::vector<LogEntry> entries;
  h.engine().log().AddListener([&](const LogEntry& e) { entries.push_back(e); });
  h.engine().CreateObject("Town").CreateChild("Well").AddComponent<Thrower>();
  h.engine().CreateObject("r").AddComponent<Probe>(&log, "r");
  h.Step(2);
  // Two frames give two entries, so a component that throws is not switched off and is reported
  // every time. The trace holds the callback, the type and the object's path, Town/Well.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].message, "kaput");
  EXPECT_NE(entries[0].trace.find("Update of"), std::string::npos) << entries[0].trace;
  EXPECT_NE(entries[0].trace.find("Thrower"), std::string::npos) << entries[0].trace;
  EXPECT_NE(entries[0].trace.find("Town/Well"), std::string::npos) << entries[0].trace;
  // The probe gets both callbacks in both frames although the thrower comes before it.
  EXPECT_EQ(Only(log, "Update").size(), 2u);
  EXPECT_EQ(Only(log, "LateUpdate").size(), 2u);
}

}  // namespace
