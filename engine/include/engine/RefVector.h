/*
 * Every stored pointer carries one retain, taken when it is added or copied in and given back when
 * it leaves. An item leaves the vector before its release, since that release may delete the
 * object and run code that looks at this list again.
 */
#pragma once
// A list that holds a strong reference to each element it contains.

#include <algorithm>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <class T>
class RefVector {
 public:
  RefVector() = default;
  RefVector(const RefVector& o) : items_(o.items_) { for (T* t : items_) t->retain(); }
  // The copy retains the new items before the old ones are released with it, so assigning a list
  // to itself is harmless.
  RefVector& operator=(const RefVector& o) {
    RefVector copy(o);
    std::swap(items_, copy.items_);
    return *this;
  }
  ~RefVector() { clear(); }

  void pushBack(T* item) { if (item) { item->retain(); items_.push_back(item); } }
  void erase(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end()) { items_.erase(it); item->release(); }
  }
  void eraseAt(size_t index) { T* item = items_[index]; items_.erase(items_.begin() + index); item->release(); }
  // Emptying the list first means a destructor run by these releases sees no half-released items.
  void clear() {
    std::vector<T*> old;
    std::swap(old, items_);
    for (T* t : old) t->release();
  }
  bool contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
  T* at(size_t index) const { return items_.at(index); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T*>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
