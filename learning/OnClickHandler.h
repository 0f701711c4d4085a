#pragma once
// What a tap on one registered node of a slide runs: a reference-counted wrapper of a
// call-back that takes the tapped node. A LayerWithOnClickHandler keeps it in its table.

#include <functional>

#include "engine/Object.h"

namespace engine {
class Node;
}  // namespace engine

class OnClickHandler : public engine::Object {
 public:
  using Function = std::function<void(engine::Node* tapped)>;

  // A handler of function, or null when function is empty. The caller owns one reference
  // beyond the autorelease pool's; LayerWithOnClickHandler::setOnClickHandler takes it over.
  static OnClickHandler* create(const Function& function);

  virtual bool initWithOnClickFunction(const Function& function);

  void run(engine::Node* tapped) const { onClickFunction(tapped); }

 private:
  Function onClickFunction;  // never empty once the factory returned the handler
};
