#pragma once

#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace game {

// One townsperson's share of the "NPCData" record: its friendship, and whether its gift was
// handed over (item or monster giver) or, for a trainer, whether it was beaten.
struct NpcSaveData {
  int friendship = 0;
  bool used = false;
};

// What the record is read from and written to: the townspeople manager's parents in list
// order, each with its townspeople in child order.
class NpcRecordHolder {
 public:
  virtual ~NpcRecordHolder() = default;
  virtual int ParentCount() const = 0;
  virtual int ChildCount(int parent) const = 0;
  virtual NpcSaveData Get(int parent, int child) const = 0;
  virtual void Set(int parent, int child, const NpcSaveData& data) = 0;
};

// The "NPCData" text: groups per parent joined by "#", records per child joined by "!", each
// "friendship,flag" ("12,1#3,0!0,0").
class NpcRecord {
 public:
  static std::string Write(const NpcRecordHolder& holder);
  // Parents beyond the stored groups keep their state; a group shorter than its parent's
  // children logs "Added npcs" and leaves the rest as they are. A record that is not
  // "number,flag" fails the whole read (false, nothing set), so a damaged save is reported
  // rather than half loaded.
  static bool Read(std::string_view data, NpcRecordHolder& holder, engine::Log& log);
  // One record; empty text gives none (the townsperson keeps its state).
  static bool ParseOne(std::string_view record, NpcSaveData& out, bool& present);
};

}  // namespace game
