/*
 * Gathers the names listed in the art and audio manifests, walks the content files and reports
 * each sprite or sound reference that matches none of them. The key of a property decides whether
 * its text is a reference and of which kind; the text then loses its file extension and is looked
 * up. Other tests check the frames of each species and load the generated art through the sprite
 * catalog. A fixture runs the same checker over small files in a temporary folder, where the
 * missing names are known.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataNode.h"
#include "engine/render/SpriteCatalog.h"

// Every sprite and sound that content names must be made by the art and audio generators.
namespace {

namespace fs = std::filesystem;
using engine::DataNode;

// The sprites need an ordered set, because HasSprite searches it by prefix with lower_bound.
struct AssetNames {
  std::set<std::string> sprites;  // frames and animations
  std::set<std::string> sounds;
};

void AddAll(const DataNode& list, std::set<std::string>& into) {
  for (size_t i = 0; i < list.Size(); ++i) into.insert(list[i].AsString());
}

// Frames and animations share one set, so a reference may name either without saying which.
AssetNames LoadManifests(const std::string& contentDir) {
  AssetNames names;
  DataNode art = DataNode::LoadFile(contentDir + "/art/manifest.json");
  AddAll(art["frames"], names.sprites);
  AddAll(art["animations"], names.sprites);
  AddAll(DataNode::LoadFile(contentDir + "/audio/manifest.json")["clips"], names.sounds);
  return names;
}

bool EndsWith(const std::string& s, const std::string& end) {
  // The size test comes first: with a longer end the unsigned subtraction would wrap round.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

enum class Kind { None, Sprite, Sound };

// Plain keys are matched whole and compound ones by suffix, with case: "sound" is in the list,
// "hitSound" ends in "Sound", and "label" is neither, so its text is not looked up.
Kind KindOfKey(const std::string& key) {
  static const std::set<std::string> sprites = {"sprite", "icon", "frontSprite", "backSprite",
                                                "walkSprite"};
  static const std::set<std::string> sounds = {"sound", "clip", "music"};
  if (sprites.count(key) || EndsWith(key, "Sprite")) return Kind::Sprite;
  if (sounds.count(key) || EndsWith(key, "Sound") || EndsWith(key, "Music") ||
      EndsWith(key, "Clip")) {
    return Kind::Sound;
  }
  return Kind::None;
}

std::string StripExtension(std::string name) {
  for (const char* ext : {".png", ".wav", ".ogg"}) {
    // At most one extension goes: "menu_move.wav" becomes "menu_move", while a name with another
    // ending stays as it is.
    if (EndsWith(name, ext)) return name.substr(0, name.size() - std::string(ext).size());
  }
  return name;
}

// A sprite may name a frame, an animation, or a set of frames by their common prefix
// ("hero_a" for hero_a_walk_down_0 ...).
bool HasSprite(const AssetNames& names, const std::string& name) {
  if (names.sprites.count(name)) return true;
  // If a name with this prefix exists, lower_bound lands on the first of them, so one look is
  // enough. The added "_" keeps "hero_a" from matching a name such as "hero_ab_walk".
  auto it = names.sprites.lower_bound(name + "_");
  return it != names.sprites.end() && it->rfind(name + "_", 0) == 0;
}

// Collects over all files it is given, so one run lists every missing name. It holds the names by
// reference, and they must outlive it.
class ReferenceChecker {
 public:
  explicit ReferenceChecker(const AssetNames& names) : names_(names) {}

  void CheckFile(const fs::path& file) { Walk(DataNode::LoadFile(file.string())); }
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  void Walk(const DataNode& node) {
    if (node.IsArray()) {
      for (size_t i = 0; i < node.Size(); ++i) Walk(node[i]);
    } else if (node.IsObject()) {
      WalkObject(node);
    }
  }

  void WalkObject(const DataNode& node) {
    // Tiled keeps custom properties as {"name": ..., "value": ...}.
    if (node["name"].IsString() && node.Has("value")) {
      // The kind comes from the text of "name" and not from a key: {"name": "doorSprite", "value":
      // "door_9"} looks up door_9 as a sprite. The key "value" has no kind itself, so the loop
      // below does not report it twice.
      Check(KindOfKey(node["name"].AsString()), node["value"]);
    }
    for (const std::string& key : node.Keys()) {
      Kind kind = KindOfKey(key);
      if (kind != Kind::None) Check(kind, node[key]);
      // Walked even after a check, since the value may hold objects with references of their own.
      // Walk reports no bare strings, so nothing is counted double.
      Walk(node[key]);
    }
  }

  // An array passes its kind on to its elements, as in "walkSprite": ["hero_a", "hero_z"].
  // Numbers, objects and empty texts are not taken for references.
  void Check(Kind kind, const DataNode& value) {
    if (kind == Kind::None) return;
    if (value.IsArray()) {
      for (size_t i = 0; i < value.Size(); ++i) Check(kind, value[i]);
      return;
    }
    if (!value.IsString() || value.AsString().empty()) return;
    std::string name = StripExtension(value.AsString());
    // Only sprites may be named by a prefix; a sound needs its exact name.
    bool found = kind == Kind::Sprite ? HasSprite(names_, name) : names_.sounds.count(name) > 0;
    if (!found) {
      missing_.push_back(value.Source() + ": " + value.Path() + ": no " +
                         (kind == Kind::Sprite ? "sprite" : "sound") + " \"" + name + "\"");
    }
  }

  const AssetNames& names_;
  std::vector<std::string> missing_;
};

bool IsContentFile(const fs::path& p) {
  std::string ext = p.extension().string();
  return ext == ".json" || ext == ".tmj" || ext == ".tsj" || ext == ".world";
}

std::vector<std::string> CheckFolders(const AssetNames& names,
                                      const std::vector<fs::path>& folders) {
  ReferenceChecker checker(names);
  for (const fs::path& folder : folders) {
    if (!fs::exists(folder)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && IsContentFile(entry.path())) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) checker.CheckFile(f);
  }
  return checker.Missing();
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The art generator names a species' frames by its name in lower case, words joined by "_".
std::string SpriteKey(const std::string& name) {
  std::string key;
  // Marks a separator seen but not yet written. It is written only before the next letter or
  // digit, so runs shrink to one "_" and none stands at either end: "Mr. Quill" gives "mr_quill".
  bool gap = false;
  for (char c : name) {
    // The cast is needed because isalnum and tolower are undefined for negative char values.
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !key.empty()) key += '_';
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      gap = false;
    } else {
      gap = true;
    }
  }
  return key;
}

const std::string kContent = ZEPH_CONTENT_DIR;

}  // namespace

TEST(AssetReferences, EveryNameThatContentUsesIsGenerated) {
  AssetNames names = LoadManifests(kContent);
  auto missing = CheckFolders(names, {kContent + "/data", kContent + "/input", kContent + "/maps"});
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

TEST(AssetReferences, EverySpeciesHasBattleAndWalkingSprites) {
  const std::string file = kContent + "/data/species.json";
  if (!fs::exists(file)) GTEST_SKIP() << "no species data yet";
  AssetNames names = LoadManifests(kContent);
  DataNode species = DataNode::LoadFile(file)["species"];
  std::vector<std::string> missing;
  for (size_t i = 0; i < species.Size(); ++i) {
    std::string key = SpriteKey(species[i]["name"].AsString());
    for (const char* view :
         {"_front", "_back", "_walk_down", "_walk_up", "_walk_left", "_walk_right"}) {
      // An exact lookup, without HasSprite's prefix rule: each of the six names must itself be a
      // frame or an animation.
      if (!names.sprites.count(key + view))
        missing.push_back(species[i].Path() + ": " + key + view);
    }
  }
  EXPECT_TRUE(missing.empty()) << "run make assets:\n" << Join(missing);
}

class AssetReferencesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    dir_ = fs::temp_directory_path() /
           ("zeph_asset_refs_" + std::to_string(getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    // Write opens files but makes no folders, so the nested one has to exist beforehand.
    fs::create_directories(dir_ / "maps" / "town");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const fs::path& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }

  fs::path dir_;
};

TEST_F(AssetReferencesFixture, ReportsEachMissingNameWithItsFileAndPath) {
  AssetNames names{{"grass", "hero_a_walk_down_0", "water"}, {"menu_move", "music_title"}};
  // Here "grass" matches exactly, "menu_move.wav" after losing its extension and "hero_a" by
  // prefix; the other three names are the faults to be found.
  Write("items.json",
        R"({"items": [{"icon": "grass"}, {"icon": "item_gone", "useSound": "menu_move.wav"},
                      {"hitSound": "no_clip", "frames": {"walkSprite": ["hero_a", "hero_z"]}}]})");
  Write("maps/town/square.tmj",
        R"({"layers": [{"objects": [{"properties": [
             {"name": "music", "type": "string", "value": "music_title"},
             {"name": "doorSprite", "type": "string", "value": "door_9"},
             {"name": "label", "type": "string", "value": "not_an_asset"}]}]}]})");
  // The .txt extension keeps this file out of the check, though its key would count.
  Write("notes.txt", R"({"icon": "ignored, not content"})");

  auto missing = CheckFolders(names, {dir_});

  std::vector<std::string> expected = {
      (dir_ / "items.json").string() + ": items[1].icon: no sprite \"item_gone\"",
      (dir_ / "items.json").string() + ": items[2].frames.walkSprite[1]: no sprite \"hero_z\"",
      (dir_ / "items.json").string() + ": items[2].hitSound: no sound \"no_clip\"",
      (dir_ / "maps/town/square.tmj").string() +
          ": layers[0].objects[0].properties[1].value: no sprite \"door_9\"",
  };
  // Both lists are sorted, so the test does not depend on the order in which keys are walked.
  std::sort(missing.begin(), missing.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(missing, expected);
}

TEST(AssetReferences, SpeciesNamesBecomeFrameKeys) {
  EXPECT_EQ(SpriteKey("Tindle"), "tindle");
  EXPECT_EQ(SpriteKey("Mr. Quill"), "mr_quill");
  EXPECT_EQ(SpriteKey("Zap-O 2"), "zap_o_2");
}

TEST(AssetReferences, TheRendererLoadsEveryGeneratedAtlas) {
  engine::Log log;
  std::vector<std::string> errors;
  // Keeps the logged messages so that a failed load can show them.
  log.AddListener([&](const engine::LogEntry& e) { errors.push_back(e.message); });
  engine::SpriteCatalog catalog;
  EXPECT_TRUE(catalog.LoadDirectory(kContent + "/art", log)) << Join(errors);
  DataNode art = DataNode::LoadFile(kContent + "/art/manifest.json");
  for (size_t i = 0; i < art["frames"].Size(); ++i) {
    std::string frame = art["frames"][i].AsString();
    EXPECT_GE(catalog.FindFrame(frame), 0) << frame;
  }
  EXPECT_NE(catalog.FindAnimation("water"), nullptr);
}
