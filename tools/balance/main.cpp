// zephlets_balance: the balance check. Fights every pair of the species the story's road
// offers at each of its levels, and each trainer against parties of its map's level, through
// the game's own battle system, and writes the tables and the picture into --out.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "balance/BalanceRun.h"
#include "balance/BalanceTable.h"
#include "balance/StoryPath.h"
#include "game/battle/TrainerLoader.h"
#include "game/zephlets/ZephletDatabase.h"

namespace {

struct BalanceOptions {
  std::string content = ZEPH_CONTENT_DIR;
  std::string out = "balance";
  std::string agent = "first";
  int battles = 8;
  int pairs = -1;
  unsigned long long seed = 1;
};

const char* kUsage =
    "usage: zephlets_balance [--out DIR] [--content DIR] [--battles N] [--pairs N]\n"
    "                        [--agent first|random] [--seed N]\n"
    "  --battles N  battles per pair and per trainer (8)\n"
    "  --pairs N    the first N pairs of each level only (all)\n";

bool ReadNumber(const char* text, long long min, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return end && *end == '\0' && end != text && out >= min;
}

bool Parse(int argc, char** argv, BalanceOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    long long n = 0;
    if (a == "--out") {
      o.out = v;
    } else if (a == "--content") {
      o.content = v;
    } else if (a == "--agent") {
      o.agent = v;
    } else if (a == "--battles" && ReadNumber(v, 1, n)) {
      o.battles = static_cast<int>(n);
    } else if (a == "--pairs" && ReadNumber(v, 0, n)) {
      o.pairs = static_cast<int>(n);
    } else if (a == "--seed" && ReadNumber(v, 0, n)) {
      o.seed = static_cast<unsigned long long>(n);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  BalanceOptions o;
  if (!Parse(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    const game::ZephletDatabase db = game::ZephletDatabase::Load(o.content);
    const balance::StoryPath path = balance::StoryPath::Load(o.content, db);
    const auto trainers = game::TrainerLoader::Load(o.content + "/data/trainers.json", db);
    balance::BalanceRun run(db, o.agent, o.seed);
    balance::BalanceTable table(db, path, trainers);
    table.RunPairs(run, o.battles, o.pairs);
    table.RunTrainers(run, o.battles);
    std::string error;
    if (!table.Write(o.out, error)) {
      std::fprintf(stderr, "zephlets_balance: %s\n", error.c_str());
      return 1;
    }
    std::printf("%zu pairs, %zu trainers: tables and picture in %s\n", table.pairs().size(),
                table.trainerRows().size(), o.out.c_str());
    for (const auto& t : table.trainerRows())
      std::printf("  %-22s %5.1f%% of %d\n", t.trainer->id.c_str(), 100 * t.tally.WinRate(),
                  t.tally.battles);
    if (table.Unfinished() > 0) {
      std::fprintf(stderr, "zephlets_balance: %d battles did not finish\n", table.Unfinished());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zephlets_balance: %s\n", e.what());
    return 1;
  }
  return 0;
}
