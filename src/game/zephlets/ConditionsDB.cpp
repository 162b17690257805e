/*
 * Builds the fixed table of status effects and weathers, and answers lookups and small
 * calculations on it. Small builder functions fill a Condition with texts and lambdas, BuildTable
 * collects them by id, and Conditions keeps the result that Get searches. The hooks hold no
 * running state: counters such as StatusTime live on the monster passed in, so one entry can serve
 * many monsters at once. Hook messages go to that monster's StatusChanges, while the bool of a
 * before-turn hook says whether it may act.
 */
#include "game/zephlets/ConditionsDB.h"

#include <cctype>

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

// Bounds of these draws are inclusive: Range(a, b + 1).
int DrawInclusive(engine::Random& random, int a, int b) {
  return random.Range(a, b + 1);
}

Condition Make(ConditionID id, std::string name, std::string startMessage) {
  Condition c;
  c.Id = id;
  c.Name = std::move(name);
  c.StartMessage = std::move(startMessage);
  return c;
}

Condition Poison() {
  Condition c = Make(ConditionID::psn, "Poison", " has been poisoned");
  c.OnAfterTurn = [](Zephlet& mon) {
    // Whole-number division drops the remainder: 30 max HP gives 3, and below 8 max HP the amount
    // is 0.
    mon.DecreaseHP(mon.MaxHP() / 8);
    mon.StatusChanges.Add(mon.GetNickName(), " hurt itself due to poison");
  };
  return c;
}

Condition Burn() {
  Condition c = Make(ConditionID::brn, "Burn", " has been burned");
  c.OnAfterTurn = [](Zephlet& mon) {
    mon.DecreaseHP(mon.MaxHP() / 16);
    mon.StatusChanges.Add(mon.GetNickName(), " hurt itself due to burn");
  };
  return c;
}

Condition Sleep() {
  Condition c = Make(ConditionID::slp, "Sleep", " fell asleep");
  c.OnStart = [](Zephlet* mon, engine::Random& random) {
    if (!mon) return;
    mon->StatusTime = DrawInclusive(random, 1, 3);
    mon->StatusChanges.Add("Will be asleep for ", engine::FormatInt(mon->StatusTime), " moves");
  };
  c.OnBeforeTurn = [](Zephlet& mon, engine::Random&) {
    // Tested before counting down, so a drawn 2 costs two turns (2 to 1, 1 to 0), and on the third
    // the monster wakes and acts at once.
    if (mon.StatusTime <= 0) {
      mon.CureStatus();
      mon.StatusChanges.Add(mon.GetNickName(), " woke up");
      return true;
    }
    mon.StatusTime--;
    mon.StatusChanges.Add(mon.GetNickName(), " is sleeping");
    return false;
  };
  return c;
}

Condition Paralysis() {
  Condition c = Make(ConditionID::par, "Paralyzed", " has been paralyzed");
  c.OnBeforeTurn = [](Zephlet& mon, engine::Random& random) {
    // One draw in four loses the turn. No counter is kept, so this hook never ends the paralysis
    // itself.
    if (DrawInclusive(random, 1, 4) != 1) return true;
    mon.StatusChanges.Add(mon.GetNickName(), "'s paralyzed and can't move");
    return false;
  };
  return c;
}

Condition Freeze() {
  Condition c = Make(ConditionID::frz, "Freeze", " has been frozen");
  c.OnBeforeTurn = [](Zephlet& mon, engine::Random& random) {
    // Two draws in three keep the monster frozen; on a 1 it thaws and acts in the same turn.
    if (DrawInclusive(random, 1, 3) != 1) return false;
    mon.CureStatus();
    mon.StatusChanges.Add(mon.GetNickName(), " is not frozen anymore");
    return true;
  };
  return c;
}

Condition Confusion() {
  Condition c = Make(ConditionID::con, "Confusion", " has been confused");
  c.OnStart = [](Zephlet* mon, engine::Random& random) {
    if (mon) mon->VolatileStatusTime = DrawInclusive(random, 1, 4);
  };
  c.OnBeforeTurn = [](Zephlet& mon, engine::Random& random) {
    if (mon.VolatileStatusTime <= 0) {
      mon.CureVolatileStatus();
      mon.StatusChanges.Add(mon.GetNickName(), " shook off confusion!");
      return true;
    }
    // The count drops on each confused turn, even when the monster then gets to act. Half the
    // draws let it act; the others cost an eighth of its max HP and the turn.
    mon.VolatileStatusTime--;
    if (DrawInclusive(random, 1, 2) == 1) return true;
    mon.StatusChanges.Add(mon.GetNickName(), " is confused");
    mon.DecreaseHP(mon.MaxHP() / 8);
    mon.StatusChanges.Add(" It hurt iteself due to confusion");
    return false;
  };
  return c;
}

