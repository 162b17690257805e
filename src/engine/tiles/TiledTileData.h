#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class DataNode;

// The gids of one tile layer or chunk as Tiled stores them: a JSON list, or base64 text of
// little-endian 32-bit gids, optionally compressed (zlib, gzip or zstd). The data must hold
// exactly `cells` gids; compressed data is never inflated beyond that.
class TiledTileData {
 public:
  // block carries "data"; compression is the layer's ("" when none).
  static std::vector<uint32_t> Read(const DataNode& block, std::string_view compression,
                                    size_t cells);

 private:
  static std::vector<uint8_t> DecodeBase64(const DataNode& data);
  static std::vector<uint8_t> Inflate(const DataNode& data, const std::vector<uint8_t>& in,
                                      bool gzip, size_t size);
  static std::vector<uint8_t> Unzstd(const DataNode& data, const std::vector<uint8_t>& in,
                                     size_t size);
};

}  // namespace engine
