/*
 * Turns the "data" of a tile layer or chunk into a list of gids of known length. Read takes a JSON
 * list as it is; text goes through DecodeBase64, then Inflate or Unzstd when a compression is
 * named, and is put together from little-endian bytes. The size worked out from the cell count
 * caps both decompressors, and problems are reported through the data node.
 */
#include "engine/tiles/TiledTileData.h"

#include <zlib.h>
#include <zstd.h>
#include <zstd_errors.h>

#include <limits>
#include <string>

#include "engine/data/DataNode.h"

namespace engine {

namespace {

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string Bytes(size_t n) {
  return std::to_string(n) + " bytes";
}

}  // namespace

// Collects six bits per character and emits a byte whenever eight are waiting. "AQAA" has the
// values 0, 16, 0, 0: after the second, 12 bits are held, 16 >> 4 gives byte 1 and four bits stay;
// the rest gives 0, 0. Bits left over at the end are dropped.
std::vector<uint8_t> TiledTileData::DecodeBase64(const DataNode& data) {
  std::string text = data.AsString();
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
    int v = Base64Value(c);
    if (v < 0) data.Fail("bad base64 data");
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
    }
  }
  return bytes;
}

// One spare byte of room tells "exactly size" from "more than size" without inflating more.
std::vector<uint8_t> TiledTileData::Inflate(const DataNode& data, const std::vector<uint8_t>& in,
                                            bool gzip, size_t size) {
  const char* name = gzip ? "gzip" : "zlib";
  if (in.size() > std::numeric_limits<uInt>::max()) data.Fail(std::string(name) + " data too long");
  std::vector<uint8_t> out(size + 1);
  z_stream z{};
  // 15 is the largest window; adding 16 makes zlib expect a gzip wrapper instead of its own.
  if (inflateInit2(&z, gzip ? 15 + 16 : 15) != Z_OK) data.Fail("cannot start inflating");
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int result = inflate(&z, Z_FINISH);
  size_t produced = z.total_out;
  inflateEnd(&z);
  // Tested before the stream end, because output that overfills the buffer also stops short of
  // Z_STREAM_END and would be called corrupt.
  if (produced > size)
    data.Fail(std::string(name) + " data inflates to more than " + Bytes(size) + " (" +
              std::to_string(size / 4) + " cells)");
  if (result != Z_STREAM_END) data.Fail(std::string("corrupt or truncated ") + name + " data");
  if (produced != size)
    data.Fail(std::string(name) + " data holds " + Bytes(produced) + ", expected " + Bytes(size));
  out.resize(size);
  return out;
}

std::vector<uint8_t> TiledTileData::Unzstd(const DataNode& data, const std::vector<uint8_t>& in,
                                           size_t size) {
  // One-shot decompression writes straight into the capped buffer: no window is allocated.
  std::vector<uint8_t> out(size + 1);
  size_t produced = ZSTD_decompress(out.data(), out.size(), in.data(), in.size());
  if (ZSTD_isError(produced)) {
    // Raised when the data runs over by two bytes or more; a single extra byte fits the spare one
    // and is caught by the size check below.
    if (ZSTD_getErrorCode(produced) == ZSTD_error_dstSize_tooSmall)
      data.Fail("zstd data decompresses to more than " + Bytes(size));
    data.Fail(std::string("corrupt zstd data: ") + ZSTD_getErrorName(produced));
  }
  if (produced != size)
    data.Fail("zstd data holds " + Bytes(produced) + ", expected " + Bytes(size));
  out.resize(size);
  return out;
}

std::vector<uint32_t> TiledTileData::Read(const DataNode& block, std::string_view compression,
                                          size_t cells) {
  DataNode data = block["data"];
  std::vector<uint32_t> gids;
  if (data.IsArray()) {
    if (!compression.empty()) data.Fail("a list of gids cannot be compressed");
    gids = data.AsUInt32List();
  } else {
    std::vector<uint8_t> bytes = DecodeBase64(data);
    size_t size = cells * 4;
    if (compression == "zlib" || compression == "gzip")
      bytes = Inflate(data, bytes, compression == "gzip", size);
    else if (compression == "zstd")
      bytes = Unzstd(data, bytes, size);
    else if (!compression.empty())
      data.Fail("unknown compression \"" + std::string(compression) + "\" (zlib, gzip, zstd)");
    // Only uncompressed data can fail here, since both decompressors return exactly size bytes.
    if (bytes.size() % 4 != 0) data.Fail("base64 data is not a whole number of tiles");
    gids.resize(bytes.size() / 4);
    for (size_t i = 0; i < gids.size(); ++i) {
      const uint8_t* b = &bytes[4 * i];
      // The top byte is made unsigned before the shift, as 128 or more would reach the sign bit of
      // an int. Bytes 1, 0, 0, 128 give 0x80000001.
      gids[i] = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
  }
  if (gids.size() != cells)
    data.Fail("tile data holds " + std::to_string(gids.size()) + " cells, expected " +
              std::to_string(cells));
  return gids;
}

}  // namespace engine
