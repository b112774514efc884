#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace quarnix {

/// Tells whether its subject still exists. Copies share one counted flag that outlives the subject.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : flag_(other.flag_) {
    if (flag_) ++flag_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : flag_(std::exchange(other.flag_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(flag_, other.flag_);
    return *this;
  }
  ~Lifeline() {
    if (flag_) Release();
  }

  bool IsAlive() const { return flag_ && flag_->alive; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Trackable;
  struct Flag {
    int holders = 1;
    bool alive = true;
  };

  void Release();

  Flag* flag_ = nullptr;
};

/// Anything that a Ref can point to, or that can own listeners, routines and tweens. A copy is a new
/// individual.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) {}
  Trackable& operator=(const Trackable&) { return *this; }

  const Lifeline& GetLifeline() const;

 protected:
  ~Trackable() { CutLifeline(); }
  void CutLifeline() {
    if (lifeline_.flag_) lifeline_.flag_->alive = false;
  }

 private:
  mutable Lifeline lifeline_;
};

[[noreturn]] void FailOnEmptyRef(const char* where);

/// A handle that reads as empty once its target is destroyed. Going through an empty one is a fatal error.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (target) lifeline_ = target->GetLifeline();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : target_(other.Get()), lifeline_(other.GetLifeline()) {}

  T* Get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return lifeline_.IsAlive(); }
  /// Whether it was given a target, which may be gone since.
  bool WasGiven() const { return target_ != nullptr; }
  T* operator->() const {
    if (!lifeline_.IsAlive()) FailOnEmptyRef(__PRETTY_FUNCTION__);
    return target_;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as a derived type, or empty if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  const Lifeline& GetLifeline() const { return lifeline_; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

/// Whoever a listener, routine or tween goes with: `this`, a reference or a Ref.
class Owner : public Lifeline {
 public:
  Owner() = default;
  Owner(const Trackable& owner) : Lifeline(owner.GetLifeline()) {}
  Owner(const Trackable* owner) : Owner(*owner) {}
  template <class T>
  Owner(const Ref<T>& owner) : Lifeline(owner.GetLifeline()) {}
};

}  // namespace quarnix