Condition Debuff() {
  Condition c = Make(ConditionID::debuff, "Debuff", " removed all status effects.");
  c.OnBeforeTurn = [](Zephlet& mon, engine::Random&) {
    mon.CureStatus();
    mon.CureVolatileStatus();
    // False spends the monster's turn on the clearing.
    return false;
  };
  return c;
}

Condition Refresh() {
  Condition c = Make(ConditionID::refresh, "Refresh", " removed all stat changes.");
  c.OnBeforeTurn = [](Zephlet& mon, engine::Random&) {
    mon.ResetStatBoosts();
    return false;
  };
  return c;
}

// boosted x1.5, weakened x0.5, every other element x1.
Condition Weather(ConditionID id, std::string name, std::string start, std::string effect,
                  ZephletType boosted, ZephletType weakened) {
  Condition c = Make(id, std::move(name), std::move(start));
  c.EffectMessage = std::move(effect);
  // The two types are captured by value because the hook runs long after this function's
  // parameters are gone. The boosted type is tested first, so it would win if both were the same.
  c.OnDamageModify = [boosted, weakened](const Zephlet&, const Zephlet&, const Move& move) {
    if (move.Base().type == boosted) return 1.5f;
    if (move.Base().type == weakened) return 0.5f;
    return 1.f;
  };
  return c;
}

Condition Sandstorm() {
  Condition c = Make(ConditionID::sandstorm, "Sandstorm", "A brutal sandstorm is afoot.");
  c.EffectMessage = "The sandstorm is raging";
  c.OnWeather = [](Zephlet& mon) {
    mon.DecreaseHP(ConditionsDB::SandstormDamage(mon.MaxHP()));
    mon.StatusChanges.Add(mon.GetNickName(), " has been buffeted by sandstorm");
  };
  return c;
}

std::map<ConditionID, Condition> BuildTable() {
  std::map<ConditionID, Condition> t;
  for (Condition c :
       {Poison(), Burn(), Sleep(), Paralysis(), Freeze(), Confusion(), Debuff(), Refresh(),
        Weather(ConditionID::sunny, "Sunlight", "The weather has changed to Harsh Sunlight",
                "The sunlight is harsh", ZephletType::Fire, ZephletType::Water),
        Weather(ConditionID::rain, "Heavy Rain", "It has started raining Heavily",
                "It's raining heavily", ZephletType::Water, ZephletType::Fire),
        Sandstorm(),
        Weather(ConditionID::snow, "Blizzard", "The weather has changed to a Blizzard",
                "The blizzard is thick", ZephletType::Fire, ZephletType::Water)}) {
    // The id is copied out before c is moved into the table. emplace keeps the first entry of an
    // id, so a second builder with the same id would be dropped silently.
    ConditionID id = c.Id;
    t.emplace(id, std::move(c));
  }
  return t;
}

}  // namespace

const std::map<ConditionID, Condition>& ConditionsDB::Conditions() {
  // A function-local static is built on the first call, and C++ makes that initialisation
  // thread-safe. The table is const, so pointers handed out by Get stay valid while the program
  // runs.
  static const std::map<ConditionID, Condition> table = BuildTable();
  return table;
}

const Condition* ConditionsDB::Get(ConditionID id) {
  const auto& t = Conditions();
  auto it = t.find(id);
  return it == t.end() ? nullptr : &it->second;
}

bool ConditionsDB::IsWeather(ConditionID id) {
  return id == ConditionID::sunny || id == ConditionID::rain || id == ConditionID::sandstorm ||
         id == ConditionID::snow;
}

// Works in integers by comparing twice the remainder with 16. 25 gives 1 rest 9, and 18 > 16
// rounds up to 2. The halves 24 and 40 both give 2: 1 is odd and goes up, 2 is even and stays. 8
// max HP gives 0.
int ConditionsDB::SandstormDamage(int maxHp) {
  int q = maxHp / 16;
  int twiceRest = 2 * (maxHp % 16);
  if (twiceRest > 16 || (twiceRest == 16 && q % 2 != 0)) ++q;
  return q;
}

// Null and conditions outside the two groups, such as confusion or a weather, give the neutral 1.
float ConditionsDB::GetStatusBonus(const Condition* condition) {
  if (!condition) return 1.f;
  switch (condition->Id) {
    case ConditionID::psn:
    case ConditionID::brn:
    case ConditionID::par:
      return 1.5f;
    case ConditionID::slp:
    case ConditionID::frz:
      return 2.f;
    default:
      return 1.f;
  }
}

std::string ConditionsDB::GetStatusText(const Condition* status) {
  if (!status) return "";
  std::string text(ConditionIDName(status->Id));
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace game
