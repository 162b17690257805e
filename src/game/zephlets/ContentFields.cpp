/*
 * Turns content nodes into typed values for the loaders. A read either returns a usable value or
 * ends in Fail, which does not return, so the parsed optionals can be dereferenced without a
 * second check.
 */
#include "game/zephlets/ContentFields.h"

namespace game {

ZephletType ReadType(const engine::DataNode& node) {
  auto t = ParseZephletType(node.AsString());
  if (!t) node.Fail("unknown element '" + node.AsString() + "'");
  return *t;
}

Stat ReadStat(const engine::DataNode& node) {
  auto s = ParseStat(node.AsString());
  if (!s) node.Fail("unknown stat '" + node.AsString() + "'");
  return *s;
}

ConditionID ReadConditionID(const engine::DataNode& node) {
  if (node.IsNull()) return ConditionID::none;
  auto c = ParseConditionID(node.AsString());
  if (!c) node.Fail("unknown condition '" + node.AsString() + "'");
  return *c;
}

// The result is the position in names, which callers cast to an enum: "Self" in {"Foe", "Self"}
// gives 1. The list must therefore follow the member values from 0 upwards without gaps.
int ReadEnumIndex(const engine::DataNode& node, std::initializer_list<const char*> names,
                  int fallback) {
  if (node.IsNull()) return fallback;
  std::string value = node.AsString();
  int i = 0;
  for (const char* name : names) {
    if (value == name) return i;
    ++i;
  }
  node.Fail("unknown value '" + value + "'");
}

void CheckEntryId(const engine::DataNode& entry, size_t index) {
  engine::DataNode id = entry["id"];
  if (id.IsNull()) entry.Fail("entry has no id");
  if (id.AsInt() != static_cast<int>(index)) {
    id.Fail("id " + std::to_string(id.AsInt()) + " does not match its position " +
            std::to_string(index) + " (duplicate or reordered entry)");
  }
}

}  // namespace game
