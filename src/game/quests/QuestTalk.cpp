/*
 * Holds one conversation about a quest, from a key to a yes or no answer. The quest's status picks
 * the path: offer and start it, report its progress, refuse for lack of room, or complete it and
 * let the story follow. True means that the talk was dealt with here, and false leaves it to the
 * caller.
 */
#include "game/quests/QuestTalk.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestBook.h"
#include "game/quests/StoryProgress.h"
#include "game/story/DialogueManager.h"

namespace game {

namespace {

// Without a dialogue manager this gives an empty sequence, so the talk goes on without the words.
engine::Co Say(QuestBook& book, std::string text, const std::string& title,
               engine::Ref<engine::GameObject> speaker) {
  DialogueManager* d = book.dialogue.Get();
  if (!d) return {};
  Dialog said;
  said.lines.push_back(std::move(text));
  return d->ShowDialog(std::move(said), {}, nullptr, title, std::move(speaker));
}

}  // namespace

// A quest's own name wins over a giver of the same name.
int QuestTalk::QuestOf(const QuestBook& book, const std::string& key) {
  const int named = book.Find(key);
  return named >= 0 ? named : book.NextOf(key);
}

engine::CoOf<bool> QuestTalk::Talk(engine::Ref<QuestBook> book, engine::Ref<StoryProgress> story,
                                   std::string key, engine::Ref<engine::GameObject> speaker) {
  if (!book) co_return false;
  const int id = QuestOf(*book.Get(), key);
  const Quest* q = book->Get(id);
  if (!q) co_return false;
  // Copied because the talk waits below: q points into the book's list and is not used after a
  // wait.
  const std::string name = q->questName;
  const std::string title = q->giver;
  const bool offer =
      q->status == QuestStatus::None || (q->status == QuestStatus::Completed && q->repeatable);
  if (offer) {
    if (!book->IsOffered(id)) co_return false;
    co_await Say(*book.Get(), QuestBoard::OfferText(name, q->description), title, speaker);
    // The book may have gone while the lines were shown, so it is checked again.
    if (book) book->StartQuest(id);
    co_return true;
  }
  if (q->status == QuestStatus::Completed) co_return false;
  if (!book->CanBeCompleted(id)) {
    co_await Say(*book.Get(), QuestBoard::ProgressText(name, book->Progress(id), book->Needed(id)),
                 title, speaker);
    co_return true;
  }
  if (!book->HasRoomForReward(id)) {
    co_await Say(*book.Get(), QuestBook::kNoSpace, title, speaker);
    co_return true;
  }
  const std::optional<bool> done = co_await book->CompleteQuest(id);
  // A completion that ended without a value counts as not done, and the story does not move.
  if (done.value_or(false) && story) co_await story->AfterCompletion(id);
  co_return true;
}

}  // namespace game
