/*
 * Tests the PNG encoder by taking its output apart, and the win rate picture by sampling one pixel
 * in each cell. Chunks splits the encoded bytes with Read32 and recomputes each checksum, then
 * zlib inflates the image data so that it can be compared with the input rows.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "balance/PngWriter.h"
#include "balance/WinRatePicture.h"

namespace {

using balance::PngWriter;

// PNG stores its integers with the high byte first: 00 00 01 02 reads as 258. Four bytes must
// remain from `at`.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
  bool crcOk = false;
};

std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
  std::vector<Chunk> out;
  // The walk starts behind the 8 signature bytes. A chunk takes 12 + n bytes: length, type and
  // checksum of 4 each, plus n of data.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t n = Read32(png, at);
    Chunk c{std::string(png.begin() + static_cast<long>(at + 4),
                        png.begin() + static_cast<long>(at + 8)),
            std::vector<uint8_t>(png.begin() + static_cast<long>(at + 8),
                                 png.begin() + static_cast<long>(at + 8 + n))};
    // The checksum covers the type and the data but not the length, hence the start at + 4 and the
    // size n + 4.
    c.crcOk = Read32(png, at + 8 + n) == PngWriter::Crc32(&png[at + 4], n + 4);
    out.push_back(std::move(c));
    at += 12 + n;
  }
  return out;
}

// The file is what a PNG reader expects: signature, header, image data that inflates back
// to the rows (each behind its filter byte), and checksums that hold; also for a picture
// larger than one stored block.
TEST(PngWriter, RowsInflateBackFromTheFile) {
  // Side 200 gives 200 * 601 = 120200 raw bytes, more than the 65535 a stored deflate block can
  // hold; side 2 gives only 14.
  for (const int side : {2, 200}) {
    std::vector<uint8_t> rgb(static_cast<size_t>(side * side * 3));
    // The pattern repeats every 251 bytes, which does not divide the row length, so no two rows
    // are alike and a swapped row would show.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 % 251);
    const auto png = PngWriter::Encode(side, side, rgb);
    ASSERT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    const auto chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(Read32(chunks[0].data, 0), static_cast<uint32_t>(side));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const auto& c : chunks) EXPECT_TRUE(c.crcOk) << c.type;

    const size_t row = static_cast<size_t>(side) * 3;
    std::vector<uint8_t> raw((row + 1) * static_cast<size_t>(side));
    uLongf size = raw.size();
    // `size` goes in as the room available and comes back as the bytes written, so the next check
    // catches data that is too short.
    ASSERT_EQ(uncompress(raw.data(), &size, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(size, raw.size());
    for (int y = 0; y < side; ++y) {
      const auto begin = raw.begin() + static_cast<long>((row + 1) * static_cast<size_t>(y));
      // Filter 0 leaves the bytes as they are, which allows the direct comparison below.
      EXPECT_EQ(*begin, 0) << "filter of row " << y;
      EXPECT_TRUE(std::equal(begin + 1, begin + 1 + static_cast<long>(row),
                             rgb.begin() + static_cast<long>(row * static_cast<size_t>(y))))
          << "row " << y;
    }
  }
}

TEST(WinRatePicture, CellsShowTheirRateAndUnmetLevelsStayGrey) {
  balance::WinRatePicture p(2, {3, 8});
  p.Set(0, 0, 0.0);
  p.Set(0, 1, 1.0);
  p.Set(1, 0, 0.5);  // (1, 1) is never set: not met there
  const auto px = p.Pixels();
  // Samples a point three pixels into the cell, taking the grid to start at x 16 and y 8.
  auto at = [&](int row, int col) {
    const int x = 16 + col * balance::WinRatePicture::kCellWidth + 3;
    const int y = 8 + row * balance::WinRatePicture::kCellHeight + 3;
    const size_t i = static_cast<size_t>(y * p.width() + x) * 3;
    return std::vector<int>{px[i], px[i + 1], px[i + 2]};
  };
  auto colour = [](double rate) {
    const auto c = balance::WinRatePicture::RateColour(rate);
    return std::vector<int>{c.r, c.g, c.b};
  };
  EXPECT_EQ(at(0, 0), colour(0.0));
  EXPECT_EQ(at(0, 1), colour(1.0));
  EXPECT_EQ(at(1, 0), colour(0.5));
  // A rate of -1 asks RateColour for the colour of a cell that was never set.
  EXPECT_EQ(at(1, 1), colour(-1));
  EXPECT_GT(colour(1.0)[1], colour(1.0)[0]) << "a sure win is green";
  EXPECT_GT(colour(0.0)[0], colour(0.0)[1]) << "a sure loss is red";
}

}  // namespace
