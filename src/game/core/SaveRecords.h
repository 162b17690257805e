#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SecureStore;
}

namespace game {

// What a save section sees of the store during a pass: one generation of the save (the
// current one, or the backup under its prefix). Missing keys read as 0 and the empty text;
// a value that cannot be opened throws engine::StoreError. Writes are remembered for the
// save's manifest.
class SaveRecords {
 public:
  SaveRecords(engine::SecureStore& store, std::string prefix = {})
      : store_(store), prefix_(std::move(prefix)) {}

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key) const;
  int GetInt(std::string_view key) const;
  std::optional<std::string> FindString(std::string_view key) const;
  bool Has(std::string_view key) const;

  const std::vector<std::string>& written() const { return written_; }

 private:
  std::string Name(std::string_view key) const { return prefix_ + std::string(key); }
  void Wrote(std::string_view key);

  engine::SecureStore& store_;
  std::string prefix_;
  std::vector<std::string> written_;
};

}  // namespace game
