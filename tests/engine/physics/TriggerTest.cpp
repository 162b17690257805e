/*
 * Checks how trigger contacts turn into enter and exit calls when boxes move, vanish or change
 * their settings. Walker and Zone build objects whose Recorder appends to one shared log, and the
 * tests compare that log as a whole, so order counts and an extra call fails too. Many tests step
 * once to form the contacts, clear the log, make a change and step again. The step after a change
 * matters, because contacts are worked out during a step and not at the moment of the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/physics/VelocityBody.h"

using namespace engine;

namespace {

// Records "enter <other>" / "exit <other>" lines prefixed with its own object's name.
struct Recorder : Component, TriggerHandler {
  // Borrowed from the fixture and shared by its recorders, which gives calls on different objects
  // one common order.
  std::vector<std::string>* log;
  std::function<void(Collider&)> onEnter;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void OnTriggerEnter(Collider& other) override {
    log->push_back(gameObject().name + " enter " + other.gameObject().name);
    // Runs after the line is written, so a handler that throws, hides or destroys something still
    // leaves its own call in the log.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    log->push_back(gameObject().name + " exit " + other.gameObject().name);
  }
};

class Triggers : public ::testing::Test, public PhysicsTestScene {
 protected:
  std::vector<std::string> log;

  // A moving body of size 0.5 with a recorder.
  GameObject& Walker(Vec2 pos) {
    auto& c = Box("walker", pos, {0.5f, 0.5f});
    c.gameObject().AddComponent<VelocityBody>();
    c.gameObject().AddComponent<Recorder>(&log);
    return c.gameObject();
  }
  BoxCollider& Zone(const std::string& name, Vec2 pos) {
    auto& z = Box(name, pos);
    // A zone has the flag but no VelocityBody, so two overlapping zones raise nothing between
    // them.
    z.isTrigger = true;
    z.gameObject().AddComponent<Recorder>(&log);
    return z;
  }
};

}  // namespace

// Each contact calls the side that became active first, then the other.
TEST_F(Triggers, EnterAndExitReachBothSidesOnce) {
  Zone("door", {3, 0});
  GameObject& walker = Walker({0, 0});
  walker.GetComponent<VelocityBody>()->velocity = {60, 0};  // one unit a frame
  h.Step();                                                 // x = 1
  EXPECT_TRUE(log.empty());
  // At x = 2 the walker's right edge is 2.25, still short of the door's left edge at 2.5, so the
  // enter belongs to the second of these frames.
  h.Step(2);  // x = 3: inside
  EXPECT_EQ(log, (std::vector<std::string>{"door enter walker", "walker enter door"}));
  log.clear();
  // The exit already falls at x = 4, where the walker's left edge of 3.75 is past the door's 3.5.
  // The frame at x = 5 must add nothing.
  h.Step(2);  // x = 5: out
  EXPECT_EQ(log, (std::vector<std::string>{"door exit walker", "walker exit door"}));
}

TEST_F(Triggers, TeleportBetweenZonesExitsBeforeEntering) {
  Zone("a", {0, 0});
  Zone("b", {10, 0});
  GameObject& walker = Walker({0, 0});
  h.Step();
  log.clear();
  walker.SetPosition({10, 0});
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a exit walker", "walker exit a", "b enter walker",
                                           "walker enter b"}));
}

TEST_F(Triggers, HidingTheZoneEndsTheContact) {
  auto& zone = Zone("door", {0, 0});
  Walker({0, 0});
  h.Step();
  log.clear();
  zone.gameObject().SetActive(false);
  h.Step();
  // The hidden side gets no calls; the walker hears it left.
  EXPECT_EQ(log, (std::vector<std::string>{"walker exit door"}));
  log.clear();
  zone.gameObject().SetActive(true);
  h.Step();
  // The door is called first again although it was shown again after the walker, so hiding does
  // not cost it its place in the order.
  EXPECT_EQ(log, (std::vector<std::string>{"door enter walker", "walker enter door"}));
}

TEST_F(Triggers, DestroyingEitherSideEndsTheContact) {
  auto& zone = Zone("door", {0, 0});
  GameObject& walker = Walker({0, 0});
  // Overlaps both the walker and the door. It never logs the door, since neither of the two moves,
  // and it keeps a contact alive for the second half of the test.
  Zone("other", {0, 0.2f});
  h.Step();
  log.clear();
  h.engine().Destroy(zone.gameObject());
  // The exit line contains the destroyed door's name, so the object must still be readable while
  // the walker's handler runs.
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"walker exit door"}));
  log.clear();
  h.engine().Destroy(walker);
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"other exit walker"}));
  log.clear();
  h.Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(Triggers, TurningTheTriggerFlagOffEndsTheContact) {
  auto& zone = Zone("door", {0, 0});
  Walker({0, 0});
  h.Step();
  log.clear();
  zone.isTrigger = false;  // two solids raise nothing
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"door exit walker", "walker exit door"}));
}

TEST_F(Triggers, TwoReportersMeetOnce) {
  auto& a = Box("a", {0, 0});
  a.isTrigger = true;
  // Both sides now look for contacts, so the pair can be found from either end and has to be
  // merged into one.
  a.reportsTriggers = true;
  a.gameObject().AddComponent<Recorder>(&log);
  Walker({0.2f, 0});
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a enter walker", "walker enter a"}));
}

TEST_F(Triggers, StillCollidersRaiseNothing) {
  Zone("a", {0, 0});
  Zone("b", {0.2f, 0});
  h.Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(Triggers, ReportMaskLimitsContacts) {
  auto& zone = Zone("door", {0, 0});
  zone.gameObject().layer = 5;
  GameObject& walker = Walker({0, 0});
  // The mask sits on the walker's collider and names layers of the other side. Excluding layer 5
  // silences the door as well, not just the walker.
  walker.GetComponent<BoxCollider>()->triggerMask = ~LayerMask::Layer(5);
  h.Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(Triggers, HandlerMayDestroyAndHideDuringEnter) {
  Zone("door", {0, 0});
  Zone("next", {0.1f, 0});
  GameObject& walker = Walker({0, 0});
  walker.GetComponent<Recorder>()->onEnter = [&](Collider& other) {
    if (other.gameObject().name == "door") {
      h.engine().Destroy(other.gameObject());
      walker.SetActive(false);
    }
  };
  h.Step();
  // The first step brings the enters, the second the exit that follows from hiding the walker. The
  // destroyed door hears no exit.
  h.Step();
  // The walker hid itself, so later calls to it stop; "next" still heard it come and go.
  EXPECT_EQ(log, (std::vector<std::string>{"door enter walker", "walker enter door",
                                           "next enter walker", "next exit walker"}));
}

TEST_F(Triggers, HandlerExceptionIsLoggedAndOthersStillRun) {
  Zone("door", {0, 0});
  GameObject& walker = Walker({0, 0});
  walker.GetComponent<Recorder>()->onEnter = [](Collider&) { throw std::runtime_error("boom"); };
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"door enter walker", "walker enter door"}));
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("boom"), std::string::npos);
}

TEST_F(Triggers, ChildCollidersReportForTheirBody) {
  GameObject& walker = Walker({0, 0});
  auto& sensor = walker.CreateChild("sensor");
  sensor.localPosition = {1, 0};
  auto& sensorBox = sensor.AddComponent<BoxCollider>();
  sensorBox.isTrigger = true;
  // The walker has a recorder too, yet the expected log never names it: calls go to the object
  // that owns the collider, not to the body above it.
  sensor.AddComponent<Recorder>(&log);
  h.Step();
  EXPECT_TRUE(log.empty());  // the sensor overlaps nothing but its own body
  // The door spans x from 0.7 to 1.7, while the walker's own box ends at 0.25.
  Zone("door", {1.2f, 0});   // reached by the sensor only
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"sensor enter door", "door enter sensor"}));
}
