/*
 * Runs the page that lists the quests in progress. Opening shows the panel, enters a mode on the
 * controller and fills the rows from the quest book, with the first entry's details below them.
 * Closing hides the panel, leaves the mode and then tells whoever opened the page.
 */
#include "game/quests/QuestMenu.h"

#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/quests/QuestBook.h"

namespace game {

bool QuestMenu::IsOpen() const {
  return panel && panel->activeSelf();
}

void QuestMenu::OpenQuestMenu() {
  if (!panel) return;
  panel->SetActive(true);
  if (controller) {
    engine::Ref<QuestMenu> self(*this);
    controller->EnterMode(GameState::TopMenu, this, [self](const ModeActions& a) {
      if (self && (a.back || a.menu || a.bag)) self->Close();
    });
  }
  PopulateQuestMenu();
}

void QuestMenu::PopulateQuestMenu() {
  entries = book ? book->InProgress() : std::vector<int>{};
  for (size_t r = 0; r < rows.size(); ++r) {
    engine::UiText* row = rows[r].Get();
    if (!row) continue;
    // Rows past the end of the list get no quest and are blanked: with two quests, rows 2 and 3
    // lose their old text.
    const Quest* q = r < entries.size() ? book->Get(entries[r]) : nullptr;
    row->text = q ? q->questName : "";
  }
  title.clear();
  info = QuestBook::kNoQuests;
  // QuestClicked sets only the two strings, so it has to run before they are copied to the texts.
  if (!entries.empty()) QuestClicked(entries.front());
  if (titleText) titleText->text = title;
  if (infoText) infoText->text = info;
}

void QuestMenu::QuestClicked(int id) {
  const Quest* q = book ? book->Get(id) : nullptr;
  if (!q) return;
  title = q->questName;
  info = q->description;
  if (!q->giver.empty()) info += " (" + q->giver + ")";
  if (const int need = book->Needed(id); need > 0)
    info += " " + engine::FormatInt(book->Progress(id)) + "/" + engine::FormatInt(need);
}

void QuestMenu::Close() {
  if (!IsOpen()) return;
  panel->SetActive(false);
  if (controller) controller->LeaveMode(this);
  // Moved out before the call, so the callback can set a new onClosed.
  if (std::function<void()> closed = std::move(onClosed)) closed();
}

}  // namespace game
