/*
 * Delivers named posts to handlers kept in one static list, in the order they subscribed. A post
 * first collects its matches and then calls them, so handlers may subscribe, unsubscribe or post
 * again meanwhile. Observers and senders are held as plain pointers and compared by address, so an
 * observer has to remove itself before it dies.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {

struct Observation {
  const void* observer;
  std::string name;
  NotificationCenter::Handler handler;
  const Object* sender;
  bool active = true;  // cleared on removal, so a post under way skips it
};

std::vector<std::shared_ptr<Observation>>& observations() {
  static std::vector<std::shared_ptr<Observation>> list;
  return list;
}

template <class Match>
void removeWhere(Match match) {
  auto& list = observations();
  for (auto& o : list) {
    if (match(*o)) o->active = false;
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return !o->active; }), list.end());
}

}  // namespace

NotificationCenter& NotificationCenter::shared() {
  static NotificationCenter center;
  return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler,
                                     Object* sender) {
  if (!handler) return;
  // One observation per observer and name: subscribing twice must not double the calls.
  for (const auto& o : observations()) {
    // The sender is not compared: a second subscription to the same name with another sender or
    // handler is ignored, and the first one stays.
    if (o->observer == observer && o->name == name) return;
  }
  observations().push_back(std::make_shared<Observation>(Observation{observer, name, std::move(handler), sender}));
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
  removeWhere([&](const Observation& o) { return o.observer == observer && o.name == name; });
}

void NotificationCenter::removeAllObservations(const void* observer) {
  removeWhere([&](const Observation& o) { return o.observer == observer; });
}

void NotificationCenter::post(const std::string& name, Object* object) {
  // An observation added by a handler is not in this list, so it first hears the next post.
  std::vector<std::shared_ptr<Observation>> matching;
  for (const auto& o : observations()) {
    // An observation with a null sender takes posts from any object.
    if (o->name == name && (!o->sender || o->sender == object)) matching.push_back(o);
  }
  for (const auto& o : matching) {
    if (!o->active) continue;
    auto handler = o->handler;  // the handler may remove its own observation
    handler(object);
  }
}

int NotificationCenter::observationCount() const { return static_cast<int>(observations().size()); }

void NotificationCenter::reset() {
  removeWhere([](const Observation&) { return true; });
}

}  // namespace engine
