/*
 * Puts the quest part of the game together. The map's notice boards are registered first and share
 * a links object, which stays without a book until InstallQuests has loaded the quest list.
 * InstallQuests then builds the banner and the menu, and connects the book to the controller's
 * hooks, the save sections, the story and the dump. The callbacks made here hold references that
 * they check before use, so each of them does nothing or gives a neutral answer once the book or
 * the menu is gone.
 */
#include "game/quests/QuestSetup.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/core/UiLayers.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestBook.h"
#include "game/quests/QuestLoader.h"
#include "game/quests/QuestMenu.h"
#include "game/quests/StorySetup.h"
#include "game/story/DialogueManager.h"
#include "game/ui/CustomCanvasScaler.h"
#include "game/world/GameLayers.h"
#include "game/world/MapManager.h"

namespace game {

namespace {

constexpr float kBoardBody = 0.9f;
constexpr float kFont = 10;
constexpr float kMenuFont = 8;
constexpr float kSmallFont = 7;
constexpr engine::Vec2 kMenuSize{140, 122};
constexpr float kMenuInset = 8;
// Used both to declare and to register the board, so the two accept the same keys.
const engine::Templates::Keys kBoardKeys = {"quest"};

using engine::uibuild::Box;

// Builds one board from its map record. The board keeps the shared links and not a book, because
// it can be made before the book exists; the book put into the links later is then seen by every
// board that shares them.
void MakeBoard(engine::GameObject& o, const engine::DataNode& config,
               const std::shared_ptr<QuestLinks>& links) {
  o.name = QuestBoard::kTemplate;
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>("quest_board").SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kBoardBody, kBoardBody};
  auto& board = o.AddComponent<QuestBoard>();
  board.quest = config.GetString("quest", "");
  board.links = links;
}

engine::UiText& Text(engine::GameObject& parent, const char* name, engine::Vec2 anchor,
                     engine::Vec2 size, engine::Vec2 offset, engine::TextAlign align,
                     float font = kFont) {
  engine::GameObject& o = Box(parent, name, anchor, size, offset);
  return engine::uibuild::Label(o, font, align);
}

// The banner: a strip at the top left with the quest's name and, once done, "Completed".
void BuildBanner(engine::Engine& engine, QuestBook& book) {
  engine::GameObject& canvas = engine::uibuild::CanvasRoot(engine, "QuestBannerCanvas",
                                                           UiLayers::Order(UiLayer::QuestBanner));
  canvas.AddComponent<CustomCanvasScaler>();
  // The two lines are 12 high at 3 and 15, so they end at 27 inside the strip's 30.
  engine::GameObject& strip = Box(canvas, "QuestBanner", {0.5f, 0}, {150, 30}, {0, 28});
  engine::uibuild::Image(strip, "ui_panel", true);
  engine::UiText& name =
      Text(strip, "Name", {0.5f, 0}, {140, 12}, {0, 3}, engine::TextAlign::Center);
  engine::UiText& state =
      Text(strip, "State", {0.5f, 0}, {140, 12}, {0, 15}, engine::TextAlign::Center);
  strip.SetActive(false);
  engine::Ref<QuestBook> b(book);
  engine::Ref<engine::GameObject> s(strip);
  engine::Ref<engine::UiText> n(name);
  engine::Ref<engine::UiText> st(state);
  // The book calls this when its banner state changes. Both texts are set before the strip is
  // shown or hidden, so it does not appear with the words of the banner before.
  book.onBannerChanged = [b, s, n, st] {
    if (!b || !s) return;
    if (n) n->text = b->bannerQuest;
    if (st) st->text = b->bannerCompleted ? "Quest completed!" : "New quest";
    s->SetActive(b->bannerShown);
  };
}

// One column that fits inside the watch's round face: the quests in progress, then the
// chosen one's title and text.
QuestMenu& BuildMenu(engine::Engine& engine, QuestBook& book, GameController& controller) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "QuestMenuCanvas", UiLayers::Order(UiLayer::QuestMenu));
  canvas.AddComponent<CustomCanvasScaler>();
  engine::GameObject& panel = Box(canvas, "QuestMenu", {0.5f, 0.5f}, {kMenuSize.x, kMenuSize.y});
  engine::uibuild::Image(panel, "ui_panel", true);
  auto& menu = panel.AddComponent<QuestMenu>();
  menu.book = engine::Ref<QuestBook>(book);
  menu.controller = &controller;
  menu.panel = engine::Ref<engine::GameObject>(panel);
  // The inset is taken off on both sides: 140 - 2 * 8 leaves 124 for each text.
  const float inner = kMenuSize.x - 2 * kMenuInset;
  Text(panel, "Heading", {0.5f, 0}, {inner, 10}, {0, 4}, engine::TextAlign::Center, kMenuFont)
      .text = "Quests";
  for (int r = 0; r < QuestMenu::kMaxRows; ++r) {
    // The rows start at 16 and are 9 apart, so the fourth sits at 43 and ends at 52, just above
    // the title at 54. A larger kMaxRows would run into the title unless the texts below move too.
    engine::UiText& row = Text(panel, "Row", {0, 0}, {inner, 9}, {kMenuInset, 16.f + 9.f * r},
                               engine::TextAlign::Left, kSmallFont);
    menu.rows.emplace_back(row);
  }
  menu.titleText = engine::Ref<engine::UiText>(Text(
      panel, "Title", {0, 0}, {inner, 10}, {kMenuInset, 54}, engine::TextAlign::Left, kMenuFont));
  // The text box runs from 65 to 117 within the panel's height of 122; a longer description wraps
  // inside the width and starts at the top.
  engine::UiText& info = Text(panel, "Info", {0, 0}, {inner, 52}, {kMenuInset, 65},
                              engine::TextAlign::Left, kSmallFont);
  info.wrap = true;
  info.verticalAlignment = engine::TextVerticalAlign::Top;
  menu.infoText = engine::Ref<engine::UiText>(info);
  panel.SetActive(false);
  return menu;
}

