#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

// A scripted session in a window, recorded with --record, replays headless to the very same
// state dump: the window runs the same fixed steps, and the recording holds every input.
namespace {

class RunFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zeph_replay_" + std::to_string(getpid()) + "_" +
            std::to_string(std::hash<std::string>{}(
                ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // The exit code, with the output in out. The window keeps its remembered size in the test's
  // own folder, never in the player's.
  int Exec(const std::string& args, std::string& out) const {
    const std::string cmd =
        "XDG_DATA_HOME=" + dir_.string() + " " + ZEPHLETS_EXE + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

class RecordReplay : public RunFolder, public ::testing::WithParamInterface<const char*> {};
using RecordOption = RunFolder;

// Every kind of input a recording writes: keys (a digit among them), pad buttons, the stick,
// typed text, a finger, the mouse and its wheel, a scripted action, a pause, and the close. On the
// watch the finger presses the menu button, on the other layouts it lands in the world.
constexpr const char* kSession =
    "wait 10\nhold D 12\ntap 3\nwait 4\npad Start\nwait 8\npad East\nwait 4\n"
    "stick 1 0\nwait 12\nstick 0 0\ntext \"Kai\"\nwait 2\n"
    "pointer 23 38 down\nwait 1\npointer 23 38 up\nwait 8\nmouse 40 30 down\nwait 1\n"
    "mouse 40 30 up\nscroll 0 -1\nwait 2\naction Interact\nwait 30\npause\nwait 5\nclose\n";

}  // namespace

TEST_P(RecordReplay, AWindowedSessionReplaysHeadlessToTheSameDump) {
  std::ofstream(Path("session.txt")) << kSession;
  const std::string game =
      std::string("--new-game --seed 5 --party Tindle:5 --platform ") + GetParam() + " ";
  std::string out;
  ASSERT_EQ(Exec(game + "--store " + Path("window.db") + " --input " + Path("session.txt") +
                     " --record " + Path("rec.txt") + " --dump-state " + Path("window.json"),
                 out),
            0)
      << out;
  const std::string recording = Read(Path("rec.txt"));
  for (const char* line :
       {"press 3\n", "pad-press Start\n", "stick 1 0\n", "text \"Kai\"\n", "pointer 23 38 down\n",
        "mouse 40 30 down\n", "scroll 0 -1\n", "action Interact\n", "pause\n", "close\n"})
    EXPECT_NE(recording.find(line), std::string::npos) << line << "\n" << recording;
  ASSERT_EQ(Exec("--headless " + game + "--input " + Path("rec.txt") + " --dump-state " +
                     Path("replay.json"),
                 out),
            0)
      << out;
  const std::string window = Read(Path("window.json"));
  EXPECT_FALSE(window.empty());
  EXPECT_EQ(window, Read(Path("replay.json"))) << recording;
}

INSTANTIATE_TEST_SUITE_P(Layouts, RecordReplay, ::testing::Values("pc", "watch"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(RecordOption, IsRefusedHeadlessAndForAFolder) {
  std::string out;
  EXPECT_EQ(Exec("--headless --record " + Path("rec.txt"), out), 2);
  EXPECT_NE(out.find("--record needs a window"), std::string::npos) << out;
  out.clear();
  EXPECT_EQ(Exec("--record " + dir_.string(), out), 2);
  EXPECT_NE(out.find("is a folder"), std::string::npos) << out;
}
