#include <gtest/gtest.h>

#include <string>

#include "game/core/EntryName.h"

namespace {

struct NameCase {
  std::string name;
  bool entry;       // an entry field accepts it
  bool recordSafe;  // a record writer takes it as it is
};

TEST(EntryName, LettersDigitsAndSpacesOnly) {
  const NameCase cases[] = {
      {"Pip", true, true},         {"Sir Pip 2", true, true},
      {"42", true, true},          {" Nova ", true, true},
      {"", false, true},  // no name: the species name stands
      {"   ", false, true},        {"a,b", false, false},
      {"a!b", false, false},       {"a.b", false, false},
      {"a#b", false, false},       {"a%b", false, false},
      {"a*b", false, false},       {"a:b", false, false},
      {"tab\there", false, false}, {std::string("nul\0x", 5), false, false},
      {"Zoë", false, true},  // letters outside ASCII: the pixel font has no glyphs for them
      {"a-b", false, true},        {"a/b", false, true},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(game::IsValidEntryName(c.name), c.entry) << "'" << c.name << "'";
    EXPECT_EQ(game::IsRecordSafeName(c.name), c.recordSafe) << "'" << c.name << "'";
  }
}

// Whatever an entry field accepts, every record can hold.
TEST(EntryName, EveryAcceptedCharacterIsRecordSafe) {
  for (int c = 0; c < 256; ++c) {
    std::string name = "a" + std::string(1, static_cast<char>(c));
    if (game::IsValidEntryName(name)) {
      EXPECT_TRUE(game::IsRecordSafeName(name)) << c;
    }
  }
}

}  // namespace
