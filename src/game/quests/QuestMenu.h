#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiText;
}

namespace game {

class GameController;
class QuestBook;

// The watch's Quests page: the quests in progress, the first one's title, giver, progress
// and description; Back or Menu closes it.
class QuestMenu : public engine::Component {
 public:
  static constexpr int kMaxRows = 4;

  engine::Ref<QuestBook> book;
  GameController* controller = nullptr;
  std::vector<engine::Ref<engine::UiText>> rows;
  engine::Ref<engine::UiText> titleText;
  engine::Ref<engine::UiText> infoText;
  engine::Ref<engine::GameObject> panel;
  std::function<void()> onClosed;

  // The quest ids listed, in list order.
  std::vector<int> entries;
  std::string title;
  std::string info;

  void OpenQuestMenu();
  void PopulateQuestMenu();
  void QuestClicked(int id);
  void Close();
  bool IsOpen() const;
};

}  // namespace game
