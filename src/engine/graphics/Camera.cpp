/*
 * Derives the orthographic view from the screen's size and the tilt, and moves the follow camera,
 * which first centres its target and then lets an enabled confiner correct the eye.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Graphics.h"
#include "engine/physics/Collider.h"

namespace quarnix {

Ref<Camera> Camera::Main() { return GetGraphics().MainCamera(); }

void Camera::OnEnabled() { GetGraphics().SetMainCamera(*this); }

Vec2 Camera::PixelSize() const { return GetGraphics().ScreenSize(); }

WorldView Camera::View() const {
  const Vec2 screen = PixelSize();
  // The third value is pixels to a unit: 1920 pixels at a half-height of 10 give 96.
  return {Position(), screen, screen.y / (2 * orthographicSize), std::sin(Radians(tilt)),
          std::cos(Radians(tilt))};
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
  const Vec2 share = WorldToScreen(point) / PixelSize();
  return {share.x, 1 - share.y};
}

Vec3 BoxConfiner::Confine(Vec3 eye, const Camera& camera) const {
  if (!volume) return eye;
  const Vec2 view = camera.CalculateOrthoCameraSize();
  // The lens leans with the tilt, so along z it takes up its height times the sine: 20 units at 30
  // degrees take up 10.
  const Vec3 lens(view.x, 0, view.y * std::sin(Radians(camera.tilt)));
  const Vec3 centre = volume->Object().ToWorld(volume->centre);
  const Vec3 room = glm::max(volume->size * volume->Object().Scale() - lens, Vec3(0)) / 2.0f;
  const Vec3 confined = glm::clamp(eye, centre - room, centre + room);
  return {confined.x, eye.y, confined.z};
}

void FollowCamera::Snap() {
  Vec3 eye = target ? target->Position() - Forward() * distance : Position();
  if (confiner && confiner->IsEnabled()) eye = confiner->Confine(eye, *this);
  Object().SetPosition(eye);
}

}  // namespace quarnix
