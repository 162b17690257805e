/*
 * Turns repeated pause and close notices into single events, and passes a web address to the back
 * end's opener only after IsWebUrl accepts it.
 */
#include "engine/app/AppServices.h"

#include "engine/Engine.h"
#include "engine/app/UrlCheck.h"

namespace engine {

namespace {

// For the log: control characters would garble the line.
std::string Printable(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Unsigned, so UTF-8 bytes from 0x80 up are kept; as negative chars they would compare below
    // 0x20.
    auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
  return out;
}

}  // namespace

AppServices::AppServices(Engine& engine) : engine_(engine) {}

void AppServices::NotifyPause(bool paused) {
  if (paused == paused_) return;
  // Set before the event, so handlers already read the new value from paused().
  paused_ = paused;
  OnPause.Invoke(paused);
}

void AppServices::NotifyClose() {
  if (closed_) return;
  closed_ = true;
  OnClose.Invoke();
}

bool AppServices::OpenUrl(const std::string& url) {
  if (!IsWebUrl(url)) {
    engine_.log().Error("refused to open '" + Printable(url) + "': only http and https pages");
    return false;
  }
  if (!opener_) {
    // The address has passed IsWebUrl, so it holds no control characters and needs no Printable.
    engine_.log().Info("no web page opener: " + url);
    return false;
  }
  if (!opener_(url)) {
    engine_.log().Error("could not open " + url);
    return false;
  }
  return true;
}

LocalDate AppServices::Now() const {
  return date_ ? date_() : SystemLocalDate();
}

}  // namespace engine
