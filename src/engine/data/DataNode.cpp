/*
 * Parses JSON text into one shared document and hands out light nodes that point into it. Each
 * node carries shared ownership of the document, a pointer to its value and the path that led
 * there. Lookups never throw for a missing entry: they give a node with a null pointer and the
 * full path, and the typed reads turn that into an error through Fail. The Get methods put a
 * fallback in front of those reads.
 */
#include "engine/data/DataNode.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
#include "engine/core/NumberText.h"

namespace engine {

using json = nlohmann::json;

struct DataNode::Doc {
  json root;
  std::string source;
};

namespace {

// The caller must have ruled out a null pointer first, as the Is methods and typed reads do.
const json& J(const void* v) {
  return *static_cast<const json*>(v);
}

constexpr int kMaxDepth = 512;

enum class Whole { Ok, NotWhole, TooLarge };

// JSON integers may be unsigned 64-bit: those above the signed range must not wrap negative.
Whole ToWhole(const json& v, long long& out) {
  // Must come before the signed test: the library also calls an unsigned number an integer, and
  // the signed read would wrap a large one.
  if (v.is_number_unsigned()) {
    auto u = v.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return Whole::TooLarge;
    out = static_cast<long long>(u);
    return Whole::Ok;
  }
  if (v.is_number_integer()) {
    out = v.get<long long>();
    return Whole::Ok;
  }
  if (!v.is_number_float()) return Whole::NotWhole;
  double d = v.get<double>();
  // 3.0 passes and becomes 3, while 3.5 is not whole.
  if (!std::isfinite(d) || d != std::floor(d)) return Whole::NotWhole;
  // 2^63 is the first double beyond the signed range.
  if (std::abs(d) >= 9223372036854775808.0) return Whole::TooLarge;
  out = static_cast<long long>(d);
  return Whole::Ok;
}

// Counts the single-character inserts, deletes and replacements that turn a into b, keeping one
// row of the table instead of all of it. Swapped letters cost two: "nmae" to "name" gives 2.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diag = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t up = row[j];
      // Here row[j] still holds the value of the previous row, row[j - 1] is already new, and diag
      // is the previous row's value one column to the left, saved before it was overwritten.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

// Picks the nearest known key; on a tie the earlier one in the list stays, since only a smaller
// distance replaces it. For "nmae" with "name" known, the error ends in a hint naming "name"; with
// nothing near enough the hint is empty.
std::string Suggestion(std::string_view key, std::span<const std::string_view> known) {
  std::string_view best;
  size_t bestDistance = 3;  // more than two edits away is no longer a slip of the finger
  for (std::string_view k : known) {
    size_t d = EditDistance(key, k);
    if (d < bestDistance) {
      best = k;
      bestDistance = d;
    }
  }
  return best.empty() ? std::string() : " (did you mean \"" + std::string(best) + "\"?)";
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Doc> doc, const void* value, std::string path)
    : doc_(std::move(doc)), value_(value), path_(std::move(path)) {}

DataNode DataNode::Parse(std::string_view text, std::string source) {
  auto doc = std::make_shared<Doc>();
  doc->source = std::move(source);
  // Writing a value back (AsJsonText) recurses, so a file cannot nest without end.
  auto depthCheck = [&doc](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth)
      throw ContentError(doc->source + ": nested deeper than " + std::to_string(kMaxDepth));
    return true;
  };
  // The ContentError thrown by the depth check is not a library exception, so it passes this catch
  // with its own message.
  try {
    doc->root = json::parse(text.begin(), text.end(), depthCheck);
  } catch (const json::exception& e) {
    // Syntax errors and numbers beyond a double (1e999) alike.
    throw ContentError(doc->source + ": not valid JSON: " + e.what());
  }
  // Taken before the move below empties doc. The address stays valid because the document itself
  // does not move, only its ownership.
  const json* root = &doc->root;
  return DataNode(std::move(doc), root, "");
}

DataNode DataNode::LoadFile(const std::string& path) {
  std::string error;
  auto text = FileText::Read(path, FileText::kContentCap, error);
  // The error already starts with the path, so nothing is put in front of it.
  if (!text) throw ContentError(error);
  return Parse(*text, path);
}

bool DataNode::IsNull() const {
  return !value_ || J(value_).is_null();
}
bool DataNode::IsObject() const {
  return value_ && J(value_).is_object();
}
bool DataNode::IsArray() const {
  return value_ && J(value_).is_array();
}
bool DataNode::IsString() const {
  return value_ && J(value_).is_string();
}
bool DataNode::IsNumber() const {
  return value_ && J(value_).is_number();
}
// False for 3.0, which AsInt nevertheless accepts.
bool DataNode::IsInteger() const {
  return value_ && J(value_).is_number_integer();
}
bool DataNode::IsBool() const {
  return value_ && J(value_).is_boolean();
}

// True also for a key whose value is null, although the Get methods treat that like a missing key.
bool DataNode::Has(std::string_view key) const {
  return IsObject() && J(value_).contains(key);
}

// The path grows even when nothing is found, so chained lookups through a missing parent are
// harmless and a later read names the whole route, such as "species[3].name".
DataNode DataNode::operator[](std::string_view key) const {
  std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  if (!IsObject()) return DataNode(doc_, nullptr, path);
  auto it = J(value_).find(key);
  return DataNode(doc_, it == J(value_).end() ? nullptr : &*it, path);
}

DataNode DataNode::operator[](size_t index) const {
  std::string path = path_ + "[" + std::to_string(index) + "]";
  if (!IsArray() || index >= J(value_).size()) return DataNode(doc_, nullptr, path);
  return DataNode(doc_, &J(value_)[index], path);
}

// Plain values count as 0 here; the library itself would report a size of 1 for a number or a
// text.
size_t DataNode::Size() const {
  return (IsArray() || IsObject()) ? J(value_).size() : 0;
}

// The library's default object keeps its members sorted, so the keys come in that order and not in
// the file's.
std::vector<std::string> DataNode::Keys() const {
  std::vector<std::string> keys;
  if (IsObject()) {
    for (auto it = J(value_).begin(); it != J(value_).end(); ++it) keys.push_back(it.key());
  }
  return keys;
}

void DataNode::ExpectKeys(std::initializer_list<std::string_view> known) const {
  ExpectKeys(std::span<const std::string_view>(known.begin(), known.size()));
}

void DataNode::ExpectKeys(std::span<const std::string_view> known) const {
  if (!IsObject()) return;
  for (auto it = J(value_).begin(); it != J(value_).end(); ++it) {
    const std::string& key = it.key();
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    // Throws, so only the first unknown key is reported.
    Fail("unknown key \"" + key + "\"" + Suggestion(key, known));
  }
}

// Children build on the new name: after renaming to "ground", its key "width" reports as
// "ground.width".
DataNode DataNode::Renamed(std::string path) const {
  return DataNode(doc_, value_, std::move(path));
}

const std::string& DataNode::Source() const {
  return doc_->source;
}

void DataNode::Fail(std::string_view what) const {
  throw ContentError(doc_->source + ": " + (path_.empty() ? "(root)" : path_) + ": " +
                     std::string(what));
}

long long DataNode::AsInt64(long long min, long long max) const {
  if (!value_) Fail("missing");
  long long n = 0;
  // Fail never returns, so the two error cases cannot run on into the next one.
  switch (ToWhole(J(value_), n)) {
    case Whole::NotWhole:
      Fail("expected an integer");
    case Whole::TooLarge:
      Fail(J(value_).dump() + " is too large");
    case Whole::Ok:
      break;
  }
  // Both ends are allowed: with 0..10, 10 passes and 11 is refused.
  if (n < min || n > max)
    Fail(FormatInt(n) + " is outside " + FormatInt(min) + ".." + FormatInt(max));
  return n;
}

int DataNode::AsInt(int min, int max) const {
  // The bounds are ints, so a value that passed them fits the cast.
  return static_cast<int>(AsInt64(min, max));
}

float DataNode::AsFloat(float min, float max) const {
  if (!value_) Fail("missing");
  if (!J(value_).is_number()) Fail("expected a number");
  // Read as a double first: a double beyond the float range must not be narrowed.
  double d = J(value_).get<double>();
  // With the default bounds, 1e39 is a fine double but above the largest float, so it is refused
  // here.
  if (!std::isfinite(d) || d < min || d > max)
    Fail(J(value_).dump() + " is outside " + FormatFloat(min) + ".." + FormatFloat(max));
  return static_cast<float>(d);
}

bool DataNode::AsBool() const {
  if (!value_) Fail("missing");
  if (!J(value_).is_boolean()) Fail("expected true or false");
  return J(value_).get<bool>();
}

std::string DataNode::AsString() const {
  if (!value_) Fail("missing");
  if (!J(value_).is_string()) Fail("expected a text");
  return J(value_).get<std::string>();
}

std::vector<uint32_t> DataNode::AsUInt32List() const {
  if (!IsArray()) Fail("expected a list of numbers");
  const json& list = J(value_);
  std::vector<uint32_t> out;
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    long long n = 0;
    // Looking the item up again as a node adds its index to the path, so the message names
    // "data[5]" rather than the whole list.
    if (ToWhole(list[i], n) != Whole::Ok || n < 0 || n > 0xFFFFFFFFll)
      (*this)[i].Fail(list[i].dump() + " is not a number in 0..4294967295");
    out.push_back(static_cast<uint32_t>(n));
  }
  return out;
}

