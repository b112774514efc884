#include "engine/graphics/Renderer.h"

#include "engine/graphics/Graphics.h"

namespace quarnix {

void Renderer::OnEnabled() { GetGraphics().Renderers().Join(*this); }
void Renderer::OnDisabled() { GetGraphics().Renderers().Leave(*this); }

}  // namespace quarnix