// Gives the save system three callbacks for the "quests" section: write the record, read it back,
// and reset for a game without one.
void RegisterSave(SaveLoad& saves, QuestBook& book) {
  engine::Ref<QuestBook> b(book);
  saves.Register(SaveSection{"quests",
                             [b](SaveRecords& r) {
                               if (b)
                                 r.SetString(StoreKeys::kQuests, QuestRecord::Write(b->quests));
                             },
                             [b](const SaveRecords& r) {
                               if (!b) return;
                               // The reset comes before the record is looked up, so a save that
                               // lacks it loads as a fresh quest list and keeps nothing from the
                               // game played before.
                               b->ResetAll();
                               if (auto text = r.FindString(StoreKeys::kQuests))
                                 QuestRecord::Read(b->quests, *text);
                             },
                             [b] {
                               if (b) b->ResetAll();
                             }});
}

// Fills in the hooks through which other parts reach the quests without knowing the book. Without
// a book the answers are -1 for a search, 0 for a status, false for a completion and an empty
// sequence for a change.
void PlugHooks(GameHooks::Quests& h, QuestBook& book, QuestMenu& menu) {
  engine::Ref<QuestBook> b(book);
  engine::Ref<QuestMenu> m(menu);
  h.findQuest = [b](std::string name) { return b ? b->Find(name) : -1; };
  h.questStatus = [b](int id) {
    const Quest* q = b ? b->Get(id) : nullptr;
    return q ? q->GetSaveInt() : 0;
  };
  h.canBeCompleted = [b](int id) { return b && b->CanBeCompleted(id); };
  h.alterQuestStatus = [b](int id, int value) -> engine::Co {
    if (!b) return {};
    return b->AlterQuestStatusFromInt(id, value);
  };
  h.openQuestMenu = [m](std::function<void()> onClosed) {
    // A second request while the page is open is dropped together with its callback, so the first
    // caller is still the one told of the close.
    if (!m || m->IsOpen()) return;
    m->onClosed = std::move(onClosed);
    m->OpenQuestMenu();
  };
}

