/*
 * These tests check that writes made to a PlainStore while a StoreBatch is open land together on
 * Commit or not at all. Writes go through the store itself, not the batch, and each test starts
 * from a = 1 and b = 2. Reads over a separate connection show what has really been committed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "StoreTestFiles.h"
#include "engine/store/PlainStore.h"
#include "engine/store/StoreBatch.h"

using engine::PlainStore;
using engine::StoreBatch;
using storetest::LogCapture;
using storetest::TempDir;

namespace {

class StoreBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.SetInt("a", 1);
    store.SetInt("b", 2);
  }
  void ExpectOld() {
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_FALSE(store.Has("c"));
  }
  // Order matters: members are destroyed in reverse, so the store closes before its log goes and
  // before the folder is removed.
  TempDir dir;
  LogCapture capture;
  std::string path = dir.File("save.db");
  PlainStore store{path, &capture.log};
};

TEST_F(StoreBatchTest, CommitWritesTheWholePass) {
  StoreBatch batch(store);
  store.SetInt("a", 10);
  store.Delete("b");
  store.SetInt("c", 30);
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(store.GetInt("a"), 10);
  EXPECT_FALSE(store.Has("b"));
  EXPECT_EQ(store.GetInt("c"), 30);
}

TEST_F(StoreBatchTest, UncommittedPassIsInvisibleToOthersAndRolledBack) {
  {
    StoreBatch batch(store);
    store.SetInt("a", 10);
    store.SetInt("c", 30);
    // The second connection still sees the value from SetUp, because the batch has not committed.
    EXPECT_EQ(storetest::RawValue(path, "a"), "1");
    EXPECT_FALSE(storetest::RawValue(path, "c"));
  }
  ExpectOld();
}

TEST_F(StoreBatchTest, ExceptionDuringThePassRollsItBack) {
  try {
    StoreBatch batch(store);
    store.SetInt("a", 10);
    throw std::runtime_error("record writer failed");
  } catch (const std::runtime_error&) {
  }
  ExpectOld();
}

TEST_F(StoreBatchTest, NestedBatchJoinsTheOuterOne) {
  StoreBatch outer(store);
  store.SetInt("a", 10);
  {
    StoreBatch inner(store);
    store.SetInt("c", 30);
    EXPECT_TRUE(inner.Commit());
  }
  // Joined: nothing is written until the outer batch commits.
  EXPECT_FALSE(storetest::RawValue(path, "c"));
  EXPECT_TRUE(outer.Commit());
  EXPECT_EQ(storetest::RawValue(path, "a"), "10");
  EXPECT_EQ(storetest::RawValue(path, "c"), "30");
}

TEST_F(StoreBatchTest, AbandonedInnerBatchRollsBackTheWholePass) {
  StoreBatch outer(store);
  store.SetInt("a", 10);
  { StoreBatch inner(store); }
  // The inner batch ended without Commit, so this later write is lost too and the outer Commit
  // reports false.
  store.SetInt("c", 30);
  EXPECT_FALSE(outer.Commit());
  ExpectOld();
}

TEST_F(StoreBatchTest, FailedWriteRollsBackTheWholePass) {
  StoreBatch batch(store);
  EXPECT_TRUE(store.SetInt("a", 10));
  // The explicit length of 7 keeps the zero byte inside the key; without it the string would end
  // at "bad" and be an ordinary key.
  EXPECT_FALSE(store.SetInt(std::string("bad\0key", 7), 5));
  // Later writes of a failed pass are refused too, so none can land on its own.
  EXPECT_FALSE(store.SetInt("c", 30));
  EXPECT_FALSE(batch.Commit());
  ExpectOld();
  EXPECT_FALSE(capture.errors.empty());
}

TEST_F(StoreBatchTest, AbortBatchRollsBackAndTheNextPassStartsClean) {
  {
    StoreBatch batch(store);
    store.SetInt("a", 10);
    store.AbortBatch();
    // After an abort the batch object is still in scope, but it has nothing left to commit and
    // says so.
    EXPECT_FALSE(batch.Commit());
  }
  ExpectOld();
  StoreBatch next(store);
  store.SetInt("c", 30);
  EXPECT_TRUE(next.Commit());
  EXPECT_EQ(store.GetInt("c"), 30);
  EXPECT_FALSE(store.InBatch());
}

}  // namespace
