/*
 * Works out how far the main story has come. Load reads the chapters and the ending from content,
 * and the chapter is then computed from the quests' statuses at each call, so only the ended flag
 * is state of its own. A completed quest is passed to AfterCompletion, which plays the ending when
 * it is the right one.
 */
#include "game/quests/StoryProgress.h"

#include <utility>

#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "game/quests/QuestBook.h"
#include "game/story/DialogueManager.h"

namespace game {

void StoryProgress::Load(StoryProgress& story, const std::string& file) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  root.ExpectKeys({"chapters", "ending"});
  const engine::DataNode list = root["chapters"];
  if (!list.IsArray() || list.Size() == 0) list.Fail("expected a list of chapters");
  story.chapters.clear();
  for (size_t i = 0; i < list.Size(); ++i) {
    list[i].ExpectKeys({"name", "closedBy"});
    StoryChapter c;
    c.name = list[i]["name"].AsString();
    c.closedBy = list[i].GetString("closedBy", "");
    const bool last = i + 1 == list.Size();
    // Exactly the last chapter has no closing quest. With three chapters, the first two must name
    // one and the third must not; both mistakes fail here.
    if (c.closedBy.empty() != last) list[i].Fail("every chapter but the last closes by a quest");
    story.chapters.push_back(std::move(c));
  }
  const engine::DataNode ending = root["ending"];
  ending.ExpectKeys({"quest", "speaker", "lines"});
  story.endingQuest = ending["quest"].AsString();
  story.endingSpeaker = ending.GetString("speaker", "");
  story.endingDialog = Dialog::FromData(ending);
}

int StoryProgress::Chapter() const {
  if (chapters.empty()) return 1;
  int chapter = 1;
  // Counts completed quests from the front and stops at the first gap. With three chapters and
  // only the first quest completed the result is 2; with only the second completed it stays 1.
  for (size_t i = 0; i + 1 < chapters.size(); ++i) {
    const int id = book ? book->Find(chapters[i].closedBy) : -1;
    const Quest* q = book && id >= 0 ? &book->quests[static_cast<size_t>(id)] : nullptr;
    if (!q || q->status != QuestStatus::Completed) break;
    ++chapter;
  }
  // Once the ending is over the last chapter holds, whatever the quests say.
  return ended ? static_cast<int>(chapters.size()) : chapter;
}

const std::string& StoryProgress::ChapterName() const {
  static const std::string kNone;
  const int c = Chapter();
  return c >= 1 && c <= static_cast<int>(chapters.size())
             ? chapters[static_cast<size_t>(c - 1)].name
             : kNone;
}

engine::Co StoryProgress::AfterCompletion(int questId) {
  // An unknown quest name is found as -1, so without the last test a questId of -1 would match it
  // and start the ending.
  const bool ending = !ended && book && book->Find(endingQuest) == questId && questId >= 0;
  if (!ending) return {};
  return EndingCo(engine::Ref<StoryProgress>(*this));
}

// Static with a counted-on reference, since the story can be destroyed while the lines are shown.
engine::Co StoryProgress::EndingCo(engine::Ref<StoryProgress> self) {
  if (!self) co_return;
  if (DialogueManager* d = self->dialogue.Get())
    co_await d->ShowDialog(self->endingDialog, {}, nullptr, self->endingSpeaker);
  // Set once the lines are said, so a save between them finds the story still running.
  if (self) self->ended = true;
}

std::string StoryProgress::Write() const {
  return engine::FormatInt(Chapter()) + "," + (ended ? "1" : "0");
}

void StoryProgress::Read(const std::string& record) {
  const size_t comma = record.find(',');
  // "3,1" gives true; "3,0" and a record with no comma give false.
  ended = comma != std::string::npos && record.substr(comma + 1) == "1";
}

}  // namespace game
