#pragma once
// What a script calls when it stops, whether it ran to its end or was cut short; the
// owner of a script uses it to forget the script.

#include <functional>

#include "engine/Object.h"

class OnScriptStopHandler : public engine::Object {
 public:
  // Null for an empty call-back. Otherwise autoreleased and retained once more: the
  // caller owns one reference, which it hands to the script it gives the handler to.
  static OnScriptStopHandler* create(std::function<void()> function);

  // False for an empty call-back.
  virtual bool initWithOnClickFunction(std::function<void()> function);

  void call() const;

 private:
  std::function<void()> onClickFunction;  // never empty in a handler made by create
};
