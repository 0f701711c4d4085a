// Files that come over the network (the browser's asset tree): a lookup asks for a file still
// on its way, a picture on its way is not reported missing, and it loads once it is here.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/AssetArrival.h"
#include "engine/FileSystem.h"
#include "engine/Texture.h"

namespace fs = std::filesystem;
using engine::FileSystem;

namespace {

class TestArrival : public engine::AssetArrival {
 public:
  bool isComing(const std::string& fullPath) override {
    if (!coming.count(fullPath)) return false;
    asked.push_back(fullPath);
    return true;
  }
  bool isBringingAny() const override { return !coming.empty(); }
  std::set<std::string> coming;
  std::vector<std::string> asked;
};

class AssetArrivalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = FileSystem::shared().assetRoot();
    root_ = fs::temp_directory_path() / ("arrival-test-" + std::to_string(getpid()));
    fs::create_directories(root_ / "set");
    fs::copy_file(picture(), root_ / "set/here.png");
    std::ofstream(root_ / "set/coming.png");  // the placeholder: no bytes yet
    FileSystem::shared().setAssetRoot(root_.string());
    FileSystem::shared().resetSearchPaths();
    FileSystem::shared().addSearchPath("set");
    arrival_.coming.insert((root_ / "set/coming.png").string());
    engine::setAssetArrival(&arrival_);
  }
  void TearDown() override {
    engine::setAssetArrival(nullptr);
    engine::TextureCache::shared().removeAll();
    FileSystem::shared().resetSearchPaths();
    FileSystem::shared().setAssetRoot(savedRoot_);
    fs::remove_all(root_);
  }
  static fs::path picture() { return fs::path(__FILE__).parent_path() / "data/pictures/green_6x10.png"; }
  fs::path root_;
  std::string savedRoot_;
  TestArrival arrival_;
};

TEST_F(AssetArrivalTest, APictureOnItsWayIsAskedForNotReportedAndLoadsOnceHere) {
  EXPECT_TRUE(FileSystem::shared().isBringingAssets());
  EXPECT_FALSE(FileSystem::shared().isArriving("here.png"));
  EXPECT_TRUE(FileSystem::shared().isArriving("coming.png"));

  arrival_.asked.clear();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(engine::TextureCache::shared().load("coming.png"), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_FALSE(arrival_.asked.empty());
  EXPECT_EQ(arrival_.asked.front(), (root_ / "set/coming.png").string());
  EXPECT_NE(engine::TextureCache::shared().load("here.png"), nullptr);

  // Asked for ahead while still on its way, then come: the load decodes what is there now.
  engine::TextureCache::shared().prefetch({"coming.png"});
  fs::copy_file(picture(), root_ / "set/coming.png", fs::copy_options::overwrite_existing);
  arrival_.coming.clear();
  EXPECT_FALSE(FileSystem::shared().isBringingAssets());
  EXPECT_NE(engine::TextureCache::shared().load("coming.png"), nullptr);
}

}  // namespace
