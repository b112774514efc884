/*
 * Keeps a renderer in the roster while it is enabled, and sums the rolls up its chain of parents,
 * negated: 10 and 30 give -40.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Graphics.h"

namespace quarnix {

void Renderer::OnEnabled() { GetGraphics().Renderers().Join(*this); }
void Renderer::OnDisabled() { GetGraphics().Renderers().Leave(*this); }

float Renderer::ScreenTurn() const {
  float roll = 0;
  for (const SceneObject* object = &Object(); object; object = object->Parent()) roll += object->Roll();
  return -roll;
}

}  // namespace quarnix
