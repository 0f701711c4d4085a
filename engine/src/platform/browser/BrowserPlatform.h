#pragma once
// The browser: a canvas on a web page, its WebGL renderer, mouse, touch and keys, the
// page's history as Back, and a frame loop the browser drives.

namespace engine {

class Application;

// Sets the page up, brings the first screen's files, launches the application and hands
// the frame loop to the browser. Does not return while the page lives.
int runBrowser(Application& application);

// Something the frame loop hands on came from outside it (a download's answer, a picture
// the browser decoded): the loop, at rest or not, runs a frame soon.
void wakeBrowserLoop();

}  // namespace engine
