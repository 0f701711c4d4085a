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

}  // namespace
