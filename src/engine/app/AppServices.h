#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/app/LocalDate.h"
#include "engine/app/PlatformType.h"
#include "engine/core/Event.h"

namespace engine {

class Engine;

// The application around the game: pause (going to the background) and close notices,
// quitting, the version text, web pages, the platform type, the local date and the frame
// and screen settings the back end applies.
class AppServices {
 public:
  using UrlOpener = std::function<bool(const std::string&)>;
  using DateProvider = std::function<LocalDate()>;

  explicit AppServices(Engine& engine);

  // Raised once per change: a repeated pause notice with the same value is dropped.
  Event<bool> OnPause;
  // Raised once when the application is about to close, so the game can save.
  Event<> OnClose;
  void NotifyPause(bool paused);
  void NotifyClose();
  bool paused() const { return paused_; }
  bool closing() const { return closed_; }

  // Asks the back end to end the program after this frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  std::string versionText = "0.1.0";
  int targetFrameRate = 60;
  bool keepScreenOn = true;  // the screen does not sleep while the game runs
  // The watch's screen orientation: 0 portrait, 1 portrait upside down, 2 landscape left,
  // 3 landscape right. The back end turns it into its orientation hint on the watch.
  int screenOrientation = 0;

  PlatformType platformType() const { return platform_; }
  void SetPlatformType(PlatformType type) { platform_ = type; }

  // Opens a web page through the back end's opener; only http:// and https:// addresses.
  // False (and a log line) when refused or when no opener is set.
  bool OpenUrl(const std::string& url);
  void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

  LocalDate Now() const;
  // Null restores the system clock.
  void SetDateProvider(DateProvider provider) { date_ = std::move(provider); }

 private:
  Engine& engine_;
  bool paused_ = false;
  bool closed_ = false;
  bool quitRequested_ = false;
  PlatformType platform_ = PlatformType::PC;
  UrlOpener opener_;
  DateProvider date_;
};

}  // namespace engine
