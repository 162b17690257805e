/*
 * Loads dialogues from the content directory and from short JSON texts, to check that the expected
 * names are found and that malformed data is refused. A refusal has to be a ContentError whose
 * message names both the source and the offending entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataNode.h"
#include "game/story/DialogueDatabase.h"

namespace {

using game::DialogueDatabase;

TEST(DialogDatabase, ContentLoadsWithTheSignsAndTownspeople) {
  DialogueDatabase db = DialogueDatabase::Load(ZEPH_CONTENT_DIR);
  for (const char* name : {"sign_player_house", "sign_farm", "sign_route", "sign_town",
                           "sign_healer", "sign_shop", "townsperson_farmer"}) {
    const game::Dialog* dialog = db.Find(name);
    ASSERT_NE(dialog, nullptr) << name;
    // Calling front() relies on the loader refusing an entry without lines, which the bad cases
    // below check.
    EXPECT_FALSE(dialog->lines.front().empty()) << name;
  }
  // The $ is still in the loaded line, so loading does not replace it.
  EXPECT_EQ(db.Find("sign_player_house")->lines.front(), "$'s house.");
  EXPECT_EQ(db.Find("no_such_dialog"), nullptr);
}

struct BadCase {
  const char* json;
  // A part of the message that has to appear, such as the path with its index: a repeated name is
  // blamed on the second entry, dialogs[1].
  const char* mentions;
};

TEST(DialogDatabase, BadEntriesAreContentErrorsNamingTheEntry) {
  const BadCase cases[] = {
      {R"({"dialogs": {"name": "a"}})", "dialogs"},
      {R"({"dialogs": [{"lines": ["x"]}]})", "dialogs[0].name"},
      {R"({"dialogs": [{"name": "", "lines": ["x"]}]})", "dialogs[0].name"},
      {R"({"dialogs": [{"name": "a", "lines": ["x"]}, {"name": "a", "lines": ["y"]}]})",
       "dialogs[1].name"},
      {R"({"dialogs": [{"name": "a", "lines": []}]})", "dialogs[0]"},
      {R"({"dialogs": [{"name": "a", "lines": ["x", 3]}]})", "dialogs[0].lines[1]"},
      {R"({"dialogs": [{"name": "a", "line": ["x"]}]})", "dialogs[0]: unknown key \"line\""},
      {R"({"dialog": []})", "unknown key \"dialog\""},
  };
  for (const BadCase& c : cases) {
    try {
      DialogueDatabase::FromData(engine::DataNode::Parse(c.json, "dialogue.json"));
      // Reached only if nothing was thrown. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const engine::ContentError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("dialogue.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
  }
}

}  // namespace
