/*
 * Builds the screens before the game, namely the error window, the splash and the title with its
 * intro and reset question, and chains them through a WindowManager. The small helpers at the top
 * make texts, panels, buttons and pictures; the Make functions assemble windows from them and hand
 * each window Refs to the widgets it drives. CreateStartUp calls them in order, links the splash
 * to the title and the title to the game, and enables the manager last because that opens the
 * first window. Button handlers hold Refs to their window and test them, so they do nothing once
 * it is gone. WriteTitleDump reports which of these screens is up.
 */
#include "game/ui/StartUpUi.h"

#include <string>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiVerticalList.h"
#include "game/core/GameController.h"
#include "game/core/SaveLoad.h"
#include "game/core/UiLayers.h"
#include "game/ui/ErrorWindow.h"
#include "game/ui/ExceptionManager.h"
#include "game/ui/GameWindow.h"
#include "game/ui/SplashWindow.h"
#include "game/ui/StartWindow.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Windows.h"

namespace game {

namespace {

constexpr float kTitleSmallFont = 10;
constexpr float kTitleTextFont = 12;

// The text fills its parent and is centred both ways; callers that want another place or alignment
// change it on the label returned.
engine::UiText& AddText(engine::GameObject& parent, const char* name, const std::string& text,
                        float size, engine::Color color) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::UiRect>().Stretch();
  auto& label = object.AddComponent<engine::UiText>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.alignment = engine::TextAlign::Center;
  label.verticalAlignment = engine::TextVerticalAlign::Middle;
  return label;
}

// Place overrides the stretch AddText gave the rect, so the text gets a fixed box at the anchor.
engine::UiText& PlaceText(engine::GameObject& parent, const char* name, const std::string& text,
                          float size, engine::Color color, engine::Vec2 anchor, engine::Vec2 box,
                          engine::Vec2 offset) {
  engine::UiText& label = AddText(parent, name, text, size, color);
  label.gameObject().GetComponent<engine::UiRect>()->Place(anchor, box, offset);
  return label;
}

// A plain coloured sheet over the whole parent, used as the backdrop of the splash and the title.
engine::GameObject& MakePanel(engine::GameObject& parent, const char* name, engine::Color color) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::UiRect>().Stretch();
  object.AddComponent<engine::UiImage>().color = color;
  return object;
}

// Only the size is set here. In a column the list places the button; elsewhere the caller must
// follow with Place. The default width of 96 matches the title's menu column.
engine::UiButton& MakeButton(engine::GameObject& parent, const char* name, const std::string& label,
                             std::function<void()> onClick, engine::Vec2 size = {96, 16}) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::UiRect>().sizeDelta = size;
  return engine::uibuild::Button(object, label, {kTitleSmallFont}, std::move(onClick));
}

// Stacks its children from code that only creates them, so a button left out, such as Settings,
// needs no other position changed.
engine::GameObject& MakeColumn(engine::GameObject& parent, const char* name, engine::Vec2 size,
                               engine::Vec2 offset) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, size, offset);
  auto& list = object.AddComponent<engine::UiVerticalList>();
  list.spacing = 3;
  // Off, so the children keep the widths they were made with.
  list.fitWidth = false;
  return object;
}

// The sprite's name serves as the object's name too. The picture takes no pointer hits, so it
// cannot swallow a click meant for something else.
void AddSprite(engine::GameObject& parent, const char* sprite, engine::Vec2 anchor,
               engine::Vec2 size, engine::Vec2 offset) {
  engine::GameObject& object = parent.CreateChild(sprite);
  object.AddComponent<engine::UiRect>().Place(anchor, size, offset);
  auto& image = object.AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.preserveAspect = true;
  image.raycastTarget = false;
}

