#include "game/zephlets/MoveLoader.h"

#include "game/zephlets/ContentFields.h"

namespace game {

std::vector<StatBoost> MoveLoader::ReadBoosts(const engine::DataNode& n) {
  std::vector<StatBoost> boosts;
  for (size_t i = 0; i < n.Size(); ++i) {
    engine::DataNode b = n[i];
    StatBoost sb{ReadStat(b["stat"]), b["boost"].AsInt()};
    bool stage = static_cast<int>(sb.stat) <= static_cast<int>(Stat::Evasion);
    if (!stage && sb.stat != Stat::HP) b["stat"].Fail("only HP and Attack..Evasion can be boosted");
    boosts.push_back(sb);
  }
  return boosts;
}

MoveEffects MoveLoader::ReadEffects(const engine::DataNode& n) {
  MoveEffects e;
  if (n.IsNull()) return e;
  e.boosts = ReadBoosts(n["boosts"]);
  e.status = ReadConditionID(n["status"]);
  e.volatileStatus = ReadConditionID(n["volatileStatus"]);
  e.weather = ReadConditionID(n["weather"]);
  e.statusDecider = ReadConditionID(n["statusDecider"]);
  return e;
}

MoveBase MoveLoader::ReadMove(const engine::DataNode& n) {
  MoveBase m;
  m.moveName = n["name"].AsString();
  m.description = n.GetString("description", "");
  m.type = ReadType(n["type"]);
  m.power = n.GetInt("power", 0);
  m.accuracy = n.GetInt("accuracy", 100);
  m.alwaysHits = n.GetBool("alwaysHits", false);
  m.pp = n["pp"].AsInt();
  if (m.pp < 1) n["pp"].Fail("a move needs at least 1 PP");
  m.priority = n.GetInt("priority", 0);
  m.category = static_cast<MoveCategory>(
      ReadEnumIndex(n["category"], {"Physical", "Special", "Status", "Map"}, 0));
  m.effects = ReadEffects(n["effects"]);
  engine::DataNode secs = n["secondaries"];
  for (size_t i = 0; i < secs.Size(); ++i) {
    SecondaryEffects s;
    static_cast<MoveEffects&>(s) = ReadEffects(secs[i]);
    s.chance = secs[i].GetInt("chance", 0);
    s.target = static_cast<MoveTarget>(ReadEnumIndex(secs[i]["target"], {"Foe", "Self"}, 0));
    m.secondaries.push_back(s);
  }
  m.target = static_cast<MoveTarget>(ReadEnumIndex(n["target"], {"Foe", "Self"}, 0));
  m.totalTargets =
      static_cast<TotalTargets>(ReadEnumIndex(n["totalTargets"], {"One", "Adjacent", "All"}, 0));
  engine::DataNode hr = n["hitRange"];
  if (!hr.IsNull()) m.hitRange = {hr[0].AsInt(), hr[1].AsInt()};
  m.moveAnim = n.GetString("moveAnim", "");
  m.effectType =
      static_cast<MatEffect>(ReadEnumIndex(n["effectType"],
                                           {"Hologram", "Glitch", "Frozen", "Rainbow", "Camo",
                                            "Metal", "Shine", "Burn", "Poison", "None"},
                                           static_cast<int>(MatEffect::None)));
  m.moveTowardsTarget = n.GetBool("moveTowardsTarget", true);
  m.sound = n.GetString("sound", "");
  return m;
}

void MoveLoader::Load(const engine::DataNode& root, MoveDatabase& db) {
  engine::DataNode lists = root["moveLists"];
  if (!lists.IsObject()) lists.Fail("expected the thirteen move lists");
  for (int l = 0; l < MoveDatabase::ListCount; ++l) {
    engine::DataNode list = lists[MoveDatabase::ListName(l)];
    for (size_t i = 0; i < list.Size(); ++i) {
      engine::DataNode entry = list[i];
      CheckEntryId(entry, i);
      MoveBase m = ReadMove(entry);
      // The list decides the letter of the move's key in saves, so it must match the type.
      if (MoveDatabase::ListOfType(m.type) != l) {
        entry["type"].Fail("a " + std::string(ZephletTypeName(m.type)) + " move in the '" +
                           std::string(MoveDatabase::ListName(l)) + "' list");
      }
      db.Add(l, std::move(m));
    }
  }
  db.InitDatabase();
  engine::DataNode fb = root["fallbackMove"];
  const MoveBase* fallback = db.FindByName(fb.AsString());
  if (!fallback) fb.Fail("no move named '" + fb.AsString() + "'");
  db.SetFallbackMove(fallback);
}

}  // namespace game
