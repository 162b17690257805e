#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/SaveManifest.h"

namespace engine {
class SecureStore;
}

namespace game {

class SaveBinding;

// The saved game's two generations in the secure store: the current one under the keys'
// own names, and the previous one kept as a backup under StoreKeys::kBackupPrefix, each with
// its manifest. Every function runs inside the caller's store batch.
class SaveGenerations {
 public:
  enum class State {
    None,     // no save at all
    Legacy,   // a save from before manifests: its keys, unchecked
    Sound,    // the manifest and every key it names open
    Damaged,  // see problem
  };
  struct Check {
    State state = State::None;
    SaveManifest manifest;  // Sound and Legacy: the keys of that save
    std::string problem;    // Damaged: what is wrong, naming the key
  };

  // With a binding, the copies are sealed in the generation they join (see SaveBinding).
  explicit SaveGenerations(engine::SecureStore& store, SaveBinding* binding = nullptr)
      : store_(store), binding_(binding) {}

  // Opens every value of a generation ("" current, or the backup prefix); never throws.
  Check CheckGeneration(const std::string& prefix) const;
  Check Current() const { return CheckGeneration(""); }
  Check Backup() const;

  // Keeps a sound (or legacy) current save as the backup, replacing the one before.
  void KeepAsBackup(const SaveManifest& current);
  // Makes the backup the current save again (the current keys it does not hold are removed).
  bool RestoreBackup();
  // The generation the next pass writes: one past any kept.
  int NextGeneration() const;
  // Every save key the store holds now (an older save without a manifest).
  std::vector<std::string> PresentSaveKeys(const std::string& prefix) const;

 private:
  std::optional<SaveManifest> ReadManifest(const std::string& prefix) const;

  engine::SecureStore& store_;
  SaveBinding* binding_;
};

}  // namespace game
