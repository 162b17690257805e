#pragma once

#include <string>
#include <vector>

#include "game/items/ItemBase.h"

namespace game {

// A tool: never used up; its picture follows its level.
class ToolBase : public ItemBase {
 public:
  ToolType toolType = ToolType::Axe;
  int toolLevel = 0;
  int proficiencyLevel = 0;
  int toolExp = 0;
  std::vector<std::string> toolUpImages;  // one per level
  std::string swingImgs;                  // prefix of the swing frames

  bool IsReusable() const override { return true; }
  bool CanUseOnMonster() const override { return false; }
  bool CanUseOnPlayer() const override { return false; }
  std::string GetItemImage() const override { return GetToolSprite(); }
  std::string GetToolSprite() const;
  bool UseTool() { return false; }
};

}  // namespace game
