/*
 * Starts the headless game on content folders that each carry one deliberate fault, and expects
 * exit code 2 with output holding both texts the row asks for. For each table row the test makes a
 * fresh linked copy of the content, edits or removes one file in it, and hands that folder to the
 * runner through --content. The copy shares its data with the shipped files, so an edit must put a
 * new file in place rather than write into the old one.
 */
#include <iterator>

#include "RunnerFixture.h"

namespace {

// A copy of the shipped content (hard links, so it costs nothing) with one fault: the game
// refuses it at start, naming the file and the entry.
class BrokenContentRunner : public Runner {
 protected:
  std::string Copy() const {
    const fs::path to = dir_ / "content";
    // Hard links cannot cross file systems or replace existing names; in either case this call
    // throws.
    fs::copy(ZEPH_CONTENT_DIR, to,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    return to.string();
  }
  // Changes the first match only, so from must first occur in the entry the row names.
  static void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text;
    {
      // The inner scope closes the reader before the file is removed, which Windows would
      // otherwise normally refuse.
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    text.replace(at, from.size(), to);
    fs::remove(file);  // a hard link: the shipped file stays as it is
    std::ofstream(file, std::ios::binary) << text;
  }
};

struct Fault {
  const char* name;
  const char* file;  // under the content folder
  const char* from;  // replaced by to; nullptr: the file is removed
  const char* to;
  // Can differ from file: a missing audio/rooster.wav is reported against data/sounds.json, which
  // refers to it.
  const char* shown;  // the file the message names
  const char* named;  // and the entry
};

TEST_F(BrokenContentRunner, EachFaultIsAContentErrorNamingFileAndEntry) {
  const Fault faults[] = {
      {"evolution at level 0", "data/species.json", "\"requiredLevel\": 16", "\"requiredLevel\": 0",
       "data/species.json", "species[0].evolutions[0].requiredLevel"},
      {"icon in no atlas", "data/items.json", "\"icon\": \"item_axe\"", "\"icon\": \"item_axx\"",
       "data/items.json", "item_axx"},
      {"sound that is no clip", "data/sounds.json", "\"rooster\"", "\"roostr\"", "data/sounds.json",
       "sounds[0]"},
      {"missing sound file", "audio/rooster.wav", nullptr, nullptr, "data/sounds.json",
       "sounds[0]"},
      {"missing night layer", "audio/music_lake_night.wav", nullptr, nullptr, "data/sounds.json",
       "nightLayers.music_lake"},
      {"night layer of no music", "data/sounds.json",
       "\"music_lake\": ", "\"music_lakes\": ", "data/sounds.json", "nightLayers.music_lakes"},
      {"unknown dialogue key", "data/dialogue.json", "{\"name\": \"sign_farm\",",
       "{\"name\": \"sign_farm\", \"line\": [],", "data/dialogue.json", "unknown key \"line\""},
      {"missing tile-set image", "maps/tilesets/map0_tiles.png", nullptr, nullptr, "map0_tiles.tsj",
       "map0_tiles.png"},
      {"missing atlas image", "art/items.png", nullptr, nullptr, "art/items.json", "items.png"},
      {"missing species frame", "art/zephlets.json", "\"tindle_back\"", "\"tindle_bakc\"",
       "data/species.json", "species[0] (Tindle)"},
  };
  for (const Fault& f : faults) {
    // Clears the previous row's fault and frees the names for new links; on the first row there is
    // nothing to remove.
    fs::remove_all(dir_ / "content");
    const std::string content = Copy();
    const fs::path file = fs::path(content) / f.file;
    if (f.from) {
      Replace(file, f.from, f.to);
    } else {
      fs::remove(file);
    }
    auto r = Exec("--headless --new-game --frames 1 --content " + content);
    EXPECT_EQ(r.exitCode, 2) << f.name << "\n" << r.output;
    EXPECT_NE(r.output.find(f.shown), std::string::npos) << f.name << "\n" << r.output;
    EXPECT_NE(r.output.find(f.named), std::string::npos) << f.name << "\n" << r.output;
  }
}

}  // namespace
