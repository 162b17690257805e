/*
 * Builds the shared content and the quiet log on first use and keeps them for the life of the
 * process, so repeated inputs do not pay for loading again.
 */
#include "entries/FuzzContent.h"

#include "engine/data/DataNode.h"
#include "game/zephlets/SkillTreeLoader.h"

namespace fuzz {

const ShippedContent& ShippedContent::Get() {
  // A failed load throws out of Get.
  static const ShippedContent content = [] {
    ShippedContent c;
    c.db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
    auto files = game::ZephletDatabase::DefaultFiles(ZEPH_CONTENT_DIR);
    c.trees = game::SkillTreeLoader::Load(engine::DataNode::LoadFile(files.skillTrees));
    return c;
  }();
  return content;
}

engine::Log& QuietLog() {
  static engine::Log log = [] {
    engine::Log l;
    l.AddListener([](const engine::LogEntry&) {});
    return l;
  }();
  return log;
}

}  // namespace fuzz
