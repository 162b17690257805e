#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace balance {

// Writes 8-bit RGB pictures as PNG files with stored (uncompressed) deflate blocks: a few
// dozen lines instead of a dependency, for pictures of a few hundred pixels a side.
class PngWriter {
 public:
  // rgb: width * height * 3 bytes, rows top to bottom. False when the file cannot be written.
  static bool Write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& rgb);
  // The file's bytes, for tests and for Write.
  static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgb);
  static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
};

}  // namespace balance