// On a canvas and layer of its own, because it is made even when no title is wanted. The window
// starts hidden and gets its text, its Close button and its backup button as Refs.
ErrorWindow& MakeErrorWindow(engine::Engine& engine) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "ErrorCanvas", UiLayers::Order(UiLayer::ErrorWindow));
  engine::GameObject& object = canvas.CreateChild("ErrorWindow");
  object.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {240, 150});
  auto& panel = object.AddComponent<engine::UiImage>();
  panel.sprite = "ui_panel";
  panel.type = engine::UiImageType::Sliced;
  auto& window = object.AddComponent<ErrorWindow>();
  engine::UiText& text =
      AddText(object, "ErrorText", "", kTitleSmallFont, engine::palette::buttonText);
  // The 28 keeps the message clear of the buttons: they are 16 high and stand 8 above the lower
  // edge, which takes 24 and leaves 4 between.
  text.gameObject().GetComponent<engine::UiRect>()->Stretch({8, 8, 8, 28});
  text.alignment = engine::TextAlign::Left;
  text.verticalAlignment = engine::TextVerticalAlign::Top;
  // A message too long for the box is cut off instead of running over the buttons.
  text.overflow = engine::TextOverflow::Truncate;
  window.errorText = engine::Ref<engine::UiText>(text);
  engine::Ref<ErrorWindow> w(window);
  engine::UiButton& close = MakeButton(object, "Close", "Close",
                                       [w] {
                                         if (w) w->Close();
                                       },
                                       {64, 16});
  // Anchored to the lower right corner, so the negative offsets move it inwards. With LoadBackup
  // in the other corner, 64 + 104 plus two margins of 8 make 184 of the window's 240.
  close.gameObject().GetComponent<engine::UiRect>()->Place({1, 1}, {64, 16}, {-8, -8});
  window.closeButton = engine::Ref<engine::UiButton>(close);
  engine::UiButton& backup = MakeButton(object, "LoadBackup", "Load the backup",
                                        [w] {
                                          if (w) w->LoadBackup();
                                        },
                                        {104, 16});
  backup.gameObject().GetComponent<engine::UiRect>()->Place({0, 1}, {104, 16}, {8, -8});
  window.backupButton = engine::Ref<engine::GameObject>(backup.gameObject());
  // Hidden by default; the window holds the button's object and can show it when there is a backup
  // to offer.
  backup.gameObject().SetActive(false);
  object.SetActive(false);
  // On the canvas, which stays shown: it listens from the start.
  auto& exceptions = canvas.AddComponent<ExceptionManager>();
  exceptions.errorWindow = w;
  return window;
}

SplashWindow& MakeSplash(engine::GameObject& canvas) {
  engine::GameObject& object = MakePanel(canvas, "SplashWindow", engine::palette::night);
  auto& splash = object.AddComponent<SplashWindow>();
  const char* monsters[] = {"bouldrum_front", "breezlet_front", "ashwren_front", "drizzop_front"};
  // Centres four pictures around the middle: i = 0 to 3 gives offsets of -63, -21, 21 and 63. At
  // 36 wide, they stand 6 apart.
  for (int i = 0; i < 4; ++i)
    AddSprite(object, monsters[i], {0.5f, 0.5f}, {36, 36}, {(i - 1.5f) * 42, 34});
  // Offsets count downwards from the centre, so the splash reads logo at -22, tagline at 4,
  // monsters at 34 and hint at 66, with no two boxes touching.
  PlaceText(object, "Logo", "ZEPHLETS", 24, engine::palette::gold, {0.5f, 0.5f}, {240, 28},
            {0, -22})
      .outline = engine::palette::ink;
  PlaceText(object, "Tagline", "catch, raise and farm", kTitleTextFont, engine::palette::mist,
            {0.5f, 0.5f}, {240, 14}, {0, 4});
  // Inside the round face of a watch too; a phone or a watch has no keys to press.
  const bool touch = canvas.engine().app().platformType() != engine::PlatformType::PC;
  PlaceText(object, "Skip", touch ? SplashWindow::kSkipByTouch : SplashWindow::kSkipByKey,
            kTitleSmallFont, engine::palette::stone, {0.5f, 0.5f}, {200, 12}, {0, 66});
  return splash;
}

