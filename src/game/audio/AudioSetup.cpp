/*
 * Builds the audio manager's object, connects it to the game's hooks and writes its state as JSON.
 * InstallAudio is the outer step: it runs CreateAudioManager, turns a ContentError into
 * context.error and false, and registers the dump once creation has succeeded. The hooks let the
 * rest of the game ask for sounds and music without holding the manager itself.
 */
#include "game/audio/AudioSetup.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"

namespace game {

namespace {

engine::Ref<engine::AudioSource> AddSource(engine::GameObject& parent, const char* name,
                                           const char* group) {
  auto& source = parent.CreateChild(name).AddComponent<engine::AudioSource>();
  source.group = group;
  return engine::Ref<engine::AudioSource>(source);
}

}  // namespace

AudioManager& CreateAudioManager(engine::Engine& engine, GameController& controller,
                                 const std::string& contentDir, engine::PlainStore* settings) {
  engine::GameObject& root = engine.CreateObject("AudioManager");
  auto& manager = root.AddComponent<AudioManager>();
  const std::string soundsFile = contentDir + "/data/sounds.json";
  manager.lists = SoundLists::Load(soundsFile);
  // A missing clip file stops the setup here, instead of showing up only when the clip is first
  // played.
  manager.lists.CheckClips(contentDir + "/audio", soundsFile);
  manager.audioSource = AddSource(root, "Music", engine::AudioSystem::kMusic);
  manager.nightSource = AddSource(root, "NightMusic", engine::AudioSystem::kMusic);
  // The night layer plays beside the streamed theme, so it is decoded whole.
  manager.nightSource->decoded = true;
  manager.soundSource = AddSource(root, "Sound", engine::AudioSystem::kSfx);
  manager.soundSource2 = AddSource(root, "Sound2", engine::AudioSystem::kSfx);
  manager.settings = settings;
  // This reads the store through manager.settings, so it must follow the assignment above; before
  // it, the defaults would be applied. The hooks come last, when lists, sources and switch are
  // ready for a call.
  manager.SetSoundOnStart();
  InstallAudioHooks(controller.hooks.audio, manager);
  return manager;
}

void InstallAudioHooks(GameHooks::Audio& hooks, AudioManager& manager) {
  // Each hook holds its own copy of this reference and tests it on every call, so a hook called
  // after the manager is destroyed does nothing.
  engine::Ref<AudioManager> am(manager);
  hooks.rememberMusicForBattle = [am] {
    if (am) am->RememberMusicForBattle();
  };
  hooks.setPreviousMusic = [am] {
    if (am) am->SetPreviousMusic();
  };
  hooks.playSound = [am](int type, bool loop) {
    if (am) am->PlaySound(type, loop);
  };
  // The hook's second argument is dropped, since the choice of theme depends on the hour alone.
  hooks.changeMainThemeByTime = [am](int hour, int) {
    if (am) am->ChangeMainThemeByTime(hour);
  };
  hooks.setAudio = [am](std::string_view clip) {
    if (am) am->SetAudio(clip);
  };
  hooks.toggleIndoorOutdoor = [am](bool indoors) {
    if (am) am->ToggleIndoorOutdoor(indoors);
  };
  hooks.playHitWithToolSound = [am](int type) {
    if (am) am->PlayHitWithToolSound(type);
  };
  hooks.stopSound = [am] {
    if (am) am->StopSound();
  };
  hooks.toggleSound = [am](bool on) {
    if (am) am->ToggleSound(on);
  };
}

void WriteAudioDump(const AudioManager* manager, engine::JsonWriter& out) {
  // The key is written before the manager is tested, so both paths must follow it with a value:
  // null or the object.
  out.Key("audio");
  if (!manager) {
    out.Null();
    return;
  }
  out.BeginObject();
  out.Key("music");
  if (manager->musicClip().empty()) {
    out.Null();
  } else {
    out.String(manager->musicClip());
  }
  out.Field("indoors", manager->indoors());
  out.Field("night", manager->nightLayerOn());
  out.Field("soundOn", manager->soundOn());
  out.Field("musicDb", manager->engine().audio().GetFloat(engine::AudioSystem::kMusic));
  out.Key("recentSounds").BeginArray();
  manager->VisitRecentSounds([&out](const std::string& clip) { out.String(clip); });
  out.EndArray();
  out.EndObject();
}

bool InstallAudio(PartContext& context) {
  try {
    CreateAudioManager(context.engine, *context.controller, context.contentDir, context.plain);
  } catch (const engine::ContentError& e) {
    context.error = e.what();
    return false;
  }
  // The pointer is read each time a dump is written, not captured now, so a dump after the
  // manager's OnDestroy writes null.
  context.AddDump([](engine::JsonWriter& w) { WriteAudioDump(AudioManager::am, w); });
  return true;
}

}  // namespace game
