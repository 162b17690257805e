/*
 * Feeds small JSON atlases through parsing, cataloguing, folder loading and drawing, and checks
 * both the accepted data and the wording of the errors. Parsing turns text into a SpriteAtlas, and
 * a SpriteCatalog then merges atlases and resolves frame names to indexes. Single atlases fail by
 * throwing ContentError, while a folder load reports through the log and carries on. The last
 * tests go through the harness, where renderers look up names during frames and the platform
 * counts what was drawn.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/DataNode.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "testkit/Harness.h"

using engine::ContentError;
using engine::DataNode;
using engine::SpriteAtlas;

namespace {

// Labels the text as terrain.json, which is the file name the error tests then expect to find in
// messages.
SpriteAtlas Parse(const std::string& text) {
  return SpriteAtlas::Parse(DataNode::Parse(text, "terrain.json"));
}

TEST(SpriteAtlas, ReadsFramesPivotsBordersAndAnimations) {
  SpriteAtlas a = Parse(R"({"image": "terrain.png",
    "frames": {"grass": {"x": 0, "y": 16, "w": 16, "h": 32, "pivot": [0.5, 1]},
               "panel": {"x": 16, "y": 0, "w": 24, "h": 24, "border": [4, 5, 6, 7]}},
    "animations": {"water": {"frames": ["grass", "panel"], "fps": 4, "loop": false}}})");
  EXPECT_EQ(a.image, "terrain.png");
  ASSERT_EQ(a.frames.size(), 2u);
  // Picks the frames by name because the test does not rely on frames keeping the order of the
  // JSON keys.
  const auto& grass = a.frames[0].name == "grass" ? a.frames[0] : a.frames[1];
  const auto& panel = a.frames[0].name == "grass" ? a.frames[1] : a.frames[0];
  EXPECT_EQ(grass.y, 16);
  EXPECT_EQ(grass.h, 32);
  EXPECT_FLOAT_EQ(grass.pivotY, 1);
  EXPECT_FLOAT_EQ(panel.pivotX, 0.5f);  // default pivot is the centre
  EXPECT_EQ(panel.border[0], 4);
  EXPECT_EQ(panel.border[3], 7);
  // grass gives no border, so its sides must read as 0.
  EXPECT_EQ(grass.border[2], 0);
  const auto& water = a.animations.at("water");
  EXPECT_EQ(water.frames.size(), 2u);
  EXPECT_FLOAT_EQ(water.fps, 4);
  EXPECT_FALSE(water.loop);
}

// One malformed atlas with the text its error has to contain. The mustName text is usually the
// path to the entry, such as frames.rock.h, so that an author can find the mistake in a large
// file.
struct BadAtlas {
  const char* what;
  const char* json;
  const char* mustName;  // besides the file
};

class SpriteAtlasErrors : public ::testing::TestWithParam<BadAtlas> {};

// Only ContentError is caught, so another exception type fails the case as well. Both the file
// name and the entry must appear in the one message.
TEST_P(SpriteAtlasErrors, NameTheFileAndTheEntry) {
  const BadAtlas& c = GetParam();
  try {
    Parse(c.json);
    FAIL() << c.what << ": accepted";
  } catch (const ContentError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("terrain.json"), std::string::npos) << m;
    EXPECT_NE(m.find(c.mustName), std::string::npos) << m;
  }
}

// Each row breaks one rule, so its error can come from that rule alone. In the border row, 5 + 5 =
// 10 is more than the 8 pixels of the frame. The 1e300 rows are valid JSON numbers that fit
// neither an int nor a float, so they must be refused before being narrowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteAtlasErrors,
    ::testing::Values(
        BadAtlas{"not json", R"({"image": )", "JSON"},
        BadAtlas{"no image", R"({"frames": {}})", "image"},
        BadAtlas{"missing size",
                 R"({"image": "t.png", "frames": {"rock": {"x": 0, "y": 0, "w": 16}}})",
                 "frames.rock.h"},
        BadAtlas{"text size",
                 R"({"image": "t.png", "frames": {"rock": {"x": 0, "y": 0, "w": "16", "h": 16}}})",
                 "frames.rock.w"},
        BadAtlas{"zero width",
                 R"({"image": "t.png", "frames": {"rock": {"x": 0, "y": 0, "w": 0, "h": 16}}})",
                 "frames.rock"},
        BadAtlas{"negative x",
                 R"({"image": "t.png", "frames": {"rock": {"x": -1, "y": 0, "w": 8, "h": 8}}})",
                 "frames.rock"},
        BadAtlas{
            "short pivot",
            R"({"image": "t.png", "frames": {"tree": {"x": 0, "y": 0, "w": 8, "h": 8, "pivot": [0.5]}}})",
            "frames.tree.pivot"},
        BadAtlas{
            "border too wide",
            R"({"image": "t.png", "frames": {"box": {"x": 0, "y": 0, "w": 8, "h": 8, "border": [5, 0, 5, 0]}}})",
            "frames.box.border"},
        BadAtlas{
            "negative border",
            R"({"image": "t.png", "frames": {"box": {"x": 0, "y": 0, "w": 8, "h": 8, "border": [0, -1, 0, 0]}}})",
            "frames.box.border[1]"},
        BadAtlas{
            "still animation",
            R"({"image": "t.png", "frames": {}, "animations": {"water": {"frames": ["a"], "fps": 0}}})",
            "animations.water.fps"},
        BadAtlas{"misspelt key",
                 R"({"image": "t.png", "frames": {"rock": {"x": 0, "y": 0, "w": 8, "h": 8,
                     "pivto": [0.5, 0]}}})",
                 "frames.rock: unknown key \"pivto\" (did you mean \"pivot\"?)"},
        BadAtlas{"width beyond int",
                 R"({"image": "t.png", "frames": {"rock": {"x": 0, "y": 0, "w": 1e300, "h": 8}}})",
                 "frames.rock.w"},
        BadAtlas{"pivot beyond float",
                 R"({"image": "t.png", "frames": {"rock": {"x": 0, "y": 0, "w": 8, "h": 8,
                     "pivot": [1e300, 0]}}})",
                 "frames.rock.pivot[0]"},
        BadAtlas{"frameless animation",
                 R"({"image": "t.png", "frames": {}, "animations": {"water": {"frames": []}}})",
                 "animations.water.frames"}));

// Frame names are shared by all atlases in a catalog, so a second grass is refused even though it
// comes from another image and file.
TEST(SpriteCatalog, AnimationOfAMissingFrameAndDuplicateFramesAreRefused) {
  engine::SpriteCatalog catalog;
  catalog.Add(
      Parse(R"({"image": "t.png", "frames": {"grass": {"x": 0, "y": 0, "w": 16, "h": 16}}})"));
  try {
    // Parsed under a different file name so that the message can be checked for both sides of the
    // clash: units.json, which repeats the name, and terrain.json, which had it first.
    catalog.Add(SpriteAtlas::Parse(DataNode::Parse(
        R"({"image": "u.png", "frames": {"grass": {"x": 0, "y": 0, "w": 16, "h": 16}}})",
        "units.json")));
    FAIL() << "duplicate frame accepted";
  } catch (const ContentError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("units.json"), std::string::npos) << m;
    EXPECT_NE(m.find("grass"), std::string::npos) << m;
    EXPECT_NE(m.find("terrain.json"), std::string::npos) << m;
  }
  // The animation names water_9, which neither this atlas nor the one already added defines.
  EXPECT_THROW(catalog.Add(Parse(R"({"image": "t.png", "frames": {},
      "animations": {"water": {"frames": ["water_9"], "fps": 4}}})")),
               ContentError);
  // The two refusals leave the first atlas usable, and the refused animation does not register its
  // frame name. An unknown name gives -1, so 0 is a valid index.
  EXPECT_GE(catalog.FindFrame("grass"), 0);
  EXPECT_EQ(catalog.FindFrame("water_9"), -1);
}

// Gives each test an art folder of its own on disk and removes it afterwards.
class TempArt : public ::testing::Test {
 protected:
  TempArt() {
    // The process id and test name together keep tests that run in parallel processes out of each
    // other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("zeph_art_" + std::to_string(getpid()) + "_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A process id can be reused, so files left by an earlier run that ended abruptly are cleared
    // before the folder is made.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~TempArt() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // later load reads it.
    std::ofstream(dir / name) << text;
  }
  std::filesystem::path dir;
};

TEST_F(TempArt, LoadingAFolderKeepsGoodAtlasesAndReportsBadOnes) {
  // Of the four files, only b_broken.json may cause a report: its rock frame lacks y, w and h. The
  // text file and manifest.json are not atlases and have to be passed over silently.
  Write("a_terrain.json",
        R"({"image": "a.png", "frames": {"grass": {"x": 0, "y": 0, "w": 16, "h": 16}}})");
  Write("b_broken.json", R"({"image": "b.png", "frames": {"rock": {"x": 0}}})");
  Write("notes.txt", "not an atlas");
  Write("manifest.json", R"({"atlases": ["a_terrain"], "frames": ["grass"]})");
  engine::Log log;
  std::vector<std::string> errors;
  // The listener ignores the kind of entry, so the later count of one also shows that nothing else
  // was logged during the load.
  log.AddListener([&](const engine::LogEntry& e) { errors.push_back(e.message); });
  engine::SpriteCatalog catalog;
  // One bad file makes the result false, yet the good atlas and the placeholder frame are still
  // available.
  EXPECT_FALSE(catalog.LoadDirectory(dir.string(), log));
  EXPECT_GE(catalog.FindFrame("grass"), 0);
  EXPECT_GE(catalog.FindFrame(engine::kPlaceholderFrame), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("b_broken.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("frames.rock"), std::string::npos) << errors[0];
}

TEST_F(TempArt, UnknownSpriteIsReportedOnceAndStillDrawn) {
  Write("terrain.json",
        R"({"image": "t.png", "frames": {"grass": {"x": 0, "y": 0, "w": 16, "h": 16}}})");
  testkit::Harness h;
  ASSERT_TRUE(h.engine().render().LoadSprites(dir.string()));
  h.engine().CreateObject("a").AddComponent<engine::SpriteRenderer>("gras");
  h.engine().CreateObject("b").AddComponent<engine::SpriteRenderer>("gras");
  h.engine().CreateObject("c").AddComponent<engine::SpriteRenderer>("grass");
  // Two objects share the misspelt name over five frames, and still only one error is expected, so
  // the report is made per name and not per object or frame.
  h.Step(5);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("\"gras\""), std::string::npos);
  EXPECT_EQ(h.platform().lastFrame().spritesDrawn, 3);  // the two typos as placeholders
}

// With no art loaded, a missing name is expected and must not be reported, unlike a typo among
// loaded sprites. The object is still drawn.
TEST(SpriteCatalog, WithoutArtNothingIsReportedAndBuiltInsExist) {
  testkit::Harness h;
  h.engine().CreateObject("a").AddComponent<engine::SpriteRenderer>("hero_walk_down_1");
  h.Step(2);
  EXPECT_TRUE(h.errors().empty());
  EXPECT_EQ(h.platform().lastFrame().spritesDrawn, 1);
  std::vector<uint32_t> pixels;
  SpriteAtlas::BuiltInPixels(pixels);
  ASSERT_EQ(pixels.size(), size_t{SpriteAtlas::kBuiltInWidth} * SpriteAtlas::kBuiltInHeight);
  const auto& cat = h.engine().render().sprites();
  const auto& white = cat.Frame(cat.FindFrame(engine::kWhiteFrame));
  // Pixels are stored row by row, so the index is row times width plus column. The sample lies 3
  // pixels in from the frame's corner, and the cast makes the multiplication run in size_t.
  EXPECT_EQ(pixels[static_cast<size_t>(white.y + 3) * SpriteAtlas::kBuiltInWidth + white.x + 3],
            0xffffffffu);
}

}  // namespace
