#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace quarnix {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The unit vector along `v`, or zero where `v` is too short to have a direction.
template <class Vec>
Vec Normalized(const Vec& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec(0);
}

/// A step of at most `distance` that never passes the target.
template <class T>
T MoveTowards(const T& from, const T& to, float distance) {
  const float gap = glm::length(to - from);
  return gap <= distance || gap == 0 ? to : from + (to - from) * (distance / gap);
}

/// The ground direction of a heading. Headings are degrees from +z towards +x.
inline Vec3 DirectionOf(float heading) { return {std::sin(Radians(heading)), 0, std::cos(Radians(heading))}; }
inline float HeadingOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

/// `v` turned about the vertical axis, from +z towards +x.
inline Vec3 Turned(Vec3 v, float degrees) {
  if (degrees == 0 || (v.x == 0 && v.z == 0)) return v;
  const Vec3 forward = DirectionOf(degrees);
  return {v.x * forward.z + v.z * forward.x, v.y, v.z * forward.z - v.x * forward.x};
}

/// `v` without its height.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// Straight (not premultiplied) red, green, blue and alpha from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An axis-aligned rectangle, by its lowest and highest corner.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

}  // namespace quarnix
