#include <gtest/gtest.h>

#include "game/core/SaveManifest.h"

namespace {

using game::SaveManifest;

TEST(SaveManifest, RoundTripsByteForByte) {
  for (const char* text : {"1!", "7!PlayerPos", "12!PlayerPos,CurrTime,Backup/x"}) {
    auto m = SaveManifest::Parse(text);
    ASSERT_TRUE(m) << text;
    EXPECT_EQ(m->Write(), text);
  }
}

// A manifest that names no generation or has a hole in its list names no save.
TEST(SaveManifest, RefusesWhatIsNotAManifest) {
  for (const char* text : {"", "PlayerPos", "0!PlayerPos", "-3!a", "x!a", "2!a,,b", "2!a,", "2"}) {
    EXPECT_FALSE(SaveManifest::Parse(text)) << text;
  }
}

}  // namespace
