// The shelf's icon from a real server: what shows for each kind of answer, what is kept
// on disk, and which language's icon wins when the language changes mid-download.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "engine/Director.h"
#include "engine/Texture.h"
#include "support/HostilePictures.h"
#include "tests/shelf/ShelfTest.h"
#include "tests/support/CaseName.h"

namespace {

using shelf_test::kEnglishIconSide;
using shelf_test::kRussianIconSide;
using shelf_test::Route;
using shelf_test::ShelfTest;

struct ArrivalCase {
  const char* name;
  Route route;
  bool refused;  // the address is a port where nothing listens
  bool shown;
};

class IconArrival : public ShelfTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(IconArrival, OnlyAPictureThatArrivedWholeIsSavedAndShown) {
  const ArrivalCase& c = GetParam();
  server.route("/icon_en.png", c.route);
  if (c.refused) {
    pointShelfAt("http://127.0.0.1:" + std::to_string(test_support::LocalHttpServer::closedPort()) + "/icon.png",
                 server.url("/page.html"));
  }
  launchToShelf();
  const double longestFrame = stepUntilDownloaded();
  EXPECT_LT(longestFrame, 0.25);  // the download never holds a frame up (a stall lasts a second)
  EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0);

  if (c.shown) {
    ASSERT_NE(icon(), nullptr);
    EXPECT_EQ(icon()->normalImage()->picturePath(), iconFile());
    EXPECT_EQ(icon()->pressedImage()->picturePath(), iconFile());
    EXPECT_FLOAT_EQ(iconSide(), kEnglishIconSide);
    // Lower-left corner, at 0.6, below the shelf.
    EXPECT_EQ(icon()->convertToWorld(engine::Vec2(0, 0)), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(icon()->scale(), 0.6f);
    EXPECT_EQ(icon()->parent()->zOrder(), AppsShelf::kIconMenuZ);
    EXPECT_EQ(savedColourType(), 2);  // saved as RGB
  } else {
    EXPECT_TRUE(icons().empty());
    EXPECT_FALSE(std::filesystem::exists(iconFile()));
  }
  // With or without the icon the menu works as before: Back still ends the program.
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Hidden);
  runner->pressBack();
  EXPECT_TRUE(runner->ended());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconArrival,
    ::testing::Values(ArrivalCase{"GoodPicture", Route::answer(200, shelf_test::englishIcon()), false, true},
                      ArrivalCase{"NotFound", Route::answer(404, "no icon here"), false, false},
                      ArrivalCase{"ConnectionRefused", Route::answer(200, ""), true, false},
                      ArrivalCase{"Stalled", Route::answer(200, shelf_test::englishIcon()).stalled(), false, false},
                      ArrivalCase{"NotAPicture", Route::answer(200, "<html>a captive portal</html>"), false, false},
                      ArrivalCase{"HugeBody", Route::answer(200, std::string(3 << 20, 'x')), false, false},
                      ArrivalCase{"HugeBodyInChunks", Route::answer(200, std::string(3 << 20, 'x')).inChunks(), false,
                                  false},
                      // Bodies that posed as pictures: an SVG behind a JPEG frame header (it once
                      // crashed every game that opened the menu), a JPEG header asking for
                      // 26982 x 29039, a picture one pixel over the cap, and other formats.
                      ArrivalCase{"SvgBehindAJpegFrameHeader", Route::answer(200, hostile_pictures::svgBehindJpegHeader(23200)),
                                  false, false},
                      ArrivalCase{"JpegHeaderAskingForGigabytes",
                                  Route::answer(200, hostile_pictures::jpegHeader(26982, 29039) + std::string(1700, 'U')),
                                  false, false},
                      ArrivalCase{"OnePixelOverTheCap", Route::answer(200, hostile_pictures::png(4097, 1)), false, false},
                      ArrivalCase{"Xcf", Route::answer(200, hostile_pictures::xcfHeader()), false, false},
                      ArrivalCase{"Bmp", Route::answer(200, hostile_pictures::bmpHeader()), false, false}),
    CaseName());

struct FitCase {
  const char* name;
  unsigned width, height;
};

class IconFits : public ShelfTest, public ::testing::WithParamInterface<FitCase> {};