// Writes the book's and the menu's state as three keys; the writer must already be inside an
// object.
void WriteDump(QuestBook& book, const QuestMenu& menu, engine::JsonWriter& w) {
  w.Key("quests").BeginArray();
  for (const Quest& q : book.quests) {
    w.BeginObject();
    w.Field("name", q.questName);
    w.Field("status", QuestStatusName(q.status));
    w.EndObject();
  }
  w.EndArray();
  w.Key("questBanner").BeginObject();
  w.Field("shown", book.bannerShown);
  // Blank while hidden, so a name the book still holds is not taken for a banner on the screen.
  w.Field("quest", book.bannerShown ? book.bannerQuest : std::string());
  w.Field("queued", static_cast<int>(book.bannerQueue().size()));
  w.EndObject();
  w.Key("questMenu").BeginObject();
  w.Field("open", menu.IsOpen());
  w.Key("entries").BeginArray();
  // Closing the menu does not clear its entries, title or info. After a close the dump shows the
  // page as last filled, with "open" false. An id the book no longer knows is left out.
  for (int id : menu.entries)
    if (const Quest* q = book.Get(id)) w.String(q->questName);
  w.EndArray();
  w.Field("title", menu.title);
  w.Field("info", menu.info);
  w.EndObject();
}

}  // namespace

void DeclareQuestObjectTypes(engine::Templates& templates) {
  templates.Declare(QuestBoard::kTemplate, kBoardKeys);
}

// Has to run before InstallQuests, which puts the book into the links stored in the context. The
// registered maker holds the links too, so they live as long as it does.
bool InstallQuestMapObjects(PartContext& context) {
  auto links = std::make_shared<QuestLinks>();
  context.questLinks = links;
  context.engine.templates().Register(
      QuestBoard::kTemplate, kBoardKeys,
      [links](engine::GameObject& o, const engine::DataNode& c) { MakeBoard(o, c, links); });
  return true;
}

// Without a controller there is nothing to attach to, and that counts as success. False means that
// content failed to load, with the message in context.error.
bool InstallQuests(PartContext& context) {
  if (!context.controller) return true;
  engine::GameObject& o = context.engine.CreateObject("QuestBook");
  auto& book = o.AddComponent<QuestBook>();
  book.controller = context.controller;
  book.zephlets = context.zephlets;
  // The book's references are set before the story is installed, because the story copies the
  // dialogue reference from the book. A part the context lacks leaves its reference unset.
  if (context.items) book.items = engine::Ref<ItemSystem>(*context.items);
  if (context.party) book.party = engine::Ref<ZephletParty>(context.party->party);
  if (context.maps) book.maps = engine::Ref<MapManager>(*context.maps);
  if (context.dialogue) book.dialogue = engine::Ref<DialogueManager>(*context.dialogue);
  try {
    // Null when there is no item system; the loader is then called without a database.
    const ItemDatabase* items = context.items ? context.items->db.Get() : nullptr;
    book.quests =
        QuestLoader::Load(context.contentDir + "/data/quests.json", items, context.zephlets.get());
  } catch (const std::exception& e) {
    context.error = e.what();
    return false;
  }
  // From here on, boards that were handed the links can reach the book.
  if (context.questLinks) context.questLinks->book = engine::Ref<QuestBook>(book);
  context.quests = &book;
  BuildBanner(context.engine, book);
  QuestMenu& menu = BuildMenu(context.engine, book, *context.controller);
  PlugHooks(context.controller->hooks.quests, book, menu);
  if (context.saves) RegisterSave(*context.saves, book);
  // The story leaves its own message in context.error, so the failure is just passed on.
  if (!InstallStoryProgress(context, book)) return false;
  engine::Ref<QuestBook> b(book);
  engine::Ref<QuestMenu> m(menu);
  context.AddDump([b, m](engine::JsonWriter& w) {
    if (b && m) WriteDump(*b.Get(), *m.Get(), w);
  });
  return true;
}

}  // namespace game
