// The web view node: which addresses it takes, when the platform's shower is made, and
// what the headless tree dump tells of it.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

#include "TouchRecordingApp.h"
#include "engine/HeadlessRunner.h"
#include "engine/WebView.h"

namespace {

using engine::WebView;

// Writes down what the platform would show, and how many showers were made.
struct ShowerLog {
  int made = 0;
  std::vector<std::string> shown;
};

// The view owns the shower it gets from the factory, so the records go into a log that belongs to
// the fixture. That way a test can read them without reaching into the view.
class RecordingShower : public WebView::Shower {
 public:
  explicit RecordingShower(ShowerLog& log) : log_(log) {}
  void show(const std::string& url) override { log_.shown.push_back(url); }

 private:
  ShowerLog& log_;
};

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds the fixture's this pointer, which is why TearDown has to take the factory
    // out again: a factory left in place would write into a destroyed fixture.
    WebView::setShowerFactory([this] {
      ++log.made;
      return std::make_unique<RecordingShower>(log);
    });
  }
  void TearDown() override { WebView::setShowerFactory(nullptr); }
  ShowerLog log;
};

TEST_F(WebViewTest, TakesOnlyWebAndFileAddressesAndMakesItsShowerOnTheFirstPage) {
  engine::RefPtr<WebView> view(WebView::create());
  EXPECT_EQ(log.made, 0);  // nothing is paid for until a page is wanted
  for (const char* refused : {"", "javascript:alert(1)", "about:blank", "data:text/html,hi", "file://", "img.png",
                              "ftp://127.0.0.1/page.html"}) {
    view->loadUrl(refused);
  }
  EXPECT_EQ(log.made, 0);
  EXPECT_EQ(view->url(), "");
  // The upper-case HTTP shows that the scheme is matched without regard to case, while the address
  // itself is passed on unchanged, as the log below expects. The three pages share one shower.
  for (const char* taken : {"https://example.org/apps", "HTTP://127.0.0.1:8000/page_en.html", "file:///usr/share/page.html"}) {
    view->loadUrl(taken);
  }
  EXPECT_EQ(log.made, 1);
  EXPECT_EQ(log.shown, (std::vector<std::string>{"https://example.org/apps", "HTTP://127.0.0.1:8000/page_en.html",
                                                 "file:///usr/share/page.html"}));
  EXPECT_EQ(view->url(), "file:///usr/share/page.html");
}

TEST_F(WebViewTest, HeadlessPagesAreRecordedInTheTreeAndNeverShown) {
  engine::HeadlessRunner runner;  // installs no shower
  TouchRecordingApp app;
  app.onLaunch = [](engine::Scene* scene) {
    WebView* view = WebView::create();
    view->setContentSize({300, 200});
    view->setAnchor({0.5f, 0.5f});
    view->setPosition({150, 100});
    view->setScalesPageToFit(true);
    view->loadUrl("https://example.org/apps");
    scene->addChild(view);
  };
  runner.launch(app);
  // SetUp put the counting factory in before the runner was created, so a count of 0 here shows
  // that loading the page in the launched app did not go through it.
  EXPECT_EQ(log.made, 0);
  rapidjson::Document tree;
  tree.Parse(runner.treeJson().c_str());
  ASSERT_FALSE(tree.HasParseError());
  // The view is the one child onLaunch adds, yet it is at index 1, because the scene already holds
  // another child ahead of it.
  const auto& view = tree["root"]["children"][1];
  EXPECT_STREQ(view["class"].GetString(), "WebView");
  EXPECT_STREQ(view["url"].GetString(), "https://example.org/apps");
  EXPECT_TRUE(view["scalesPageToFit"].GetBool());
  EXPECT_EQ(view["size"][0].GetDouble(), 300);
  // The anchor is the middle of the view, so the lower edge of its box is 100 - 0.5 * 200 = 0.
  EXPECT_EQ(view["box"][1].GetDouble(), 0);
}

}  // namespace
