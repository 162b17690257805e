/*
 * Builds a Dialog from a data node, keeping the lines in their listed order; an absent list
 * returns early, before the array check would reject it.
 */
#include "game/story/Dialog.h"

#include "engine/data/DataNode.h"

namespace game {

Dialog Dialog::FromData(const engine::DataNode& node) {
  Dialog dialog;
  engine::DataNode lines = node["lines"];
  if (lines.IsNull()) return dialog;
  if (!lines.IsArray()) lines.Fail("expected a list of lines");
  dialog.lines.reserve(lines.Size());
  for (size_t i = 0; i < lines.Size(); ++i) dialog.lines.push_back(lines[i].AsString());
  return dialog;
}

}  // namespace game
