#pragma once
// The real game on its real assets, with the apps shelf pointed at a server on 127.0.0.1
// that the test starts: icons per language, a page, and ways to wait for downloads while
// the frames keep coming.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/HttpClient.h"
#include "core/LocalizationManager.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/WebView.h"
#include "shelf/AppsShelf.h"
#include "core/ParentalGate.h"
#include "shell/MenuLayer.h"
#include "support/GameTestSupport.h"
#include "support/LocalHttpServer.h"

namespace shelf_test {

using Route = test_support::LocalHttpServer::Route;

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Two pictures of different sizes, so the icon on screen tells which language's arrived.
inline std::string englishIcon() { return readBytes(engine::FileSystem::shared().assetRoot() + "/medium/appsShelf/icon.png"); }
inline std::string russianIcon() { return readBytes(engine::FileSystem::shared().assetRoot() + "/medium/menu/ru.png"); }
constexpr float kEnglishIconSide = 220, kRussianIconSide = 130;

class ShelfTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::filesystem::remove(iconFile());
    pointShelfAt(server.url("/icon_{lang}.png"), server.url("/page_{lang}.html"));
    server.route("/icon_en.png", Route::answer(200, englishIcon()));
    server.route("/icon_ru.png", Route::answer(200, russianIcon()));
  }
  void TearDown() override {
    unsetenv("COUNT_ALONG_SHELF_ICON_URL");
    unsetenv("COUNT_ALONG_SHELF_SITE_URL");
    GameTest::TearDown();
    engine::HttpClient::shared().reset();
  }

  void pointShelfAt(const std::string& icon, const std::string& page) {
    setenv("COUNT_ALONG_SHELF_ICON_URL", icon.c_str(), 1);
    setenv("COUNT_ALONG_SHELF_SITE_URL", page.c_str(), 1);
  }

  // Onto the main menu with short limits, so a stalled server is given up in a second.
  void launchToShelf(int width = 1280, int height = 768) {
    ASSERT_TRUE(launch(width, height));
    engine::HttpClient::Limits limits;
    limits.stallSeconds = 1;
    limits.totalSeconds = 3;
    engine::HttpClient::shared().setLimits(limits);
    runner->advanceTo(3.5);
    ASSERT_NE(shelf(), nullptr);
  }

  // Steps frames, in real time, until no download is under way (at most maxSeconds).
  // Returns the longest frame, in seconds.
  double stepUntilDownloaded(double maxSeconds = 5) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(maxSeconds);
    double longest = 0;
    while (engine::HttpClient::shared().pendingCount() > 0 && Clock::now() < deadline) {
      const auto started = Clock::now();
      runner->step();
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - started).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the server works in real time
    }
    runner->step();
    return longest;
  }

  AppsShelf* shelf() { return test_support::find<AppsShelf>(); }
  std::string iconFile() const { return engine::FileSystem::shared().writableFolder() + "img.png"; }
  // The icon buttons on screen (the downloaded picture, or a shipped one).
  std::vector<engine::ImageButton*> icons() {
    return test_support::findAll<engine::ImageButton>([](engine::ImageButton* button) {
      const std::string picture = button->normalImage() ? button->normalImage()->picturePath() : "";
      return picture.size() >= 7 && (picture.compare(picture.size() - 7, 7, "img.png") == 0 ||
                                     picture == "appsShelf/icon.png");
    });
  }
  engine::ImageButton* icon() {
    auto found = icons();
    return found.size() == 1 ? found.front() : nullptr;
  }
  // The PNG colour type of the saved icon (2 is RGB); -1 when there is none.
  int savedColourType() const {
    const std::string bytes = readBytes(iconFile());
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
  }
  float iconSide() {
    engine::ImageButton* shown = icon();
    return shown ? shown->contentSize().width : 0;
  }
  engine::ImageButton* buttonShowing(const std::string& picture) {
    auto found = test_support::findAll<engine::ImageButton>([&](engine::ImageButton* button) {
      return button->normalImage() && button->normalImage()->picturePath() == picture;
    });
    return found.empty() ? nullptr : found.front();
  }
  void switchLanguage() {
    engine::ImageButton* language = buttonShowing("menu/en.png");
    if (!language) language = buttonShowing("menu/ru.png");
    ASSERT_NE(language, nullptr);
    tap(language);
  }

  // The icon, once the download is done, and a tap on it: the gate asks.
  void openGate() {
    stepUntilDownloaded();
    ASSERT_NE(icon(), nullptr);
    tap(icon());
    ASSERT_EQ(shelf()->state(), AppsShelf::State::Gate);
  }
  ParentalGate* gate() { return test_support::find<ParentalGate>(); }
  // The two numbers the gate multiplies, read from its words as a grown-up reads them:
  // every number word of the table found in the red line, in the order they stand.
  std::vector<int> askedFactors() {
    std::vector<std::string> names;
    std::istringstream table(LocalizationManager::getInstanse()->getStringForKey("APPS_SHELF_NUMBER_WORDS"));
    for (std::string word; std::getline(table, word, ',');) names.push_back(word);
    std::vector<int> factors;
    for (engine::Label* label : test_support::findAll<engine::Label>(nullptr, gate())) {
      if (label->fontPath() != "font/common_48_red/font.fnt") continue;
      std::string text = label->text();
      for (char& c : text) {
        if (c == '?' || c == ',') c = ' ';
      }
      std::istringstream words(text);
      for (std::string word; words >> word;) {
        auto found = std::find(names.begin(), names.end(), word);
        if (found != names.end()) factors.push_back(static_cast<int>(found - names.begin()));
      }
    }
    return factors;
  }
  std::string rightAnswer() {
    const std::vector<int> factors = askedFactors();
    return factors.size() == 2 ? std::to_string(factors[0] * factors[1]) : "";
  }
  engine::ImageButton* key(int digit) { return test_support::find<engine::ImageButton>(ParentalGate::kKeyTagBase + digit, gate()); }
  engine::ImageButton* eraseKey() { return test_support::find<engine::ImageButton>(ParentalGate::kEraseKeyTag, gate()); }
  engine::ImageButton* enterKey() { return test_support::find<engine::ImageButton>(ParentalGate::kEnterKeyTag, gate()); }
  // Taps the digits of answer on the pad (without the tick).
  void typeOnPad(const std::string& answer) {
    for (char c : answer) {
      ASSERT_NE(key(c - '0'), nullptr) << c;
      tap(key(c - '0'));
    }
  }
  void passGate() {
    const std::string answer = rightAnswer();
    ASSERT_EQ(answer.size(), 2u);
    typeOnPad(answer);
    ASSERT_NE(enterKey(), nullptr);
    tap(enterKey());
  }
  // From the menu to the open panel, through the gate.
  void openPanel() {
    openGate();
    passGate();
    settle(0.3);
    ASSERT_EQ(shelf()->state(), AppsShelf::State::Open);
  }
  std::vector<engine::WebView*> webViews() { return test_support::findAll<engine::WebView>(); }

  test_support::LocalHttpServer server;
};

}  // namespace shelf_test
