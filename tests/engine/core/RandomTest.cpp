/*
 * Pins the bounds of random draws and the strictness of the scripted source that tests can use in
 * place of the seeded one. Integer draws leave out the upper bound and float draws include it, in
 * both sources.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::ScriptedRandom;
using engine::SeededRandom;

TEST(SeededRandom, IntegerDrawExcludesUpperBound) {
  SeededRandom r(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    sawLow |= v == 1;
  }
  EXPECT_TRUE(sawLow);
  // An empty range returns its lower bound instead of failing.
  EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(SeededRandom, FloatDrawsStayInClosedRange) {
  SeededRandom r(3);
  for (int i = 0; i < 2000; ++i) {
    float v = r.Range(-2.f, 2.f);
    ASSERT_GE(v, -2.f);
    ASSERT_LE(v, 2.f);
    float u = r.Value();
    ASSERT_GE(u, 0.f);
    ASSERT_LE(u, 1.f);
  }
}

TEST(SeededRandom, SameSeedSameDraws) {
  SeededRandom a(42), b(42), c(43);
  int same = 0;
  for (int i = 0; i < 50; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    same += x == c.Range(0, 1000);
  }
  // Two unrelated streams over 1000 values agree about once in 20 runs of 50 draws, so 10 matches
  // leave ample room.
  EXPECT_LT(same, 10);
}

TEST(ScriptedRandom, AnswersInOrderAndChecksBounds) {
  ScriptedRandom r;
  r.Int(3).Float(0.5f).Int(10);
  EXPECT_EQ(r.Range(1, 4), 3);
  EXPECT_FLOAT_EQ(r.Value(), 0.5f);
  EXPECT_THROW(r.Range(1, 10), std::logic_error);  // 10 is outside [1, 10)
  EXPECT_THROW(r.Range(1, 10), std::logic_error);  // script is empty
}

TEST(ScriptedRandom, RefusesWrongKind) {
  ScriptedRandom r;
  r.Int(1).Float(1.f);
  EXPECT_THROW(r.Range(0.f, 2.f), std::logic_error);
  // This also shows that a refused draw uses up its entry: were Int(1) still in front, it would
  // fit this range, but the float is next.
  EXPECT_THROW(r.Range(0, 2), std::logic_error);
}

TEST(ScriptedRandom, FloatUpperBoundIsIncluded) {
  ScriptedRandom r;
  r.Float(2.f).Float(2.01f);
  EXPECT_FLOAT_EQ(r.Range(1.f, 2.f), 2.f);
  EXPECT_THROW(r.Range(1.f, 2.f), std::logic_error);
}
