#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class SecureStore;
}

namespace game {

// Which generation each saved value is sealed in: the current save's keys in the current
// manifest's generation, the backup's in the backup's. A row of an older save put back
// under its name then fails to open, like any other damage. The manifests themselves are
// not bound (they name the generation). 0 is a save from before bound values.
class SaveBinding {
 public:
  // Binds the store's save keys to binding's generations (the store keeps it alive, as it
  // may outlive the save manager); then reads them from the manifests.
  static void Install(const std::shared_ptr<SaveBinding>& binding, engine::SecureStore& store);
  // The generations as the manifests hold them now (after a pass commits or rolls back).
  void Refresh(const engine::SecureStore& store);

  std::optional<int> Of(std::string_view name) const;
  static bool IsSaveKey(std::string_view key);

  int current = 0;
  int backup = 0;
};

}  // namespace game
