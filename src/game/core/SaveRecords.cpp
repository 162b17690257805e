/*
 * Reads and writes one generation of the save by putting the prefix before each key, and notes the
 * keys written, without repeats, in the order of their first write.
 */
#include "game/core/SaveRecords.h"

#include <algorithm>

#include "engine/store/SecureStore.h"

namespace game {

void SaveRecords::Wrote(std::string_view key) {
  if (std::find(written_.begin(), written_.end(), key) == written_.end())
    written_.emplace_back(key);
}

void SaveRecords::SetString(std::string_view key, std::string_view value) {
  store_.SetString(Name(key), value);
  // Noted without the prefix, and only after the store call, so a write that throws adds no entry.
  Wrote(key);
}

void SaveRecords::SetInt(std::string_view key, int value) {
  store_.SetInt(Name(key), value);
  Wrote(key);
}

std::string SaveRecords::GetString(std::string_view key) const {
  return store_.GetString(Name(key), "");
}

int SaveRecords::GetInt(std::string_view key) const {
  return store_.GetInt(Name(key), 0);
}

std::optional<std::string> SaveRecords::FindString(std::string_view key) const {
  return store_.GetString(Name(key));
}

bool SaveRecords::Has(std::string_view key) const {
  return store_.Has(Name(key));
}

}  // namespace game
