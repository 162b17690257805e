/*
 * Checks the writing of JSON and the reading of it through DataNode, whose errors have to lead a
 * content author to the right place. A node carries its file name and its path from the root, so a
 * failed read can report both. Reads are strict about type, range, unknown keys and nesting, and
 * every failure tested here arrives as a ContentError.
 */
#include <gtest/gtest.h>

#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"

using namespace engine;

TEST(JsonWriter, WritesNestedDocumentThatReadsBack) {
  JsonWriter w;
  // Calls chain, and the object opened here stays open over the next statements until the last
  // EndObject.
  w.BeginObject().Field("frame", 60).Field("time", 1.5f).Key("log").BeginArray();
  w.String("a \"quoted\"\nline").EndArray();
  w.Key("player").BeginObject().Field("x", 44.5f).Field("moving", false).EndObject();
  w.Key("empty").BeginArray().EndArray().EndObject();
  DataNode d = DataNode::Parse(w.str(), "dump");
  EXPECT_EQ(d["frame"].AsInt(), 60);
  EXPECT_FLOAT_EQ(d["time"].AsFloat(), 1.5f);
  // The quotes and the line break must be escaped on writing, or the text would not parse back to
  // the same string.
  EXPECT_EQ(d["log"][0].AsString(), "a \"quoted\"\nline");
  EXPECT_FLOAT_EQ(d["player"]["x"].AsFloat(), 44.5f);
  EXPECT_FALSE(d["player"]["moving"].AsBool());
  EXPECT_EQ(d["empty"].Size(), 0u);
}

TEST(DataNode, ErrorsNameFileAndPath) {
  DataNode d = DataNode::Parse(R"({"species":[{"name":"Emberkit","level":"x"}]})", "species.json");
  EXPECT_EQ(d["species"][0]["name"].AsString(), "Emberkit");
  try {
    d["species"][0]["level"].AsInt();
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "species.json: species[0].level: expected an integer");
  }
  try {
    // Indexing past the end does not throw by itself. The path keeps growing, and the read at its
    // end reports the whole of it as missing.
    d["species"][3]["name"].AsString();
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "species.json: species[3].name: missing");
  }
  // An absent key gives the fallback, unlike AsInt on a missing node, which throws.
  EXPECT_EQ(d["species"][0].GetInt("catchRate", 45), 45);
}

TEST(DataNode, BadJsonNamesFile) {
  EXPECT_THROW(DataNode::Parse("{\"a\": ", "maps.json"), ContentError);
}

