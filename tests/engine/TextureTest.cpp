#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "RenderTestSupport.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

using engine::RefPtr;
using engine::Sprite;
using engine::Texture;
using engine::TextureCache;

namespace {

class TextureTest : public render_test::DrawingTest {};

TEST_F(TextureTest, LoadsEachPictureOnceWithItsPixelSize) {
  Texture* texture = TextureCache::shared().load("pictures/red_blue.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 8);
  EXPECT_EQ(texture->height(), 4);
  EXPECT_EQ(TextureCache::shared().load("pictures/red_blue.png"), texture);
  EXPECT_EQ(TextureCache::shared().count(), 1u);
}

TEST_F(TextureTest, BadPicturesGiveNothingAndAreNotCached) {
  // Among these are a missing file, a corrupt one, a font description and a folder; a failure
  // leaves no entry behind.
  for (const char* path : {"pictures/none.png", "pictures/corrupt.png", "fonts/tiny.fnt", "", "pictures"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(TextureCache::shared().load(path), nullptr);
    EXPECT_FALSE(TextureCache::shared().contains(path));
  }
  EXPECT_EQ(TextureCache::shared().count(), 0u);
}

TEST_F(TextureTest, RemovedTextureLivesWhileASpriteShowsIt) {
  // This reference keeps the texture alive after the cache lets go, so its count can still be read
  // and a new texture cannot take its address, which would spoil the pointer comparison below.
  RefPtr<Texture> observed(TextureCache::shared().load("pictures/red_blue.png"));
  RefPtr<Sprite> sprite(Sprite::create("pictures/red_blue.png"));
  ASSERT_EQ(sprite->texture(), observed.get());

  TextureCache::shared().remove("pictures/red_blue.png");
  EXPECT_FALSE(TextureCache::shared().contains("pictures/red_blue.png"));
  EXPECT_EQ(observed->referenceCount(), 2);  // this test and the sprite
  EXPECT_EQ(observed->width(), 8);

  // A later load decodes anew; the sprite keeps the picture it had.
  Texture* reloaded = TextureCache::shared().load("pictures/red_blue.png");
  EXPECT_NE(reloaded, observed.get());
  EXPECT_EQ(sprite->texture(), observed.get());

  sprite = RefPtr<Sprite>();
  // The autorelease pool may still hold the sprite after its RefPtr is cleared; draining frees it
  // along with its texture reference, taking the count from 2 to 1.
  engine::AutoreleasePool::drain();
  EXPECT_EQ(observed->referenceCount(), 1);  // only this test: letting go frees it
}

TEST_F(TextureTest, RemoveAllEmptiesTheCacheAndTheNextLoadDecodesAgain) {
  RefPtr<Texture> first(TextureCache::shared().load("pictures/red_blue.png"));
  TextureCache::shared().load("pictures/green_6x10.png");
  TextureCache::shared().removeAll();
  EXPECT_EQ(TextureCache::shared().count(), 0u);
  EXPECT_EQ(first->referenceCount(), 1);
  Texture* second = TextureCache::shared().load("pictures/red_blue.png");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first.get());
}

// A prefetched picture is claimed by the load that asks for it; emptying the cache drops
// what was prefetched, so what is asked for afterwards is read from its file again.
TEST_F(TextureTest, PrefetchedPicturesAreClaimedByLoadsAndDroppedByRemoveAll) {
  namespace fs = std::filesystem;
  // Taken before the root moves to the temporary folder, since the copies below come from it. The
  // fixture's TearDown puts the old root back.
  const fs::path data = engine::FileSystem::shared().assetRoot();
  const fs::path folder = fs::temp_directory_path() / ("prefetch-" + std::to_string(getpid()));
  fs::create_directories(folder);
  engine::FileSystem::shared().setAssetRoot(folder.string());
  fs::copy_file(data / "pictures/red_blue.png", folder / "picture.png");
  fs::copy_file(data / "pictures/corrupt.png", folder / "corrupt.png");

  // The list may hold duplicates and bad names; the bad ones come out of load as null, just as
  // without a prefetch.
  TextureCache::shared().prefetch({"picture.png", "corrupt.png", "missing.png", "picture.png"});
  EXPECT_EQ(TextureCache::shared().count(), 0u);  // decoding, not yet loaded
  Texture* prefetched = TextureCache::shared().load("picture.png");
  ASSERT_NE(prefetched, nullptr);
  EXPECT_EQ(prefetched->width(), 8);
  EXPECT_EQ(TextureCache::shared().load("corrupt.png"), nullptr);
  EXPECT_EQ(TextureCache::shared().load("missing.png"), nullptr);
  EXPECT_EQ(TextureCache::shared().count(), 1u);

  fs::copy_file(data / "pictures/red_blue.png", folder / "other.png");
  TextureCache::shared().prefetch({"other.png"});
  // The width tells old from new: 8 for the first picture, 6 for its replacement, so a stale copy
  // would show up below.
  fs::copy_file(data / "pictures/green_6x10.png", folder / "picture.png", fs::copy_options::overwrite_existing);
  fs::remove(folder / "other.png");
  TextureCache::shared().removeAll();
  EXPECT_EQ(TextureCache::shared().load("other.png"), nullptr);  // read again: gone
  Texture* reread = TextureCache::shared().load("picture.png");
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->width(), 6);

  TextureCache::shared().removeAll();
  fs::remove_all(folder);
}

}  // namespace

namespace {

// The cache rule: pictures go once the screen or game that used them has left, at the end
// of that frame; what the layers that stay still show is kept, and a sprite that leaves
// on its own leaves the cache alone.
TEST_F(TextureTest, PicturesNoNodeUsesGoAtTheEndOfTheFrameALayerLeft) {
  engine::Scene* scene = runScene();
  engine::Layer* leaving = engine::Layer::create();
  engine::Layer* staying = engine::Layer::create();
  leaving->addChild(Sprite::create("pictures/red_blue.png"));
  leaving->addChild(Sprite::create("pictures/green_6x10.png"));
  staying->addChild(Sprite::create("pictures/green_6x10.png"));
  Sprite* alone = Sprite::create("pictures/yellow_6x10.png");
  staying->addChild(alone);
  scene->addChild(leaving);
  scene->addChild(staying);
  engine::Director::shared().advance(1.0 / 60);

  alone->removeFromParent();
  engine::Director::shared().advance(1.0 / 60);
  EXPECT_TRUE(TextureCache::shared().contains("pictures/yellow_6x10.png")) << "no layer left";

  leaving->removeFromParent();
  EXPECT_TRUE(TextureCache::shared().contains("pictures/red_blue.png")) << "dropped before the frame ended";
  engine::Director::shared().advance(1.0 / 60);
  EXPECT_FALSE(TextureCache::shared().contains("pictures/red_blue.png"));
  EXPECT_FALSE(TextureCache::shared().contains("pictures/yellow_6x10.png"));
  EXPECT_TRUE(TextureCache::shared().contains("pictures/green_6x10.png")) << "the staying layer shows it";
}

}  // namespace
