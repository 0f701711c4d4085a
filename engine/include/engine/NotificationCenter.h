#pragma once
// Named notifications from anyone to anyone who listens. An observer is any pointer
// used as a key; it removes its observations before it dies.

#include <functional>
#include <string>

namespace engine {

class Object;

class NotificationCenter {
 public:
  using Handler = std::function<void(Object* object)>;
  static NotificationCenter& shared();

  // sender null: any sender. Otherwise only posts whose object is sender reach it.
  void addObserver(const void* observer, const std::string& name, Handler handler, Object* sender = nullptr);
  void removeObserver(const void* observer, const std::string& name);
  void removeAllObservations(const void* observer);
  // Handlers removed while a post is under way are not called by it.
  void post(const std::string& name, Object* object = nullptr);
  int observationCount() const;
  void reset();
};

}  // namespace engine
