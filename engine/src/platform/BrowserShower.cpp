// Pages open in the user's browser: the desktop's fallback where no page view can sit in
// the window (no WebKitGTK, or a window that is not an X11 one).
#include <spawn.h>
#include <sys/wait.h>

#include "platform/BrowserShower.h"

extern char** environ;

namespace engine {

namespace {

class BrowserShower : public WebView::Shower {
 public:
  ~BrowserShower() override { reap(false); }
  void show(const std::string& url) override {
    reap(false);
    // The address is one argument of the program, never text for a shell.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0) child_ = pid;
  }

 private:
  // xdg-open hands over to the browser and ends quickly; collect it so it leaves no zombie.
  void reap(bool wait) {
    if (child_ > 0 && ::waitpid(child_, nullptr, wait ? 0 : WNOHANG) != 0) child_ = 0;
  }
  pid_t child_ = 0;
};

}  // namespace

std::unique_ptr<WebView::Shower> makeBrowserShower() { return std::make_unique<BrowserShower>(); }

}  // namespace engine
