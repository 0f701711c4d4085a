/*
 * Hands the delegate to the engine, whose result becomes the exit code.
 */
#include "app/AppDelegate.h"
#include "app/GameLaunch.h"

int main(int argc, char** argv) {
  AppDelegate app;
  return engine::runApplication(app, gameLaunchDescription(), argc, argv);
}
