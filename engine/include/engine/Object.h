#pragma once
// Reference counting for everything that lives in the node tree.
//
// An object starts with one reference owned by whoever made it. Factories hand that
// reference to the autorelease pool, which drops it at the end of the frame; whoever
// wants to keep the object past that retains it (adding a node to a parent does).

#include <new>
#include <utility>

namespace engine {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  void retain();
  void release();  // deletes the object when the last reference goes
  Object* autorelease();  // the pool releases it once, at the end of the frame
  int referenceCount() const { return references_; }

 private:
  int references_ = 1;
};

// Releases every object handed to it since the last drain. The director drains it
// once per frame, after everything else in the frame is done.
class AutoreleasePool {
 public:
  static void add(Object* object);
  static void drain();
  static int pendingCount();
};

// The factory pattern every engine and game class shares: allocate without throwing,
// run an initialisation that returns bool, hand the object to the pool; null on failure.
template <class T, class... Args>
T* makeAutoreleased(Args&&... initArgs) {
  T* object = new (std::nothrow) T();
  if (object && object->init(std::forward<Args>(initArgs)...)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

// The same with a named initialisation, for classes whose init has another name.
template <class T, class Init, class... Args>
T* makeAutoreleasedWith(Init init, Args&&... initArgs) {
  T* object = new (std::nothrow) T();
  if (object && (object->*init)(std::forward<Args>(initArgs)...)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

// A strong reference that retains what it points at and releases it when it lets go.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  ~RefPtr() { if (p_) p_->release(); }
  RefPtr& operator=(RefPtr o) { std::swap(p_, o.p_); return *this; }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const T* o) const { return p_ == o; }
  bool operator!=(const T* o) const { return p_ != o; }

 private:
  T* p_ = nullptr;
};

}  // namespace engine
