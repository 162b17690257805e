/*
 * Checks how components are found by type on one object, among its children and up its parents. A
 * small family of classes covers a plain chain, a side branch and an interface that is not a
 * component. A lookup for one result returns the first match in the order of adding, while the
 * plural forms append all matches to a vector in search order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "testkit/Harness.h"

namespace {

// Does not derive from Component, so finding it needs a cast across the object and not just down
// the component chain.
struct Greeter {
  virtual ~Greeter() = default;
  virtual std::string Greet() const = 0;
};

struct Base : engine::Component {};
struct Derived : Base {};
struct MoreDerived final : Derived {};
struct Other : engine::Component, Greeter {
  std::string Greet() const override { return "other"; }
};
// Has two base parts, so its Greeter pointer can differ in address from its Base pointer.
// Returning the component's address unadjusted would make the Greet call go wrong.
struct GreetingBase final : Base, Greeter {
  std::string Greet() const override { return "base"; }
};

class ComponentLookupTest : public ::testing::Test {
 protected:
  // Makes a new object on every call, so tests keep the reference when they need the same one
  // again.
  engine::GameObject& Obj() { return h.engine().CreateObject("o"); }
  testkit::Harness h;
};

// Each lookup asks both before and after other types were asked on the same components, so
// a remembered answer for one pair of types never leaks into another.
TEST_F(ComponentLookupTest, SubclassesAreFoundUnderEveryTypeTheyAre) {
  auto& o = Obj();
  auto& more = o.AddComponent<MoreDerived>();
  auto& greeting = o.AddComponent<GreetingBase>();
  auto& other = o.AddComponent<Other>();
  // The second pass repeats every question once all the types have been asked about, so it would
  // catch an answer remembered wrongly in the first.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(o.GetComponent<engine::Component>(), &more);
    EXPECT_EQ(o.GetComponent<Base>(), &more);
    EXPECT_EQ(o.GetComponent<Derived>(), &more);
    EXPECT_EQ(o.GetComponent<MoreDerived>(), &more);
    EXPECT_EQ(o.GetComponent<GreetingBase>(), &greeting);
    EXPECT_EQ(o.GetComponent<Other>(), &other);
    // An interface that is not a component: the pointer is the interface's own part.
    Greeter* g = o.GetComponent<Greeter>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Greet(), "base");
    // Asking for a const type finds the same component. Both sides are compared as Greeter
    // pointers.
    EXPECT_EQ(static_cast<const Greeter*>(o.GetComponent<const Other>()), &other);
  }
}

// Base and Other are parents or siblings of the types asked for, so a match would hand out a
// pointer to an object of the wrong type.
TEST_F(ComponentLookupTest, BaseInstancesAreNotFoundAsTheirSubclasses) {
  auto& o = Obj();
  o.AddComponent<Base>();
  o.AddComponent<Other>();
  EXPECT_EQ(o.GetComponent<Derived>(), nullptr);
  EXPECT_EQ(o.GetComponent<MoreDerived>(), nullptr);
  EXPECT_EQ(o.GetComponent<GreetingBase>(), nullptr);
  EXPECT_NE(o.GetComponent<Base>(), nullptr);
  // The same question on an object that has one: the first answer was per type, not kept.
  auto& p = Obj();
  auto& d = p.AddComponent<Derived>();
  EXPECT_EQ(p.GetComponent<Derived>(), &d);
}

TEST_F(ComponentLookupTest, GetComponentsKeepsTheOrderTheyWereAdded) {
  auto& o = Obj();
  auto& a = o.AddComponent<Derived>();
  o.AddComponent<Other>();
  auto& b = o.AddComponent<Base>();
  auto& c = o.AddComponent<MoreDerived>();
  auto& d = o.AddComponent<GreetingBase>();
  std::vector<Base*> bases;
  o.GetComponents(bases);
  // Other is left out because it shares only Component with Base; the rest keep their relative
  // order.
  EXPECT_EQ(bases, (std::vector<Base*>{&a, &b, &c, &d}));
  std::vector<Derived*> derived;
  o.GetComponents(derived);
  EXPECT_EQ(derived, (std::vector<Derived*>{&a, &c}));
  std::vector<Greeter*> greeters;
  o.GetComponents(greeters);
  ASSERT_EQ(greeters.size(), 2u);
  EXPECT_EQ(greeters[0]->Greet(), "other");
  EXPECT_EQ(greeters[1]->Greet(), "base");
}

TEST_F(ComponentLookupTest, ChildrenAreSearchedDepthFirstAfterTheObject) {
  auto& root = Obj();
  auto& first = root.CreateChild("first");
  auto& grandchild = first.CreateChild("grandchild");
  auto& second = root.CreateChild("second");
  // Components are attached in a different order from the tree, root last, so the expected list
  // proves that the search follows the hierarchy and not the time of adding.
  auto& inGrandchild = grandchild.AddComponent<Derived>();
  auto& inSecond = second.AddComponent<MoreDerived>();
  auto& inRoot = root.AddComponent<Base>();
  EXPECT_EQ(root.GetComponentInChildren<Derived>(), &inGrandchild);
  EXPECT_EQ(root.GetComponentInChildren<Base>(), &inRoot);
  std::vector<Base*> all;
  root.GetComponentsInChildren(all);
  EXPECT_EQ(all, (std::vector<Base*>{&inRoot, &inGrandchild, &inSecond}));
  // The MoreDerived sits under second, which is not an ancestor of grandchild. The upward search
  // begins with the object itself, which is why Base is found on grandchild.
  EXPECT_EQ(grandchild.GetComponentInParent<MoreDerived>(), nullptr);
  EXPECT_EQ(grandchild.GetComponentInParent<Base>(), &inGrandchild);
}

}  // namespace
