/*
 * Turns the command line's words into an Options, or into a message for the first word that does
 * not fit. ParseOptions handles the plain flags itself and looks up each other word in a table of
 * setters, which check the word after it and store it. A setter returns an empty string for
 * success and the message otherwise. CheckMode then judges the combination as a whole. Mostly the
 * form of a value is checked here; whether a species, an item or a time makes sense is settled in
 * GameSetup, once the content is loaded or the value is parsed.
 */
#include "app/Options.h"

#include <filesystem>
#include <functional>
#include <map>

#include "engine/Engine.h"
#include "engine/core/FileText.h"
#include "engine/core/NumberText.h"

namespace app {

namespace {

using Setter = std::function<std::string(Options&, const std::string&)>;

// A negative number is parsed into out before it is refused, so out counts only when the result is
// empty. For --frames the refusal matters: RunHeadless takes a negative count as "not given", and
// a typed -1 must not pass for that.
std::string Count(const std::string& text, int& out, const char* what) {
  if (engine::TryParseInt(text, out) && out >= 0) return {};
  return std::string("--") + what + " needs a whole number >= 0, not \"" + text + "\"";
}

// Exactly two fields: "5" and "1,2,3" are both refused. out is set only after both numbers have
// been read, so a bad value never leaves half a position.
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

// Only a regular file, or a name with nothing there yet (the option creates it): a device
// or a pipe taken for a save or a script is never read, renamed or written.
std::string CheckPath(const char* option, const std::string& v) {
  // An empty reason means the path will do; otherwise the reason ends the sentence of the message.
  const std::string why = engine::FileText::NotARegularFile(v);
  if (why.empty()) return {};
  return std::string(option) + " needs a regular file, and \"" + v + "\" " + why;
}

// A file to read or write: a folder or nothing in its place is refused before the run.
Setter File(std::string Options::*field, const char* option) {
  // The setter keeps option as a bare pointer, and the table lives until the program ends, so pass
  // a string literal.
  return [field, option](Options& o, const std::string& v) {
    // With an error code is_directory does not throw; a path it cannot examine counts as no folder
    // and goes on to CheckPath.
    std::error_code ec;
    if (v.empty()) return std::string(option) + " needs a file name";
    if (std::filesystem::is_directory(v, ec))
      return std::string(option) + " needs a file, and \"" + v + "\" is a folder";
    std::string refused = CheckPath(option, v);
    if (!refused.empty()) return refused;
    o.*field = v;
    // Spelled out rather than {}, because the lambda's return type is deduced and its returns must
    // agree.
    return std::string();
  };
}

// A value that must be given: an empty one is as wrong as a bad one.
Setter NonEmpty(std::string Options::*field, const char* option, const char* what) {
  // Elsewhere an empty field means "not given": GameSetup would pass over --time "" without a
  // word. The refusal here keeps that meaning unambiguous. What a text says is not looked at, so
  // "--time noon" passes here and is left to ParseClockText.
  return [field, option, what](Options& o, const std::string& v) {
    if (v.empty()) return std::string(option) + " needs " + what + ", not an empty text";
    o.*field = v;
    return std::string();
  };
}

// Species and levels are read later, by PartyText::Parse in GameSetup::MakeParty, which needs the
// species data the parts have loaded.
std::string Party(Options& o, const std::string& v) {
  if (v.empty()) return "--party needs SPECIES:LEVEL[,SPECIES:LEVEL...], not an empty text";
  o.party = v;
  return {};
}

// Codes and counts are left to game::FillBag, which runs once the item part exists.
std::string Bag(Options& o, const std::string& v) {
  if (v.empty()) return "--bag needs CODE:N[,CODE:N...], not an empty text";
  o.bag = v;
  return {};
}

std::string Storage(Options& o, const std::string& v) {
  if (v.empty()) return "--storage needs SPECIES:LEVEL[,SPECIES:LEVEL...], not an empty text";
  o.storage = v;
  return {};
}

// Places as the dump numbers them (key 1 picks place 0).
std::string HotBar(Options& o, const std::string& v) {
  // Kept in an optional, so place 0 still counts as given when FillTesterBag tests it.
  int place = 0;
  if (!engine::TryParseInt(v, place) || place < 0 || place > 7)
    return "--hotbar needs a place from 0 to 7, not \"" + v + "\"";
  o.hotBar = place;
  return {};
}

std::string Money(Options& o, const std::string& v) {
  // Read as 64 bits so that a sum just past the int range, such as 2147483648, is parsed and then
  // refused by the range test; what passes fits the cast below.
  long long m = 0;
  if (!engine::TryParseInt64(v, m) || m < 0 || m > 2147483647)
    return "--money needs a sum from 0 to 2147483647, not \"" + v + "\"";
  o.money = static_cast<int>(m);
  return {};
}

std::string Seed(Options& o, const std::string& v) {
  long long s = 0;
  if (!engine::TryParseInt64(v, s) || s < 0) return "--seed needs a number, not \"" + v + "\"";
  o.seed = static_cast<unsigned long long>(s);
  // Tells a typed seed from the default, even when the two numbers are equal.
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
  // Count needs a plain int, and o.map stays unset unless the number is good. Whether such a map
  // exists is not checked here.
  int id = 0;
  auto err = Count(v, id, "map");
  if (err.empty()) o.map = id;
  return err;
}

std::string BattleAgent(Options& o, const std::string& v) {
  if (v != "first" && v != "random")
    return "--battle-agent needs first or random, not \"" + v + "\"";
  o.battleAgent = v;
  return {};
}

std::string FishingAgent(Options& o, const std::string& v) {
  if (v != "reel" && v != "early") return "--fishing-agent needs reel or early, not \"" + v + "\"";
  o.fishingAgent = v;
  return {};
}

// Four whole experience values, none negative.
std::string Skills(Options& o, const std::string& v) {
  // Built up front because two different tests below return it.
  const std::string bad = "--skills needs four experience values F,H,C,R, not \"" + v + "\"";
  std::array<int, 4> exp{};
  size_t start = 0;
  for (size_t i = 0; i < exp.size(); ++i) {
    const size_t end = v.find(',', start);
    const bool last = i + 1 == exp.size();
    // The first three fields must end in a comma and the fourth must not. "1,2,3" fails at its
    // third field, where no comma is found; "1,2,3,4,5" fails at the fourth, where one is.
    if ((end == std::string::npos) != last) return bad;
    long long n = 0;
    const std::string field = v.substr(start, last ? std::string::npos : end - start);
    // An empty field, as in "1,,3,4", is no number and is refused too. The upper limit keeps the
    // cast to int in range.
    if (!engine::TryParseInt64(field, n) || n < 0 || n > 1000000000) return bad;
    exp[i] = static_cast<int>(n);
    // After the last field end is npos and this wraps round to 0, which does no harm as the loop
    // ends there.
    start = end + 1;
  }
  // Stored only when all four are good, so a refused value changes nothing.
  o.skills = exp;
  return {};
}

std::string Movement(Options& o, const std::string& v) {
  // An empty o.movement makes FillContext use the player's saved setting, so only these two words
  // may be stored.
  if (v != "grid" && v != "free") return "--movement needs grid or free, not \"" + v + "\"";
  o.movement = v;
  return {};
}

std::string Energy(Options& o, const std::string& v) {
  float e = 0;
  // Written as a negated range so that NaN is refused as well: each comparison with it is false,
  // whereas e < -10 || e > 100 would let it through.
  if (!engine::TryParseFloat(v, e) || !(e >= -10 && e <= 100))
    return "--energy needs a number from -10 to 100, not \"" + v + "\"";
  o.energy = e;
  return {};
}

// Built on the first call and shared afterwards. An option's name stands twice in many rows, as
// the key and as the text for its messages, and the two must be kept alike. A new option also
// needs its lines in UsageText and, when it sets up a tester's game, its test in
// GameSetup::ShowsTitle.
const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> table = {
      {"--seed", Seed},
      {"--frames", [](Options& o, const std::string& v) { return Count(v, o.frames, "frames"); }},
      {"--input", File(&Options::inputFile, "--input")},
      {"--dump-state", File(&Options::dumpFile, "--dump-state")},
      {"--store", File(&Options::storeFile, "--store")},
      {"--screenshot", File(&Options::screenshotFile, "--screenshot")},
      {"--platform", Platform},
      {"--map", Map},
      {"--pos", [](Options& o, const std::string& v) { return Position(v, o.pos); }},
      {"--party", Party},
      {"--bag", Bag},
      {"--time", NonEmpty(&Options::time, "--time", "HH:MM")},
      {"--day", NonEmpty(&Options::day, "--day", "a day from 1 to 140")},
      {"--movement", Movement},
      {"--energy", Energy},
      {"--content", NonEmpty(&Options::contentDir, "--content", "a folder")},
      {"--battle-agent", BattleAgent},
      {"--cards", [](Options& o, const std::string& v) { return Count(v, o.cards, "cards"); }},
      {"--storage", Storage},
      {"--hotbar", HotBar},
      {"--money", Money},
      {"--recipes", NonEmpty(&Options::recipes, "--recipes", "all, none or a record")},
      {"--record", File(&Options::recordFile, "--record")},
      {"--crops", NonEmpty(&Options::crops, "--crops", "a crops record")},
      {"--breakables", NonEmpty(&Options::breakables, "--breakables", "a breakables record")},
      {"--quests", NonEmpty(&Options::quests, "--quests", "a record such as 1,0,2")},
      {"--fishing-agent", FishingAgent},
      {"--skills", Skills},
  };
  return table;
}

// Options that belong to one way of running are refused in the other rather than ignored.
std::string CheckMode(const Options& o) {
  // Help is let through with any combination, but only once every word has been parsed: "--help
  // --seed x" is still refused for the seed.
  if (o.help) return {};
  if (o.headless && !o.screenshotFile.empty())
    return "--screenshot needs a window: leave out --headless";
  if (o.newGame && o.continueGame) return "--new-game and --continue exclude each other";
  if (o.headless && !o.recordFile.empty()) return "--record needs a window: leave out --headless";
  return {};
}

}  // namespace

