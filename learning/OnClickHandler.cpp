#include "learning/OnClickHandler.h"

#include <new>

OnClickHandler* OnClickHandler::create(const Function& function) {
  OnClickHandler* handler = new (std::nothrow) OnClickHandler();
  if (!handler) return nullptr;
  if (!handler->initWithOnClickFunction(function)) {
    delete handler;
    return nullptr;
  }
  handler->autorelease();
  handler->retain();  // the caller's reference, handed on to the layer that stores it
  return handler;
}

bool OnClickHandler::initWithOnClickFunction(const Function& function) {
  if (!function) return false;
  onClickFunction = function;
  return true;
}
