// The main story played from the choice of the first Zephlet to its ending with the game as the
// executable sets it up: the townspeople give and take the quests by talk, the battle agent fights
// the crew, and the game is closed and continued at every chapter. Each chapter's story, quests and
// party are kept as a fixture under tests/app/data/story, so a change that breaks the story fails
// here (ZEPH_WRITE_STORY_FIXTURES=1 writes them anew).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/data/DataNode.h"
#include "engine/scene/GameObject.h"
#include "game/battle/TrainerController.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/npcs/NPC.h"
#include "game/story/DialogueManager.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "testkit/Harness.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxTalkFrames = 60 * 60;
constexpr int kMaxBattleFrames = 60 * 60 * 10;

struct StoryStore {
  StoryStore() : dir(fs::temp_directory_path() / ("zeph_story_" + std::to_string(getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~StoryStore() { fs::remove_all(dir); }
  std::string file() const { return (dir / "save.db").string(); }
  fs::path dir;
};

// One launch of the game: a tester's new game where the opening leaves the player (the first
// chapter's quest handed in, the starter grown on the route), or the saved game continued.
struct StoryRun {
  StoryRun(const std::string& store, bool continued) {
    options.headless = true;
    options.contentDir = ZEPH_CONTENT_DIR;
    options.storeFile = store;
    options.battleAgent = "first";
    options.seed = 7;
    options.seedGiven = true;
    if (continued) {
      options.continueGame = true;
    } else {
      // Inside the Ranger Post, the tutorial played, with the partner the route's long grass
      // would have raised by the time the crew is met.
      options.newGame = true;
      options.skipTutorial = true;
      options.map = 11;
      options.pos = engine::Vec2{275.5f, 3.5f};
      options.time = "9:00";
      options.party = "Tindle:22";
    }
    dump = std::make_unique<app::StateDump>(h.engine());
    setup = std::make_unique<app::GameSetup>(h.engine(), options);
    std::string error;
    started = setup->Start(*dump, error);
    EXPECT_TRUE(started) << error;
    if (started) Step(30);
  }
  ~StoryRun() {
    if (!started) return;
    h.Close();
    h.Step(2);
  }

  game::GameController& gc() { return *setup->controller(); }
  game::MapManager& maps() { return *setup->parts().maps; }
  void Step(int n) {
    h.Step(n);
    frames += n;
  }

  template <typename T>
  T* Find(const std::function<bool(const T&)>& match) {
    for (game::MapArea* map : maps().GetAllMaps()) {
      std::vector<T*> all;
      map->gameObject().GetComponentsInChildren(all);
      for (T* t : all)
        if (match(*t)) return t;
    }
    return nullptr;
  }

  // Onto the townsperson's or trainer's map and beside it, as a walk there would end.
  void GoTo(engine::GameObject& o) {
    const game::MapArea* map = o.GetComponentInParent<game::MapArea>();
    ASSERT_NE(map, nullptr);
    maps().ChangeMap(map->mapID);
    const engine::Vec2 at = o.Position();
    gc().hooks.world.setPlayerPos(std::to_string(at.x) + "," + std::to_string(at.y - 1));
    Step(10);
  }

  // Facing the thing and using it as the player does (up into it turns without a step), its
  // lines read with Space until the game is back in free roam with nothing said.
  bool Use(int maxFrames) {
    h.Tap(engine::Key::W);
    Step(8);
    bool busy = false;
    for (int f = 0; f < maxFrames; f += 10) {
      const bool idle = gc().state() == game::GameState::FreeRoam && !setup->dialogue()->isShowing;
      if (busy && idle) return true;
      busy = busy || !idle;
      // Lines go on with Space; a menu a question opened (a monster's stats) closes with
      // Escape; battles play on their own.
      const game::GameState state = gc().state();
      const bool playsItself =
          state == game::GameState::Battle || state == game::GameState::Evolution;
      if (setup->dialogue()->isShowing || state == game::GameState::FreeRoam)
        h.Tap(engine::Key::Space);
      else if (!playsItself)
        h.Tap(engine::Key::Escape);
      Step(9);
    }
    return false;
  }

  static engine::GameObject* Named(engine::GameObject& o, const std::string& name) {
    if (o.name == name) return &o;
    for (const auto& child : o.children())
      if (engine::GameObject* found = Named(*child, name)) return found;
    return nullptr;
  }

  // A map object by its name (a trap, a board), used from the cell below it.
  bool UseNamed(const std::string& name) {
    engine::GameObject* object = nullptr;
    for (game::MapArea* map : maps().GetAllMaps())
      if (!object) object = Named(map->gameObject(), name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return false;
    GoTo(*object);
    return Use(kMaxTalkFrames);
  }

  bool Talk(const std::string& name) {
    game::NPC* npc = Find<game::NPC>([&name](const game::NPC& n) { return n.npcName == name; });
    EXPECT_NE(npc, nullptr) << name;
    if (!npc) return false;
    GoTo(npc->gameObject());
    return Use(kMaxTalkFrames);
  }

  bool Battle(const std::string& id) {
    game::TrainerController* t = Find<game::TrainerController>(
        [&id](const game::TrainerController& c) { return c.gameObject().name == id; });
    EXPECT_NE(t, nullptr) << id;
    if (!t) return false;
    GoTo(t->gameObject());
    return Use(kMaxBattleFrames) && t->battleLost;
  }

  // The first line a townsperson says when talked to, then the talk read to its end.
  std::string FirstLine(const std::string& name) {
    game::NPC* npc = Find<game::NPC>([&name](const game::NPC& n) { return n.npcName == name; });
    if (!npc) return "";
    GoTo(npc->gameObject());
    h.Tap(engine::Key::W);
    Step(8);
    h.Tap(engine::Key::Space);
    Step(120);
    const std::string said =
        engine::DataNode::Parse(DumpText(), "dump")["dialog"]["text"].AsString();
    Use(kMaxTalkFrames);
    return said;
  }

  // What the farm, the shop, fishing and cooking would have produced by now.
  void Produce(const std::string& item, int count) {
    game::ItemSystem* items = setup->parts().items;
    ASSERT_NE(items, nullptr);
    const game::ItemBase* base = items->db->FindByName(item);
    ASSERT_NE(base, nullptr) << item;
    items->bag->AddItem(*base, count);
  }

  std::string DumpText() { return dump->Write(); }

  testkit::Harness h;
  app::Options options;
  std::unique_ptr<app::StateDump> dump;
  std::unique_ptr<app::GameSetup> setup;
  bool started = false;
  int frames = 0;
};

// The chapter's fixture: the story's progress, each quest's status and the party.
std::string ChapterRecord(const engine::DataNode& d) {
  std::string s = "chapter " + std::to_string(d["story"]["chapter"].AsInt()) + " " +
                  d["storyProgress"]["name"].AsString() + " ended " +
                  (d["storyProgress"]["ended"].AsBool() ? "1" : "0") + "\n";
  const engine::DataNode quests = d["quests"];
  for (size_t i = 0; i < quests.Size(); ++i)
    s += "quest " + quests[i]["name"].AsString() + " " + quests[i]["status"].AsString() + "\n";
  const engine::DataNode party = d["party"];
  for (size_t i = 0; i < party.Size(); ++i)
    s += "party " + party[i]["species"].AsString() + " " +
         std::to_string(party[i]["level"].AsInt()) + "\n";
  return s;
}

void CheckFixture(StoryRun& run, int chapter) {
  const std::string path =
      std::string(ZEPH_TEST_DATA_DIR) + "/story/chapter" + std::to_string(chapter) + ".txt";
  const engine::DataNode d = engine::DataNode::Parse(run.DumpText(), "dump");
  const std::string got = ChapterRecord(d);
  if (std::getenv("ZEPH_WRITE_STORY_FIXTURES")) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << got;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(got, want.str()) << "chapter " << chapter;
  EXPECT_EQ(d["story"]["chapter"].AsInt(), chapter);
  EXPECT_EQ(d["gameState"].AsString(), "FreeRoam");
}

TEST(StoryPlaythrough, FromTheStolenTrapsToTheEndingWithASaveAtEveryChapter) {
  StoryStore store;
  int frames = 0;
  auto chapter = [&](bool continued, int number, const std::function<void(StoryRun&)>& play) {
    StoryRun run(store.file(), continued);
    ASSERT_TRUE(run.started);
    CheckFixture(run, number);
    play(run);
    frames += run.frames;
  };
  // The first Zephlet chosen from a trap, the ranger's errand for the healer run on the
  // forest path's board.
  chapter(false, 1, [](StoryRun& run) {
    EXPECT_TRUE(run.UseNamed("StarterTrap0"));
    run.Produce("Mushroom", 3);
    EXPECT_TRUE(run.UseNamed("QuestBoard2"));
  });
  // The traps are gone; the courier carries the ranger's word.
  chapter(true, 2, [](StoryRun& run) {
    const engine::DataNode d = engine::DataNode::Parse(run.DumpText(), "dump");
    EXPECT_TRUE(d["story"]["starterTaken"].AsBool());
    EXPECT_TRUE(run.Talk("Pip Larkspur"));
    EXPECT_TRUE(run.Battle("CrewScoutWren"));
    EXPECT_TRUE(run.Talk("Pip Larkspur"));
  });
  chapter(true, 3, [](StoryRun& run) {
    EXPECT_TRUE(run.Talk("Ash Hollis"));
    run.Produce("Grilled Fish", 3);
    EXPECT_TRUE(run.Talk("Ash Hollis"));
  });
  chapter(true, 4, [](StoryRun& run) {
    EXPECT_TRUE(run.Talk("Tobin Reed"));
    EXPECT_TRUE(run.Battle("CrewRookSable"));
    EXPECT_TRUE(run.Talk("Tobin Reed"));
  });
  chapter(true, 5, [](StoryRun& run) {
    EXPECT_TRUE(run.Talk("Wilma Strand"));
    run.Produce("Carrot Seeds", 5);
    EXPECT_TRUE(run.Talk("Wilma Strand"));
    EXPECT_TRUE(run.Talk("Corin Beacon"));
    run.Produce("Turnip", 5);
    EXPECT_TRUE(run.Talk("Corin Beacon"));
  });
  chapter(true, 6, [](StoryRun& run) {
    EXPECT_TRUE(run.Talk("Corin Beacon"));
    EXPECT_TRUE(run.Battle("CrewLeaderMorrow"));
    EXPECT_TRUE(run.Talk("Corin Beacon"));
  });
  // Free roam after the ending: the flag kept, the leader still beaten.
  chapter(true, 7, [](StoryRun& run) {
    const engine::DataNode d = engine::DataNode::Parse(run.DumpText(), "dump");
    EXPECT_TRUE(d["storyProgress"]["ended"].AsBool());
    EXPECT_TRUE(d["cutscene"].IsNull());
    game::TrainerController* leader = run.Find<game::TrainerController>(
        [](const game::TrainerController& c) { return c.gameObject().name == "CrewLeaderMorrow"; });
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(leader->battleLost);
    EXPECT_EQ(run.FirstLine("Lio Penn"), "When I grow up I'll beat a crew leader too.");
    EXPECT_EQ(run.FirstLine("Corin Beacon"),
              "The beacon burns every night now. Ships and Zephlets alike find their way.");
    EXPECT_TRUE(run.h.errors().empty());
  });
  std::printf("The story's playthrough took %d frames (%.1f minutes of play).\n", frames,
              frames / 3600.0);
}

}  // namespace
