// Replays every saved fuzz input (inputs that once failed, and the seeds) through the same
// entry functions the fuzzers drive, in every build: a crash fails the program, an escaping
// exception fails the case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzEntries.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Corpus : public testing::TestWithParam<fuzz::Target> {};

TEST_P(Corpus, EveryInputIsReadOrRefused) {
  const fuzz::Target& target = GetParam();
  fs::path dir = fs::path(ZEPH_FUZZ_CORPUS_DIR) / target.name;
  ASSERT_TRUE(fs::is_directory(dir)) << dir;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << dir << " holds no input";
  for (const fs::path& file : files) {
    std::vector<uint8_t> bytes = ReadBytes(file);
    EXPECT_NO_THROW(target.entry(bytes.data(), bytes.size())) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(fuzz::kTargets),
                         [](const testing::TestParamInfo<fuzz::Target>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
