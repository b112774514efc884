#include "playtest/Screen.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

#include "engine/Log.h"
#include "engine/scene/Application.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSystem.h"

namespace quarnix::Screen {
namespace {

constexpr float kFaintest = 0.02f;
/// Where a finger tries a rectangle, in shares of its size: the middle, and then around it.
constexpr Vec2 kAims[] = {{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}};

/// Better and better outcomes of aiming at a widget.
enum class Reach { Blocked, Inert, Handled, Tappable };

struct Aim {
  Reach reach = Reach::Blocked;
  Vec2 point{0};
  SceneObject* hit = nullptr;
};

/// A widget of which something is on the screen.
struct Seen {
  const ShownWidget* shown;
  Rect area;
  /// Empty unless it is a label that can be read.
  std::string text;

  SceneObject& Object() const { return shown->widget->Object(); }
};

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  while (object && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

std::string PathOf(const SceneObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + '/' + object.Name() : object.Name();
}

/// Whether each name of "A/B" is that of an ancestor of the one after it, the last being at or above the
/// object.
bool LiesBelow(const SceneObject* object, std::string_view path) {
  for (; object && !path.empty(); object = object->Parent()) {
    const std::size_t slash = path.rfind('/');
    if (object->Name() == path.substr(slash + 1)) path = slash == path.npos ? "" : path.substr(0, slash);
  }
  return path.empty();
}

Reach ReachOf(SceneObject* hit) {
  if (SceneObject* target = PointerRouter::TapTargetOf(hit); target && PointerRouter::IsTappable(*target)) {
    return Reach::Tappable;
  }
  while (hit && !PointerRouter::HasPointerHandler(*hit)) hit = hit->Parent();
  return hit ? Reach::Handled : Reach::Inert;
}

/// One look at the screen, which holds until the next frame or the next look.
class Glance {
 public:
  Glance() {
    if (IsAppRunning()) shown_ = GetWidgets().LayOut();
    for (const ShownWidget& shown : shown_) {
      auto* label = dynamic_cast<Label*>(shown.widget);
      Seen seen{&shown, shown.appearance.ScreenRect()};
      if (label && shown.appearance.alpha * label->GetColor().a >= kFaintest) seen.text = label->PlainText();
      if (!seen.text.empty()) seen.area = label->TextScreenRect();
      std::ranges::replace(seen.text, '\n', ' ');
      seen.area = seen.area.Intersection(shown.appearance.clip);
      if (shown.appearance.alpha >= kFaintest && !seen.area.IsEmpty()) seen_.push_back(std::move(seen));
    }
  }

  const std::vector<Seen>& All() const { return seen_; }

  std::vector<const Seen*> Where(const auto& matches) const {
    std::vector<const Seen*> found;
    for (const Seen& seen : seen_) {
      if (matches(seen)) found.push_back(&seen);
    }
    return found;
  }

  /// The first aim that gets through and is `wanted`, or else a blocked one at the middle.
  Aim AimAt(const Seen& seen, const auto& wanted) const {
    for (const Vec2 share : kAims) {
      const Vec2 point = seen.area.min + seen.area.Size() * share;
      SceneObject* hit = HitAt(point);
      if (GetsThrough(seen, hit) && wanted(hit)) return {ReachOf(hit), point, hit};
    }
    return {Reach::Blocked, seen.area.Centre(), HitAt(seen.area.Centre())};
  }

  /// The earliest of those that are reached best.
  Aim BestAim(std::span<const Seen* const> candidates) const {
    std::optional<Aim> best;
    for (const Seen* seen : candidates) {
      const Aim aim = AimAt(*seen, [](SceneObject*) { return true; });
      if (!best || aim.reach > best->reach) best = aim;
    }
    return best.value_or(Aim());
  }

  /// The point of the best aim at a list that is not empty.
  Vec2 Require(std::span<const Seen* const> candidates, std::string_view target) const {
    const Aim aim = BestAim(candidates);
    if (aim.reach != Reach::Blocked) return aim.point;
    if (!candidates.front()->shown->appearance.takesTaps) Fatal("\"{}\" does not take taps now", target);
    Fatal("\"{}\" is covered by {}", target, PathOf(*aim.hit));
  }

 private:
  SceneObject* HitAt(Vec2 point) const {
    const Widget* hit = WidgetSystem::HitAmong(shown_, point);
    return hit ? &hit->Object() : nullptr;
  }

  bool GetsThrough(const Seen& seen, const SceneObject* hit) const {
    if (hit && (IsWithin(hit, seen.Object()) || IsWithin(&seen.Object(), *hit))) return true;
    const auto isHit = [hit](const ShownWidget& shown) { return &shown.widget->Object() == hit; };
    return seen.shown->appearance.takesTaps && std::none_of(seen.shown, shown_.data() + shown_.size(), isHit);
  }

  std::span<const ShownWidget> shown_;
  std::vector<Seen> seen_;
};

/// Takes "#3" off the end of a target and gives 3, or else 0.
std::size_t TakeOrdinal(std::string_view& target) {
  const std::size_t hash = target.rfind('#');
  if (hash == target.npos || hash == 0 || target[hash - 1] == ' ') return 0;
  std::size_t ordinal = 0;
  const char* end = target.data() + target.size();
  if (std::from_chars(target.data() + hash + 1, end, ordinal).ptr != end || ordinal == 0) return 0;
  target = target.substr(0, hash);
  return ordinal;
}

/// What the target may mean, the likeliest reading first. No list is empty.
std::vector<std::vector<const Seen*>> Readings(const Glance& glance, std::string_view target) {
  const std::size_t ordinal = TakeOrdinal(target);
  const std::size_t slash = target.rfind('/');
  const std::string_view last = target.substr(slash + 1),
                         above = target.substr(0, slash == target.npos ? 0 : slash);
  if (last.empty()) return {};

  const auto labels = [&](auto reads) {
    return glance.Where([&](const Seen& seen) {
      return reads(seen.text, target) || (reads(seen.text, last) && LiesBelow(&seen.Object(), above));
    });
  };
  std::vector readings{
      labels(std::equal_to<std::string_view>()),
      glance.Where([&](const Seen& seen) {
        return seen.Object().Name() == last && LiesBelow(seen.Object().Parent(), above);
      }),
      labels([](std::string_view text, std::string_view part) { return text.find(part) != text.npos; }),
  };
  std::erase_if(readings,
                [&](const auto& reading) { return reading.size() < std::max<std::size_t>(ordinal, 1); });
  if (ordinal > 0) {
    for (auto& reading : readings) reading = {reading[ordinal - 1]};
  }
  return readings;
}

std::string NameOf(const Glance& glance, const SceneObject& object) {
  const auto labels = glance.Where([&](const Seen& seen) {
    return !seen.text.empty() && PointerRouter::TapTargetOf(&seen.Object()) == &object;
  });
  if (!labels.empty()) return labels.front()->text;
  return object.Parent() ? object.Parent()->Name() + '/' + object.Name() : object.Name();
}

}  // namespace

std::vector<std::string> Texts() {
  const Glance glance;
  std::vector<std::string> texts;
  for (const Seen& seen : glance.All()) {
    if (!seen.text.empty()) texts.push_back(seen.text);
  }
  return texts;
}

bool Shows(std::string_view text) {
  return std::ranges::any_of(Texts(),
                             [text](const std::string& label) { return label.find(text) != label.npos; });
}

std::vector<Tappable> Tappables() {
  const Glance glance;
  std::vector<Tappable> tappables;
  for (const Seen& seen : glance.All()) {
    SceneObject& object = seen.Object();
    if (!PointerRouter::IsTappable(object)) continue;
    const Aim aim =
        glance.AimAt(seen, [&](SceneObject* hit) { return PointerRouter::TapTargetOf(hit) == &object; });
    if (aim.reach == Reach::Tappable) tappables.push_back({&object, NameOf(glance, object), aim.point});
  }
  return tappables;
}

Vec2 Locate(std::string_view target) {
  const Glance glance;
  const auto readings = Readings(glance, target);
  if (readings.empty()) Fatal("no visible label or object is \"{}\"", target);
  for (const auto& reading : readings) {
    if (const Aim aim = glance.BestAim(reading); aim.reach >= Reach::Handled) return aim.point;
  }
  return glance.Require(readings.front(), target);
}

Vec2 Locate(const SceneObject& object) {
  const Glance glance;
  const auto itself = glance.Where([&](const Seen& seen) { return &seen.Object() == &object; });
  if (itself.empty()) Fatal("{} is not on the screen", PathOf(object));
  return glance.Require(itself, PathOf(object));
}

}  // namespace quarnix::Screen