std::string DataNode::AsJsonText() const {
  return value_ ? J(value_).dump() : std::string();
}

// The fallback covers a missing key and an explicit null. A value of the wrong kind still throws,
// as in the other Get methods.
int DataNode::GetInt(std::string_view key, int fallback) const {
  auto n = (*this)[key];
  return n.IsNull() ? fallback : n.AsInt();
}

int DataNode::GetInt(std::string_view key, int fallback, int min, int max) const {
  auto n = (*this)[key];
  // The range applies to the value in the file only; the fallback is returned unchecked.
  return n.IsNull() ? fallback : n.AsInt(min, max);
}

float DataNode::GetFloat(std::string_view key, float fallback) const {
  auto n = (*this)[key];
  return n.IsNull() ? fallback : n.AsFloat();
}

float DataNode::GetFloat(std::string_view key, float fallback, float min, float max) const {
  auto n = (*this)[key];
  return n.IsNull() ? fallback : n.AsFloat(min, max);
}

bool DataNode::GetBool(std::string_view key, bool fallback) const {
  auto n = (*this)[key];
  return n.IsNull() ? fallback : n.AsBool();
}

std::string DataNode::GetString(std::string_view key, std::string fallback) const {
  auto n = (*this)[key];
  return n.IsNull() ? fallback : n.AsString();
}

}  // namespace engine
