#pragma once

#include "engine/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace quarnix {

/// Where the one T is registered. T need not be complete.
template <class T>
struct SingletonSlot {
  static Ref<T>& Get() { return App().Shared<SingletonSlot>().instance; }

  Ref<T> instance;
};

/// The base of a component that exists once and is reached through `T::Instance()`. Among the objects that
/// wake together, all singletons are registered first, then created, and only then is anything else created.
/// The first one wins: a second destroys its own object without waking.
template <class T, class Base = Component>
class SceneSingleton : public Base {
 public:
  using Base::Base;

  /// Logs an error when there is none.
  static Ref<T> Instance() {
    Ref<T> instance = Find();
    if (!instance)
      LogError("A singleton is not registered; its object must be active: {}", __PRETTY_FUNCTION__);
    return instance;
  }
  /// For callers that can do without.
  static Ref<T> Find() { return SingletonSlot<T>::Get(); }

 protected:
  virtual void OnRegistration() {}

 private:
  bool RegisterSingleton() final {
    Ref<T>& instance = SingletonSlot<T>::Get();
    if (instance) {
      this->Object().SetActive(false);
      this->Object().Destroy();
      return false;
    }
    instance = static_cast<T*>(this);
    OnRegistration();
    return true;
  }
};

}  // namespace quarnix