// The new-game panel: a name, a hero picker, a line for messages, Start and Back. Its input goes
// to the title's ConfirmIntro, ChooseHero and BackToMenu; nothing is stored here.
void MakeIntro(engine::GameObject& window, StartWindow& title) {
  engine::Ref<StartWindow> t(title);
  engine::GameObject& intro = window.CreateChild("Intro");
  intro.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {200, 120}, {0, -12});
  auto& panel = intro.AddComponent<engine::UiImage>();
  panel.sprite = "ui_panel";
  panel.type = engine::UiImageType::Sliced;
  PlaceText(intro, "NameLabel", "Your name", kTitleTextFont, engine::palette::buttonText, {0.5f, 0},
            {180, 14}, {0, 6});
  engine::GameObject& field = intro.CreateChild("NameField");
  field.AddComponent<engine::UiRect>().Place({0.5f, 0}, {150, 16}, {0, 22});
  auto& fieldImage = field.AddComponent<engine::UiImage>();
  fieldImage.sprite = "ui_panel_paper";
  fieldImage.type = engine::UiImageType::Sliced;
  auto& input = field.AddComponent<engine::UiInputField>();
  input.characterLimit = StartWindow::kNameLimit;
  input.highlightedTint = engine::palette::focusTint;
  engine::uibuild::FocusRing(input);
  input.textComponent =
      engine::Ref<engine::UiText>(AddText(field, "Text", "", kTitleTextFont, engine::palette::ink));
  // Submitting the field does the same as pressing Start. The text passed in is ignored, since the
  // title has the field itself through nameField.
  input.OnSubmit.Subscribe([t](const std::string&) {
    if (t) t->ConfirmIntro();
  });
  title.nameField = engine::Ref<engine::UiInputField>(input);
  // Makes the handler for either arrow. The step is fixed when the button is built, but heroChoice
  // is read at each press, so it moves on from the current hero. The sum is passed on as it is,
  // with no range check here.
  auto hero = [t](int step) {
    return [t, step] {
      if (t) t->ChooseHero(t->heroChoice + step);
    };
  };
  MakeButton(intro, "PrevHero", "<", hero(-1), {16, 16})
      .gameObject()
      .GetComponent<engine::UiRect>()
      ->Place({0.5f, 0}, {16, 16}, {-70, 44});
  MakeButton(intro, "NextHero", ">", hero(1), {16, 16})
      .gameObject()
      .GetComponent<engine::UiRect>()
      ->Place({0.5f, 0}, {16, 16}, {70, 44});
  // The row is tight: the left arrow ends at -62, the figure takes -56 to -40, this text -38 to
  // 58, and the right arrow starts at 62. Widening one of them means moving its neighbours.
  title.heroText = engine::Ref<engine::UiText>(PlaceText(intro, "Hero", "", kTitleTextFont,
                                                         engine::palette::buttonText, {0.5f, 0},
                                                         {96, 16}, {10, 44}));
  // The chosen hero's figure beside the name, so the choice is seen, not only read.
  engine::GameObject& figure =
      engine::uibuild::Box(intro, "HeroFigure", {0.5f, 0}, {16, 24}, {-48, 40});
  // Only the starting picture; the title gets it as heroImage so that it can follow the choice.
  engine::UiImage& picture = engine::uibuild::Image(figure, "hero_a_walk_down_0", false);
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  title.heroImage = engine::Ref<engine::UiImage>(picture);
  // Starts empty. Its box ends at 86 and the buttons begin at 98 in the 120-high panel, so two
  // lines fit without touching them.
  title.introMessage = engine::Ref<engine::UiText>(PlaceText(
      intro, "Message", "", kTitleSmallFont, engine::palette::wine, {0.5f, 0}, {190, 24}, {0, 62}));
  // Start and Back sit 36 to either side of the middle; at 64 wide that leaves 8 between them.
  MakeButton(intro, "Start", "Start",
             [t] {
               if (t) t->ConfirmIntro();
             },
             {64, 16})
      .gameObject()
      .GetComponent<engine::UiRect>()
      ->Place({0.5f, 1}, {64, 16}, {36, -6});
  MakeButton(intro, "Back", "Back",
             [t] {
               if (t) t->BackToMenu();
             },
             {64, 16})
      .gameObject()
      .GetComponent<engine::UiRect>()
      ->Place({0.5f, 1}, {64, 16}, {-36, -6});
  title.intro = engine::Ref<engine::GameObject>(intro);
  // Hidden once everything is wired.
  intro.SetActive(false);
}