// Stops at the first error and leaves in options what was set up to there, so a caller must look
// at error before using them. An option given twice keeps its last value.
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
    if (a == "--continue") {
      r.options.continueGame = true;
      continue;
    }
    if (a == "--skip-tutorial") {
      r.options.skipTutorial = true;
      continue;
    }
    if (a == "--skip-intro") {
      r.options.skipIntro = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      r.options.help = true;
      continue;
    }
    if (a == "--verbose") {
      r.options.verbose = true;
      continue;
    }
    // The whole word must match a key: "--seed=5" is unknown, while "--seed 5" is found.
    auto it = ValueOptions().find(a);
    if (it == ValueOptions().end()) {
      r.error = "unknown option \"" + a + "\"";
      return r;
    }
    if (i + 1 >= args.size()) {
      r.error = a + " needs a value";
      return r;
    }
    // The next word is the value whatever it looks like, which lets "--energy -5" and "--pos -3,4"
    // work. It also means "--store --headless" names a file "--headless" and sets no flag.
    r.error = it->second(r.options, args[++i]);
    if (!r.error.empty()) return r;
  }
  // Checked after the loop, so the order of the options on the command line makes no difference.
  r.error = CheckMode(r.options);
  return r;
}

// Echo is on in either case; --verbose only lowers the level from warnings to info lines.
// RunHeadless calls this before GameSetup starts, so the messages of the setup are echoed too.
void EchoLog(engine::Engine& engine, const Options& options) {
  engine.log().SetEcho(true);
  engine.log().SetEchoLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
}

