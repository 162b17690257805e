/*
 * Answers an interaction with one step of a single quest, looked up by name in the quest book each
 * time. The quest's status picks the branch: offer and start it, give thanks, report progress,
 * refuse for lack of room, or complete it. The book makes every change of state; the board only
 * chooses the words and the call.
 */
#include "game/quests/QuestBoard.h"

#include "engine/core/NumberText.h"
#include "game/core/GameController.h"
#include "game/quests/QuestBook.h"

namespace game {

std::string QuestBoard::OfferText(const std::string& name, const std::string& description) {
  return "New quest: " + name + ". " + description;
}

std::string QuestBoard::ProgressText(const std::string& name, int have, int need) {
  return name + ": " + engine::FormatInt(have) + " of " + engine::FormatInt(need) + ".";
}

engine::Co QuestBoard::Interact() {
  return InteractCo(engine::Ref<QuestBoard>(*this));
}

engine::Co QuestBoard::InteractCo(engine::Ref<QuestBoard> self) {
  GameController* gc = GameController::Instance;
  if (!self || !gc) co_return;
  auto& say = gc->hooks.dialogue.showDialogText;
  // Without links, a book or a matching name, the id ends up as -1 and the board says kNothing.
  engine::Ref<QuestBook> book = self->links ? self->links->book : engine::Ref<QuestBook>();
  const int id = book ? book->Find(self->quest) : -1;
  Quest* q = book ? book->Get(id) : nullptr;
  if (!q) {
    co_await say(kNothing, {});
    co_return;
  }
  const std::string name = q->questName;
  // A repeatable quest that is completed is offered again, so this test must come before the plain
  // thanks below.
  if (q->status == QuestStatus::None || (q->status == QuestStatus::Completed && q->repeatable)) {
    const std::string offer = OfferText(name, q->description);
    co_await say(offer, {});
    // The book may have gone while the dialogue was open, so it is tested again; the id is used
    // rather than q, which points into the book's list.
    if (book) book->StartQuest(id);
    co_return;
  }
  if (q->status == QuestStatus::Completed) {
    co_await say(kThanks, {});
    co_return;
  }
  // The full-bag words only when the quest could be handed in.
  if (!book->CanBeCompleted(id)) {
    const std::string progress = ProgressText(name, book->Progress(id), book->Needed(id));
    co_await say(progress, {});
    co_return;
  }
  if (!book->HasRoomForReward(id)) {
    co_await say(QuestBook::kNoSpace, {});
    co_return;
  }
  co_await book->CompleteQuest(id);
}

}  // namespace game
