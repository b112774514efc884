#pragma once

#include <string_view>

#include "engine/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace quarnix {

/// The base of a component that exists once and is reached through `T::Instance()`. Among the objects that
/// wake together, all singletons are registered first, then created, and only then is anything else created.
/// The first one wins: a second destroys its own object without waking.
template <class T, class Base = Component>
class SceneSingleton : public Base {
 public:
  /// Logs an error when there is none.
  static Ref<T> Instance() {
    Ref<T> instance = Find();
    if (!instance)
      LogError("A singleton is not registered; its object must be active: {}", __PRETTY_FUNCTION__);
    return instance;
  }
  /// For callers that can do without.
  static Ref<T> Find() { return App().Shared<Slot>().instance; }

 protected:
  virtual void OnRegistration() {}

 private:
  struct Slot {
    Ref<T> instance;
  };

  bool RegisterSingleton() final {
    Ref<T>& instance = App().Shared<Slot>().instance;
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
