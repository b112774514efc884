#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace quarnix {

/// What every Callback has in common, whatever its arguments.
class CallbackBase {
 public:
  /// False when nothing is set or the owner is gone.
  explicit operator bool() const { return owner_.IsAlive(); }

 protected:
  using Body = std::function<void(void* arguments)>;

  CallbackBase() = default;
  CallbackBase(Owner owner, Body body);
  void Call(void* arguments) const;

 private:
  friend class EventBase;

  Owner owner_;
  std::shared_ptr<const Body> body_;
};

/// One function that is skipped once its owner is gone: `{this, &SAlien::Hide}` or `{this, [this] { ... }}`.
/// The function takes either all the arguments or none.
template <class... Args>
class Callback : public CallbackBase {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires std::invocable<Function&, Args&...> || std::invocable<Function&> Callback(Owner owner,
                                                                                     Function function)
      : CallbackBase(std::move(owner), [function = std::move(function)](void* arguments) mutable {
          Apply(function, arguments);
        }) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
      : CallbackBase(owner, [owner, method](void* arguments) { Apply(method, arguments, owner); }) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(const Ref<T>& owner, Method method)
      : Callback(&*owner, method) {}

  void operator()(Args... args) const {
    std::tuple<Args&...> arguments(args...);
    Call(&arguments);
  }

 private:
  template <class Function, class... Self>
  static void Apply(Function& function, [[maybe_unused]] void* arguments, Self*... self) {
    if constexpr (std::invocable<Function&, Self*..., Args&...>) {
      std::apply([&](Args&... args) { std::invoke(function, self..., args...); },
                 *static_cast<std::tuple<Args&...>*>(arguments));
    } else {
      std::invoke(function, self...);
    }
  }
};

/// What every Event has in common, whatever its arguments.
class EventBase {
 public:
  EventBase();
  EventBase(EventBase&&) noexcept;
  EventBase& operator=(EventBase&&) noexcept;
  ~EventBase();

  /// Removes every listener of this owner.
  void Remove(const Owner& owner);
  void Clear();
  bool HasListeners() const;

 protected:
  void Append(CallbackBase listener);
  void Raise(void* arguments) const;

 private:
  struct Listeners;
  std::shared_ptr<Listeners> listeners_;
};

/// Calls its listeners in the order of adding. A listener goes with its owner. While the event is being
/// raised, a listener that is removed is not called any more, and one that is added waits for the next time.
template <class... Args>
class Event : public EventBase {
 public:
  void Add(Callback<Args...> listener) { Append(std::move(listener)); }
  template <class Who, class Function>
  void Add(Who&& owner, Function function) {
    Append(Callback<Args...>(std::forward<Who>(owner), std::move(function)));
  }

  /// Makes this the only listener.
  template <class Who, class Function>
  void Set(Who&& owner, Function function) {
    Clear();
    Add(std::forward<Who>(owner), std::move(function));
  }

  void operator()(Args... args) const {
    std::tuple<Args&...> arguments(args...);
    Raise(&arguments);
  }
};

}  // namespace quarnix
