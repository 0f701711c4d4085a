// The open panel stays on its page's site: a link elsewhere asks the gate again (with the
// page hidden under it) and then goes to the user's browser; the shipped page's address
// holds whatever the folders are called.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ParentalGate.h"
#include "engine/PageAddress.h"
#include "engine/WebView.h"
#include "tests/shelf/ShelfTest.h"
#include "tests/support/CaseName.h"

namespace {

using shelf_test::ShelfTest;

// Stands for the platform's page: remembers whether it is shown and lets a test ask as
// the platform asks before a navigation.
struct FakePage {
  engine::WebView::Shower* shower = nullptr;
  bool shown = true;
};

class FakeShower : public engine::WebView::Shower {
 public:
  explicit FakeShower(FakePage& page) : page_(page) { page_.shower = this; }
  ~FakeShower() override { page_.shower = nullptr; }
  void show(const std::string&) override {}
  void setShown(bool shown) override { page_.shown = shown; }

 private:
  FakePage& page_;
};

class LeavingTest : public ShelfTest {
 protected:
  void openPanelWithAPage() {
    launchToShelf();
    engine::WebView::setShowerFactory([this] { return std::make_unique<FakeShower>(page); });
    openPanel();
    ASSERT_NE(page.shower, nullptr);
  }
  void TearDown() override {
    engine::WebView::setShowerFactory(nullptr);
    ShelfTest::TearDown();
  }
  // The page tries to go to url, as a link, a redirect or a new window would.
  bool navigate(const std::string& url) {
    const bool allowed = page.shower->allowNavigation(url);
    runner->step();
    return allowed;
  }
  FakePage page;
};

enum class Answer { Right, Wrong, Back };

struct LeavingCase {
  const char* name;
  Answer answer;
  bool opened;
};

class LinkElsewhere : public LeavingTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LinkElsewhere, AsksTheGateOverTheHiddenPageThenOpensTheBrowserOnlyForAGrownUp) {
  openPanelWithAPage();
  const std::string outside = "https://elsewhere.example.net/app";
  EXPECT_FALSE(navigate(outside));
  ASSERT_NE(gate(), nullptr);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::LeavingGate);
  EXPECT_FALSE(page.shown);  // the page would lie over the gate
  EXPECT_TRUE(engine::WebView::addressesOpenedOutside().empty());
  switch (GetParam().answer) {
    case Answer::Right:
      passGate();
      break;
    case Answer::Wrong:
      typeOnPad(std::to_string(std::stoi(rightAnswer()) + 1));
      tap(enterKey());
      break;
    case Answer::Back:
      runner->pressBack();
      break;
  }
  runner->step();
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Open);  // the panel stays, its page shown again
  EXPECT_TRUE(page.shown);
  EXPECT_EQ(webViews().size(), 1u);
  EXPECT_EQ(engine::WebView::addressesOpenedOutside(),
            GetParam().opened ? std::vector<std::string>{outside} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Answers, LinkElsewhere,
                         ::testing::Values(LeavingCase{"Right", Answer::Right, true}, LeavingCase{"Wrong", Answer::Wrong, false},
                                           LeavingCase{"Back", Answer::Back, false}),
                         CaseName());

TEST_F(LeavingTest, LinksOnThePagesOwnSiteStayInThePanelWithoutAQuestion) {
  openPanelWithAPage();
  EXPECT_TRUE(navigate(server.url("/more.html")));
  EXPECT_TRUE(navigate(server.url("/page_en.html#top")));
  EXPECT_FALSE(navigate("about:blank"));
  EXPECT_FALSE(navigate("file:///etc/passwd"));
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Open);
  EXPECT_TRUE(engine::WebView::addressesOpenedOutside().empty());
}

TEST_F(LeavingTest, WhileTheGatesAreLockedALinkElsewhereDoesNothing) {
  openPanelWithAPage();
  for (int i = 0; i < ParentalGate::kWrongAnswersBeforeLock; ++i) {
    navigate("https://elsewhere.example.net/");
    ASSERT_NE(gate(), nullptr);
    typeOnPad(std::to_string(std::stoi(rightAnswer()) + 1));
    tap(enterKey());
  }
  EXPECT_FALSE(navigate("https://elsewhere.example.net/"));
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Open);
  EXPECT_TRUE(page.shown);
  EXPECT_TRUE(engine::WebView::addressesOpenedOutside().empty());
}

// The shipped page opens by a proper file address from a folder named with a space, "#"
// and "%": the address, decoded, names the page's file.
TEST_F(ShelfTest, TheShippedPagesAddressHoldsUnderAnyFolderName) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("count along #1 100% " + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::create_directory_symlink(engine::FileSystem::shared().assetRoot(), folder / "assets");
  const std::string previousRoot = engine::FileSystem::shared().assetRoot();
  engine::FileSystem::shared().setAssetRoot((folder / "assets").string());
  pointShelfAt("", "");  // the string table's: the shipped icon and page
  launchToShelf();
  openPanel();
  ASSERT_EQ(webViews().size(), 1u);
  const std::string page = (folder / "assets" / "pages" / "apps_en.html").string();
  EXPECT_EQ(webViews().front()->url(), engine::fileAddress(page));
  EXPECT_EQ(webViews().front()->url().find_first_of(" #", 7), std::string::npos);
  EXPECT_TRUE(engine::staysWithPage(webViews().front()->url(), engine::fileAddress(page)));
  runner.reset();
  engine::FileSystem::shared().setAssetRoot(previousRoot);
  std::filesystem::remove_all(folder);
}

}  // namespace
