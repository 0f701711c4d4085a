// The shelf lives and dies with its menu: a language switch, a late icon or a download
// under way after the menu has gone must reach nothing (the sanitizer build proves it).

#include <gtest/gtest.h>

#include <string>

#include "core/LocalizationManager.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "shell/AboutLayer.h"
#include "tests/shelf/ShelfTest.h"

namespace {

using shelf_test::kRussianIconSide;
using shelf_test::Route;
using shelf_test::ShelfTest;

class ShelfLifetimeTest : public ShelfTest {
 protected:
  // Menu, about, and Back to a fresh menu.
  void visitAboutAndComeBack() {
    tap(buttonShowing("menu/button_about.png"));
    settle();
    ASSERT_NE(test_support::find<AboutLayer>(), nullptr);
    ASSERT_EQ(shelf(), nullptr);
    runner->pressBack();
    settle();
    ASSERT_NE(shelf(), nullptr);
  }
};

TEST_F(ShelfLifetimeTest, ALanguageSwitchAfterMenuAboutBackReachesOnlyTheLiveShelf) {
  launchToShelf();
  stepUntilDownloaded();
  const int observations = engine::NotificationCenter::shared().observationCount();
  engine::RefPtr<AppsShelf> firstShelf(shelf());  // kept, to see that it stays quiet

  visitAboutAndComeBack();
  visitAboutAndComeBack();
  EXPECT_NE(shelf(), firstShelf.get());
  EXPECT_EQ(engine::NotificationCenter::shared().observationCount(), observations);

  stepUntilDownloaded();
  LocalizationManager::changeLocalTo(Local::Russian);
  EXPECT_EQ(firstShelf->state(), AppsShelf::State::Hidden);
  stepUntilDownloaded();
  EXPECT_FLOAT_EQ(iconSide(), kRussianIconSide);
  EXPECT_EQ(icons().size(), 1u);
}

TEST_F(ShelfLifetimeTest, AnIconThatArrivesAfterTheMenuLeftIsDropped) {
  server.route("/icon_en.png", Route::answer(200, shelf_test::englishIcon()).late(0.4));
  launchToShelf();
  ASSERT_EQ(engine::HttpClient::shared().pendingCount(), 1);
  tap(buttonShowing("menu/button_about.png"));
  settle();
  ASSERT_NE(test_support::find<AboutLayer>(), nullptr);
  EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0);  // the menu's shelf dropped its download
  runner->waitForDownloads(1);
  runner->advance(0.6);
  EXPECT_TRUE(icons().empty());
}

TEST_F(ShelfLifetimeTest, ADownloadThatCallsBackIntoAShelfThatLeftDoesNothing) {
  launchToShelf();
  engine::RefPtr<AppsShelf> gone(shelf());
  tap(buttonShowing("menu/button_about.png"));
  settle();
  ASSERT_EQ(gone->parent(), nullptr);
  engine::HttpResponse late;
  late.succeeded = true;
  late.tag = AppsShelf::kIconTag;
  late.body = shelf_test::englishIcon();
  gone->saveImageFromDisk(&engine::HttpClient::shared(), &late);
  gone->createMoreGamesButtonWithPath("appsShelf/icon.png");
  gone->updateAppsIcon();
  gone->createWebView();
  gone->showParentalGate();
  EXPECT_TRUE(gone->children().empty());
  EXPECT_EQ(gone->state(), AppsShelf::State::Hidden);
  EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0);
  EXPECT_TRUE(icons().empty());
}

TEST_F(ShelfLifetimeTest, LeavingTheProgramWithADownloadUnderWayFreesEverything) {
  server.route("/icon_en.png", Route::answer(200, shelf_test::englishIcon()).stalled());
  launchToShelf();
  ASSERT_EQ(engine::HttpClient::shared().pendingCount(), 1);
  runner.reset();  // the leak checker of the sanitizer build sees the rest
  EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0);
}

}  // namespace
