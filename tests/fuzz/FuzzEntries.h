#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One entry per reader of outside data. Each feeds the bytes to its reader and lets only the
// reader's documented error through as a refusal; anything else (another exception, a crash,
// undefined behaviour) is a fault. The fuzzers and the corpus replay test share these.
namespace fuzz {

using Entry = void (*)(const uint8_t* data, size_t size);

void Map(const uint8_t* data, size_t size);          // Tiled maps (.tmj)
void TileSet(const uint8_t* data, size_t size);      // Tiled tile sets (.tsj)
void Content(const uint8_t* data, size_t size);      // content JSON through every loader
void Records(const uint8_t* data, size_t size);      // the game's text records
void InputScript(const uint8_t* data, size_t size);  // headless input scripts
void Bindings(const uint8_t* data, size_t size);     // input bindings
void Stored(const uint8_t* data, size_t size);       // values of the secure store
void Slots(const uint8_t* data, size_t size);        // the bag's and the chests' records
void DataFiles(const uint8_t* data, size_t size);    // items, sounds, trainers, encounters

struct Target {
  std::string_view name;  // also the corpus folder, tests/fuzz/corpus/<name>
  Entry entry;
};

inline constexpr Target kTargets[] = {
    {"map", Map},
    {"tileset", TileSet},
    {"content", Content},
    {"records", Records},
    {"inputscript", InputScript},
    {"bindings", Bindings},
    {"stored", Stored},
    {"slots", Slots},
    {"datafiles", DataFiles},
};

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
