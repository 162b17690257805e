/*
 * Runs one text through the readers for monsters, parties, loadables and positions, and writes
 * back or uses what was read. No exception is caught here, so bad text has to be reported through
 * return values, the log or an error string.
 */
#include "FuzzEntries.h"
#include "engine/core/Random.h"
#include "entries/FuzzContent.h"
#include "game/world/LoadablesRecord.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/PartyText.h"
#include "game/zephlets/ZephletRecord.h"

namespace fuzz {

// The same text through every record reader; none may throw, whatever the store held.
void Records(const uint8_t* data, size_t size) {
  const ShippedContent& shipped = ShippedContent::Get();
  std::string_view text = Text(data, size);
  engine::Log& log = QuietLog();

  std::vector<game::Zephlet> list;
  game::ZephletRecord::LoadAllZephletData(list, text, shipped.db, log);
  // What was read must write again (the save after a load).
  for (const game::Zephlet& mon : list) (void)game::ZephletRecord::GetZephletSaveData(mon, log);
  (void)game::ZephletRecord::GetAllZephletInListSaveData(list, log);
  // Read gives an empty result for text it refuses, so only a monster that was read is written
  // back.
  if (auto mon = game::ZephletRecord::Read(text, shipped.db, log))
    (void)game::ZephletRecord::GetZephletSaveData(*mon, log);

  game::PartyText party = game::PartyText::Parse(text, shipped.db);
  if (party.Ok()) {
    // The fixed seed makes a failing input fail the same way when replayed.
    engine::SeededRandom random(7);
    (void)party.CreateMonsters(random, "1/1/2024");
  }

  for (const auto& part : game::LoadablesRecord::Parts(text, 8)) {
    // A part may be empty, so it is tested before it is dereferenced.
    if (part) (void)game::LoadablesRecord::UsedFlags(*part, 16);
  }

  engine::Vec2 position;
  (void)game::PlayerMovement::GetSpawnPosFromFloat(text, position);
  std::string error;
  (void)game::ParsePositionText(text, position, error);
}

}  // namespace fuzz
