#pragma once

#include "skills/ActiveSkill.h"
#include "skills/SkillObjects.h"

namespace quarnix {

/// A skill that takes what it launches from pools. It fills them when it is granted, and destroys what lies
/// idle in them at the end of the run.
class PooledSkill : public ActiveSkill {
 public:
  void SpawnSkillObjects() override { spawn_(); }
  void DestroySkillObject() override { destroyIdle_(); }

 protected:
  /// The pool of one kind of the skill's objects. It is a member of the skill.
  template <class T>
  class SkillPool : public UDynamicPool<T>, public Trackable {
   public:
    SkillPool(PooledSkill& skill, Template<T> source, PoolSize size, std::function<void(T&)> onCreated = {})
        : UDynamicPool<T>(std::move(source),
                          {.appendNumbers = size.growStep, .onEveryObjectCreated = std::move(onCreated)}) {
      skill.spawn_.Add(this, [this, size] { this->CreateObjects(size.readyMade); });
      skill.destroyIdle_.Add(this, [this] {
        for (const Ref<T>& object : this->GetInactiveObjects()) object->Object().Destroy();
      });
    }
  };

  using ActiveSkill::ActiveSkill;

 private:
  Event<> spawn_, destroyIdle_;
};

}  // namespace quarnix
