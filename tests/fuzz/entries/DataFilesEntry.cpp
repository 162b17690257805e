#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzEntries.h"
#include "engine/data/DataNode.h"
#include "entries/FuzzContent.h"
#include "game/audio/SoundLists.h"
#include "game/battle/EncounterLoader.h"
#include "game/battle/TrainerLoader.h"
#include "game/items/ItemDatabase.h"

namespace fuzz {

namespace {

template <typename Read>
void Refusable(Read read) {
  try {
    read();
  } catch (const engine::ContentError&) {
  }
}

// The loaders read files: the bytes go to one file of this process, beside the shipped
// content's audio folder so a sound list's clips resolve as in the game.
const std::string& FuzzFile() {
  static const std::string path = (std::filesystem::temp_directory_path() /
                                   ("zeph_fuzz_data_" + std::to_string(getpid()) + ".json"))
                                      .string();
  return path;
}

}  // namespace

// The game's data files (items, sounds, trainers, encounters) through their own loaders.
void DataFiles(const uint8_t* data, size_t size) {
  const ShippedContent& shipped = ShippedContent::Get();
  const std::string& file = FuzzFile();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Refusable([&] {
    game::ItemDatabase items;
    items.Load(file, shipped.db.Moves());
  });
  Refusable([&] { (void)game::SoundLists::Load(file); });
  Refusable([&] { (void)game::TrainerLoader::Load(file, shipped.db); });
  Refusable([&] { (void)game::EncounterLoader::Load(file, shipped.db); });
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

}  // namespace fuzz
