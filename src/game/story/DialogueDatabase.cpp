/*
 * Loads named dialogs from JSON into a list and finds them by name. FromData checks each entry
 * before storing it, and Load feeds it the parsed file.
 */
#include "game/story/DialogueDatabase.h"

#include "engine/data/DataNode.h"

namespace game {

DialogueDatabase DialogueDatabase::FromData(const engine::DataNode& root) {
  DialogueDatabase db;
  root.ExpectKeys({"dialogs"});
  engine::DataNode list = root["dialogs"];
  if (!list.IsArray()) list.Fail("expected a list of dialogs");
  for (size_t i = 0; i < list.Size(); ++i) {
    engine::DataNode entry = list[i];
    entry.ExpectKeys({"name", "lines"});
    std::string name = entry["name"].AsString();
    if (name.empty()) entry["name"].Fail("a dialog needs a name");
    // The entries stored so far are searched, so the second of two equal names is the one
    // reported.
    if (db.Find(name)) entry["name"].Fail("the name \"" + name + "\" is used twice");
    Dialog dialog = Dialog::FromData(entry);
    if (dialog.lines.empty()) entry.Fail("a dialog needs at least one line");
    db.entries_.emplace_back(std::move(name), std::move(dialog));
  }
  return db;
}

DialogueDatabase DialogueDatabase::Load(const std::string& contentDir) {
  return FromData(engine::DataNode::LoadFile(contentDir + "/" + kFile));
}

// Searches in file order; the pointer refers into entries_ and is good only while those entries
// exist.
const Dialog* DialogueDatabase::Find(std::string_view name) const {
  for (const auto& [entryName, dialog] : entries_) {
    if (entryName == name) return &dialog;
  }
  return nullptr;
}

}  // namespace game
