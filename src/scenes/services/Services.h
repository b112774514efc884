#pragma once

namespace quarnix {

class Scene;

/// The services that last as long as the application: ads, remote configuration, attribution, reminders and
/// the back end. Every scene brings them along, after its tables, and those of the first scene stay.
void BuildLastingServices(Scene& scene);

}  // namespace quarnix
