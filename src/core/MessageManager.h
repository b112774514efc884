#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/SceneSingleton.h"

namespace quarnix {

enum class SkillType;

enum class YuxoMessageType {
  OnPlayButtonClicked = 1,
  OnPlayerRunOutOfHealth,
  OnPlayerLevelUp,
  OnSkillLevelUp,
  OnReduceMaxNumber,
  OnPauseButtonClicked,
  OnPauseMenuDestroyed,
  OnResumeButtonClicked,
  OnOfflineEarnClicked,
  OnPlayerRevive,
  OnPlayerDie,
};

/// A command of the run.
struct Message {
  struct Data {
    /// OnSkillLevelUp: the chosen skill; none for the gold and health cards.
    std::optional<SkillType> skill;
    /// OnSkillLevelUp: the level to reach; none for one level up.
    std::optional<int> level;
    /// OnPlayerRevive: the health to restore.
    float health = 0;
  };

  YuxoMessageType type;
  Data data;
};

class IMessageHandle {
 public:
  virtual void Handle(const Message& message) = 0;

 protected:
  ~IMessageHandle() = default;
};

/// Carries the run's commands from the screens to those who act on them, newest subscriber first.
/// It outlasts scene changes; a subscriber that is destroyed drops out by itself.
class MessageManager : public SceneSingleton<MessageManager> {
 public:
  /// The subscriber is a component or controller that implements IMessageHandle.
  template <class Subscriber>
  void AddSubcriber(std::initializer_list<YuxoMessageType> types, Subscriber* subscriber) {
    for (const YuxoMessageType type : types) Subscribe(type, subscriber);
  }
  void RemoveSubcriber(std::initializer_list<YuxoMessageType> types, const IMessageHandle* subscriber);

  void SendMessage(const Message& message);
  void SendMessageWithDelay(const Message& message, float gameSeconds);
  void SendMessageWithDelayRealTime(const Message& message, float realSeconds);

 private:
  void OnCreated() override { Object().KeepAcrossScenes(); }

  void Subscribe(YuxoMessageType type, Ref<IMessageHandle> subscriber);
  Routine SendAfter(Message message, Wait delay);

  std::map<YuxoMessageType, std::vector<Ref<IMessageHandle>>> subcribers_;
};

}  // namespace quarnix
