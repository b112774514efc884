#pragma once

#include <functional>
#include <vector>

#include "core/Constant.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace quarnix {

template <class T>
struct PoolOptions {
  /// Where new objects wait, local to the parent.
  Vec3 hidePosition = Constant::hidenPosition;
  Ref<SceneObject> parent;
  /// How many objects a dynamic pool adds when it has to grow.
  int appendNumbers = 1;
  std::function<void(T&)> onEveryObjectCreated;
};

/// Copies of one template, handed out in turn. The caller places and activates what it gets, and an object is
/// free again once it has switched itself off. The objects belong to the scene.
template <class T>
class Pool {
 public:
  Pool() = default;
  explicit Pool(Template<T> source, PoolOptions<T> options = {})
      : source_(std::move(source)), options_(std::move(options)) {}

  void CreateObjects(int amount) {
    for (int i = 0; i < amount; ++i) {
      const Ref<T> object = list_.emplace_back(Instantiate(
          source_, {.parent = options_.parent.Get(), .position = options_.hidePosition, .inactive = true}));
      if (options_.onEveryObjectCreated) options_.onEveryObjectCreated(*object);
    }
  }

  int Count() const { return int(list_.size()); }
  const std::vector<Ref<T>>& GetAllObjects() const { return list_; }
  /// Copies, so that the caller may show, hide or take objects on its way through.
  std::vector<Ref<T>> GetActiveObjects() const { return Select(true); }
  std::vector<Ref<T>> GetInactiveObjects() const { return Select(false); }

  void HideAll() const {
    for (const Ref<T>& object : GetActiveObjects()) object->Object().SetActive(false);
  }

 protected:
  bool IsNextFree() const { return !list_.empty() && list_[index_] && !IsBusy(*list_[index_]); }

  void Grow() {
    index_ = list_.size();
    CreateObjects(std::max(options_.appendNumbers, 1));
  }

  Ref<T> TakeNext() { return list_[std::exchange(index_, (index_ + 1) % list_.size())]; }

 private:
  static bool IsBusy(const T& object) { return object.Object().IsActiveInHierarchy(); }

  std::vector<Ref<T>> Select(bool busy) const {
    std::vector<Ref<T>> chosen;
    for (const Ref<T>& object : list_) {
      if (object && IsBusy(*object) == busy) chosen.push_back(object);
    }
    return chosen;
  }

  Template<T> source_;
  PoolOptions<T> options_;
  std::vector<Ref<T>> list_;
  size_t index_ = 0;
};

/// Grows when the object whose turn it is is still in use.
template <class T>
class UDynamicPool : public Pool<T> {
 public:
  using Pool<T>::Pool;

  Ref<T> GetObject() {
    if (!this->IsNextFree()) this->Grow();
    return this->TakeNext();
  }
};

/// A fixed ring that reuses its oldest object, in use or not.
template <class T>
class UStaticPool : public Pool<T> {
 public:
  using Pool<T>::Pool;

  Ref<T> GetObject() {
    if (this->Count() > 0) return this->TakeNext();
    LogError("An object was asked of an empty pool");
    return nullptr;
  }
};

/// A fixed ring with all of its objects made.
template <class T>
UStaticPool<T> FilledPool(const Template<T>& source, int size, PoolOptions<T> options = {}) {
  UStaticPool<T> pool(source, std::move(options));
  pool.CreateObjects(size);
  return pool;
}

}  // namespace quarnix