// Resetting destroys the save and the settings: the title asks first, No focused.
void MakeResetConfirm(engine::GameObject& window, StartWindow& title) {
  engine::Ref<StartWindow> t(title);
  engine::GameObject& box = window.CreateChild("ResetConfirm");
  box.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {200, 64}, {0, 18});
  auto& panel = box.AddComponent<engine::UiImage>();
  panel.sprite = "ui_panel";
  panel.type = engine::UiImageType::Sliced;
  PlaceText(box, "Question", "Delete the saved game\nand every setting?", kTitleSmallFont,
            engine::palette::buttonText, {0.5f, 0}, {190, 26}, {0, 6});
  MakeButton(box, "Yes", "Yes, delete",
             [t] {
               if (t) t->ConfirmReset();
             },
             {80, 16})
      .gameObject()
      .GetComponent<engine::UiRect>()
      ->Place({0.5f, 1}, {80, 16}, {-44, -6});
  engine::UiButton& no = MakeButton(box, "No", "No",
                                    [t] {
                                      if (t) t->CancelReset();
                                    },
                                    {80, 16});
  no.gameObject().GetComponent<engine::UiRect>()->Place({0.5f, 1}, {80, 16}, {44, -6});
  // Handed over so the title can put the focus on No when it asks; a stray confirm key then keeps
  // the save.
  title.resetNoButton = engine::Ref<engine::UiSelectable>(no);
  title.resetConfirm = engine::Ref<engine::GameObject>(box);
  box.SetActive(false);
}

// On a watch everything keeps inside the circle the round face leaves of the square.
StartWindow& MakeTitle(engine::GameObject& canvas, SaveLoad& saves, ErrorWindow& error, bool watch,
                       bool settings) {
  engine::GameObject& object = MakePanel(canvas, "StartWindow", engine::palette::navy);
  auto& title = object.AddComponent<StartWindow>();
  // A plain pointer, so the SaveLoad must outlive the title.
  title.saves = &saves;
  title.errorWindow = engine::Ref<ErrorWindow>(error);
  // Half the distance between the two pictures. The watch draws them in and starts 52 down instead
  // of 14, where the circle is wide enough.
  const float spriteX = watch ? 58 : 90;
  const float top = watch ? 52 : 14;
  // The pictures and the logo step aside while the intro's panel is up, or they peek out.
  engine::GameObject& decor = object.CreateChild("Decor");
  decor.AddComponent<engine::UiRect>().Stretch();
  // The logo is 28 high, so top + 28 puts both pictures level with its lower edge: at 80 on a
  // watch, at 42 elsewhere.
  AddSprite(decor, "hero_a_walk_down_0", {0.5f, 0}, {24, 32}, {-spriteX, top + 28});
  AddSprite(decor, "tindle_front", {0.5f, 0}, {32, 32}, {spriteX, top + 28});
  PlaceText(decor, "Logo", "ZEPHLETS", 24, engine::palette::gold, {0.5f, 0}, {200, 28}, {0, top})
      .outline = engine::palette::ink;
  title.decor = engine::Ref<engine::GameObject>(decor);
  title.versionText = engine::Ref<engine::UiText>(
      watch ? PlaceText(object, "Version", "", kTitleSmallFont, engine::palette::mist, {0.5f, 1},
                        {120, 12}, {0, -48})
            : PlaceText(object, "Version", "", kTitleSmallFont, engine::palette::mist, {0, 1},
                        {120, 12}, {4, -4}));
  // PlaceText centres its text; in the corner it should begin at the margin instead.
  if (!watch) title.versionText->alignment = engine::TextAlign::Left;
  engine::Ref<StartWindow> t(title);
  // The height of 92 is exactly five buttons of 16 and four gaps of 3.
  engine::GameObject& menu = MakeColumn(object, "Menu", {96, 92}, {0, 14});
  engine::UiButton& cont = MakeButton(menu, "Continue", "Continue", [t] {
    if (t) t->PlayGameButton();
  });
  title.continueButton = engine::Ref<engine::GameObject>(cont.gameObject());
  title.newGameButton =
      engine::Ref<engine::UiSelectable>(MakeButton(menu, "NewGame", "New Game", [t] {
        if (t) t->StartIntro();
      }));
  // False when the caller gave no openSettings, so there is no button without an action behind it.
  if (settings) {
    MakeButton(menu, "Settings", "Settings", [t] {
      if (t) t->SettingsButton();
    });
  }
  MakeButton(menu, "ResetData", "Reset Data", [t] {
    if (t) t->ResetDataButton();
  });
  MakeButton(menu, "Quit", "Quit", [t] {
    if (t) t->QuitButton();
  });
  title.menu = engine::Ref<engine::GameObject>(menu);
  MakeResetConfirm(object, title);
  // Stands just above the version text: that one is 12 high and ends 4 above the lower edge, or 48
  // on a watch, so 18 and 62 leave a gap of 2.
  title.resetMessage = engine::Ref<engine::UiText>(
      PlaceText(object, "ResetMessage", "", kTitleSmallFont, engine::palette::gold, {0.5f, 1},
                {200, 12}, {0, watch ? -62.f : -18.f}));
  MakeIntro(object, title);
  return title;
}

}  // namespace

