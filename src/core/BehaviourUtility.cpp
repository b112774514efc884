/*
 * Stateless helpers for curves, percentage draws, collectible lists, text, widget anchors and the
 * time scale. ResolveData splits its text at spaces and has ToInteger check every piece. Has rests
 * on GetCollectible, and one SetTimeScale hands its caller's object name to the other.
 */
#include "core/BehaviourUtility.h"

#include <charconv>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

namespace quarnix::BehaviourUtility {
namespace {

int ToInteger(const std::string& piece) {
  // std::from_chars takes a minus but no plus, so a leading plus is skipped here. "+5" gives 5,
  // while "+-5" keeps its plus and is rejected.
  const bool hasPlus = piece.starts_with('+') && !piece.starts_with("+-");
  const char* const end = piece.data() + piece.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(piece.data() + (hasPlus ? 1 : 0), end, number);
  // The second test catches leftovers, such as the "a" of "12a". An empty piece or a number too
  // large for int sets the error.
  if (error != std::errc() || stop != end) throw std::invalid_argument('"' + piece + "\" is not an integer");
  return number;
}

}  // namespace

Vec3 GetPointInBezier(Vec3 start, Vec3 startHandle, Vec3 destinationHandle, Vec3 destination, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  return u * u * u * start + 3 * u * u * t * startHandle + 3 * u * t * t * destinationHandle +
         t * t * t * destination;
}

// A rate of 100 or more returns before the draw, so it does not advance the generator.
bool GetTrueByRate(int rate) { return rate >= 100 || rate > RulesRandom().Range(0, 100); }
bool GetTrueByRate(float rate) { return rate >= 100 || rate >= RulesRandom().Range(0.1f, 100.0f); }

RewardList ToIRewardList(const std::vector<Collectible>& collectibles) {
  RewardList rewards;
  for (const Collectible& collectible : collectibles)
    rewards.push_back(std::make_shared<Collectible>(collectible));
  return rewards;
}

std::optional<Collectible> GetCollectible(const std::vector<Collectible>& collectibles,
                                          CollectibleType type) {
  const auto found = std::ranges::find(collectibles, type, &Collectible::id);
  return found != collectibles.end() ? std::optional(*found) : std::nullopt;
}

bool Has(const std::vector<Collectible>& collectibles, CollectibleType type) {
  return GetCollectible(collectibles, type).has_value();
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece makes n separators give n + 1 pieces, even for an empty text.
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::vector<int> ResolveData(std::string_view dataString) {
  std::vector<int> numbers;
  // Split would give one empty piece here, on which ToInteger throws, as it does for a doubled
  // space.
  if (dataString.empty()) return numbers;
  for (const std::string& piece : Split(dataString, ' ')) numbers.push_back(ToInteger(piece));
  return numbers;
}

void SetAnchorPreset(SceneObject& rectangle, AnchorPreset anchorPreset) {
  Widget& widget = Widget::Of(rectangle);
  Box box = widget.GetBox();
  box.anchor = anchorPreset;
  widget.SetBox(box);
}

void SetTimeScale(std::string_view caller, int timeScaleValue) {
  GetTime().SetScale(static_cast<float>(timeScaleValue));
  Log("Timescale is set to {} by {}", timeScaleValue, caller);
}

void SetTimeScale(const Component& caller, int timeScaleValue) {
  SetTimeScale(caller.Object().Name(), timeScaleValue);
}

}  // namespace quarnix::BehaviourUtility
