#include <gtest/gtest.h>

#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"

using namespace engine;

TEST(JsonWriter, WritesNestedDocumentThatReadsBack) {
  JsonWriter w;
  w.BeginObject().Field("frame", 60).Field("time", 1.5f).Key("log").BeginArray();
  w.String("a \"quoted\"\nline").EndArray();
  w.Key("player").BeginObject().Field("x", 44.5f).Field("moving", false).EndObject();
  w.Key("empty").BeginArray().EndArray().EndObject();
  DataNode d = DataNode::Parse(w.str(), "dump");
  EXPECT_EQ(d["frame"].AsInt(), 60);
  EXPECT_FLOAT_EQ(d["time"].AsFloat(), 1.5f);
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
    d["species"][3]["name"].AsString();
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "species.json: species[3].name: missing");
  }
  EXPECT_EQ(d["species"][0].GetInt("catchRate", 45), 45);
}

TEST(DataNode, BadJsonNamesFile) {
  EXPECT_THROW(DataNode::Parse("{\"a\": ", "maps.json"), ContentError);
}