// The error window comes first and is always made, so errors can be shown even when the game
// starts without a title. In that case the result carries no other window. The controller must
// outlive what is built here, since handlers keep pointers to it and its hooks.
StartUp CreateStartUp(engine::Engine& engine, GameController& controller, SaveLoad& saves,
                      const StartUpOptions& options) {
  StartUp out{MakeErrorWindow(engine)};
  if (!options.showTitle) return out;
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "StartCanvas", UiLayers::Order(UiLayer::Title));
  SplashWindow& splash = MakeSplash(canvas);
  const bool watch = engine.app().platformType() == engine::PlatformType::Watch;
  StartWindow& title =
      MakeTitle(canvas, saves, out.errorWindow, watch, static_cast<bool>(options.openSettings));
  title.openGame = options.openGame;
  title.openSettings = options.openSettings;
  GameHooks* hooks = &controller.hooks;
  // The hook is looked up when a sound plays, not now, so audio installed later is still found.
  title.playSound = [hooks](int index) { hooks->audio.playSound(index, false); };
  GameWindow* given = options.gameWindow;
  // The manager needs a window to open after the title, so an empty one stands in when the caller
  // has none.
  if (!given) {
    engine::GameObject& gameObject = canvas.CreateChild("GameWindow");
    gameObject.AddComponent<engine::UiRect>().Stretch();
    given = &gameObject.AddComponent<GameWindow>();
  }
  GameWindow& game = *given;
  // Windows refer to each other by number: the splash leads to the title, and the title to the
  // game.
  splash.nextWindow = static_cast<int>(Windows::StartWindow);
  title.nextWindow = static_cast<int>(Windows::GameWindow);

  // Enabled once it knows its windows: enabling opens the first.
  engine::GameObject& managerObject = canvas.CreateChild("WindowManager");
  managerObject.SetActive(false);
  auto& manager = managerObject.AddComponent<WindowManager>();
  manager.windows = {engine::Ref<GenericWindow>(splash), engine::Ref<GenericWindow>(title),
                     engine::Ref<GenericWindow>(game)};
  // Taken as it is now, so the controller needs its fader before this call.
  manager.fader = controller.fader;
  manager.defaultWindowID = static_cast<int>(Windows::SplashWindow);
  GameController* gc = &controller;
  // The move buttons are asked for only when the game window opens, not over the splash or the
  // title, and not on a computer. Set before the manager is enabled, like the links above, so no
  // window opens half configured.
  game.onOpened = [gc] {
    if (!gc->OnPc()) gc->SetMoveButtons(true);
  };
  managerObject.SetActive(true);
  out.windows = &manager;
  out.splash = &splash;
  out.title = &title;
  out.gameWindow = &game;
  return out;
}

// Later checks override earlier ones: an active title replaces the splash, and an error window on
// top replaces both. Once the game has started nothing is written, not even the key; before that,
// with no window up, the screen is "none".
void WriteTitleDump(const StartUp& startUp, const SaveLoad& saves, engine::JsonWriter& out) {
  if (saves.gameStarted) return;
  std::string screen = "none";
  if (startUp.splash && startUp.splash->gameObject().activeSelf()) screen = "splash";
  if (startUp.title && startUp.title->gameObject().activeSelf()) screen = startUp.title->screen();
  if (startUp.errorWindow.shown()) screen = "error";
  out.Key("title").BeginObject();
  out.Field("screen", screen);
  out.EndObject();
}

}  // namespace game
