/*
 * Pins how the parsing helpers treat bad text: the integer splits put 0 in place of a bad part,
 * the float split gives no result at all, and the single integer parse returns 0 and logs a line.
 */
#include <gtest/gtest.h>

#include "ZephletTestSupport.h"
#include "game/core/RecordParsing.h"

namespace Helpers = game::Helpers;

TEST(Helpers, SplitKeepsEmptyPartsAsZero) {
  EXPECT_EQ(Helpers::TryParseSplit("3,x,,7"), (std::vector<int>{3, 0, 0, 7}));
  EXPECT_EQ(Helpers::TryParseSplit(""), (std::vector<int>{0}));
  // The closing period opens one more, empty part, hence the last 0.
  EXPECT_EQ(Helpers::TryParseSplitPeriod("12.5.-3."), (std::vector<int>{12, 5, -3, 0}));
}

TEST(Helpers, FloatSplitFailsOnAnyBadPart) {
  auto ok = Helpers::TryParseSplitFloat("44.5,14.5");
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, (std::vector<float>{44.5f, 14.5f}));
  EXPECT_FALSE(Helpers::TryParseSplitFloat("44.5,"));
  EXPECT_FALSE(Helpers::TryParseSplitFloat("1,2,x"));
}

TEST(Helpers, IntLogsWhenNotANumber) {
  zephtest::LogCapture log;
  EXPECT_EQ(Helpers::TryParseInt("-17", log.log), -17);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Helpers::TryParseInt("12a", log.log), 0);
  EXPECT_EQ(log.lines, std::vector<std::string>{"issue loading mon"});
}
