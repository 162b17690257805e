#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Bad content: the message names the file and the entry ("species.json: species[3].name: ...").
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A read-only view of one value of a parsed content file (JSON). The game reads its data
// assets through this, so only the engine knows the JSON library. A missing key gives a
// null node whose typed reads fail with the file and path in the message. Every error of
// the JSON library becomes a ContentError; numbers are range-checked before they become
// integers or floats.
class DataNode {
 public:
  static DataNode Parse(std::string_view text, std::string source);
  static DataNode LoadFile(const std::string& path);

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsInteger() const;  // a number written without fraction or exponent
  bool IsBool() const;

  bool Has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;
  DataNode operator[](size_t index) const;
  size_t Size() const;  // items of an array or members of an object
  std::vector<std::string> Keys() const;
  // An object with a key outside `known` is refused, naming the key (a misspelt optional
  // key must not read as its default). Anything but an object passes.
  void ExpectKeys(std::initializer_list<std::string_view> known) const;
  void ExpectKeys(std::span<const std::string_view> known) const;
  // The same value under another name in messages ("layer \"ground\"" for "layers[2]").
  DataNode Renamed(std::string path) const;

  // Whole numbers within [min, max]; a float with no fraction counts as whole.
  int AsInt(int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
  long long AsInt64(long long min, long long max) const;
  // Finite numbers within [min, max] (the defaults: any finite float).
  float AsFloat(float min = -std::numeric_limits<float>::max(),
                float max = std::numeric_limits<float>::max()) const;
  bool AsBool() const;
  std::string AsString() const;
  // An array of whole numbers in 0..2^32-1 (Tiled's cell data); an item out of range is
  // refused, naming its index.
  std::vector<uint32_t> AsUInt32List() const;
  // The value written back as compact JSON text ("" when missing).
  std::string AsJsonText() const;

  int GetInt(std::string_view key, int fallback) const;
  int GetInt(std::string_view key, int fallback, int min, int max) const;
  float GetFloat(std::string_view key, float fallback) const;
  float GetFloat(std::string_view key, float fallback, float min, float max) const;
  bool GetBool(std::string_view key, bool fallback) const;
  std::string GetString(std::string_view key, std::string fallback) const;

  const std::string& Source() const;
  const std::string& Path() const { return path_; }
  // "file: path: what" for content errors about this node.
  [[noreturn]] void Fail(std::string_view what) const;

  struct Doc;

 private:
  DataNode(std::shared_ptr<const Doc> doc, const void* value, std::string path);
  std::shared_ptr<const Doc> doc_;
  const void* value_ = nullptr;  // the JSON value, or null when missing
  std::string path_;
};

}  // namespace engine
