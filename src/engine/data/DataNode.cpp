#include "engine/data/DataNode.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

using json = nlohmann::json;

struct DataNode::Doc {
  json root;
  std::string source;
};

static const json& J(const void* v) {
  return *static_cast<const json*>(v);
}

DataNode::DataNode(std::shared_ptr<const Doc> doc, const void* value, std::string path)
    : doc_(std::move(doc)), value_(value), path_(std::move(path)) {}

DataNode DataNode::Parse(std::string_view text, std::string source) {
  auto doc = std::make_shared<Doc>();
  doc->source = std::move(source);
  try {
    doc->root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    throw ContentError(doc->source + ": not valid JSON: " + e.what());
  }
  const json* root = &doc->root;
  return DataNode(std::move(doc), root, "");
}

DataNode DataNode::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path + ": cannot open");
  std::ostringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path);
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
bool DataNode::IsBool() const {
  return value_ && J(value_).is_boolean();
}

bool DataNode::Has(std::string_view key) const {
  return IsObject() && J(value_).contains(std::string(key));
}

DataNode DataNode::operator[](std::string_view key) const {
  std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  if (!IsObject()) return DataNode(doc_, nullptr, path);
  auto it = J(value_).find(std::string(key));
  return DataNode(doc_, it == J(value_).end() ? nullptr : &*it, path);
}

DataNode DataNode::operator[](size_t index) const {
  std::string path = path_ + "[" + std::to_string(index) + "]";
  if (!IsArray() || index >= J(value_).size()) return DataNode(doc_, nullptr, path);
  return DataNode(doc_, &J(value_)[index], path);
}

size_t DataNode::Size() const {
  return (IsArray() || IsObject()) ? J(value_).size() : 0;
}

std::vector<std::string> DataNode::Keys() const {
  std::vector<std::string> keys;
  if (IsObject()) {
    for (auto it = J(value_).begin(); it != J(value_).end(); ++it) keys.push_back(it.key());
  }
  return keys;
}

const std::string& DataNode::Source() const {
  return doc_->source;
}

void DataNode::Fail(std::string_view what) const {
  throw ContentError(doc_->source + ": " + (path_.empty() ? "(root)" : path_) + ": " +
                     std::string(what));
}

int DataNode::AsInt() const {
  if (!value_) Fail("missing");
  const json& v = J(value_);
  if (v.is_number_integer()) {
    auto n = v.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      Fail("integer out of range");
    }
    return static_cast<int>(n);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (d == std::floor(d) && std::abs(d) < 2e9) return static_cast<int>(d);
  }
  Fail("expected an integer");
}

float DataNode::AsFloat() const {
  if (!value_) Fail("missing");
  if (!J(value_).is_number()) Fail("expected a number");
  return J(value_).get<float>();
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

int DataNode::GetInt(std::string_view key, int fallback) const {
  auto n = (*this)[key];
  return n.IsNull() ? fallback : n.AsInt();
}

float DataNode::GetFloat(std::string_view key, float fallback) const {
  auto n = (*this)[key];
  return n.IsNull() ? fallback : n.AsFloat();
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