namespace {

// The message of the ContentError that reading throws, or "" when it reads.
template <typename Read>
std::string ErrorOf(Read read) {
  // Another kind of exception is not caught here, so it fails the calling test instead of passing
  // for an empty message.
  try {
    read();
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(DataNode, UnknownKeysAreRefusedNamingFileEntryAndKey) {
  // "dropItm" is one letter short of "dropItem", near enough for a suggestion; "level" is not.
  DataNode d = DataNode::Parse(R"({"species":[{"name":"Emberkit","dropItm":"Shard"}]})", "s.json");
  DataNode entry = d["species"][0];
  EXPECT_EQ(ErrorOf([&] {
              entry.ExpectKeys({"name", "dropItem"});
            }),
            "s.json: species[0]: unknown key \"dropItm\" (did you mean \"dropItem\"?)");
  // No near key: no guess.
  EXPECT_EQ(ErrorOf([&] {
              entry.ExpectKeys({"name", "level"});
            }),
            "s.json: species[0]: unknown key \"dropItm\"");
  EXPECT_EQ(ErrorOf([&] { entry.ExpectKeys({"name", "dropItm"}); }), "");
  // The top node has no path of its own, so its errors show "(root)".
  EXPECT_EQ(ErrorOf([&] { d.ExpectKeys({"moves"}); }), "s.json: (root): unknown key \"species\"");
}

// Each value meets a limit from one side or the other. Integers beyond 64 bits are "too large",
// while those that fit 64 bits but not the asked range name that range. A number with a fraction
// part of zero, such as 3.0, still reads as an integer, and 1e39 fits a double but not a float.
TEST(DataNode, NumbersAreCheckedBeforeTheyBecomeIntegersOrFloats) {
  struct Case {
    const char* value;
    // A plain function pointer works here because the lambdas below capture nothing.
    std::string (*read)(const DataNode&);
    const char* error;  // "" when it reads
  };
  auto asInt = [](const DataNode& n) { return std::to_string(n.AsInt()); };
  auto asByte = [](const DataNode& n) { return std::to_string(n.AsInt(0, 255)); };
  auto asFloat = [](const DataNode& n) { return std::to_string(n.AsFloat()); };
  const Case cases[] = {
      {"9223372036854775808", asInt, "v: 9223372036854775808 is too large"},  // 2^63
      {"18446744073709551615", asInt, "v: 18446744073709551615 is too large"},
      {"2147483648", asInt, "v: 2147483648 is outside -2147483648..2147483647"},
      {"-2147483649", asInt, "v: -2147483649 is outside -2147483648..2147483647"},
      {"1e300", asInt, "v: 1e+300 is too large"},
      {"1.5", asInt, "v: expected an integer"},
      {"2147483647", asInt, ""},
      {"3.0", asInt, ""},
      {"256", asByte, "v: 256 is outside 0..255"},
      {"-1", asByte, "v: -1 is outside 0..255"},
      {"1e300", asFloat, "v: 1e+300 is outside -3.4028235e+38..3.4028235e+38"},
      {"-1e39", asFloat, "v: -1e+39 is outside -3.4028235e+38..3.4028235e+38"},
      {"1e38", asFloat, ""},
  };
  for (const Case& c : cases) {
    DataNode d = DataNode::Parse(std::string(R"({"v":)") + c.value + "}", "n.json");
    std::string error = ErrorOf([&] { c.read(d["v"]); });
    EXPECT_EQ(error, *c.error ? std::string("n.json: ") + c.error : "") << c.value;
  }
}

TEST(DataNode, EveryJsonErrorIsAContentErrorNamingTheFile) {
  const char* texts[] = {
      R"({"pp": 1e999})",  // beyond a double
      R"({"pp": -1e999})",
      R"({"a": )",
      "\xff",
  };
  for (const char* text : texts) {
    std::string error = ErrorOf([&] { DataNode::Parse(text, "moves.json"); });
    // Finding the prefix at position 0 is a starts-with check; the rest of the message comes from
    // the parser and is left open.
    EXPECT_EQ(error.rfind("moves.json: not valid JSON", 0), 0u) << text << " -> " << error;
  }
  // The brackets balance, so this is well-formed JSON and the message speaks of depth, not of bad
  // syntax.
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(ErrorOf([&] { DataNode::Parse(deep, "deep.json"); }),
            "deep.json: nested deeper than 512");
}

TEST(DataNode, CellListsRefuseWhatIsNoGid) {
  // The second entry is the bad one in each list, so the error must name data[1]. 4294967296 is
  // 2^32, one past the largest 32-bit value.
  const char* bad[] = {"[1, -1]", "[1, 4294967296]", "[1, 0.5]", "[1, \"2\"]"};
  for (const char* list : bad) {
    DataNode d = DataNode::Parse(std::string(R"({"data":)") + list + "}", "m.tmj");
    std::string error = ErrorOf([&] { d["data"].AsUInt32List(); });
    EXPECT_EQ(error.rfind("m.tmj: data[1]: ", 0), 0u) << list << " -> " << error;
  }
  DataNode ok = DataNode::Parse(R"({"data":[0, 4294967295]})", "m.tmj");
  // The largest value has to survive whole; it would not fit a signed int.
  EXPECT_EQ(ok["data"].AsUInt32List(), (std::vector<uint32_t>{0, 4294967295u}));
}
