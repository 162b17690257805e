/*
 * Creates the story component beside the quest book and connects it to the game. Content is loaded
 * first, and only after that succeeds are the hooks, the save section and the dump added. The
 * townspeople's hook passes each talk to QuestTalk with both the book and the story, so that a
 * quest handed in there can set off the ending.
 */
#include "game/quests/StorySetup.h"

#include <exception>
#include <utility>

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/SaveSection.h"
#include "game/core/StoreKeys.h"
#include "game/quests/QuestBook.h"
#include "game/quests/QuestTalk.h"
#include "game/quests/StoryProgress.h"

namespace game {

namespace {

void RegisterSave(SaveLoad& saves, StoryProgress& story) {
  engine::Ref<StoryProgress> s(story);
  saves.Register(SaveSection{"storyProgress",
                             [s](SaveRecords& r) {
                               if (s) r.SetString(StoreKeys::kStoryProgress, s->Write());
                             },
                             [s](const SaveRecords& r) {
                               if (!s) return;
                               // Cleared before the lookup, so a save without the record does not
                               // keep the ending of the game played before.
                               s->ended = false;
                               if (auto text = r.FindString(StoreKeys::kStoryProgress))
                                 s->Read(*text);
                             },
                             [s] {
                               if (s) s->ended = false;
                             }});
}

void PlugHooks(GameHooks::Quests& h, QuestBook& book, StoryProgress& story) {
  engine::Ref<QuestBook> b(book);
  engine::Ref<StoryProgress> s(story);
  h.townspersonTalk = [b, s](std::string key, engine::GameObject* speaker) {
    // The raw pointer becomes a reference before the talk starts, because the talk goes on over
    // many frames and the speaker may leave meanwhile.
    engine::Ref<engine::GameObject> who(speaker);
    return QuestTalk::Talk(b, s, std::move(key), who);
  };
  // Without a story the answer is 1, the same as Chapter gives for an empty list.
  h.storyChapter = [s] { return s ? s->Chapter() : 1; };
}

}  // namespace

bool InstallStoryProgress(PartContext& context, QuestBook& book) {
  if (!context.controller) return true;
  engine::GameObject& o = context.engine.CreateObject("StoryProgress");
  auto& story = o.AddComponent<StoryProgress>();
  story.book = engine::Ref<QuestBook>(book);
  // Copied once, so the caller must set the book's dialogue before this call; a later change there
  // does not reach the story.
  story.dialogue = book.dialogue;
  try {
    StoryProgress::Load(story, context.contentDir + "/data/story.json");
  } catch (const std::exception& e) {
    // Stops before anything is plugged in, so the hooks never answer from a half-read story.
    context.error = e.what();
    return false;
  }
  PlugHooks(context.controller->hooks.quests, book, story);
  if (context.saves) RegisterSave(*context.saves, story);
  engine::Ref<StoryProgress> s(story);
  context.AddDump([s](engine::JsonWriter& w) {
    // With the story gone the key is left out altogether.
    if (!s) return;
    w.Key("storyProgress").BeginObject();
    w.Field("chapter", s->Chapter());
    w.Field("name", s->ChapterName());
    w.Field("ended", s->ended);
    w.EndObject();
  });
  return true;
}

}  // namespace game
