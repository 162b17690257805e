#include "app/GameSetup.h"

namespace app {

bool GameSetup::Start(StateDump& dump, std::string& error) {
  (void)dump;
  (void)error;
  (void)engine_;
  (void)options_;
  return true;
}

}  // namespace app