// The adjacent literals form one string that lives as long as the program, so the pointer needs no
// owner. Ranges such as -10 to 100 are repeated here by hand and must follow the setters.
const char* UsageText() {
  return "usage: zephlets [options]              play in a window\n"
         "       zephlets --headless [options]   no window or sound, 1/60 s a frame\n"
         "\n"
         "  --new-game                  a new game: map 0 at 44.5,14.5, day 1, 6:00\n"
         "  --skip-tutorial             the opening cutscene counts as played\n"
         "  --skip-intro                as a finished opening: the first starter chosen\n"
         "  --continue                  load the saved game of --store\n"
         "  --map ID                    start on map ID, beside its first way in\n"
         "  --pos X,Y                   start at X,Y (a point on that map)\n"
         "  --time HH:MM                the clock, in five-minute steps (6:05, not 6:03)\n"
         "  --day N                     the day, 1 to 140\n"
         "  --party SPECIES:LEVEL[,...] the party: healed newborns, species by name\n"
         "  --bag CODE:N[,...]          items in the bag: codes (p0) or item names\n"
         "  --movement grid|free        how the player walks\n"
         "  --energy N                  the player's energy, -10 to 100\n"
         "  --platform pc|mobile|watch  layout and on-screen controls\n"
         "  --seed N                    seed of the game's random draws\n"
         "  --store FILE                the save database (in memory when headless)\n"
         "  --frames N                  frames to run\n"
         "  --input FILE                input script (see the README); in a window it plays\n"
         "                              one real frame a scripted frame, and `dump X.png`\n"
         "                              takes a screenshot\n"
         "  --dump-state FILE           write the state dump (JSON) at the end\n"
         "  --content DIR               a content folder of your own (maps, data, art)\n"
         "  --battle-agent first|random answer every battle prompt, the nickname question\n"
         "                              too (first usable move, a card at a weakened wild\n"
         "                              monster when the bag holds one; or a seeded choice\n"
         "                              of moves, run, switch and cards)\n"
         "  --cards N                   N basic catching cards into the bag\n"
         "  --storage SPECIES:LEVEL[,...] monsters in the storage cloud, as --party\n"
         "  --quests RECORD        the quests' statuses in list order (0 none, 1 started, 2 done)\n"
         "  --hotbar PLACE              the hot-bar place in hand, 0 to 7 (key 1 picks 0)\n"
         "  --money N                   the wallet's Zephins, 0 to 2147483647\n"
         "  --recipes all|none|RECORD   the recipes known (RECORD: 1 or 0 a recipe, \"1,0,1\")\n"
         "  --crops RECORD              the farm's plots: plant!watered!stage!x!y[,...]\n"
         "  --breakables RECORD         the farm's objects: B,id,x,y[!...] (farm.json ids)\n"
         "  --fishing-agent reel|early  answer the fishing prompts: reel the fish in, or pull\n"
         "                              before the bite\n"
         "  --skills F,H,C,R            life-skill experience: fishing, herbalism, camping,\n"
         "                              ranching\n"
         "  --verbose                   print the log's info lines too\n"
         "  --help, -h                  this text\n"
         "window only:\n"
         "  --screenshot FILE           render --frames N frames offscreen, write the last\n"
         "                              as PNG\n"
         "  --record FILE               write the session's inputs as an input script that\n"
         "                              --headless --input FILE replays (same seed, options)\n";
}

}  // namespace app
