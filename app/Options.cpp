#include "app/Options.h"

#include <functional>
#include <map>

#include "engine/core/NumberText.h"

namespace app {

namespace {

using Setter = std::function<std::string(Options&, const std::string&)>;

std::string Count(const std::string& text, int& out, const char* what) {
  if (engine::TryParseInt(text, out) && out >= 0) return {};
  return std::string("--") + what + " needs a whole number >= 0, not \"" + text + "\"";
}

std::string Position(const std::string& text, std::optional<engine::Vec2>& out) {
  auto parts = engine::Split(text, ',');
  float x = 0, y = 0;
  if (parts.size() != 2 || !engine::TryParseFloat(parts[0], x) ||
      !engine::TryParseFloat(parts[1], y)) {
    return "--pos needs X,Y (for example 44.5,14.5), not \"" + text + "\"";
  }
  out = engine::Vec2{x, y};
  return {};
}

Setter Text(std::string Options::*field) {
  return [field](Options& o, const std::string& v) {
    o.*field = v;
    return std::string();
  };
}

std::string Seed(Options& o, const std::string& v) {
  long long s = 0;
  if (!engine::TryParseInt64(v, s) || s < 0) return "--seed needs a number, not \"" + v + "\"";
  o.seed = static_cast<unsigned long long>(s);
  o.seedGiven = true;
  return {};
}

std::string Platform(Options& o, const std::string& v) {
  auto p = engine::ParsePlatformType(v);
  if (!p) return "--platform needs pc, mobile or watch, not \"" + v + "\"";
  o.platform = *p;
  return {};
}

std::string Map(Options& o, const std::string& v) {
  int id = 0;
  auto err = Count(v, id, "map");
  if (err.empty()) o.map = id;
  return err;
}

std::string Movement(Options& o, const std::string& v) {
  if (v != "grid" && v != "free") return "--movement needs grid or free, not \"" + v + "\"";
  o.movement = v;
  return {};
}

const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> table = {
      {"--seed", Seed},
      {"--frames", [](Options& o, const std::string& v) { return Count(v, o.frames, "frames"); }},
      {"--input", Text(&Options::inputFile)},
      {"--dump-state", Text(&Options::dumpFile)},
      {"--store", Text(&Options::storeFile)},
      {"--screenshot", Text(&Options::screenshotFile)},
      {"--platform", Platform},
      {"--map", Map},
      {"--pos", [](Options& o, const std::string& v) { return Position(v, o.pos); }},
      {"--party", Text(&Options::party)},
      {"--time", Text(&Options::time)},
      {"--day", Text(&Options::day)},
      {"--movement", Movement},
      {"--content", Text(&Options::contentDir)},
  };
  return table;
}

}  // namespace

OptionsResult ParseOptions(const std::vector<std::string>& args) {
  OptionsResult r;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      r.options.headless = true;
      continue;
    }
    if (a == "--new-game") {
      r.options.newGame = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      r.options.help = true;
      continue;
    }
    auto it = ValueOptions().find(a);
    if (it == ValueOptions().end()) {
      r.error = "unknown option \"" + a + "\"";
      return r;
    }
    if (i + 1 >= args.size()) {
      r.error = a + " needs a value";
      return r;
    }
    r.error = it->second(r.options, args[++i]);
    if (!r.error.empty()) return r;
  }
  return r;
}

const char* UsageText() {
  return "usage: zephlets [--platform pc|mobile|watch] [--screenshot FILE --frames N]\n"
         "                [--map ID --pos X,Y]\n"
         "       zephlets --headless [--seed N] [--frames N] [--input FILE]\n"
         "                [--dump-state FILE] [--store FILE] [--platform pc|mobile|watch]\n"
         "                [--map ID --pos X,Y] [--party SPECIES:LEVEL[,...]]\n"
         "                [--new-game] [--time HH:MM] [--day N] [--movement grid|free]\n"
         "       either: [--content DIR] (a content folder of your own)\n";
}

}  // namespace app
