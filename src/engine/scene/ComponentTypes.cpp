/*
 * Gives out type ids and remembers, per pair of concrete and target type, whether one counts as
 * the other.
 */
#include "engine/scene/ComponentTypes.h"

#include <atomic>

namespace engine {

ComponentTypeId ComponentTypes::Next() {
  static std::atomic<ComponentTypeId> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

std::vector<std::vector<ComponentTypes::Answer>>& ComponentTypes::Table() {
  // Per thread, so engines on different threads never share a table being written.
  thread_local std::vector<std::vector<Answer>> table;
  return table;
}

bool ComponentTypes::Is(ComponentTypeId concrete, ComponentTypeId target, const Component& c,
                        bool (*isA)(const Component&)) {
  if (concrete == target) return true;
  // Components of different types can share id 0, so an answer stored for one could be wrong for
  // the next.
  if (concrete == 0) return isA(c);
  auto& table = Table();
  if (table.size() <= concrete) table.resize(concrete + 1);
  auto& row = table[concrete];
  // Target id 7 grows the row to 8 entries, the new ones Unknown.
  if (row.size() <= target) row.resize(target + 1, Answer::Unknown);
  if (row[target] == Answer::Unknown) row[target] = isA(c) ? Answer::Yes : Answer::No;
  return row[target] == Answer::Yes;
}

}  // namespace engine
