/*
 * Checks that a store killed in the middle of a save holds either the old pass or the new one,
 * never a mixture. The parent writes an old generation and forks a child that writes a new one
 * inside a batch and reports through a pipe when it reaches its kill point. The parent then kills
 * it with SIGKILL, so no destructor or rollback code runs, reopens the file and compares all the
 * keys with the expected generation.
 */
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreTestFiles.h"
#include "engine/store/PlainStore.h"
#include "engine/store/StoreBatch.h"

using engine::PlainStore;
using engine::StoreBatch;

namespace {

// At just under 200 bytes a value, 40 keys make a pass of roughly 7,800 bytes.
constexpr int kKeys = 40;

std::string Key(int i) {
  return "Key" + std::to_string(i);
}

// About 200 bytes, so the pass spans several database pages.
std::string Value(const std::string& generation, int i) {
  return generation + "-" + std::to_string(i) + std::string(190, '.');
}

struct KillPoint {
  const char* name;
  // With 0 the loop stops before the first write; with kKeys it runs to its natural end.
  int writesBeforeKill;
  bool commitBeforeKill;
  const char* expected;  // generation seen after reopening
};

class StoreCrashTest : public ::testing::TestWithParam<KillPoint> {
 protected:
  storetest::TempDir dir;
  std::string path = dir.File("save.db");
};

// Child: writes a new pass in one batch, tells the parent through the pipe when it reaches
// the kill point, then blocks until it is killed. Never returns.
[[noreturn]] void RunChild(const std::string& path, const KillPoint& point, int reportFd,
                           int waitFd) {
  // The byte sent to the parent: 'k' when all went well, 'E' when opening, a write or the commit
  // failed.
  char done = 'k';
  {
    PlainStore store(path);
    if (store.status() != engine::StoreOpenStatus::Opened) done = 'E';
    StoreBatch batch(store);
    for (int i = 0; i < kKeys; ++i) {
      if (i == point.writesBeforeKill) break;
      if (!store.SetString(Key(i), Value("new", i))) done = 'E';
    }
    if (point.commitBeforeKill && !batch.Commit()) done = 'E';
    // Sent while the batch and the store are still alive, so without a commit the kill lands on an
    // open transaction.
    if (write(reportFd, &done, 1) != 1) _exit(3);
    char never;
    // Blocks because the parent writes nothing to this pipe. A signal merely restarts the read; if
    // the parent dies its end closes, the read returns 0 and the loop ends.
    while (read(waitFd, &never, 1) < 0 && errno == EINTR) {
    }
  }
  // _exit skips the destructors and exit handlers inherited from the test process, so the child
  // cannot delete the shared folder.
  _exit(4);  // only reached if the parent went away without killing us
}

TEST_P(StoreCrashTest, ReopenedStoreHoldsOnePassWhole) {
  const KillPoint& point = GetParam();
  {
    // The scope closes this store before the fork, since an SQLite connection must not be carried
    // into a child process.
    PlainStore store(path);
    StoreBatch batch(store);
    for (int i = 0; i < kKeys; ++i) store.SetString(Key(i), Value("old", i));
    ASSERT_TRUE(batch.Commit());
  }
  int toParent[2];
  int toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child drops the ends it does not use. Holding its own copy of the write end would keep
    // its blocking read from ever seeing the parent go away.
    close(toParent[0]);
    close(toChild[1]);
    RunChild(path, point, toParent[1], toChild[0]);
  }
  // With this copy closed, a child that dies early makes the read below return 0 and fail the
  // test, where it would otherwise hang.
  close(toParent[1]);
  close(toChild[0]);
  char report = 0;
  ASSERT_EQ(read(toParent[0], &report, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the process is really gone, so its file locks are released before the store is
  // reopened.
  waitpid(child, &status, 0);
  close(toParent[0]);
  close(toChild[1]);
  ASSERT_EQ(report, 'k') << "the child could not write its pass";
  // Confirms that the child was ended by a signal and did not leave by itself, which would have
  // closed the store normally.
  ASSERT_TRUE(WIFSIGNALED(status));

  PlainStore store(path);
  for (int i = 0; i < kKeys; ++i) {
    EXPECT_EQ(store.GetString(Key(i)), Value(point.expected, i)) << Key(i);
  }
}

INSTANTIATE_TEST_SUITE_P(KillPoints, StoreCrashTest,
                         ::testing::Values(KillPoint{"BatchJustOpened", 0, false, "old"},
                                           KillPoint{"HalfWritten", kKeys / 2, false, "old"},
                                           KillPoint{"AllWrittenNotCommitted", kKeys, false, "old"},
                                           KillPoint{"RightAfterCommit", kKeys, true, "new"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
