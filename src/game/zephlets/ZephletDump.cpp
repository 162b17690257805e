/*
 * Writes monsters as JSON through the caller's writer, one object each, with every Begin matched
 * by its End so that the output can nest inside a larger document.
 */
#include "game/zephlets/ZephletDump.h"

#include "game/zephlets/ConditionsDB.h"

namespace game {

void WriteZephletDump(const Zephlet& mon, engine::JsonWriter& out) {
  out.BeginObject();
  out.Field("species", mon.Base().monName);
  // Falls back to the species name when there is no nickname, while the "nickname" field below
  // stays empty.
  out.Field("name", mon.GetNickName());
  out.Field("level", mon.Level());
  out.Field("hp", mon.HP());
  out.Field("maxHp", mon.MaxHP());
  out.Field("exp", mon.Exp());
  out.Field("nickname", mon.nickname);
  // The cast drops the fraction: 12.9 is written as 12.
  out.Field("friendship", static_cast<int>(mon.Friendship()));
  out.Field("status", ConditionsDB::GetStatusText(mon.Status()));
  out.Key("moves").BeginArray();
  for (const Move& m : mon.Moves()) {
    out.BeginObject();
    out.Field("name", m.Base().moveName);
    out.Field("pp", m.PP());
    out.Field("maxPp", m.Base().pp);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
}

void WriteZephletListDump(const std::vector<Zephlet>& mons, engine::JsonWriter& out) {
  out.BeginArray();
  for (const Zephlet& m : mons) WriteZephletDump(m, out);
  out.EndArray();
}

}  // namespace game
