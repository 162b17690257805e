/*
 * Builds small sound files in a temporary folder and checks that their play time is read from the
 * header. WriteWav produces a valid file byte by byte, and the test compares the single-file
 * reader with the device's folder scan, which stores the lengths by clip name. Text posing as a
 * wave file and an absent file both have to yield no length.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/WavLength.h"

namespace {

// Writes the lowest byte first, the order RIFF files use, whatever the byte order of the machine.
void PutU32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A mono 16-bit file with an extra chunk before the data, as some tools write.
void WriteWav(const std::string& path, uint32_t rate, uint32_t samples) {
  std::ofstream out(path, std::ios::binary);
  uint32_t dataSize = samples * 2;
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk, 13 for the LIST
  // header and its 5 bytes, 1 for padding, 8 for the data header, then the samples.
  PutU32(out, 4 + 24 + 13 + 1 + 8 + dataSize);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  out.put(1).put(0).put(1).put(0);  // PCM, mono
  PutU32(out, rate);
  PutU32(out, rate * 2);
  out.put(2).put(0).put(16).put(0);
  out.write("LIST", 4);
  PutU32(out, 5);  // odd size: padded
  out.write("abcde", 5).put(0);
  out.write("data", 4);
  PutU32(out, dataSize);
  for (uint32_t i = 0; i < dataSize; ++i) out.put(0);
}

}  // namespace

TEST(WavLength, ReadsTheHeaderAndRefusesOtherFiles) {
  auto dir = std::filesystem::temp_directory_path() / ("zeph_wav_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // 12000 samples at 8000 per second last 1.5 seconds; in bytes, 24000 over a rate of 16000.
  WriteWav((dir / "crow.wav").string(), 8000, 12000);
  std::ofstream((dir / "note.wav").string()) << "not a wave file";
  EXPECT_NEAR(*platform::WavLength((dir / "crow.wav").string()), 1.5f, 1e-5f);
  EXPECT_FALSE(platform::WavLength((dir / "note.wav").string()));
  EXPECT_FALSE(platform::WavLength((dir / "absent.wav").string()));

  engine::Engine e;
  platform::HeadlessAudio device(e);
  // The folder holds two .wav files, but note.wav has no readable header, so one clip is counted.
  EXPECT_EQ(device.ReadClipLengths(dir.string()), 1);
  EXPECT_NEAR(device.ClipLength("crow"), 1.5f, 1e-5f);
  std::filesystem::remove_all(dir);
}
