#pragma once

#include <memory>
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
// null node whose typed reads fail with the file and path in the message.
class DataNode {
 public:
  static DataNode Parse(std::string_view text, std::string source);
  static DataNode LoadFile(const std::string& path);

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;

  bool Has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;
  DataNode operator[](size_t index) const;
  size_t Size() const;  // items of an array or members of an object
  std::vector<std::string> Keys() const;

  int AsInt() const;
  float AsFloat() const;
  bool AsBool() const;
  std::string AsString() const;

  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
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
