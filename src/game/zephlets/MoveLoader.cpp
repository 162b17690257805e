/*
 * Fills the move database from the content tree. Load goes through the lists in their fixed order,
 * reads each entry into a MoveBase, checks that it belongs to its list and appends it. Effects and
 * boosts are read by helpers that the move's own effects and its secondary effects share. Only
 * when all lists are in are the moves numbered and the fallback move looked up by name.
 */
#include "game/zephlets/MoveLoader.h"

#include <array>

#include "game/zephlets/ContentFields.h"

namespace game {

namespace {

constexpr std::string_view kEffectKeys[] = {"boosts", "status", "volatileStatus", "weather",
                                            "statusDecider"};
// A secondary effect is an effect with its own chance and target.
constexpr std::string_view kSecondaryKeys[] = {
    "boosts", "status", "volatileStatus", "weather", "statusDecider", "chance", "target"};

}  // namespace

std::vector<StatBoost> MoveLoader::ReadBoosts(const engine::DataNode& n) {
  std::vector<StatBoost> boosts;
  for (size_t i = 0; i < n.Size(); ++i) {
    engine::DataNode b = n[i];
    b.ExpectKeys({"stat", "boost"});
    StatBoost sb{ReadStat(b["stat"]), b["boost"].AsInt(-100, 100)};
    // Relies on the order of the Stat enum: everything up to Evasion counts as a stage stat, and
    // HP is let through separately. A stat added to the enum before Evasion would become boostable
    // here.
    bool stage = static_cast<int>(sb.stat) <= static_cast<int>(Stat::Evasion);
    if (!stage && sb.stat != Stat::HP) b["stat"].Fail("only HP and Attack..Evasion can be boosted");
    boosts.push_back(sb);
  }
  return boosts;
}

MoveEffects MoveLoader::ReadEffects(const engine::DataNode& n, bool secondary) {
  MoveEffects e;
  // A move without effects keeps the defaults: no boosts and every condition none.
  if (n.IsNull()) return e;
  using Keys = std::span<const std::string_view>;
  // The two key sets keep "chance" and "target" out of a move's main effects, where nothing would
  // read them.
  n.ExpectKeys(secondary ? Keys(kSecondaryKeys) : Keys(kEffectKeys));
  e.boosts = ReadBoosts(n["boosts"]);
  e.status = ReadConditionID(n["status"]);
  e.volatileStatus = ReadConditionID(n["volatileStatus"]);
  e.weather = ReadConditionID(n["weather"]);
  e.statusDecider = ReadConditionID(n["statusDecider"]);
  return e;
}

// Fields read through GetInt, GetString, GetBool or ReadEnumIndex have a default, while name, type
// and pp are read directly without one. The moveID is not set here; InitDatabase assigns it from
// the position in the list.
MoveBase MoveLoader::ReadMove(const engine::DataNode& n) {
  n.ExpectKeys({"id", "name", "description", "type", "power", "accuracy", "alwaysHits", "pp",
                "priority", "category", "effects", "secondaries", "target", "totalTargets",
                "hitRange", "moveAnim", "effectType", "moveTowardsTarget", "sound"});
  MoveBase m;
  m.moveName = n["name"].AsString();
  m.description = n.GetString("description", "");
  m.type = ReadType(n["type"]);
  m.power = n.GetInt("power", 0, 0, 1000);
  m.accuracy = n.GetInt("accuracy", 100, 0, 100);
  m.alwaysHits = n.GetBool("alwaysHits", false);
  m.pp = n["pp"].AsInt(1, 99);
  m.priority = n.GetInt("priority", 0, -10, 10);
  // The casts from ReadEnumIndex depend on the names standing in the order of the enum's members,
  // so a new member needs its name at the same position here.
  m.category = static_cast<MoveCategory>(
      ReadEnumIndex(n["category"], {"Physical", "Special", "Status", "Map"}, 0));
  m.effects = ReadEffects(n["effects"], false);
  engine::DataNode secs = n["secondaries"];
  for (size_t i = 0; i < secs.Size(); ++i) {
    SecondaryEffects s;
    // Assigns only the shared effect part of s; chance and target are not part of MoveEffects and
    // are read separately below.
    static_cast<MoveEffects&>(s) = ReadEffects(secs[i], true);
    s.chance = secs[i].GetInt("chance", 0, 0, 100);
    s.target = static_cast<MoveTarget>(ReadEnumIndex(secs[i]["target"], {"Foe", "Self"}, 0));
    m.secondaries.push_back(s);
  }
  m.target = static_cast<MoveTarget>(ReadEnumIndex(n["target"], {"Foe", "Self"}, 0));
  m.totalTargets =
      static_cast<TotalTargets>(ReadEnumIndex(n["totalTargets"], {"One", "Adjacent", "All"}, 0));
  engine::DataNode hr = n["hitRange"];
  // Without the field the range stays (0, 0), which GetHitTimes treats as one hit. [2, 5] gives
  // two to five hits, and [3, 0] exactly three.
  if (!hr.IsNull()) {
    if (!hr.IsArray() || hr.Size() != 2) hr.Fail("expected [min, max]");
    m.hitRange = {hr[0].AsInt(0, 100), hr[1].AsInt(0, 100)};
  }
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
  root.ExpectKeys({"moveLists", "fallbackMove"});
  engine::DataNode lists = root["moveLists"];
  if (!lists.IsObject()) lists.Fail("expected the thirteen move lists");
  std::array<std::string_view, MoveDatabase::ListCount> names;
  // The expected keys come from the database's own list names, so the content and the list
  // positions cannot drift apart.
  for (int l = 0; l < MoveDatabase::ListCount; ++l) names[l] = MoveDatabase::ListName(l);
  lists.ExpectKeys(names);
  for (int l = 0; l < MoveDatabase::ListCount; ++l) {
    engine::DataNode list = lists[MoveDatabase::ListName(l)];
    for (size_t i = 0; i < list.Size(); ++i) {
      engine::DataNode entry = list[i];
      // The id must equal the index because InitDatabase numbers moves by position and saved keys
      // contain that number. An entry inserted in the middle fails here instead of silently
      // changing what later keys mean.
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
  // Has to wait until the lists are filled. The pointer stays valid when lists grow, as the
  // database allocates each move separately.
  const MoveBase* fallback = db.FindByName(fb.AsString());
  if (!fallback) fb.Fail("no move named '" + fb.AsString() + "'");
  db.SetFallbackMove(fallback);
}

}  // namespace game
