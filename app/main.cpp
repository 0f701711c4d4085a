/*
 * Hands the app delegate to the engine, whose result becomes the exit code.
 */
#include "app/AppDelegate.h"

int main(int argc, char** argv) {
  AppDelegate app;
  return engine::runApplication(app, argc, argv);
}
