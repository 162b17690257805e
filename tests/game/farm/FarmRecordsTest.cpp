/*
 * Checks the text that farm saves are kept in, reading it into entries and writing it back. Crops
 * part their entries with ',' and their fields with '!', while breakables and buildables do it the
 * other way round. The readers take a callback for reporting bad entries and accept null in its
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/farm/FarmRecords.h"

namespace {

using game::FarmRecords;

// Every well-formed record reads and writes back to the same bytes.
TEST(FarmRecords, RecordsRoundTripByteForByte) {
  // Empty plots carry 0 for watered and stage here because the reader drops both when the plant is
  // -1: "-1!1!5!3!8" would come back as "-1!0!0!3!8".
  const char* crops[] = {"", "-1!0!0!3!8", "-1!0!0!3!8,2!1!1!4!8", "9!0!3!-14!100,0!1!0!0!0"};
  for (const char* r : crops)
    EXPECT_EQ(FarmRecords::WriteCrops(FarmRecords::ReadCrops(r, nullptr)), r);
  const char* objects[] = {"", "B,7,12,78", "B,7,12,78!F,3,4,70", "B,0,-9,74!B,0,-5,68"};
  for (const char* r : objects)
    EXPECT_EQ(FarmRecords::WriteBreakables(FarmRecords::ReadBreakables(r, nullptr)), r);
  const char* pieces[] = {"", "b2,0,10,75", "b2,0,10,75!b0,1,11,75"};
  for (const char* r : pieces)
    EXPECT_EQ(FarmRecords::WriteBuildables(FarmRecords::ReadBuildables(r, nullptr)), r);
}

// An unreadable stage falls back to 0 and keeps the crop, whereas an unreadable plant or last
// field loses the whole entry, as the next test shows.
TEST(FarmRecords, CropFieldsReadAsTheSaveMeantThem) {
  const auto c = FarmRecords::ReadCrops("-1!1!5!3!8,2!1!1!4!8,1!0!x!5!8", nullptr);
  ASSERT_EQ(c.size(), 3u);
  // An empty plot's watered mark and stage are not read.
  EXPECT_EQ(c[0], (game::CropEntry{-1, false, 0, 3, 8}));
  EXPECT_EQ(c[1], (game::CropEntry{2, true, 1, 4, 8}));
  EXPECT_EQ(c[2], (game::CropEntry{1, false, 0, 5, 8}));  // an unreadable stage: just sown
}

// A bad entry is skipped with its reason and the rest still load.
TEST(FarmRecords, ABadEntryIsSkippedAndTheRestLoad) {
  struct Case {
    const char* record;
    size_t kept;
    size_t skipped;
  };
  std::vector<std::string> why;
  // The views are copied into a string, as they need not outlive the call.
  auto note = [&why](std::string_view entry, std::string_view reason) {
    why.push_back(std::string(entry) + " " + std::string(reason));
  };
  // In the last record the leading comma makes an empty entry, which is reported as a bad one.
  const Case crops[] = {{"2!1!1", 0, 1},
                        {"2!1!1!4!8,x!0!0!1!1,1!0!0!2!2", 2, 1},
                        {"1!0!0!2!y", 0, 1},
                        {",1!0!0!2!2", 1, 1}};
  for (const Case& c : crops) {
    why.clear();
    EXPECT_EQ(FarmRecords::ReadCrops(c.record, note).size(), c.kept) << c.record;
    EXPECT_EQ(why.size(), c.skipped) << c.record;
  }
  const Case objects[] = {{"B,1,2", 0, 1}, {"X,1,2,3!B,1,2,3", 1, 1}, {"B,1,2,3!!F,a,1,1", 1, 1}};
  for (const Case& c : objects) {
    why.clear();
    EXPECT_EQ(FarmRecords::ReadBreakables(c.record, note).size(), c.kept) << c.record;
    EXPECT_EQ(why.size(), c.skipped) << c.record;
  }
  // The second record's first entry has all four fields but an empty code, and that alone gets it
  // skipped.
  const Case pieces[] = {{"b0,1", 0, 1}, {",1,2,3!b0,0,1,1", 1, 1}};
  for (const Case& c : pieces) {
    why.clear();
    EXPECT_EQ(FarmRecords::ReadBuildables(c.record, note).size(), c.kept) << c.record;
    EXPECT_EQ(why.size(), c.skipped) << c.record;
  }
}

}  // namespace
