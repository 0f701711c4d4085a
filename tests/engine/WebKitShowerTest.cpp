// The desktop's page view in a real SDL window: the page shows inside the window at the
// rectangle it is given, follows it when it moves, and goes with its shower. Needs an X
// display and WebKitGTK; the program test desktop_page runs it under Xvfb, elsewhere it
// is skipped.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <vector>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "../../engine/src/platform/WebKitShower.h"

namespace {

struct Pixel {
  int r, g, b;
};

class WebKitShowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("COUNT_ALONG_TEST_WEBKIT") || !std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("page test", 0, 0, 400, 300, 0);
    ASSERT_NE(window, nullptr);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr);
    SDL_RenderSetLogicalSize(renderer, 400, 300);
    folder = std::filesystem::temp_directory_path() / ("count-along-page-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "page.html") << "<html><body style=\"margin:0;background:#00c000\"></body></html>";
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    std::filesystem::remove_all(folder);
  }

  // The display as X shows it, with the window painted red under whatever lies in it.
  Pixel screenAt(int x, int y) {
    SDL_SetRenderDrawColor(renderer, 200, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    engine::pumpWebKit();
    const std::string shot = (folder / "screen.png").string();
    if (std::system(("import -window root " + shot + " 2>/dev/null").c_str()) != 0) return {-1, -1, -1};
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    if (!loaded) return {-1, -1, -1};
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
    Pixel pixel{p[0], p[1], p[2]};
    SDL_FreeSurface(rgb);
    return pixel;
  }
  // Pumps and looks again until seen holds (up to seconds of real time: a page loads in a process of its own).
  bool eventually(const std::function<bool()>& seen, double seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      for (int i = 0; i < 10; ++i) {
        engine::pumpWebKit();
        SDL_PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      if (seen()) return true;
    }
    return false;
  }
  static bool green(Pixel p) { return p.g > 150 && p.r < 60; }
  static bool red(Pixel p) { return p.r > 150 && p.g < 60; }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::filesystem::path folder;
};

TEST_F(WebKitShowerTest, ThePageSitsInsideTheWindowAtItsRectangleAndFollowsIt) {
  std::unique_ptr<engine::WebView::Shower> shower = engine::makeWebKitShower(window, renderer);
  ASSERT_NE(shower, nullptr) << "WebKitGTK did not open";
  shower->allowNavigation = [](const std::string&) { return true; };
  shower->show("file://" + (folder / "page.html").string());
  shower->place(engine::Rect(100, 50, 200, 120));  // screen pixels from the top-left corner
  ASSERT_TRUE(eventually([&] { return green(screenAt(200, 110)); }));
  EXPECT_TRUE(red(screenAt(50, 110)));   // left of the page
  EXPECT_TRUE(red(screenAt(200, 200)));  // below it

  shower->place(engine::Rect(100, 150, 200, 120));  // slid down, as the panel closes
  EXPECT_TRUE(eventually([&] { return green(screenAt(200, 220)) && red(screenAt(200, 100)); }));

  shower.reset();
  EXPECT_TRUE(eventually([&] { return red(screenAt(200, 220)); }));
}

// Lists every file below folder.
std::vector<std::string> filesBelow(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file()) files.push_back(it->path().string());
  }
  return files;
}

// The page writes what a page uses to know a device again, moves on in its folder, then
// tries a new window and a link to another site: every move is asked first, the refused
// ones never happen, nothing is left on disk once the view is gone, and Escape pressed
// over the page reaches the game.
TEST_F(WebKitShowerTest, AsksBeforeEveryMoveKeepsNothingAndPassesEscapeOn) {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* cache = std::getenv("XDG_CACHE_HOME");
  ASSERT_TRUE(data && cache) << "the test runs with its own data and cache folders";
  std::ofstream(folder / "page.html")
      << "<html><body style=\"margin:0;background:#00c000\"><script>"
         "localStorage.setItem('device', 'known'); sessionStorage.setItem('visit', '1');"
         "document.cookie = 'id=42; max-age=31536000'; indexedDB.open('device', 1);"
         "setTimeout(function () { location.href = 'next.html'; }, 300);"
         "</script></body></html>";
  // A link over the whole page into a new window; a tap on it also sends the page away.
  std::ofstream(folder / "next.html")
      << "<html><body style=\"margin:0;background:#00c000\">"
         "<a href=\"https://elsewhere.example.net/new\" target=\"_blank\" style=\"display:block;height:100vh\" "
         "onclick=\"setTimeout(function () { location.href = 'https://elsewhere.example.net/away'; }, 200)\"></a>"
         "<script>localStorage.setItem('again', 'yes');</script></body></html>";
  std::unique_ptr<engine::WebView::Shower> shower = engine::makeWebKitShower(window, renderer);
  ASSERT_NE(shower, nullptr) << "WebKitGTK did not open";
  std::vector<std::string> asked;
  const std::string next = "file://" + (folder / "next.html").string();
  shower->allowNavigation = [&](const std::string& url) {
    asked.push_back(url);
    return url.rfind("file://", 0) == 0;
  };
  shower->show("file://" + (folder / "page.html").string());
  shower->place(engine::Rect(100, 50, 200, 120));
  auto askedFor = [&](const std::string& url) { return std::find(asked.begin(), asked.end(), url) != asked.end(); };
  ASSERT_TRUE(eventually([&] { return askedFor(next); })) << ::testing::PrintToString(asked);
  eventually([] { return false; }, 1);  // the next page settles
  ASSERT_EQ(std::system("xdotool mousemove 200 110 click 1"), 0);
  ASSERT_TRUE(eventually([&] {
    return askedFor("https://elsewhere.example.net/new") && askedFor("https://elsewhere.example.net/away");
  })) << ::testing::PrintToString(asked);
  EXPECT_TRUE(eventually([&] { return green(screenAt(200, 110)); }));  // still the page, no other site

  SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYUP);
  ASSERT_EQ(std::system("xdotool mousemove 200 110 key Escape"), 0);
  bool escape = false;
  EXPECT_TRUE(eventually([&] {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYUP, SDL_KEYUP) == 1) {
      if (event.key.keysym.sym == SDLK_ESCAPE) escape = true;
    }
    return escape;
  }, 5));

  shower.reset();
  eventually([] { return false; }, 1);
  EXPECT_EQ(filesBelow(data), std::vector<std::string>{});
  // The graphics driver's shader cache and GTK's settings are the libraries' own, the
  // same for every page; nothing of the web may be there.
  std::vector<std::string> webFiles;
  for (const std::string& file : filesBelow(cache)) {
    const std::string below = file.substr(std::string(cache).size());
    if (below.rfind("/mesa_shader_cache/", 0) != 0 && below.rfind("/dconf/", 0) != 0) webFiles.push_back(file);
  }
  EXPECT_EQ(webFiles, std::vector<std::string>{});
}

}  // namespace
