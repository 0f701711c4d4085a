#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Object.h"
#include "support/TestLaunch.h"

namespace {

// A test that makes objects without running a frame leaves them in the autorelease
// pool; draining after every test keeps the leak checker's report to real leaks.
class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::drain(); }
};

}  // namespace

// Every test process gets its own data folder, so settings written by one test
// binary never leak into the user's home or into another run.
int main(int argc, char** argv) {
  describeTestLaunch();
  std::string dir = std::filesystem::temp_directory_path().string() + "/count-along-test-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  setenv("XDG_DATA_HOME", dir.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
  int result = RUN_ALL_TESTS();
  std::filesystem::remove_all(dir);
  return result;
}
