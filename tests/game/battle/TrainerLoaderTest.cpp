/*
 * Loads trainer lists from JSON files written for the test and checks the fields read, the lookup
 * by id and the refusal of bad content. The bad cases are made from one good trainer, so each
 * stays close to valid content.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "BattleFixture.h"
#include "engine/data/DataNode.h"
#include "game/battle/TrainerLoader.h"

namespace battletest {
namespace {

namespace fs = std::filesystem;

// The lower case "mirelit" is accepted for Mirelit, so the case of a species name does not matter
// here. With searches this text, so its exact spacing counts.
constexpr const char* kGood =
    R"({"id": "T", "name": "Pip", "figure": "hero_b", "party": ["Nibbun:4", "mirelit:5"],
        "before": ["Hi!"], "after": ["Bye."], "fov": 3, "facing": "Left"})";

class TrainerLoaderTest : public BattleFixture {
 protected:
  std::string Write(const std::string& trainers) {
    const fs::path file =
        fs::temp_directory_path() /
        ("trainers_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
         std::to_string(++written_) + ".json");
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Load opens the file.
    std::ofstream(file) << R"({"trainers": [)" << trainers << "]}";
    return file.string();
  }
  // The error's text, or "" when the file loads.
  std::string LoadError(const std::string& trainers) {
    try {
      game::TrainerLoader::Load(Write(trainers), Db());
    } catch (const engine::ContentError& e) {
      return e.what();
    }
    return "";
  }
  int written_ = 0;
};

TEST_F(TrainerLoaderTest, AGoodTrainerReadsEveryField) {
  const auto trainers = game::TrainerLoader::Load(Write(kGood), Db());
  ASSERT_EQ(trainers.size(), 1u);
  const game::TrainerInfo& t = trainers[0];
  EXPECT_EQ(t.id, "T");
  EXPECT_EQ(t.name, "Pip");
  EXPECT_EQ(t.figure, "hero_b");
  ASSERT_EQ(t.party.size(), 2u);
  // Compared by address: the loader points at the database's own species.
  EXPECT_EQ(t.party[1].species, &Species("Mirelit"));
  EXPECT_EQ(t.party[1].level, 5);
  EXPECT_EQ(t.before, std::vector<std::string>{"Hi!"});
  EXPECT_EQ(t.after, std::vector<std::string>{"Bye."});
  EXPECT_EQ(t.fov, 3);
  EXPECT_EQ(t.facing, game::FacingDirection::Left);
  EXPECT_EQ(game::TrainerLoader::Find(trainers, "T"), &trainers[0]);
  EXPECT_EQ(game::TrainerLoader::Find(trainers, "U"), nullptr);
}

std::string With(const std::string& from, const std::string& to) {
  std::string s = kGood;
  // The text must occur in kGood; otherwise find gives npos and replace throws std::out_of_range.
  s.replace(s.find(from), from.size(), to);
  return s;
}

TEST_F(TrainerLoaderTest, BadContentIsRefusedNamingWhatIsWrong) {
  struct Case {
    std::string trainers, expected;
  } cases[] = {
      {With(R"("fov": 3)", R"("fov": 3, "view": 2)"), "view"},
      {With(R"("Nibbun:4")", R"("Nobody:4")"), "Nobody"},
      {With(R"(["Nibbun:4", "mirelit:5"])", "[]"), "party"},
      {With(R"("before": ["Hi!"])", R"("before": [])"), "before"},
      {With(R"("fov": 3)", R"("fov": 0)"), "fov"},
      {With(R"("fov": 3)", R"("fov": 9)"), "fov"},
      {With(R"("Left")", R"("None")"), "None"},
      {With(R"("id": "T", )", ""), "id"},
      {std::string(kGood) + ", " + kGood, "used twice"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.trainers);
    // A file that loads gives "", in which the expected word is not found, so wrongly accepted
    // content fails too.
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.trainers << "\n -> " << error;
  }
}

}  // namespace
}  // namespace battletest
