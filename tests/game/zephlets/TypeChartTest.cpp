/*
 * Pins the damage multiplier for pairs of attacking and defending types, and the conversion
 * between types and their names. The table tests feed each triple through one parameterized check,
 * so a new entry needs only another row. The plain tests then cover what a single lookup can't
 * show: products over two defending types and the name round trip.
 */
#include <gtest/gtest.h>

#include "game/zephlets/TypeChart.h"

using game::TypeChart;
using T = game::ZephletType;

struct Effectiveness {
  // The attacker comes first: Metal against Fire is 2, while Fire against Metal is 0.5.
  T att;
  T def;
  float expected;
};

class TypeChartTable : public testing::TestWithParam<Effectiveness> {};

TEST_P(TypeChartTable, Entry) {
  auto c = GetParam();
  EXPECT_FLOAT_EQ(TypeChart::GetEffectiveness(c.att, c.def), c.expected)
      << game::ZephletTypeName(c.att) << " vs " << game::ZephletTypeName(c.def);
}

// Corners and entries next to them catch an off-by-one in the None offset.
INSTANTIATE_TEST_SUITE_P(
    Entries, TypeChartTable,
    testing::Values(Effectiveness{T::Normal, T::Normal, 1},
                    Effectiveness{T::Normal, T::Ground, 0.5f},
                    Effectiveness{T::Normal, T::Magic, 0}, Effectiveness{T::Normal, T::Metal, 0.5f},
                    Effectiveness{T::Metal, T::Normal, 1}, Effectiveness{T::Metal, T::Metal, 0.5f},
                    Effectiveness{T::Metal, T::Fire, 2}, Effectiveness{T::Fire, T::Metal, 0.5f},
                    Effectiveness{T::Water, T::Electric, 2}, Effectiveness{T::Water, T::Metal, 2},
                    Effectiveness{T::Electric, T::Ground, 0}, Effectiveness{T::Poison, T::Metal, 0},
                    Effectiveness{T::Magic, T::Normal, 2}, Effectiveness{T::Bug, T::Magic, 2},
                    Effectiveness{T::Fire, T::Fire, 0.5f}, Effectiveness{T::Nature, T::Water, 2}));

// One-way entries: the reverse direction differs.
INSTANTIATE_TEST_SUITE_P(
    OneWay, TypeChartTable,
    testing::Values(Effectiveness{T::Fire, T::Metal, 0.5f}, Effectiveness{T::Metal, T::Fire, 2},
                    Effectiveness{T::Normal, T::Magic, 0}, Effectiveness{T::Magic, T::Normal, 2},
                    Effectiveness{T::Ground, T::Electric, 2},
                    Effectiveness{T::Electric, T::Ground, 0}, Effectiveness{T::Metal, T::Poison, 1},
                    Effectiveness{T::Poison, T::Metal, 0}, Effectiveness{T::Physical, T::Bug, 2},
                    Effectiveness{T::Bug, T::Physical, 0.5f}));

// None fills the second slot of a single-typed monster, so it must give 1 to leave the product
// unchanged.
INSTANTIATE_TEST_SUITE_P(NoneIsNeutral, TypeChartTable,
                         testing::Values(Effectiveness{T::None, T::Magic, 1},
                                         Effectiveness{T::Normal, T::None, 1},
                                         Effectiveness{T::None, T::None, 1},
                                         Effectiveness{T::Electric, T::None, 1}));

// A move against a two-typed monster multiplies both entries.
TEST(TypeChart, DualTypeProducts) {
  auto both = [](T move, T t1, T t2) {
    return TypeChart::GetEffectiveness(move, t1) * TypeChart::GetEffectiveness(move, t2);
  };
  // The 0 for Electric against Ground cancels whatever Air contributes.
  EXPECT_FLOAT_EQ(both(T::Electric, T::Ground, T::Air), 0);
  EXPECT_FLOAT_EQ(both(T::Water, T::Fire, T::Ground), 4);
  // 0.5 for Water against Water times 1 for None stays 0.5.
  EXPECT_FLOAT_EQ(both(T::Water, T::Water, T::None), 0.5f);
}

TEST(TypeChart, ElementNamesRoundTrip) {
  // The cast relies on the type values running from 0 to ZephletTypeCount - 1 without gaps.
  for (int i = 0; i < game::ZephletTypeCount; ++i) {
    auto t = static_cast<T>(i);
    EXPECT_EQ(game::ParseZephletType(game::ZephletTypeName(t)), t);
  }
  // Unlike species names in a party text, type names must match in case, and a failed parse gives
  // an empty optional.
  EXPECT_FALSE(game::ParseZephletType("fire").has_value());
}
