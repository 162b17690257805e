#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/zephlets/Zephlet.h"

namespace engine {
class Log;
}

namespace game {

class ZephletDatabase;

// The monster record (fourteen fields joined by ",") and the list record (monster records
// joined by "%") of the party and the storage. Reading never stops a load: a record that
// cannot name a species or is too short is logged and skipped, a bad move is logged and
// dropped, a bad number reads as 0, and a number outside its range (level, HP, PP,
// experience, aptitudes, friendship) is logged and clamped into it. Writing leaves out
// (logged) a nickname that would break the record.
class ZephletRecord {
 public:
  static constexpr int FieldCount = 14;
  static constexpr int MinFieldCount = 13;  // older records have no farm flag

  static std::string GetZephletSaveData(const Zephlet& mon, engine::Log& log);
  static std::optional<Zephlet> Read(std::string_view record, const ZephletDatabase& db,
                                     engine::Log& log);

  static std::string GetAllZephletInListSaveData(const std::vector<Zephlet>& monList,
                                                 engine::Log& log);
  // Appends to monList (it is not cleared); an empty text adds nothing.
  static void LoadAllZephletData(std::vector<Zephlet>& monList, std::string_view saveData,
                                 const ZephletDatabase& db, engine::Log& log);

 private:
  static std::string WriteMoves(const Zephlet& mon);
  static std::string WrittenNickname(const Zephlet& mon, engine::Log& log);
  static void ReadNumbers(const std::vector<std::string_view>& f, Zephlet& mon, engine::Log& log);
  static void ReadMoves(std::string_view field, const ZephletDatabase& db, Zephlet& mon,
                        engine::Log& log);
  static void ReadStatus(std::string_view field, Zephlet& mon, engine::Log& log);
  static std::vector<int> ReadInts(std::string_view field, size_t count, const char* what,
                                   engine::Log& log);
};

}  // namespace game
