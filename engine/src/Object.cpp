/*
 * Counts references and deletes an object when the count reaches zero; autorelease queues one
 * release in a static list until drain.
 */
#include "engine/Object.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {
std::vector<Object*>& pending() {
  static std::vector<Object*> objects;
  return objects;
}
}  // namespace

Object::~Object() = default;

void Object::retain() {
  assert(references_ > 0);
  ++references_;
}

void Object::release() {
  assert(references_ > 0);
  if (--references_ == 0) delete this;
}

Object* Object::autorelease() {
  AutoreleasePool::add(this);
  return this;
}

void AutoreleasePool::add(Object* object) {
  if (object) pending().push_back(object);
}

void AutoreleasePool::drain() {
  // Destructors may autorelease more; those go in the same drain.
  while (!pending().empty()) {
    std::vector<Object*> batch;
    // Swapped out first, because a destructor may push to pending() and would invalidate the
    // iterators of the loop below.
    std::swap(batch, pending());
    for (Object* object : batch) object->release();
  }
}

int AutoreleasePool::pendingCount() { return static_cast<int>(pending().size()); }

}  // namespace engine
