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
  for (const auto& list : {MenuLayer::pictures(), ScreenTable::pictures(ScreenTable::kGameHost),
                           ScreenTable::pictures(ScreenTable::kLearnNumbers)}) {
    EXPECT_FALSE(list.empty());
    for (const std::string& picture : list) {
      EXPECT_FALSE(engine::FileSystem::shared().fullPath(picture).empty()) << picture;
    }
  }

  engine::TextureCache::shared().removeAll();
  engine::RefPtr<MenuLayer> menu(MenuLayer::create());
  // Every picture of the menu's own folder that it loaded is one its list names (what
  // the shelf adds to the menu is the shelf's).
  const std::vector<std::string> listed = MenuLayer::pictures();
  size_t shown = 0;
  for (const std::string& picture : listed) shown += engine::TextureCache::shared().contains(picture);
  EXPECT_GT(shown, 0u);
  size_t menuPicturesLoaded = 0;
  for (const std::string& path : engine::TextureCache::shared().paths()) menuPicturesLoaded += path.rfind("menu/", 0) == 0;
  EXPECT_EQ(menuPicturesLoaded, shown);
}

}  // namespace
