/*
 * Joins the party to the rest of the game by putting lambdas into the callback fields of the
 * controller, the player, the battle and the item system. The party and its menus are captured as
 * engine::Ref and tested before each use, so a call made after one is gone does nothing or returns
 * a neutral value. The order matters: RegisterPartyTemplates makes an empty PartyLinks,
 * InstallPartyHooks creates the party and its menus and fills those links, and the PartyParts it
 * returns then go to the two Connect functions. The dump functions at the end only read that
 * state.
 */
#include "game/party/PartySetup.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/seq/Wait.h"
#include "engine/store/PlainStore.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapMonster.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemSystem.h"
#include "game/party/CloudMenu.h"
#include "game/party/NickNameMenu.h"
#include "game/party/PartyScreen.h"
#include "game/party/PartyUiBuilder.h"
#include "game/party/ZephletPC.h"
#include "game/party/ZephletParty.h"
#include "game/world/GameLayers.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/ZephletDump.h"

namespace game {

namespace {

constexpr float kTerminalBody = 0.9f;

// Runs for each terminal object made from the template. The terminals share one PartyLinks by
// pointer, so a terminal made before the menus exist still sees them once InstallPartyHooks has
// filled the links.
void MakeTerminal(engine::GameObject& o, const std::shared_ptr<PartyLinks>& links) {
  o.name = ZephletPC::kTemplate;
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>("cloud_terminal").SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kTerminalBody, kTerminalBody};
  auto& pc = o.AddComponent<ZephletPC>();
  pc.links = links;
}

// A null screen gives an empty Ref: healing and the new-day bonus still reach the party, while the
// two screen hooks do nothing.
void PlugCoreHooks(GameHooks::Party& h, ZephletParty& party, PartyScreen* screen) {
  engine::Ref<ZephletParty> p(party);
  h.healAll = [p] {
    if (p) p->HealAll();
  };
  h.addFriendShipNewDay = [p] {
    if (p) p->AddFriendShipNewDay();
  };
  engine::Ref<PartyScreen> s =
      screen ? engine::Ref<PartyScreen>(*screen) : engine::Ref<PartyScreen>();
  // Skips a closed screen, whose slots nobody sees.
  h.refreshPartySlots = [s] {
    if (s && s->IsOpen()) s->RefreshPartyData();
  };
  // The IsOpen test keeps a second request from restarting a screen that is already up, for
  // instance one opened for the battle or for an item.
  h.openPartyScreen = [s] {
    if (s && !s->IsOpen()) s->OpenFromWorld();
  };
}

void PlugMenus(engine::Engine& engine, GameController& controller, PartyUi& ui) {
  engine::Ref<PartyScreen> s(ui.screen);
  engine::Ref<CloudMenu> c(ui.cloud);
  // The controller is held as a plain pointer, unlike the menus, so it has to outlive these
  // callbacks.
  GameController* gc = &controller;
  // Looks up localMessage through the controller at call time, so that hook may be set or replaced
  // after this runs.
  auto notice = [gc](std::string text) { gc->hooks.ui.localMessage(std::move(text)); };
  ui.nickname.showMessage = notice;
  ui.cloud.showMessage = notice;
  ui.screen.controller = gc;
  ui.cloud.controller = gc;
  // The back key (Escape, the gamepad's east button) closes the topmost menu.
  engine.ui().OnCancel.Subscribe([s, c] {
    // The cloud menu is asked first and takes the key alone; the party screen gets it only when
    // the cloud menu is closed, so one press never closes something in both.
    if (c && c->IsOpen()) {
      c->Cancel();
    } else if (s && s->IsOpen()) {
      s->Cancel();
    }
  });
}

}  // namespace

std::shared_ptr<PartyLinks> RegisterPartyTemplates(engine::Engine& engine) {
  auto links = std::make_shared<PartyLinks>();
  // The lambda's copy of the shared pointer keeps the links alive as long as the template is
  // registered, even if the caller drops its own.
  engine.templates().Register(
      ZephletPC::kTemplate, engine::Templates::Keys{},
      [links](engine::GameObject& o, const engine::DataNode&) { MakeTerminal(o, links); });
  return links;
}

void DeclarePartyObjectTypes(engine::Templates& templates) {
  templates.Declare(ZephletPC::kTemplate, {});
}

PartyParts InstallPartyHooks(engine::Engine& engine, GameController& controller,
                             PlayerController* player, engine::PlainStore* settings,
                             const std::shared_ptr<PartyLinks>& links) {
  // The party component lives on this object and so shares its lifetime; with a player, that is
  // the player's own object.
  engine::GameObject& holder = player ? player->gameObject() : engine.CreateObject("Party");
  auto& party = holder.AddComponent<ZephletParty>();
  party.settings = settings;
  PartyParts parts{party};
  if (player) {
    PartyUi ui = PartyUiBuilder::Build(engine);
    ui.screen.party = engine::Ref<ZephletParty>(party);
    ui.cloud.party = engine::Ref<ZephletParty>(party);
    PlugMenus(engine, controller, ui);
    parts.screen = &ui.screen;
    parts.cloud = &ui.cloud;
    engine::Ref<ZephletParty> p(party);
    // Summons only when the index is the current favourite, so a call for another member leaves
    // the follower as it is.
    player->summonFollowMon = [p](int index) {
      if (p && p->IsFavMon(index)) p->SummonFollowMon(index);
    };
    if (links) {
      links->screen = engine::Ref<PartyScreen>(ui.screen);
      links->cloud = engine::Ref<CloudMenu>(ui.cloud);
    }
  }
  // Comes after the player branch because parts.screen is set there; earlier, the hooks would
  // capture an empty screen even with a player.
  PlugCoreHooks(controller.hooks.party, party, parts.screen);
  return parts;
}

