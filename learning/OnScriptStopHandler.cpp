/*
 * Wraps a call-back in a reference-counted object that a script can own and call when it stops. An
 * empty call-back is refused at creation, so a handler from create has something to call.
 */
#include "learning/OnScriptStopHandler.h"

#include <new>
#include <utility>

OnScriptStopHandler* OnScriptStopHandler::create(std::function<void()> function) {
  auto* handler = new (std::nothrow) OnScriptStopHandler();
  if (!handler) return nullptr;
  if (!handler->initWithOnClickFunction(std::move(function))) {
    // Deleted directly, since the handler has not been given to the autorelease pool yet.
    delete handler;
    return nullptr;
  }
  handler->autorelease();
  handler->retain();
  return handler;
}

bool OnScriptStopHandler::initWithOnClickFunction(std::function<void()> function) {
  if (!function) return false;
  onClickFunction = std::move(function);
  return true;
}

void OnScriptStopHandler::call() const {
  // A copy: the call-back may drop the last reference to this handler.
  auto function = onClickFunction;
  if (function) function();
}
