/*
 * Turns the farm's plots, breakables and placed pieces into flat text and back. Crops put ','
 * between entries and '!' between fields, while the other two records use the same two marks the
 * other way round. Each reader splits by the marks its writer used, checks the field count and the
 * numbers, and returns the entries that passed in the order they stood. No state is kept between
 * calls, so a change to a layout must be made in a writer and its reader together.
 */
#include "game/farm/FarmRecords.h"

#include "engine/core/NumberText.h"

namespace game {

namespace {

// Calling an empty std::function throws, so a reader given no callback drops bad entries silently.
void Note(const FarmRecords::Skipped& skipped, std::string_view entry, std::string_view why) {
  if (skipped) skipped(entry, why);
}

// On failure outX may already hold a new value, so callers must drop the whole entry when this is
// false.
bool ParseCell(std::string_view x, std::string_view y, int& outX, int& outY) {
  return engine::TryParseInt(x, outX) && engine::TryParseInt(y, outY);
}

}  // namespace

// Plant 3, watered, at stage 2 in cell (10, 64) becomes "3!1!2!10!64", the five fields ReadCrops
// insists on.
std::string FarmRecords::WriteCrops(const std::vector<CropEntry>& crops) {
  std::string out;
  for (const CropEntry& c : crops) {
    if (!out.empty()) out += ',';
    out += engine::FormatInt(c.plantID);
    out += c.watered ? "!1!" : "!0!";
    out += engine::FormatInt(c.stage) + "!" + engine::FormatInt(c.x) + "!" + engine::FormatInt(c.y);
  }
  return out;
}

std::vector<CropEntry> FarmRecords::ReadCrops(std::string_view record, const Skipped& skipped) {
  std::vector<CropEntry> out;
  if (record.empty()) return out;
  for (std::string_view entry : engine::SplitView(record, ',')) {
    const std::vector<std::string_view> f = engine::SplitView(entry, '!');
    CropEntry c;
    // An empty piece has too few fields and is reported here; the other two readers pass over one
    // without a notice.
    if (f.size() != 5) {
      Note(skipped, entry, "is not plant!watered!stage!x!y");
      continue;
    }
    if (!engine::TryParseInt(f[0], c.plantID) || !ParseCell(f[3], f[4], c.x, c.y)) {
      Note(skipped, entry, "has a plant or a cell that is not a number");
      continue;
    }
    // An empty plot reads as dry and at stage 0 whatever its text says: "-1!1!3!5!70" keeps only
    // the cell (5, 70). For a planted one, a flag other than exactly "1" means dry.
    c.watered = c.plantID >= 0 && f[1] == "1";
    // An unreadable stage counts as just sown.
    if (c.plantID < 0 || !engine::TryParseInt(f[2], c.stage)) c.stage = 0;
    out.push_back(c);
  }
  return out;
}

std::string FarmRecords::WriteBreakables(const std::vector<BreakableEntry>& objects) {
  std::string out;
  for (size_t i = 0; i < objects.size(); ++i) {
    const BreakableEntry& b = objects[i];
    if (i > 0) out += '!';
    out += b.kind;
    out +=
        ',' + engine::FormatInt(b.id) + ',' + engine::FormatInt(b.x) + ',' + engine::FormatInt(b.y);
  }
  return out;
}

std::vector<BreakableEntry> FarmRecords::ReadBreakables(std::string_view record,
                                                        const Skipped& skipped) {
  std::vector<BreakableEntry> out;
  if (record.empty()) return out;
  for (std::string_view entry : engine::SplitView(record, '!')) {
    if (entry.empty()) continue;  // an object that was neither kind
    const std::vector<std::string_view> f = engine::SplitView(entry, ',');
    BreakableEntry b;
    if (f.size() != 4 || (f[0] != "B" && f[0] != "F")) {
      Note(skipped, entry, "is not B,id,x,y or F,id,x,y");
      continue;
    }
    // The check above left f[0] as exactly "B" or "F", so its first character is the whole kind.
    b.kind = f[0][0];
    if (!engine::TryParseInt(f[1], b.id) || !ParseCell(f[2], f[3], b.x, b.y)) {
      Note(skipped, entry, "has an id or a cell that is not a number");
      continue;
    }
    out.push_back(b);
  }
  return out;
}

std::string FarmRecords::WriteBuildables(const std::vector<BuildableEntry>& pieces) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const BuildableEntry& p = pieces[i];
    if (i > 0) out += '!';
    // The code goes in unescaped, so it must hold neither ',' nor '!' for ReadBuildables to split
    // the entry back.
    out += p.code + ',' + engine::FormatInt(p.uniqueInt) + ',' + engine::FormatInt(p.x) + ',' +
           engine::FormatInt(p.y);
  }
  return out;
}

std::vector<BuildableEntry> FarmRecords::ReadBuildables(std::string_view record,
                                                        const Skipped& skipped) {
  std::vector<BuildableEntry> out;
  if (record.empty()) return out;
  for (std::string_view entry : engine::SplitView(record, '!')) {
    if (entry.empty()) continue;
    const std::vector<std::string_view> f = engine::SplitView(entry, ',');
    BuildableEntry p;
    // The code must not be empty, and a number that fails may leave p half filled, which is why p
    // is only stored after this test.
    if (f.size() != 4 || f[0].empty() || !engine::TryParseInt(f[1], p.uniqueInt) ||
        !ParseCell(f[2], f[3], p.x, p.y)) {
      Note(skipped, entry, "is not code,number,x,y");
      continue;
    }
    p.code = std::string(f[0]);
    out.push_back(p);
  }
  return out;
}

}  // namespace game
