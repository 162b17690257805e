#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

// The watch, its third button (Player), then the menu's own buttons: focus starts on next.
constexpr const char* kOpenPlayerInfo =
    "wait 5\ntap Escape\nwait 30\ntap Down\nwait 3\ntap Down\nwait 3\ntap Down\nwait 3\naction "
    "Submit\nwait 10\n";

}  // namespace

TEST_F(Runner, ThePlayerButtonOpensFourPagesThatGoRoundAndBackReturnsToTheWatch) {
  std::string script = std::string(kOpenPlayerInfo) + "dump " + Path("p0.json") + "\n";
  for (int i = 1; i <= 4; ++i)
    script += "action Submit\nwait 3\ndump " + Path("p" + std::to_string(i) + ".json") + "\n";
  script += "tap Escape\nwait 10\n";
  WriteFile("info.txt", script);
  auto r = Exec("--headless --new-game --skills 250,0,10100,7 --input " + Path("info.txt") +
                " --dump-state " + Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (int i = 0; i <= 4; ++i) {
    auto d = Dump("p" + std::to_string(i) + ".json");
    EXPECT_TRUE(d["playerInfo"]["open"].AsBool()) << i;
    EXPECT_EQ(d["playerInfo"]["page"].AsInt(), i % 4) << i;
    EXPECT_EQ(d["gameWindow"]["menu"].AsString(), "player") << i;
  }
  auto out = Dump("out.json");
  EXPECT_FALSE(out["playerInfo"]["open"].AsBool());
  EXPECT_EQ(out["gameState"].AsString(), "TopMenu");
  EXPECT_TRUE(out["gameWindow"]["menu"].IsNull() || out["gameWindow"]["menu"].AsString().empty());
  EXPECT_EQ(out["log"].Size(), 0u);
}

// The last page, the tools: the new game's six tools in their type order, each with its own
// picture and its level.
TEST_F(Runner, TheToolsPageShowsEachToolWithItsLevel) {
  std::string script = std::string(kOpenPlayerInfo);
  for (int i = 0; i < 3; ++i) script += "action Submit\nwait 3\n";
  WriteFile("info.txt", script);
  auto r = Exec("--headless --new-game --input " + Path("info.txt") + " --dump-state " +
                Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto info = Dump("out.json")["playerInfo"];
  EXPECT_EQ(info["page"].AsInt(), 3);
  ASSERT_EQ(info["tools"].Size(), 6u);
  std::string pictures;
  for (size_t i = 0; i < info["tools"].Size(); ++i) {
    auto tool = info["tools"][i];
    EXPECT_TRUE(tool["shown"].AsBool()) << i;
    EXPECT_EQ(tool["level"].AsString(), "L.0") << i;
    const std::string sprite = tool["sprite"].AsString();
    EXPECT_FALSE(sprite.empty()) << i;
    EXPECT_EQ(pictures.find(sprite + ","), std::string::npos) << sprite << " twice";
    pictures += sprite + ",";
  }
}

// A tool picked on the tools page opens its own page: a picture a level, the first chosen
// with the tool's description, a level not reached saying so; its Back returns to the tools.
TEST_F(Runner, AToolOpensItsPageOfLevelsAndBackReturnsToTheTools) {
  std::string script = std::string(kOpenPlayerInfo);
  for (int i = 0; i < 3; ++i) script += "action Submit\nwait 3\n";
  script += "tap Up\nwait 3\naction Submit\nwait 5\ndump " + Path("level0.json") + "\n";
  script += "tap Right\nwait 3\naction Submit\nwait 5\ndump " + Path("level1.json") + "\n";
  script += "tap Down\nwait 3\naction Submit\nwait 5\n";
  WriteFile("info.txt", script);
  auto r = Exec("--headless --new-game --input " + Path("info.txt") + " --dump-state " +
                Path("out.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto first = Dump("level0.json")["playerInfo"]["tool"];
  ASSERT_TRUE(first["open"].AsBool());
  EXPECT_GE(first["tool"].AsInt(), 0);
  EXPECT_EQ(first["level"].AsInt(), 0);
  const std::string described = first["description"].AsString();
  EXPECT_FALSE(described.empty());
  auto second = Dump("level1.json")["playerInfo"]["tool"];
  EXPECT_EQ(second["level"].AsInt(), 1);
  EXPECT_EQ(second["description"].AsString().rfind("Not yet", 0), 0u)
      << second["description"].AsString();
  auto out = Dump("out.json")["playerInfo"];
  EXPECT_TRUE(out["open"].AsBool());
  EXPECT_FALSE(out["tool"]["open"].AsBool());
  EXPECT_EQ(out["page"].AsInt(), 3);
}
