/*
 * Finds the length of a WAV file by walking its chunks: the size of the data chunk is divided by
 * the bytes per second from the format chunk. The samples themselves are never read.
 */
#include "platform/headless/WavLength.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {

namespace {

// Builds the number from its lowest byte up, so the result does not depend on the host's byte
// order.
uint32_t ReadU32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

std::optional<float> WavLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return std::nullopt;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
    return std::nullopt;
  uint32_t byteRate = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    uint32_t size = ReadU32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
      byteRate = ReadU32(fmt + 8);
      // Sixteen bytes are already read, so a format chunk of 18 skips 2 more.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Without an earlier format chunk the rate is still 0, and there is nothing to divide by.
      if (byteRate == 0) return std::nullopt;
      // For example, 176400 bytes at 88200 bytes per second give 2 seconds.
      return static_cast<float>(static_cast<double>(size) / byteRate);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
    }
  }
  return std::nullopt;
}

}  // namespace platform