namespace {

// The favourite walks into battle as the first monster and follows again afterwards.
void PlugFollower(engine::Ref<ZephletParty> p, BattleSystem& battle) {
  // With the party gone this gives -1, which is no valid member index.
  battle.favMon = [p] { return p ? p->FavMon() : -1; };
  battle.follower = [p]() -> engine::GameObject* {
    MapMonster* figure = p ? p->follower.Get() : nullptr;
    return figure ? &figure->gameObject() : nullptr;
  };
  battle.removeFollower = [p] {
    if (p) p->RemoveFollowMon();
  };
  battle.keepAsFollower = [p](engine::GameObject& o) {
    MapMonster* figure = o.GetComponent<MapMonster>();
    if (p && figure) p->KeepAsFollower(*figure);
  };
  // Unlike the player's summonFollowMon, this summons the index it is given without comparing it
  // with the favourite.
  battle.summonFollower = [p](int index) {
    if (p) p->SummonFollowMon(index);
  };
}

}  // namespace

void ConnectPartyToBattle(PartyParts& parts, BattleSystem& battle) {
  engine::Ref<ZephletParty> p(parts.party);
  // The monster arrives by value and is moved to the end of storage, so existing entries keep
  // their indices.
  battle.addToStorage = [p](Zephlet mon) {
    if (p) p->StorageZephlets.push_back(std::move(mon));
  };
  PlugFollower(p, battle);
  // Storage and follower hooks are already in place here; what follows needs a screen, so a battle
  // without a player leaves those fields untouched.
  if (!parts.screen) return;
  PartyScreen& screen = *parts.screen;
  screen.battle = engine::Ref<BattleSystem>(battle);
  engine::Ref<PartyScreen> s(screen);
  battle.openPartyScreen = [s] {
    if (s) s->OpenForBattle();
  };
  // Calls Hide and not ClosePartySreen, because the battle closes the screen itself and needs
  // nothing handed back.
  battle.closePartyScreen = [s] {
    if (s) s->Hide();
  };
  battle.partyScreenMessage = [s](std::string text) {
    if (s) s->SetMessageText(text);
  };
  engine::Ref<NickNameMenu> nick = screen.nickNameMenu;
  engine::Ref<BattleSystem> b(battle);
  engine::PlainStore* settings = parts.party.settings;
  // Headless battles (an agent, no waits) name nothing: nobody is there to type. Nor does a
  // player who unticked "Ask for nicknames" (AskName 1).
  battle.askNickname = [nick, b, settings](std::string name) -> engine::CoOf<std::string> {
    if (!nick || !b || b->instant) co_return std::string();
    // The default of 0 means a player who never touched the setting is asked.
    if (settings && settings->GetInt(StoreKeys::kAskName, 0) != 0) co_return std::string();
    nick->OpenForName(name);
    // A destroyed menu counts as closed; otherwise the battle would wait forever.
    auto closed = [nick] { return !nick || !nick->IsOpen(); };
    co_await engine::WaitUntil(closed);
    co_return nick ? nick->acceptedName : std::string();
  };
  battle.declineNickname = [nick] {
    if (nick && nick->IsOpen()) nick->Decline();
  };
}

void ConnectPartyToItems(PartyParts& parts, ItemSystem& items) {
  if (!parts.screen) return;
  engine::Ref<PartyScreen> s(*parts.screen);
  engine::Ref<ItemSystem> it(items);
  // Returns whether the screen was opened. The bag is looked up on each call, so it may be created
  // after this connection is made.
  items.choosePartyMember = [s, it] {
    InventoryUI* bag = it ? it->inventoryMenu.Get() : nullptr;
    if (!s || !bag) return false;
    s->OpenForItem(*bag);
    return true;
  };
}

// Each key gets exactly one value, an object or null, which keeps the output well formed and its
// keys the same with or without a player.
void WritePartyMenusDump(const PartyParts& parts, engine::JsonWriter& out) {
  out.Key("partyScreen");
  if (const PartyScreen* s = parts.screen) {
    out.BeginObject();
    out.Field("open", s->IsOpen());
    out.Field("choiceMenu", s->choiceMenu && s->choiceMenu->activeSelf());
    out.Field("switchMenu", s->switchMenu && s->switchMenu->activeSelf());
    out.Field("selected", s->selected);
    out.Field("message", s->lastMessage);
    out.EndObject();
  } else {
    out.Null();
  }
  out.Key("cloudMenu");
  if (const CloudMenu* c = parts.cloud) {
    out.BeginObject();
    out.Field("open", c->IsOpen());
    out.Field("currID", c->currID);
    out.Field("message", c->lastMessage);
    out.EndObject();
  } else {
    out.Null();
  }
}

void WritePartyDump(const ZephletParty& party, engine::JsonWriter& out) {
  out.Key("party");
  WriteZephletListDump(party.Zephlets, out);
  out.Key("storage");
  WriteZephletListDump(party.StorageZephlets, out);
  out.Field("favMon", party.FavMon());
  out.Key("follower");
  const MapMonster* figure = party.follower.Get();
  if (!figure) {
    out.Null();
    // The null already is the value of "follower", so writing the object as well would break the
    // JSON.
    return;
  }
  const engine::Vec2 at = figure->gameObject().Position();
  out.BeginObject();
  // A figure without a monster still reports its position, with an empty species.
  out.Field("species", figure->currMon ? figure->currMon->Base().monName : std::string());
  out.Field("x", at.x);
  out.Field("y", at.y);
  out.EndObject();
}

}  // namespace game
