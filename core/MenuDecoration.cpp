/*
 * Keeps one registered factory and calls it on request, giving null when the factory or the host
 * is missing.
 */
#include "core/MenuDecoration.h"

namespace {

MenuDecoration::Factory& factory() {
  static MenuDecoration::Factory registered;
  return registered;
}

}  // namespace

void MenuDecoration::setFactory(Factory newFactory) { factory() = std::move(newFactory); }

MenuDecoration* MenuDecoration::createOn(engine::Node* host) {
  return factory() && host ? factory()(host) : nullptr;
}
