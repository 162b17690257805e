/*
 * Appends JSON to a string, with one flag per open container deciding on commas and line breaks.
 * Keys and values pass through BeforeValue first. The calls must nest properly, with a Key before
 * each value in an object, as the order is not checked.
 */
#include "engine/data/JsonWriter.h"

#include <cstdio>

#include "engine/core/NumberText.h"

namespace engine {

void JsonWriter::Indent() {
  out_ += '\n';
  out_.append(first_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
  // The value stays on its key's line; Key has already written the comma and indentation.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (first_.empty()) return;
  if (!first_.back()) out_ += ',';
  first_.back() = false;
  Indent();
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  // Needs an open container. The flag is read before the pop, so an empty object stays "{}";
  // indenting after it lines the brace up with the line that opened it.
  bool empty = first_.back();
  first_.pop_back();
  if (!empty) Indent();
  out_ += '}';
  // Only closing the outermost container ends the text with a newline.
  if (first_.empty()) out_ += '\n';
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  bool empty = first_.back();
  first_.pop_back();
  if (!empty) Indent();
  out_ += ']';
  if (first_.empty()) out_ += '\n';
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  WriteQuoted(key);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  BeforeValue();
  WriteQuoted(value);
  return *this;
}

void JsonWriter::WriteQuoted(std::string_view value) {
  out_ += '"';
  // Unsigned, so that UTF-8 bytes above 0x7F are not negative and taken for control characters.
  for (unsigned char c : value) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out_ += buf;
        } else {
          out_ += static_cast<char>(c);
        }
    }
  }
  out_ += '"';
}

JsonWriter& JsonWriter::Int(long long value) {
  BeforeValue();
  out_ += FormatInt(value);
  return *this;
}

JsonWriter& JsonWriter::Float(float value) {
  BeforeValue();
  std::string text = FormatFloat(value);
  // JSON has no notation for NaN or infinity.
  out_ += (text == "NaN" || text.find("Infinity") != std::string::npos) ? "null" : text;
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

}  // namespace engine
