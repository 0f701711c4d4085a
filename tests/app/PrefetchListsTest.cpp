// The picture lists that screens decode ahead of the next one: every name is a real
// picture, and the menu shows none that its list lacks (a list that drifts from its
// screen only costs speed, so nothing else would notice).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScreenTable.h"
#include "engine/FileSystem.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "games/GameMapLayer.h"
#include "shell/MenuLayer.h"
#include "tests/support/GameTestSupport.h"

namespace {

class PrefetchListsTest : public test_support::GameTest {};

TEST_F(PrefetchListsTest, NameRealPicturesAndCoverTheMenu) {
  ASSERT_TRUE(launch());
  for (const auto& list : {MenuLayer::pictures(), ScreenTable::pictures(ScreenTable::kGameHost)}) {
    EXPECT_FALSE(list.empty());
    for (const std::string& picture : list) {
      EXPECT_FALSE(engine::FileSystem::shared().fullPath(picture).empty()) << picture;
    }
  }

  engine::TextureCache::shared().removeAll();
  engine::RefPtr<MenuLayer> menu(MenuLayer::create());
  size_t listedAndShown = 0;
  for (const std::string& picture : MenuLayer::pictures()) listedAndShown += engine::TextureCache::shared().contains(picture);
  // Every picture the menu loaded is one its list names.
  EXPECT_GT(listedAndShown, 0u);
  EXPECT_EQ(engine::TextureCache::shared().count(), listedAndShown);
}

}  // namespace
