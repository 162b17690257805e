#pragma once

#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "game/battle/BattleTemplates.h"
#include "game/cutscenes/CutsceneTrigger.h"
#include "game/cutscenes/StarterSetup.h"
#include "game/farm/FarmSetup.h"
#include "game/items/ItemSetup.h"
#include "game/npcs/NpcSetup.h"
#include "game/party/PartySetup.h"
#include "game/quests/QuestSetup.h"
#include "game/trade/TradeSetup.h"

namespace gametest {

// The shipped maps place the objects of every part; a test world built without some of them
// declares their types (keys still checked) so those objects stand as bare markers. Types a
// test registered for real stay as they are.
inline void DeclareObjectTypesOfEveryPart(engine::Engine& engine) {
  game::BattleTemplates::Declare(engine.templates());
  game::DeclareItemObjectTypes(engine.templates());
  game::DeclarePartyObjectTypes(engine.templates());
  game::DeclareNpcObjectTypes(engine.templates());
  game::DeclareTradeObjectTypes(engine.templates());
  game::DeclareFarmObjectTypes(engine.templates());
  game::DeclareStarterObjectTypes(engine.templates());
  game::CutsceneTrigger::Declare(engine.templates());
  game::DeclareQuestObjectTypes(engine.templates());
}

}  // namespace gametest
