/*
 * Builds a PNG in memory and writes it out in one go. Encode puts a filter byte before each pixel
 * row, wraps the rows in a zlib stream without compressing them, and packs the result into
 * checksummed chunks.
 */
#include "balance/PngWriter.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace balance {

namespace {

// The largest length that a stored block's 16-bit length field can hold.
constexpr size_t kStoredBlock = 65535;

// Most significant byte first, as both PNG and the zlib checksum need it: 320 becomes 00 00 01 40.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, PngWriter::Crc32(out.data() + start, out.size() - start));
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t c : data) {
    // Reducing at every step keeps both sums below 65536, so they fit side by side in 32 bits.
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// A zlib stream of stored blocks.
std::vector<uint8_t> Store(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z{0x78, 0x01};
  size_t at = 0;
  // Runs at least once, so empty input still gets the final block that a stream must end with.
  do {
    const size_t n = std::min(kStoredBlock, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    // The length goes low byte first, then its complement. For 100000 bytes the blocks hold 65535
    // and 34465; the second length is written A1 86 5E 79.
    z.push_back(static_cast<uint8_t>(n & 0xff));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n & 0xff));
    z.push_back(static_cast<uint8_t>((~n >> 8) & 0xff));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
  } while (at < raw.size());
  Put32(z, Adler32(raw));
  return z;
}

}  // namespace

// The inversions at the start and end cancel out between calls, so passing an earlier result as
// crc continues that checksum over the next piece of data.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgb) {
  const size_t row = static_cast<size_t>(width) * 3;
  // The sign tests come first, so a negative width is refused before its converted row size is
  // used.
  if (width <= 0 || height <= 0 || rgb.size() != row * static_cast<size_t>(height))
    throw std::invalid_argument("a picture of " + std::to_string(width) + "x" +
                                std::to_string(height) + " needs width * height * 3 bytes");
  std::vector<uint8_t> raw;
  // One extra byte a row for the filter: a 2x2 picture takes 2 * (6 + 1) = 14 bytes.
  raw.reserve((row + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto begin = rgb.begin() + static_cast<long>(row * static_cast<size_t>(y));
    raw.insert(raw.end(), begin, begin + static_cast<long>(row));
  }
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", Store(raw));
  Chunk(out, "IEND", {});
  return out;
}

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgb) {
  // Encoding comes before opening, so a wrong size throws without touching an existing file.
  const std::vector<uint8_t> bytes = Encode(width, height, rgb);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace balance
