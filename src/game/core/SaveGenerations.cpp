/*
 * Checks, copies and restores whole saves inside the store, telling the current one from the
 * backup by a name prefix. A check reads the manifest first and then tries each key it lists, and
 * its result decides whether a save may be copied over the other. Both copying directions set the
 * binding's generation before they copy and write the manifest after the values. The caller's
 * batch is what makes such a run of deletes and writes a single change.
 */
#include "game/core/SaveGenerations.h"

#include <algorithm>

#include "engine/store/SecureStore.h"
#include "engine/store/StoreError.h"
#include "game/core/SaveBinding.h"
#include "game/core/SaveKeyTable.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {

const std::string kBackup = StoreKeys::kBackupPrefix;

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::vector<std::string> SaveGenerations::PresentSaveKeys(const std::string& prefix) const {
  std::vector<std::string> keys;
  auto add = [&](const char* key) {
    // Some keys stand both in a section and in the carried list, such as the player's name, so a
    // key already found is not added twice.
    if (key && store_.Has(prefix + key) && !Contains(keys, key)) keys.emplace_back(key);
  };
  for (const SaveSectionRow& row : kSaveSections)
    for (const char* key : row.keys) add(key);
  for (const char* key : kCarriedSaveKeys) add(key);
  return keys;
}

std::optional<SaveManifest> SaveGenerations::ReadManifest(const std::string& prefix) const {
  auto text = store_.GetString(prefix + StoreKeys::kSaveManifest);
  if (!text) return std::nullopt;
  auto manifest = SaveManifest::Parse(*text);
  // Absent and unreadable must stay apart: no manifest may mean an older save or none, while this
  // one ends as Damaged in CheckGeneration.
  if (!manifest) throw engine::StoreError("the save's manifest is not readable");
  return manifest;
}

SaveGenerations::Check SaveGenerations::CheckGeneration(const std::string& prefix) const {
  Check check;
  try {
    auto manifest = ReadManifest(prefix);
    if (!manifest) {
      check.manifest.keys = PresentSaveKeys(prefix);
      // Neither a manifest nor a save key: the state stays None.
      if (check.manifest.keys.empty()) return check;
      // The current save lost its manifest while a backup has one: entries went missing.
      if (prefix.empty() && store_.Has(kBackup + StoreKeys::kSaveManifest)) {
        check.state = State::Damaged;
        check.problem = "the save's manifest is missing";
        return check;
      }
      check.state = State::Legacy;
      return check;
    }
    for (const std::string& key : manifest->keys) {
      // False means the key is missing; a StoreError thrown here is caught below and also gives
      // Damaged. The first bad key ends the check.
      if (!store_.Verify(prefix + key)) {
        check.state = State::Damaged;
        check.problem = "\"" + key + "\" is missing from the save";
        return check;
      }
    }
    check.manifest = std::move(*manifest);
    check.state = State::Sound;
  } catch (const engine::StoreError& e) {
    check.state = State::Damaged;
    check.problem = e.what();
  }
  return check;
}

SaveGenerations::Check SaveGenerations::Backup() const {
  Check check = CheckGeneration(kBackup);
  // A backup is only ever written with its manifest.
  if (check.state == State::Legacy) {
    check.state = State::Damaged;
    check.problem = "the backup's manifest is missing";
  }
  return check;
}

void SaveGenerations::KeepAsBackup(const SaveManifest& current) {
  // Clears backup entries the new backup will not overwrite, so no value of the older backup is
  // left beside the new ones.
  for (const std::string& name : store_.Keys()) {
    if (name.starts_with(kBackup) && !Contains(current.keys, name.substr(kBackup.size())))
      store_.Delete(name);
  }
  SaveManifest kept = current;
  // Generation 0 stands for unbound values, so a save without a number becomes generation 1 once
  // its copies are bound.
  if (kept.generation < 1) kept.generation = 1;
  kept.bound = true;
  // Has to come before the copies, which are sealed in the generation the binding names at that
  // moment.
  if (binding_) binding_->backup = kept.generation;
  for (const std::string& key : current.keys) store_.Copy(key, kBackup + key);
  store_.SetString(kBackup + StoreKeys::kSaveManifest, kept.Write());
}

bool SaveGenerations::RestoreBackup() {
  Check backup = Backup();
  // Nothing has been deleted yet, so a backup that is not sound leaves the current save as it was.
  if (backup.state != State::Sound) return false;
  for (const std::string& name : store_.Keys()) {
    if (!name.starts_with(kBackup) && !Contains(backup.manifest.keys, name)) store_.Delete(name);
  }
  SaveManifest restored = backup.manifest;
  restored.bound = true;
  // The restored save takes over the backup's own number, so the binding must name it before the
  // values are copied back.
  if (binding_) binding_->current = restored.generation;
  for (const std::string& key : restored.keys) store_.Copy(kBackup + key, key);
  store_.SetString(StoreKeys::kSaveManifest, restored.Write());
  return true;
}

int SaveGenerations::NextGeneration() const {
  int last = 0;
  // Takes the higher of the two: 7 and 6 give 8, and with no readable manifest the result is 1. An
  // unreadable one is passed over, so it cannot stop a new save.
  for (const std::string& prefix : {std::string(), kBackup}) {
    try {
      if (auto m = ReadManifest(prefix)) last = std::max(last, m->generation);
    } catch (const engine::StoreError&) {
    }
  }
  return last + 1;
}

}  // namespace game