// Whatever its pixel size, the icon fits one square at the lower left, and the menu's own
// buttons still answer as before.
TEST_P(IconFits, ItsBoxAndLeavesTheMenuFree) {
  server.route("/icon_en.png", Route::answer(200, hostile_pictures::png(GetParam().width, GetParam().height)));
  launchToShelf();
  stepUntilDownloaded();
  ASSERT_NE(icon(), nullptr);
  const float box = engine::Director::shared().visibleSize().height * 0.171875f;
  const engine::Vec2 low = icon()->convertToWorld(engine::Vec2(0, 0));
  const engine::Vec2 high = icon()->convertToWorld(engine::Vec2(icon()->contentSize().width, icon()->contentSize().height));
  EXPECT_EQ(low, engine::Vec2(0, 0));
  EXPECT_LE(high.x, box + 0.01f);
  EXPECT_LE(high.y, box + 0.01f);
  EXPECT_NEAR(std::max(high.x, high.y), box, 0.01f);

  engine::ImageButton* games = buttonShowing("menu/main_button_3.png");
  ASSERT_NE(games, nullptr);
  tap(games);
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(shelf() ? shelf()->state() : AppsShelf::State::Hidden, AppsShelf::State::Hidden);
  settle(1);
  EXPECT_EQ(test_support::find<MenuLayer>(), nullptr);  // the games opened
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconFits,
                         ::testing::Values(FitCase{"AsLargeAsAllowed", 4096, 4096}, FitCase{"Wide", 4000, 40},
                                           FitCase{"Tall", 40, 4000}, FitCase{"Tiny", 8, 8}),
                         CaseName());

TEST_F(ShelfTest, TheIconFollowsTheLanguageAndTheNewPictureReplacesTheOld) {
  launchToShelf();
  stepUntilDownloaded();
  ASSERT_FLOAT_EQ(iconSide(), kEnglishIconSide);

  switchLanguage();
  EXPECT_TRUE(icons().empty());  // the old language's icon goes at once
  stepUntilDownloaded();
  EXPECT_FLOAT_EQ(iconSide(), kRussianIconSide);  // same file name, not the cached picture
  EXPECT_EQ(server.requestCount("/icon_ru.png"), 1);

  switchLanguage();
  stepUntilDownloaded();
  EXPECT_FLOAT_EQ(iconSide(), kEnglishIconSide);
  EXPECT_EQ(server.requestCount("/icon_en.png"), 2);
}

struct SwitchCase {
  const char* name;
  int switches;  // language switches while the first download is under way
  double englishDelay, russianDelay;
  float finalSide;
  int englishRequests, russianRequests;  // at most
};

class SwitchDuringDownload : public ShelfTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchDuringDownload, OnlyTheCurrentLanguagesIconEverShows) {
  const SwitchCase& c = GetParam();
  server.route("/icon_en.png", Route::answer(200, shelf_test::englishIcon()).late(c.englishDelay));
  server.route("/icon_ru.png", Route::answer(200, shelf_test::russianIcon()).late(c.russianDelay));
  launchToShelf();
  ASSERT_EQ(engine::HttpClient::shared().pendingCount(), 1);
  for (int i = 0; i < c.switches; ++i) switchLanguage();
  EXPECT_LE(engine::HttpClient::shared().pendingCount(), 1);  // the old language's download is dropped

  stepUntilDownloaded();
  EXPECT_FLOAT_EQ(iconSide(), c.finalSide);
  EXPECT_EQ(icons().size(), 1u);
  // A late answer for a language no longer current never replaces it.
  runner->advance(0.1);
  stepUntilDownloaded(std::max(c.englishDelay, c.russianDelay) + 0.3);
  EXPECT_FLOAT_EQ(iconSide(), c.finalSide);
  // A download dropped early may not have reached the server at all.
  EXPECT_LE(server.requestCount("/icon_en.png"), c.englishRequests);
  EXPECT_LE(server.requestCount("/icon_ru.png"), c.russianRequests);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchDuringDownload,
    ::testing::Values(SwitchCase{"OneSwitch", 1, 0.8, 0, kRussianIconSide, 1, 1},
                      SwitchCase{"OneSwitchSlowerNewIcon", 1, 0.3, 0.6, kRussianIconSide, 1, 1},
                      SwitchCase{"SecondSwitchBeforeTheFirstEnds", 2, 0.6, 0.6, kEnglishIconSide, 2, 1}),
    CaseName());

TEST_F(ShelfTest, AnArrivalThatIsNoPictureShowsNothingAndKeepsTheSavedIcon) {
  server.route("/icon_ru.png", Route::answer(200, "<html>no picture</html>"));
  launchToShelf();
  stepUntilDownloaded();
  const std::string saved = shelf_test::readBytes(iconFile());
  ASSERT_FALSE(saved.empty());

  switchLanguage();
  stepUntilDownloaded();
  EXPECT_TRUE(icons().empty());
  EXPECT_EQ(shelf_test::readBytes(iconFile()), saved);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(engine::FileSystem::shared().writableFolder())) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(std::count(files.begin(), files.end(), "img.png"), 1);
  for (const std::string& name : files) EXPECT_EQ(name.find("img.png.tmp"), std::string::npos) << name;
}

TEST_F(ShelfTest, ShippedAddressesShowTheShippedIconWithoutAnyDownload) {
  unsetenv("COUNT_ALONG_SHELF_ICON_URL");
  unsetenv("COUNT_ALONG_SHELF_SITE_URL");
  launchToShelf();
  EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0);
  ASSERT_NE(icon(), nullptr);
  EXPECT_EQ(icon()->normalImage()->picturePath(), "appsShelf/icon.png");
  switchLanguage();
  EXPECT_NE(icon(), nullptr);
}

}  // namespace
